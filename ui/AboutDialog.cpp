/*
 * Builds the about dialog from its form, shows the version in the chosen digits and the author's
 * address in Label6 as a link, and opens that address in the browser on a click or key. Label6's
 * events reach eventFilter because the dialog installs itself as the label's filter. The version
 * is set again on every language change.
 */
#include "ui/AboutDialog.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/text/digits.h"
#include "ui_AboutDialog.h"

namespace myrtavo::ui {

QString AuthorSiteHost() {
    QString address = QStringLiteral(MYRTAVO_AUTHOR_SITE_URL);
    if (const qsizetype scheme = address.indexOf(QStringLiteral("://")); scheme >= 0)
        address.remove(0, scheme + 3);
    while (address.endsWith(u'/')) address.chop(1);
    return address;
}

AboutDialog::AboutDialog(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::AboutDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    ShowVersion();
    ui_->Label6->setText(AuthorSiteHost());
    // sizeof counts the literal's terminating null, so the label shows only when the address has
    // at least one character.
    ui_->Label6->setVisible(sizeof(MYRTAVO_AUTHOR_SITE_URL) > 1);  // no address, no link
    ui_->Label6->installEventFilter(this);
    if (!AuthorSiteHost().isEmpty()) {
        // The link is a tab stop (a click leaves the focus where it is): Enter or Space opens it,
        // and it is underlined while focused.
        ui_->Label6->setFocusPolicy(Qt::TabFocus);
        // The focus rule is appended to Label6's existing style sheet, so the label's own style is
        // kept.
        ui_->Label6->setStyleSheet(QStringLiteral("QLabel { %1 } QLabel:focus { text-decoration: "
                                                  "underline; }")
                                       .arg(ui_->Label6->styleSheet()));
    }
    connect(ui_->Button1, &QPushButton::clicked, this, &QWidget::close);
    FormCreate();
    FollowLanguage(this);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts back the form's texts, so the version text, which is built in code,
        // is set again afterwards in the new language.
        ui_->retranslateUi(this);
        ShowVersion();
    }
    FixedDialog::changeEvent(event);
}

void AboutDialog::ShowVersion() {
    // The project's version, in the digits chosen.
    ui_->Label2->setText(tr("V %1").arg(ShownPointFigure(QStringLiteral(MYRTAVO_VERSION))));
}

void AboutDialog::FormCreate() {
    PlaceFromMainWindow(this, 70, 30);
    ui_->Button1->setFocus();
}

void AboutDialog::VisitAuthorSite() {
    // The browser's answer is not looked at: when nothing opens, nothing is reported.
    Guarded([] { QDesktopServices::openUrl(QUrl(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL))); });
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Label6 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so it reaches neither the label nor the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            VisitAuthorSite();
            return true;
        }
    }
    if (watched == ui_->Label6 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the label opens the link, so pressing on it and
        // releasing outside does nothing.
        if (mouse->button() == Qt::LeftButton &&
            ui_->Label6->rect().contains(mouse->position().toPoint())) {
            VisitAuthorSite();
            return true;
        }
    }
    return FixedDialog::eventFilter(watched, event);
}

}  // namespace myrtavo::ui
