// Shared by the window tests: an isolated settings folder, a record of every message shown, a
// helper that answers a real modal box, a check that no window was left behind, and small helpers
// that reach a window's named children.
#pragma once

#include <functional>
#include <map>

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ui/messages/message_box.h"

class QDialog;
class QLineEdit;
class QRadioButton;
class QWidget;

class QLabel;

namespace myrtavo::test {

// Points XDG_CONFIG_HOME at a fresh temporary folder while alive.
class TempConfig {
  public:
    TempConfig();
    ~TempConfig();
    QString storeFile() const;  // <folder>/myrtavo/settings.reg
    void writeStore(const QByteArray& content) const;
    QByteArray readStore() const;

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Points XDG_DATA_HOME, where the holdings database lives, at a fresh temporary folder while
// alive; puts it back as it was at the end.
class TempData {
  public:
    TempData();
    ~TempData();
    QString path() const { return dir_.path(); }
    QString databaseFile() const;  // <folder>/myrtavo/myrtavo.db

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// While alive, every message goes to `messages` instead of the screen.
class MessageLog {
  public:
    MessageLog();
    ~MessageLog();
    QList<ShownMessage> messages;
};

// The store file of the six defaults, "." as decimal separator.
QByteArray DefaultStoreText();

// The same followed by these lines (each ending in "\n").
QByteArray DefaultStoreTextWith(const QByteArray& extraLines);

// Starts a timer that, once a modal widget is up, hands it to `inspect` and then closes it
// (accept). Call before the code that shows the box; returns at once.
void WhenModalAppears(std::function<void(QWidget* modal)> inspect);

// Starts a timer that, once a modal message box is up, presses its button `answer`.
void AnswerNextBox(QMessageBox::StandardButton answer);

// What the next real message box showed, filled in by RecordNextBox.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;           // their texts, in the box's order
    bool hasOwner = false;         // whether a window owns the box
    bool defaultIsEscape = false;  // one button both answers Enter and Escape
    QPoint centre;                 // the centre of its outer frame
};

// Like WhenModalAppears: records what the next modal message box shows into `box` (which must
// outlive it), then closes it.
void RecordNextBox(SeenBox& box);

// The top-level windows still alive once pending deletions have run, as "Class 'name'"; empty
// when nothing was left behind. For every window test's cleanup().
QStringList LeftOverWindows();

// Shows a newly created dialog and takes ownership of it.
std::unique_ptr<QDialog> Shown(QWidget* created);

// The texts of the line edits of `window` with these names, in the order given.
QStringList Texts(QWidget* window, const QStringList& names);

// Sets the text of the line edit of `window` with this name, as a program would.
void SetText(QWidget* window, const char* name, const QString& text);

// Selects all the edit's text (Ctrl+A) and types `text` over it, key by key.
void TypeInto(QLineEdit* edit, const QString& text);

// Types `text` over the edit's text, one key event per character that carries the character and
// no key code, as an Arabic keyboard does; any letter or digit, of any script, goes through.
void TypeCharacters(QLineEdit* edit, const QString& text);

// A left mouse click on the child of `window` with this name.
void Click(QWidget* window, const char* name);

// The radio button of `window` with this name.
QRadioButton* Radio(QWidget* window, const char* name);

// Every window of the program by a readable name ("main", "gold-price", "settings", "about",
// "lira-converter", "grade-converter", "buy-gold", "sell-gold"), each made by ui::New with no
// owner. The chart window is made without a chart (its download fails, the box goes to the
// message log), which leaves its labels as they are with a chart.
const std::map<QString, std::function<QWidget*()>>& EveryWindow();

// The one-line labels that show a text (those that size themselves to it).
QList<QLabel*> TextLabels(QWidget* window);

// "Label3 'Amount in Gram' 76x13 needs 81x14" for each text label whose text does not fit,
// joined by "; " (empty when every text fits). A label cut at its holder's edge with its whole
// text as tooltip is cut by design and not listed.
QString ClippedLabels(QWidget* window);

// What ClippedLabels lists, then "Button1 'text' 60 wide" for each visible button whose text does
// not fit.
QString ClippedTexts(QWidget* window);

// How many widgets of this class (or a class derived from it) are alive, e.g.
// LiveWidgets("myrtavo::ui::BuyGoldDialog").
int LiveWidgets(const char* className);

}  // namespace myrtavo::test
