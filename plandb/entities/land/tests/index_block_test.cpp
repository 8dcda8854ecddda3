// The fields of an index block drawn where the block places them.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/database.h"
#include "host/gi/capture.h"
#include "host/gi/proxy_graphics.h"
#include "plandb/entities/land/index_block.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using plandb::land::AttributeValue;
using plandb::land::IndexColours;

// Runs `draw` against a capturing world draw and returns the captured list as bytes, so that two
// drawings can be compared whole with one ==.
std::vector<unsigned char> drawnBy(AcDbDatabase& db,
                                   const std::function<void(AcGiWorldDraw*)>& draw) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(&db);
  draw(&capture.worldDraw());
  return acgiProxyGraphics(list);
}

// Draws each field in two ways and expects equal bytes: once through drawIndexEntity, which is
// given the place and scale, and once as a clone already moved by indexBlockTransform.
TEST(IndexBlockFields, AFieldDrawsAsTheFieldItselfMovedAndScaledWithTheBlock) {
  AcDbDatabase db;
  plandb::WorkingDatabase working{&db};
  struct Case {
    const char* what;
    double rotation, widthFactor, oblique;
    AcDb::TextHorzMode horizontal;
    AcGeVector3d normal;
  };
  const AcGeVector3d up(0, 0, 1);
  // Gives the same text for any tag, so a difference can come only from placing.
  const AttributeValue valueOf = [](const CString&, const CString&) { return CString(L"1.60"); };
  // Uneven numbers, one of them negative, so that a lost or swapped offset shows.
  const AcGePoint3d at(1234.5, -67.25, 0);
  for (const Case& c : std::initializer_list<Case>{
         {"plain", 0, 1, 0, AcDb::kTextLeft, up},
         {"turned and narrowed", 0.7, 0.8, 0.2, AcDb::kTextLeft, up},
         {"centred on its alignment point", 2.5, 1.3, 0, AcDb::kTextCenter, up},
         {"tilted out of the plan", 0.3, 1, 0, AcDb::kTextRight, AcGeVector3d(0.6, 0, 0.8)},
       }) {
    AcDbAttributeDefinition field(AcGePoint3d(3, 7, 0), L"0.0", L"容积率", L"容积率");
    field.setHeight(1.5);
    field.setRotation(c.rotation);
    field.setWidthFactor(c.widthFactor);
    field.setOblique(c.oblique);
    field.setHorizontalMode(c.horizontal);
    // Lies 6 units from the field's position, so the centred and right-aligned cases hang on a
    // different point from the left-aligned ones.
    field.setAlignmentPoint(AcGePoint3d(9, 7, 0));
    field.setNormal(c.normal);
    for (double scale : {1.0, 2.5, 0.3}) {
      const std::vector<unsigned char> placed = drawnBy(db, [&](AcGiWorldDraw* draw) {
        plandb::land::drawIndexEntity(draw, &field, at, scale, valueOf, IndexColours());
      });
      // The clone is transformed and `field` is not, so every scale starts from the same
      // definition.
      std::unique_ptr<AcDbAttributeDefinition> moved(
          static_cast<AcDbAttributeDefinition*>(field.clone()));
      ASSERT_TRUE(moved);
      moved->transformBy(plandb::land::indexBlockTransform(at, scale));
      const std::vector<unsigned char> expected = drawnBy(db, [&](AcGiWorldDraw* draw) {
        plandb::land::drawIndexAttribute(draw, moved.get(), valueOf, IndexColours());
      });
      // Two empty drawings would compare equal, so the first must hold something.
      EXPECT_FALSE(placed.empty()) << c.what;
      EXPECT_EQ(placed, expected) << c.what << " at scale " << scale;
    }
  }
}

}  // namespace
