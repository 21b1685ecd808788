// Checked extended arithmetic: every operation that would fault raises the failure the user
// sees instead of producing an infinity or a NaN.
#pragma once

#include "core/number/number_text.h"

namespace myrtavo {

// a + b, a - b, a x b rounded to extended; EOverflow when the result leaves the extended range.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
// a / b: EZeroDivide for a nonzero a over zero, EInvalidOp for zero over zero, EOverflow past
// the extended range.
Extended Div(Extended a, Extended b);
// Storing into a named quantity: rounds to double, nearest, ties to even; EOverflow when the
// rounded value is beyond the largest double.
double Store(Extended value);

}  // namespace myrtavo
