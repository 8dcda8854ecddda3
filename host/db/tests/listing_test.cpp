// Entity listings (LIST): the standard lines every entity starts with, then each kind's geometry.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/ellipse.h"
#include "host/db/face.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/rasterimage.h"
#include "host/db/region.h"
#include "host/db/solid.h"
#include "host/db/spline.h"
#include "host/db/symboltable.h"
#include "host/db/tests/owned_entities.h"
#include "host/db/text.h"
#include "host/rx/print.h"

namespace {

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray a;
  for (const AcGePoint3d& p : list) a.append(p);
  return a;
}

// A closed square run anticlockwise, but its right side is a half circle: a bulge is the tangent
// of a quarter of the arc's angle, so 1 means 180 degrees. For side 10 the arc bows outward and
// adds about 39.27 to the area of 100.
AcDbPolyline* square(double side) {
  auto* pline = new AcDbPolyline;
  pline->addVertexAt(0, {0, 0});
  pline->addVertexAt(1, {side, 0}, 1.0);
  pline->addVertexAt(2, {side, side});
  pline->addVertexAt(3, {0, side});
  pline->setClosed(true);
  return pline;
}

class Listing : public ::testing::Test {
 protected:
  // Adds the entity to model space and gives back what its listing prints.
  std::wstring listed(AcDbEntity* entity) {
    // The caller hands over a new entity, which the database holds from the append on. It is
    // closed before listingOf() opens it again by id.
    AcDbObjectId id;
    {
      Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
      // EXPECT and not ASSERT, since an assertion that returns cannot be used in a function with a
      // result.
      EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
      entity->close();
    }
    return listingOf(id);
  }
  static std::wstring listingOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // Has to exist before list() is called, as it gathers what is printed from then on.
    CapturedOutput out;
    entity->list();
    return out.text();
  }
  // Builds a block with one attribute definition and returns its id. The definition does not put
  // an attribute on a reference; the test appends that by hand.
  AcDbObjectId blockWithAttribute() {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"MARK");
    AcDbObjectId blockId;
    blocks->add(blockId, block);
    auto* definition = new AcDbAttributeDefinition({0, 0, 0}, L"甲", L"NAME", L"名称");
    block->appendAcDbEntity(definition);
    definition->close();
    block->close();
    return blockId;
  }

  AcDbDatabase db;
};

TEST_F(Listing, EveryKindPrintsTheStandardLinesThenItsGeometry) {
  struct Case {
    const char* name;
    std::function<AcDbEntity*()> make;
    std::vector<const wchar_t*> lines;
  };
  const std::vector<Case> cases = {
      {"line",
       [] {
         // A 3-4-5 triangle: the length is 5 and the angle is atan(4 / 3), or 53.1301 degrees.
         return new AcDbLine({0, 0, 0}, {3, 4, 0});
       },
       {L"LINE    Layer: \"0\"", L"from point, X=    0.0000  Y=    0.0000",
        L"to point, X=    3.0000  Y=    4.0000", L"Length = 5.0000",
        L"Angle in XY Plane = 53.1301"}},
      {"circle",
       [] {
         // With radius 2 the circumference and the area are both 4 pi, so only the labels tell the
         // two lines apart.
         return new AcDbCircle({1, 1, 0}, {0, 0, 1}, 2);
       },
       {L"CIRCLE    Layer:", L"center point, X=    1.0000", L"radius 2.0000",
        L"circumference 12.5664", L"area 12.5664"}},
      {"arc",
       [] {
         // Angles go in as radians and are listed in degrees; the length is a quarter of 2 pi,
         // 1.5708.
         return new AcDbArc({0, 0, 0}, 1, 0, M_PI / 2);
       },
       {L"ARC    Layer:", L"start angle 0", L"end angle 90", L"total angle 90", L"length 1.5708"}},
      {"ellipse",
       [] {
         // The minor axis is the major one turned by 90 degrees about the normal and multiplied by
         // the ratio, 4 * 0.5 = 2 along Y.
         return new AcDbEllipse({0, 0, 0}, {0, 0, 1}, {4, 0, 0}, 0.5, 0, M_PI);
       },
       {L"ELLIPSE    Layer:", L"Major Axis: X=    4.0000",
        L"Minor Axis: X=    0.0000  Y=    2.0000", L"Radius Ratio: 0.5000", L"Start Angle: 0",
        L"End Angle: 180"}},
      {"spline",
       [] {
         // Built from four points to pass through, so fit points are listed beside the control
         // points computed from them; order 4 means cubic.
         return new AcDbSpline(points3d({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {15, 5, 0}}));
       },
       {L"SPLINE    Layer:", L"Order: 4", L"Properties: Planar, Non-Rational, Non-Periodic",
        L"Fit points: 4", L"Fit point X=    5.0000  Y=    5.0000", L"Control points:"}},
      {"lightweight polyline",
       [] { return square(10); },
       {L"LWPOLYLINE    Layer:", L"Closed", L"Constant width 0.0000",
        L"at point X=   10.0000  Y=    0.0000", L"bulge 1.0000", L"area "}},
      {"2D polyline",
       [] {
         // The last argument is the elevation, which shows up as the Z of each listed vertex
         // although the points have Z = 0. The length is 10 + 5.
         return new AcDb2dPolyline(AcDb::k2dSimplePoly,
                                   points3d({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}), 2);
       },
       {L"POLYLINE    Layer:", L"Type: Simple", L"Open", L"elevation 2.0000", L"length 15.0000",
        L"VERTEX at point X=   10.0000  Y=    5.0000  Z=    2.0000"}},
      {"3D polyline",
       [] {
         return new AcDb3dPolyline(AcDb::k3dSimplePoly, points3d({{0, 0, 0}, {0, 0, 3}}), false);
       },
       {L"POLYLINE    Layer:", L"length 3.0000",
        L"VERTEX at point X=    0.0000  Y=    0.0000  Z=    3.0000"}},
      {"point",
       [] {
         return new AcDbPoint({7, 8, 9});
       },
       {L"POINT    Layer:", L"at point X=    7.0000  Y=    8.0000  Z=    9.0000"}},
      {"solid",
       [] {
         return new AcDbSolid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
       },
       {L"SOLID    Layer:", L"Point 1, X=    0.0000", L"Point 4, X=    1.0000  Y=    1.0000"}},
      {"3D face",
       [] {
         // The flags are the visibility of the edges in turn, so the false one makes edge 2
         // invisible.
         return new AcDbFace({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, true, false);
       },
       {L"3DFACE    Layer:", L"third point, X=    1.0000  Y=    1.0000  Z=    1.0000",
        L"invisible edge 2"}},
      {"text",
       [] {
         auto* text = new AcDbText({1, 2, 0}, L"规划用地", AcDbObjectId::kNull, 2.5, M_PI / 2);
         // A twelfth of pi is 15 degrees.
         text->setOblique(M_PI / 12);
         return text;
       },
       {L"TEXT    Layer:", L"start point X=    1.0000  Y=    2.0000", L"height 2.5000",
        L"text 规划用地", L"rotation angle 90", L"obliquing angle 15"}},
      {"mtext",
       [] {
         auto* mtext = new AcDbMText;
         mtext->setLocation({3, 4, 0});
         mtext->setTextHeight(2);
         mtext->setAttachment(AcDbMText::kMiddleCenter);
         // The paragraph code is listed as it is stored and not turned into a line break.
         mtext->setContents(L"城市\\P规划");
         return mtext;
       },
       {L"MTEXT    Layer:", L"Location: X=    3.0000", L"Text height: 2.0000",
        L"Attachment: MiddleCenter", L"Contents: 城市\\P规划"}},
      {"attribute definition",
       [] {
         auto* definition = new AcDbAttributeDefinition({0, 0, 0}, L"甲", L"NAME", L"名称");
         // Two flags, so that the listing has to join them on one line.
         definition->setConstant(true);
         definition->setInvisible(true);
         return definition;
       },
       {L"ATTDEF    Layer:", L"text 甲", L"Tag: NAME", L"Prompt: 名称",
        L"Flags: Invisible Constant"}},
      {"hatch",
       [] {
         auto* hatch = new AcDbHatch;
         AcGePoint2dArray corners;
         for (const AcGePoint2d& p :
              {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)})
           corners.append(p);
         // An empty bulge array means straight sides, which gives 10 * 10 = 100.
         hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
         return hatch;
       },
       {L"HATCH    Layer:", L"Pattern name: SOLID", L"Hatch style: Normal", L"Number of loops: 1",
        L"Area: 100.0000"}},
      {"raster image",
       [] {
         auto* image = new AcDbRasterImage;
         // The second and third arguments are the edges of the image, whose lengths become the
         // width and the height.
         image->setOrientation({5, 6, 0}, {20, 0, 0}, {0, 10, 0});
         return image;
       },
       {L"IMAGE    Layer:", L"at point, X=    5.0000  Y=    6.0000", L"Width: 20.0000",
        L"Height: 10.0000", L"Brightness: 50"}},
  };
  // Entities are made one at a time, right before they pass to the database, so none is left
  // without an owner if the loop ends early.
  for (const Case& c : cases) {
    const std::wstring text = listed(c.make());
    for (const wchar_t* expected : {L"Space: Model space", L"Handle = "})
      EXPECT_NE(text.find(expected), std::wstring::npos) << c.name << ": " << expected << "\n"
                                                         << text;
    // Marks where the standard lines end; the geometry is expected after this position.
    const std::size_t handleAt = text.find(L"Handle = ");
    for (const wchar_t* expected : c.lines) {
      const std::size_t at = text.find(expected);
      EXPECT_NE(at, std::wstring::npos) << c.name << ": " << expected << "\n" << text;
      // The first expected line names the kind and the layer and is printed before the handle, so
      // it is left out of the order check. A missing string was already reported above.
      if (at != std::wstring::npos && expected != c.lines.front()) {
        EXPECT_GT(at, handleAt) << c.name << ": " << expected;
      }
    }
  }
}

TEST_F(Listing, RegionsAndPolyfaceMeshesListTheirMeasures) {
  OwnedEntities curves, regions;
  curves.items.append(square(10));
  // Straightens the arc side that square() makes, so the region is a true square with area 100 and
  // perimeter 40.
  static_cast<AcDbPolyline*>(curves.items[0])->setBulgeAt(1, 0);
  ASSERT_EQ(AcDbRegion::createFromCurves(curves.items, regions.items), Acad::eOk);
  auto* region = regions.at<AcDbRegion>(0);
  // Taken out of the owning list because the database becomes its owner in the next step; left in,
  // it would have two.
  regions.items.removeAt(0);
  std::wstring text = listed(region);
  for (const wchar_t* expected : {L"REGION    Layer:", L"Area: 100.0000", L"Perimeter: 40.0000",
                                  L"Bounding Box: Lower X=    0.0000", L"Upper X=   10.0000"})
    EXPECT_NE(text.find(expected), std::wstring::npos) << expected << "\n" << text;

  auto* mesh = new AcDbPolyFaceMesh;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 2)})
    mesh->appendVertex(new AcDbPolyFaceMeshVertex(p));
  // Vertices are numbered from 1, and 0 in the fourth place means the face is a triangle.
  mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 3, 0));
  // The vertices are entities of their own, and the listing goes on to them after the mesh's
  // counts.
  text = listed(mesh);
  for (const wchar_t* expected : {L"POLYLINE    Layer:", L"Vertices: 3", L"Faces: 1",
                                  L"VERTEX at point X=    1.0000  Y=    1.0000  Z=    2.0000"})
    EXPECT_NE(text.find(expected), std::wstring::npos) << expected << "\n" << text;
}

TEST_F(Listing, BlockReferenceListsItsPlacementThenEachAttribute) {
  AcDbObjectId blockId = blockWithAttribute();
  auto* ref = new AcDbBlockReference({10, 20, 0}, blockId);
  ref->setScaleFactors({2, 3, 1});
  // Appended while the reference is still outside the database, so both enter it together.
  ref->appendAttribute(new AcDbAttribute({10, 20, 0}, L"一号", L"NAME"));
  const std::wstring text = listed(ref);
  const std::size_t attribute = text.find(L"ATTRIB    Layer:");
  ASSERT_NE(attribute, std::wstring::npos) << text;
  // A string that is not found has the position npos, the largest value, so this comparison fails
  // for missing lines as well as for misplaced ones.
  for (const wchar_t* expected : {L"INSERT    Layer:", L"Block Name: \"MARK\"",
                                  L"at point, X=   10.0000", L"Y scale factor: 3.0000"})
    EXPECT_LT(text.find(expected), attribute) << expected << "\n" << text;
  // Searching from the attribute's heading onward makes sure the text belongs to the attribute and
  // not to the reference.
  EXPECT_NE(text.find(L"text 一号", attribute), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"Tag: NAME", attribute), std::wstring::npos) << text;
}

TEST_F(Listing, PropertiesThatAreNotByLayerAreListed) {
  struct Case {
    std::function<void(AcDbEntity*)> set;
    const wchar_t* line;
  };
  for (const Case& c : std::initializer_list<Case>{
           {[](AcDbEntity* e) { e->setColorIndex(1); }, L"Color: 1 (red)"},
           {[](AcDbEntity* e) { e->setColorIndex(30); }, L"Color: 30\n"},
           {[](AcDbEntity* e) { e->setColorIndex(0); }, L"Color: BYBLOCK"},
           {[](AcDbEntity* e) { e->setColor(AcCmColor(10, 20, 30)); }, L"Color: 10,20,30"},
           {[this](AcDbEntity* e) {
              e->setLinetype(acdbSymbolLookup(db.linetypeTableId(), L"Continuous"));
            },
            L"Linetype: \"Continuous\""},
           {[](AcDbEntity* e) { e->setLineWeight(AcDb::kLnWt030); }, L"Lineweight: 0.30 mm"},
           {[](AcDbEntity* e) { e->setLineWeight(AcDb::kLnWtByLwDefault); },
            L"Lineweight: Default"},
       }) {
    auto* line = new AcDbLine({0, 0, 0}, {1, 0, 0});
    // Defaults come first, since applying them afterwards would overwrite the property under test.
    line->setDatabaseDefaults(&db);
    c.set(line);
    // The added line break lets the "Color: 30" row match even at the very end of the listing,
    // while its own break rules out a longer number or a colour name.
    const std::wstring text = listed(line) + L"\n";
    EXPECT_NE(text.find(c.line), std::wstring::npos) << c.line << "\n" << text;
  }
  // The contrast case: with the defaults alone the three properties follow the layer and are not
  // printed.
  auto* plain = new AcDbLine({0, 0, 0}, {1, 0, 0});
  plain->setDatabaseDefaults(&db);
  const std::wstring text = listed(plain);
  for (const wchar_t* absent : {L"Color:", L"Linetype:", L"Lineweight:"})
    EXPECT_EQ(text.find(absent), std::wstring::npos) << absent << "\n" << text;
}

TEST(ListingOutsideADatabase, PrintsKindAndLayerWithoutSpaceOrHandle) {
  // Stays on the stack and is not appended anywhere, so it has neither an owner to name as its
  // space nor a handle.
  AcDbCircle circle({0, 0, 0}, {0, 0, 1}, 1);
  CapturedOutput out;
  circle.list();
  // Position 0 means that nothing comes before the heading.
  EXPECT_EQ(out.text().find(L"\n            CIRCLE    Layer:"), 0u) << out.text();
  EXPECT_EQ(out.text().find(L"Handle"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"radius 1.0000"), std::wstring::npos);
}

}  // namespace
