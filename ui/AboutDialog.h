// AboutDialog — the about dialog, object name TForm5.
//
// The product's name and version, the author's credit, a short description and the author's web
// address, which opens in the browser when clicked.
//   Label1 — the product's name;  Label2 — its version;  Label3 — the author's credit
//   Label4, Label5 — the description;  Label6 — the author's web address (a link)
//   Button1 — "OK"
#pragma once

#include <memory>

#include "ui/FixedDialog.h"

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
    // The creation handler: placement, the focus on OK.
    void FormCreate();
    void VisitAuthorSite();
    // Shows the version, in Arabic as a part of its own direction.
    void ShowVersion();

    std::unique_ptr<Ui::AboutDialog> ui_;
};

// The author's web address as Label6 shows it: without its scheme and trailing slash.
QString AuthorSiteHost();

}  // namespace myrtavo::ui
