#pragma once
// Helpers shared by the sweep tests: motions with recognisable outputs, so a
// test can tell which outputs a sweep wrote.
#include "geometry/step_motion.h"

#include <gtest/gtest.h>

namespace sweep_test {

using namespace ns_Geometry;

inline const Point3D kUnwrittenPoint(-77, -77, -77);
inline const Vector3D kUnwrittenVector(-77, -77, -77);
constexpr double kUnwrittenTime = -77;

// A motion from `start` to `end` turning from `startTurn` to `endTurn`, its
// outputs set to the unwritten markers.
inline StepMotion Motion(const Point3D& start, const Point3D& end, const Quaternion& startTurn = Quaternion(),
                         const Quaternion& endTurn = Quaternion())
{
    StepMotion motion(start, end, startTurn, endTurn, Vector3D(), end - start);
    motion.timeOfImpact = kUnwrittenTime;
    motion.contactPoint = kUnwrittenPoint;
    motion.contactNormal = kUnwrittenVector;
    motion.resolvedPosition = kUnwrittenPoint;
    motion.resolvedOrientation = Quaternion(-77, kUnwrittenVector);
    return motion;
}

inline void ExpectUnwritten(const StepMotion& motion)
{
    EXPECT_EQ(motion.timeOfImpact, kUnwrittenTime);
    EXPECT_EQ(motion.contactPoint, kUnwrittenPoint);
    EXPECT_EQ(motion.contactNormal, kUnwrittenVector);
    EXPECT_EQ(motion.resolvedPosition, kUnwrittenPoint);
    EXPECT_EQ(motion.resolvedOrientation.w, -77);
}

inline void ExpectNear(const Point3D& actual, const Point3D& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Vector3D& actual, const Vector3D& expected, double tolerance = 1e-12)
{
    ExpectNear(Point3D(actual.x, actual.y, actual.z), Point3D(expected.x, expected.y, expected.z), tolerance);
}

inline void ExpectNear(const Quaternion& actual, const Quaternion& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.w, expected.w, tolerance);
    ExpectNear(actual.VectorPart(), expected.VectorPart(), tolerance);
}

} // namespace sweep_test
