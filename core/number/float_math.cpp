// Checked extended arithmetic. Faults are detected from the results, not trapped: each
// operation computes in 80-bit extended precision (long double operands, nearest, ties to even)
// and turns an infinite or invalid result into the failure the user sees.
#include "core/number/float_math.h"

#include <cmath>

#include "core/errors.h"

namespace myrtavo {
namespace {

[[noreturn]] void Overflow() {
    throw EOverflow(Message(MessageId::FloatOverflow));
}
[[noreturn]] void InvalidOp() {
    throw EInvalidOp(Message(MessageId::InvalidFloatOperation));
}
[[noreturn]] void ZeroDivide() {
    throw EZeroDivide(Message(MessageId::FloatDivisionByZero));
}

Extended Checked(Extended result) {
    if (std::isnan(result)) InvalidOp();
    if (std::isinf(result)) Overflow();
    return result;
}

// An operand that is already infinite or invalid never came from a checked operation; it is
// refused as an invalid operation rather than carried on.
void CheckOperands(Extended a, Extended b) {
    if (!std::isfinite(a) || !std::isfinite(b)) InvalidOp();
}

}  // namespace

Extended Add(Extended a, Extended b) {
    CheckOperands(a, b);
    return Checked(a + b);
}

Extended Sub(Extended a, Extended b) {
    CheckOperands(a, b);
    return Checked(a - b);
}

Extended Mul(Extended a, Extended b) {
    CheckOperands(a, b);
    return Checked(a * b);
}

Extended Div(Extended a, Extended b) {
    CheckOperands(a, b);
    if (b == 0) {
        if (a == 0) InvalidOp();
        ZeroDivide();
    }
    return Checked(a / b);
}

double Store(Extended value) {
    if (std::isnan(value)) InvalidOp();
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) Overflow();
    return stored;
}

}  // namespace myrtavo
