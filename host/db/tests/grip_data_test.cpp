// Grips in their data form: by default the point form's grips, each carrying its index, and a
// move through the data taken back to those indices.
#include <gtest/gtest.h>
#include <memory>

#include "host/db/line.h"

namespace {

// The grip data of an entity, owned for the test.
std::vector<std::unique_ptr<AcDbGripData>> gripDataOf(const AcDbEntity& entity) {
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity.getGripPoints(grips, 1, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  return {grips.begin(), grips.end()};
}

TEST(GripData, TheDefaultDataFormIsThePointFormWithEachGripsIndex) {
  const AcDbLine line({0, 0, 0}, {10, 4, 0});
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  ASSERT_EQ(line.getGripPoints(points, modes, ids), Acad::eOk);
  const auto grips = gripDataOf(line);
  ASSERT_EQ(static_cast<int>(grips.size()), points.length());
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_EQ(grips[i]->gripPoint(), points[i]) << i;
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(grips[i]->appData()), i) << i;
  }
}

TEST(GripData, AMoveThroughTheGripsDataMovesAsThePointFormDoes) {
  const AcGeVector3d offset(2, 3, 0);
  for (int grip = 0; grip < 3; ++grip) {
    AcDbLine byIndex({0, 0, 0}, {10, 4, 0}), byData({0, 0, 0}, {10, 4, 0});
    ASSERT_EQ(byIndex.moveGripPointsAt(AcDbIntArray{grip}, offset), Acad::eOk);
    const auto grips = gripDataOf(byData);
    AcDbVoidPtrArray appData;
    appData.append(grips.at(grip)->appData());
    ASSERT_EQ(byData.moveGripPointsAt(appData, offset, 0), Acad::eOk);
    EXPECT_EQ(byData.startPoint(), byIndex.startPoint()) << grip;
    EXPECT_EQ(byData.endPoint(), byIndex.endPoint()) << grip;
  }
}

}  // namespace
