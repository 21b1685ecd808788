/*
 * Runs a handler and turns any escaping exception into an error report: an Exception by its
 * content, a std::exception by its what() text, anything else by the unknown-failure message.
 */
#include "ui/messages/guarded.h"

#include <QString>
#include <exception>

#include "core/errors.h"
#include "ui/messages/message_box.h"

namespace myrtavo {

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& failure) {
        ShowErrorReport(failure.Content());
    } catch (const std::exception& failure) {
        ShowErrorReport(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ShowErrorReport(Message(MessageId::UnknownFailure));
    }
}

}  // namespace myrtavo
