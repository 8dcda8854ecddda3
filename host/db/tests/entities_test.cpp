// Points, single-line text and block references.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/fonts.h"

namespace {

class BlockReference : public ::testing::Test {
 protected:
  void SetUp() override {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"MARK");
    block->setOrigin({1, 0, 0});
    blocks->add(blockId, block);
    auto* line = new AcDbLine({1, 0, 0}, {3, 0, 0});
    block->appendAcDbEntity(line);
    line->close();
    auto* circle = new AcDbCircle({1, 1, 0}, {0, 0, 1}, 1);
    block->appendAcDbEntity(circle);
    circle->close();
    block->close();
  }

  AcDbDatabase db;
  AcDbObjectId blockId;
};

TEST_F(BlockReference, PlacesItsBlockByPositionScaleAndRotation) {
  AcDbBlockReference ref({10, 10, 0}, blockId);
  ref.setScaleFactors({2, 2, 2});
  ref.setRotation(M_PI / 2);
  AcGePoint3d p(3, 0, 0);  // the line's end, 2 from the block origin along x
  p.transformBy(ref.blockTransform());
  expectNear(p, {10, 14, 0});

  AcDbExtents ext;
  ASSERT_EQ(ref.getGeomExtents(ext), Acad::eOk);
  expectNear(ext.minPoint(), {6, 8, 0});  // the circle, radius 2 about (8, 10)
  expectNear(ext.maxPoint(), {10, 14, 0});

  AcDbVoidPtrArray parts;
  ASSERT_EQ(ref.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(parts[0]));
  auto* circle = AcDbCircle::cast(static_cast<AcDbEntity*>(parts[1]));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(circle, nullptr);
  expectNear(line->startPoint(), {10, 10, 0});
  expectNear(line->endPoint(), {10, 14, 0});
  EXPECT_NEAR(circle->radius(), 2, 1e-9);
  for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST_F(BlockReference, UnevenScaleCannotExplodeACircle) {
  AcDbBlockReference ref({0, 0, 0}, blockId);
  ref.setScaleFactors({1, 3, 1});
  AcDbVoidPtrArray parts;
  EXPECT_EQ(ref.explode(parts), Acad::eNotApplicable);
  EXPECT_EQ(parts.length(), 0);
  EXPECT_EQ(ref.setScaleFactors({0, 1, 1}), Acad::eInvalidInput);
}

TEST(Text, AlignmentPlacesTheBoxAboutTheAlignmentPoint) {
  struct Case {
    AcDb::TextHorzMode h;
    AcDb::TextVertMode v;
    double minX, minY;
  };
  // "AB": two narrow characters, 0.6 of the height each: 1.2 wide at height 1.
  for (const Case& c :
       std::initializer_list<Case>{{AcDb::kTextLeft, AcDb::kTextBase, 0, 0},
                                   {AcDb::kTextCenter, AcDb::kTextVertMid, -0.6, -0.5},
                                   {AcDb::kTextRight, AcDb::kTextTop, -1.2, -1}}) {
    AcDbText text({0, 0, 0}, L"AB", AcDbObjectId::kNull, 1.0);
    text.setHorizontalMode(c.h);
    text.setVerticalMode(c.v);
    text.setAlignmentPoint({0, 0, 0});
    AcDbExtents ext;
    ASSERT_EQ(text.getGeomExtents(ext), Acad::eOk);
    EXPECT_NEAR(ext.minPoint().x, c.minX, 1e-9) << c.h;
    // The box's baseline, and the descenders below it.
    EXPECT_NEAR(ext.minPoint().y, c.minY - acgiDescent(acgiStandardFontFile(), 1), 1e-9) << c.h;
  }
}

TEST(Text, ScalingChangesHeightAndKeepsWidthFactor) {
  AcDbText text({1, 1, 0}, L"地块", AcDbObjectId::kNull, 2.5);
  text.setWidthFactor(0.8);
  ASSERT_EQ(
      text.transformBy(AcGeMatrix3d::scaling(2) * AcGeMatrix3d::rotation(M_PI / 2, {0, 0, 1})),
      Acad::eOk);
  EXPECT_NEAR(text.height(), 5, 1e-9);
  EXPECT_NEAR(text.widthFactor(), 0.8, 1e-9);
  EXPECT_NEAR(text.rotation(), M_PI / 2, 1e-9);
  expectNear(text.position(), {-2, 2, 0});
  wchar_t* copy = text.textString();
  EXPECT_STREQ(copy, L"地块");
  delete[] copy;
}

TEST(Point, ExtentsAndNodeSnap) {
  AcDbPoint point({4, 5, 6});
  AcDbExtents ext;
  point.getGeomExtents(ext);
  expectNear(ext.minPoint(), {4, 5, 6});
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  point.getOsnapPoints(AcDb::kOsModeNode, 0, {}, {}, AcGeMatrix3d::kIdentity, snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  expectNear(snaps[0], {4, 5, 6});
}

}  // namespace

TEST(EntityVisibility, AnInvisibleEntityDrawsNothingUntilItIsShownAgain) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  for (AcDb::Visibility visibility : {AcDb::kInvisible, AcDb::kVisible}) {
    line.setVisibility(visibility);
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(&line);
    EXPECT_EQ(list.primitives.empty(), visibility == AcDb::kInvisible);
  }
}
