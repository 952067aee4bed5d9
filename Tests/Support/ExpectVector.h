/*
 * Compares vectors component by component with GoogleTest's non-fatal EXPECT macros, so one call
 * reports each component that differs and the test carries on. ExpectVectorNear takes an absolute
 * tolerance; ExpectVectorEq uses EXPECT_FLOAT_EQ, which allows 4 units in the last place. Failures
 * are reported at the lines in here, not at the call, so a caller with several vectors needs the
 * text argument to tell them apart.
 */
#ifndef FLITWING_TESTS_SUPPORT_EXPECTVECTOR_H
#define FLITWING_TESTS_SUPPORT_EXPECTVECTOR_H

#include <gtest/gtest.h>

#include <string>

#include "Math/CVector.h"

namespace testsupport
{
    // Every component of actual within tolerance of expected's; `what` names
    // the vector in a failure.
    inline void ExpectVectorNear(const math::CVector3D& actual, const math::CVector3D& expected, float tolerance,
                                 const std::string& what = std::string())
    {
        // The bound does not scale with the values: with 0.01, both 1.0 against 1.005 and 0.001
        // against 0.009 pass.
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    }

    // w is held to the same tolerance as the rest, and nothing is divided by it first.
    inline void ExpectVectorNear(const math::CVector4D& actual, const math::CVector4D& expected, float tolerance,
                                 const std::string& what = std::string())
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
        EXPECT_NEAR(actual.w, expected.w, tolerance) << what;
    }

    // Every component of actual equal to expected's but for float rounding.
    inline void ExpectVectorEq(const math::CVector3D& actual, const math::CVector3D& expected,
                               const std::string& what = std::string())
    {
        // The allowance shrinks with the value, so 0 against 0.000001 fails; use ExpectVectorNear
        // for results that should cancel to zero.
        EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
        EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
        EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
    }

    inline void ExpectVectorEq(const math::CVector4D& actual, const math::CVector4D& expected,
                               const std::string& what = std::string())
    {
        EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
        EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
        EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
        EXPECT_FLOAT_EQ(actual.w, expected.w) << what;
    }
}

#endif
