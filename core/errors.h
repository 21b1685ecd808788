// The program's failures: one hierarchy of exceptions, each carrying the message the user sees.
#pragma once

#include <exception>
#include <string>

#include "core/messages.h"

namespace myrtavo {

// The common failure: a message by identity (see core/messages.h) and its English text.
// ClassName() is the failure's name as the command line prints it ("error<TAB>CLASS<TAB>MESSAGE").
class Exception : public std::exception {
  public:
    // A free text: shown as it is in every language.
    explicit Exception(std::string message) : content_(message), message_(std::move(message)) {}
    explicit Exception(const char* message) : Exception(std::string(message)) {}
    explicit Exception(myrtavo::Message message)
        : content_(std::move(message)), message_(content_.English()) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The English text.
    const std::string& Message() const noexcept { return message_; }
    // The message by identity, which the windows translate.
    const myrtavo::Message& Content() const noexcept { return content_; }
    MessageId Id() const noexcept { return content_.Id(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // What lies behind the failure beyond its message (a file and the system's reason), for
    // the command line's standard error; empty when there is nothing more to say.
    const std::string& Detail() const noexcept { return detail_; }
    void SetDetail(std::string detail) { detail_ = std::move(detail); }

  private:
    myrtavo::Message content_;
    std::string message_;
    std::string detail_;
};

#define MYRTAVO_FAILURE(Name, Base)                                       \
    class Name : public Base {                                            \
      public:                                                             \
        using Base::Base;                                                 \
        const char* ClassName() const noexcept override { return #Name; } \
    }

// A text that is not a number.
MYRTAVO_FAILURE(EConvertError, Exception);
// Floating-point faults.
MYRTAVO_FAILURE(EMathError, Exception);
MYRTAVO_FAILURE(EZeroDivide, EMathError);
MYRTAVO_FAILURE(EInvalidOp, EMathError);
MYRTAVO_FAILURE(EOverflow, EMathError);
// The settings store.
MYRTAVO_FAILURE(ERegistryException, Exception);
// A file that cannot be written.
MYRTAVO_FAILURE(EFCreateError, Exception);
// A file that cannot be opened for reading; the message names it.
MYRTAVO_FAILURE(EFOpenError, Exception);
// The chart download: a body in no known image format.
MYRTAVO_FAILURE(EInvalidImage, Exception);
// The chart download: the connection could not be made, or broke off, or took too long.
MYRTAVO_FAILURE(EIdSocketError, Exception);
// A decoder that could not read an image of a recognised format.
MYRTAVO_FAILURE(EImageDecodeError, Exception);
// The holdings database: a file that is not one, is damaged or is of a newer version, or a
// read or write that failed. The message names the file.
MYRTAVO_FAILURE(EDatabaseError, Exception);
// An item of the holdings that cannot be stored: its description, weight, unit or grade.
MYRTAVO_FAILURE(EInvalidHolding, Exception);
// A statement that does not exist, or a payment that cannot be stored.
MYRTAVO_FAILURE(EInvalidStatement, Exception);
// A price of the price history that cannot be stored, or a CSV file of prices with a bad line.
MYRTAVO_FAILURE(EInvalidPrice, Exception);

#undef MYRTAVO_FAILURE

// An HTTP status outside 200..299: the message is the status line, the code the status.
class EIdHTTPProtocolException : public Exception {
  public:
    EIdHTTPProtocolException(std::string statusLine, int errorCode)
        : Exception(std::move(statusLine)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }
    const char* ClassName() const noexcept override { return "EIdHTTPProtocolException"; }

  private:
    int errorCode_;
};

}  // namespace myrtavo
