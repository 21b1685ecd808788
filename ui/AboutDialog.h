// AboutDialog, the about dialog: the product's name and version, the author's credit, a short
// description and the author's web address (Label6), which opens in the browser when clicked.
#pragma once

#include <memory>

#include "ui/common/fixed_window.h"

namespace Ui {
class AboutDialog;
}

namespace myrtavo::ui {

class AboutDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* owner);
    ~AboutDialog() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Button1Click();
    void Label6Click();

    std::unique_ptr<Ui::AboutDialog> ui_;
};

// The author's web address as Label6 shows it: without its scheme and trailing slash.
QString AuthorSiteHost();

}  // namespace myrtavo::ui
