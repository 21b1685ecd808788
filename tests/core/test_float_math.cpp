// Checked extended arithmetic: each fault is a failure with its own message, and results are
// rounded to extended, not to double.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/errors.h"
#include "core/number/float_math.h"
#include "tests/support/failure.h"

namespace myrtavo {
namespace {

constexpr Extended kLargestExtended = std::numeric_limits<Extended>::max();
constexpr double kLargestDouble = std::numeric_limits<double>::max();

TEST(FloatMath, EachFaultRaisesItsFailure) {
    const test::Failure zeroDivide{"EZeroDivide", "Floating point division by zero"};
    const test::Failure invalid{"EInvalidOp", "Invalid floating point operation"};
    const test::Failure overflow{"EOverflow", "Floating point overflow"};
    const struct {
        const char* behaviour;
        std::function<void()> operation;
        test::Failure failure;
    } rows[] = {
        {"nonzero over zero", [] { Div(5, 0); }, zeroDivide},
        {"negative over negative zero", [] { Div(-5, -0.0L); }, zeroDivide},
        {"zero over zero", [] { Div(0, 0); }, invalid},
        {"negative zero over zero", [] { Div(-0.0L, 0); }, invalid},
        {"product beyond extended", [] { Mul(kLargestExtended, 2); }, overflow},
        {"sum beyond extended", [] { Add(kLargestExtended, kLargestExtended); }, overflow},
        {"difference beyond extended", [] { Sub(-kLargestExtended, kLargestExtended); }, overflow},
        {"quotient beyond extended", [] { Div(kLargestExtended, 0.5L); }, overflow},
        {"store beyond double", [] { Store(1e400L); }, overflow},
        {"store rounding up past the largest double",
         [] { Store(static_cast<Extended>(kLargestDouble) * (1 + 0x1p-53L)); }, overflow},
        {"store of a negative beyond double", [] { Store(-1e309L); }, overflow},
        {"infinite operand", [] { Add(std::numeric_limits<Extended>::infinity(), 1); }, invalid},
        {"invalid operand", [] { Mul(std::numeric_limits<Extended>::quiet_NaN(), 1); }, invalid},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(test::FailureOf(row.operation), row.failure);
    }
    EXPECT_THROW(Div(1, 0), EMathError);
}

TEST(FloatMath, ResultsStayInExtendedPrecision) {
    // 1 + 2^-60 needs a 61-bit significand: kept in extended, lost in double.
    const Extended sum = Add(1, 0x1p-60L);
    EXPECT_EQ(Sub(sum, 1), 0x1p-60L);
    EXPECT_EQ(Store(sum), 1.0);
    // Ties to even when storing: 1 + 2^-53 lies halfway between 1 and the next double.
    EXPECT_EQ(Store(1 + 0x1p-53L), 1.0);
    EXPECT_EQ(Store(1 + 0x3p-53L), 1 + 0x1p-51);
    // One third in extended is not the double one third.
    EXPECT_NE(Div(1, 3), static_cast<Extended>(1.0 / 3.0));
    EXPECT_EQ(Store(Div(1, 3)), 1.0 / 3.0);
}

TEST(FloatMath, SmallResultsAndEdgesAreSilent) {
    // Too small for a double: silently denormal or zero.
    EXPECT_EQ(Store(1e-320L), 1e-320);
    EXPECT_EQ(Store(1e-400L), 0.0);
    EXPECT_EQ(Mul(0x1p-16000L, 0x1p-16000L), 0);
    // The largest double stores; zero over a nonzero divides.
    EXPECT_EQ(Store(static_cast<Extended>(kLargestDouble)), kLargestDouble);
    EXPECT_EQ(Store(static_cast<Extended>(kLargestDouble) + 0x1p969L), kLargestDouble);
    EXPECT_EQ(Div(0, 7), 0);
    EXPECT_TRUE(std::signbit(Div(-0.0L, 7)));
}

}  // namespace
}  // namespace myrtavo
