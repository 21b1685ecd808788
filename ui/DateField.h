// DateField — a date field with a calendar pop-up that follows the interface. In Arabic its
// figures have the chosen digits, and its calendar has Arabic month and day names, the chosen
// digits, Iraq's week (from Saturday) and its weekend (Friday and Saturday); in English it is
// Qt's own date field with the locale it inherits. Right to left, the parts of the date read from
// the right in either digits.
#pragma once

#include <QDateEdit>
#include <QTextCharFormat>

namespace myrtavo::ui {

class DateField : public QDateEdit {
    Q_OBJECT

  public:
    // `format` as for setDisplayFormat, written from the left; a right-to-left field shows its
    // parts from the right.
    explicit DateField(const QString& format, QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FollowInterface();

    // Qt orders the parts by the direction the field has when its format is set.
    QString format_;

    // Qt's own looks of a working day and of a weekend day in the calendar.
    QTextCharFormat workday_;
    QTextCharFormat weekend_;
};

}  // namespace myrtavo::ui
