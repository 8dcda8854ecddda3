// Points, single-line text and block references.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/tests/curve_checks.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/fonts.h"

namespace {

// Checks placed blocks, single-line text, points and a hidden line against hand-worked
// coordinates, and block placement also against a matrix multiplied up from separate steps. The
// fixture files a block of one line and one circle whose origin is off zero; its tests build
// references to that block on the stack, without filing them. The placement test needs no block,
// because it hands the origin in itself. The text, point and visibility tests use entities that
// belong to no database.
class BlockReference : public ::testing::Test {
 protected:
  void SetUp() override {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"MARK");
    block->setOrigin({1, 0, 0});
    // Fills blockId, which the tests hand to their references, and leaves the record open so that
    // entities can still be appended to it.
    blocks->add(blockId, block);
    auto* line = new AcDbLine({1, 0, 0}, {3, 0, 0});
    block->appendAcDbEntity(line);
    // Once appended, the line belongs to the record, so it is closed here and not deleted; the
    // circle is treated alike.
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
  // Less the origin the point is (2, 0, 0), scaled (4, 0, 0), turned a quarter (0, 4, 0), and
  // moved to the position (10, 14, 0).
  p.transformBy(ref.blockTransform());
  expectNear(p, {10, 14, 0});

  AcDbExtents ext;
  ASSERT_EQ(ref.getGeomExtents(ext), Acad::eOk);
  // The circle spans 6 to 10 in x and 8 to 12 in y, so it sets the lower corner; the line's end
  // raises the upper one to y = 14.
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
  // The exploded parts are in no database, so the caller has to delete them.
  for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST_F(BlockReference, UnevenScaleCannotExplodeACircle) {
  AcDbBlockReference ref({0, 0, 0}, blockId);
  ref.setScaleFactors({1, 3, 1});
  AcDbVoidPtrArray parts;
  // Scaled 1 by 3 the circle would be an ellipse. The line could be exploded alone, but the
  // refusal covers the whole reference and leaves the array empty.
  EXPECT_EQ(ref.explode(parts), Acad::eNotApplicable);
  EXPECT_EQ(parts.length(), 0);
  EXPECT_EQ(ref.setScaleFactors({0, 1, 1}), Acad::eInvalidInput);
}

// The placement as the product of its steps: to the position, into the normal's plane, about
// its Z, scaled, from the block origin.
AcGeMatrix3d composedPlacement(const AcDbBlockReference& ref, const AcGePoint3d& origin) {
  AcDbOcsFrame frame(ref.normal());
  AcGeMatrix3d scaling, toWorld;
  scaling(0, 0) = ref.scaleFactors().sx;
  scaling(1, 1) = ref.scaleFactors().sy;
  scaling(2, 2) = ref.scaleFactors().sz;
  toWorld.setCoordSystem(AcGePoint3d::kOrigin, frame.x, frame.y, frame.z);
  // The rightmost factor acts on a point first. The rotation stands to the right of toWorld, so it
  // turns about the plane's own Z and not the world's.
  return AcGeMatrix3d::translation(ref.position() - AcGePoint3d::kOrigin) * toWorld *
         AcGeMatrix3d::rotation(ref.rotation(), AcGeVector3d(0, 0, 1)) * scaling *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
}

TEST(BlockPlacement, IsTheProductOfItsSteps) {
  struct Case {
    const char* what;
    AcGePoint3d position;
    AcGeScale3d scale;
    double rotation;
    AcGeVector3d normal;
    AcGePoint3d origin;
  };
  // Rows that pair a rotation with uneven factors, such as 0.5 with {1, 2, 1}, tell scaling before
  // rotating from the reverse; with equal factors the two orders give the same matrix.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, 0, {0, 0, 1}, {0, 0, 0}},
      {"far off", {40512345.678, 3391234.5, 12}, {1, 1, 1}, 0, {0, 0, 1}, {0, 0, 0}},
      {"scaled unevenly", {5, -7, 0}, {2.5, 0.4, 3}, 0, {0, 0, 1}, {0, 0, 0}},
      {"mirrored", {5, -7, 0}, {-1, 1, 1}, 0.3, {0, 0, 1}, {0, 0, 0}},
      {"rotated", {1e5, 2e5, 0}, {1, 1, 1}, 1.234567, {0, 0, 1}, {0, 0, 0}},
      {"turned past a half", {1, 2, 3}, {0.75, 0.75, 0.75}, -4.1, {0, 0, 1}, {0, 0, 0}},
      {"upside down", {1, 2, 3}, {1, 2, 1}, 0.5, {0, 0, -1}, {0, 0, 0}},
      {"tilted normal", {3, 4, 5}, {2, 3, 4}, 2.2, {0.3, -0.4, 0.866}, {0, 0, 0}},
      {"normal near Z", {3, 4, 5}, {1, 1, 1}, 0.7, {0.01, 0.005, 1}, {0, 0, 0}},
      {"block origin off zero", {10, 20, 0}, {2, 2, 2}, M_PI / 3, {0, 0, 1}, {17.5, -3.25, 2}},
      {"all at once", {-8, 9, 1.5}, {-1.5, 0.5, 2}, 5.5, {-0.6, 0.7, 0.2}, {100, 200, -50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbBlockReference ref(c.position, AcDbObjectId());
    ASSERT_EQ(ref.setScaleFactors(c.scale), Acad::eOk);
    ref.setRotation(c.rotation);
    ref.setNormal(c.normal);
    const AcGeMatrix3d expected = composedPlacement(ref, c.origin);
    const AcGeMatrix3d placement = ref.blockTransformAbout(c.origin);
    // The tolerance grows with the term: 1e-12 up to a size of 1, but about 4e-5 for the position
    // 40512345.678.
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column)
        EXPECT_NEAR(placement(row, column), expected(row, column),
                    1e-12 * std::max(1.0, std::fabs(expected(row, column))))
            << "row " << row << ", column " << column;
  }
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
    // Position and alignment point are both the origin, so the expected corner is the bare offset:
    // centred and middle gives -1.2 / 2 and -1 / 2.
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
  // The rotation acts first: (1, 1) turns to (-1, 1) and doubles to (-2, 2). An even scale goes
  // wholly into the height, 2.5 to 5.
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
  // The same line is hidden and then shown, so a state that stuck would fail the second turn; each
  // turn captures into a fresh list.
  for (AcDb::Visibility visibility : {AcDb::kInvisible, AcDb::kVisible}) {
    line.setVisibility(visibility);
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(&line);
    EXPECT_EQ(list.primitives.empty(), visibility == AcDb::kInvisible);
  }
}
