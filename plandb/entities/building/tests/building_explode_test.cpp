// The building exploded into plain entities, the outer outline carrying its values as xdata,
// and its 3D model turned into polyface meshes.
#include <memory>
#include <set>

#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/text.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;

// The pieces of an explode, owned.
struct Pieces {
  std::vector<std::unique_ptr<AcDbEntity>> entities;
  // explode hands out new entities as untyped pointers that the caller has to delete, so they go
  // straight into unique_ptrs. The check is an EXPECT because gtest's ASSERT macros return from
  // the function and cannot be used in a constructor.
  explicit Pieces(const AcDbEntity& e) {
    AcDbVoidPtrArray list;
    EXPECT_EQ(e.explode(list), Acad::eOk);
    for (void* p : list) entities.emplace_back(static_cast<AcDbEntity*>(p));
  }
  // The index counts all the pieces, not just polylines. It throws past the end, and the result is
  // null for a piece of another kind.
  AcDbPolyline* pline(std::size_t i) const { return AcDbPolyline::cast(entities.at(i).get()); }
};

// One line a piece: its kind, and for a polyline its width and xdata application count.
std::string describePieces(const Pieces& pieces) {
  std::string out;
  for (const auto& e : pieces.entities) {
    if (auto* pline = AcDbPolyline::cast(e.get())) {
      double width = 0;
      pline->getConstantWidth(width);
      // Group code 1001 opens the data of one application in an xdata chain, so counting these
      // items counts the applications. The chain is walked with a second pointer because its head
      // is still needed to release it.
      int applications = 0;
      resbuf* data = pline->xData();
      for (const resbuf* rb = data; rb; rb = rb->rbnext) applications += rb->restype == 1001;
      acutRelRb(data);
      out += "polyline width " + number(width) + " xdata " + std::to_string(applications);
    } else if (auto* hatch = AcDbHatch::cast(e.get())) {
      out += "hatch " + acgiToUtf8(hatch->patternName()) + " loops " +
             std::to_string(hatch->numLoops());
    } else if (auto* text = AcDbText::cast(e.get())) {
      out += "text " + acgiToUtf8(text->textStringConst());
    } else {
      out += "other";
    }
    out += " | " + colourText(e->entityColor()) + "\n";
  }
  return out;
}

// The xdata as "application=value" in order.
std::vector<std::string> xdataOf(const AcDbEntity& e) {
  std::vector<std::string> out;
  resbuf* data = e.xData();
  for (const resbuf* rb = data; rb; rb = rb->rbnext) {
    // A 1001 item starts a new entry and the 1000 strings after it are joined to that entry, so
    // the pair "floors" and "3" becomes "floors=3". A string ahead of the first application name
    // would have no entry to join and is skipped.
    if (rb->restype == 1001) out.push_back(acgiToUtf8(rb->resval.rstring) + "=");
    if (rb->restype == 1000 && !out.empty()) out.back() += acgiToUtf8(rb->resval.rstring);
  }
  acutRelRb(data);
  return out;
}

using BuildingExplode = BuildingTest;

// Type 12: fill, inner lines and label on, balconies off; the shadow makes nothing.
TEST_F(BuildingExplode, PiecesComeInThePlansOrderWithTheValuesOnTheOuterOutline) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 3);
  b.setColorIndex(4);
  b.setBudtype(12);
  b.setShowShadowFlg(1);
  b.setShowSoildFlg(1);
  b.setShowInnerFlg(1);
  b.setShowFloorFlg(1);
  b.setShowBalconyFlg(0);
  // The lowest byte is red, so this value comes out as rgb 255,0,0 on the hatch.
  b.setHatchColor1(0x0000FF);
  b.setElev(10);
  b.setBudName(L"1号楼");
  b.setRemark(L"保留");
  b.setCost(2000);
  // Switched off in the plan, the balcony still counts in the values: 4 x 2 times the factor 0.5
  // gives the balarea of 4.00.
  b.addBalconyplines(0, 1, 1, 0, 0.5, rectangle(2, -2, 6, 0), zeros(4));  // 4 of area
  b.addRoofPline(rectangle(2, 2, 6, 6), zeros(4), 3);                     // 16
  const Pieces pieces(b);
  EXPECT_EQ(describePieces(pieces),
            "hatch SOLID loops 1 | rgb 255,0,0\n"
            "polyline width 0 xdata 0 | aci 4\n"
            "polyline width 0.8 xdata 19 | aci 4\n"
            "polyline width 0 xdata 0 | aci 4\n"
            "text 3F | aci 4\n");
  // Piece 2 is the outer outline, with the hatch counted as piece 0. Its buildarea of 20 is the
  // roof's 16 plus the balcony's 4, as planarea is 0 for this type. The cost is given in ten
  // thousands: 2000 x 20 = 40000, written as 4.00.
  EXPECT_EQ(xdataOf(*pieces.pline(2)),
            (std::vector<std::string>{
                "elev=10.00", "floors=3", "budtype=不算面积", "budname=1号楼", "budheight=22.75",
                "parkhgt=0.00", "planarea=0.00", "roofarea=16.00", "slopearea=0.00", "balarea=4.00",
                "buildarea=20.00", "totalhomes=0", "underfloors=0", "blankfloors=0", "totalParks=0",
                "oldbuild=0", "cost=4.00", "remark=保留", "inner=0"}));
  // The pieces keep their own elevation; the building's travels in the xdata.
  EXPECT_EQ(pieces.pline(2)->elevation(), 0);
}

TEST_F(BuildingExplode, ACourtyardIsMarkedInnerAndTheOutlinesTakeTheLineWidth) {
  AcDbPxaBuild b;
  shape(b, 40, 20, 2);
  b.addPline(rectangle(15, 6, 25, 14), zeros(4));
  b.setBudtype(6);
  b.setLinewidth(1.5);
  b.setShowSoildFlg(0);
  b.setShowInnerFlg(0);
  b.setShowFloorFlg(0);
  const Pieces pieces(b);
  // With the fill, the inner lines and the label off, what remains is the outer outline and then
  // the courtyard, in the order they were added.
  ASSERT_EQ(pieces.entities.size(), 2u);
  double width = 0;
  pieces.pline(1)->getConstantWidth(width);
  EXPECT_EQ(width, 1.5);
  const std::vector<std::string> outer = xdataOf(*pieces.pline(0));
  ASSERT_EQ(outer.size(), 19u);
  EXPECT_EQ(outer[2], "budtype=学校");
  EXPECT_EQ(outer[18], "inner=0");
  EXPECT_EQ(xdataOf(*pieces.pline(1)), std::vector<std::string>{"inner=1"});
}

TEST_F(BuildingExplode, TheDetailViewGivesItsDetailLinesAlone) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 3);
  // A detail line of two vertices is exploded like a longer one, although getXtPline does not give
  // such a line back.
  b.addXtPline(0.3, points({{0, 0}, {5, 5}}), zeros(2));
  b.addXtPline(0, points({{5, 5}, {10, 0}, {10, 5}}), zeros(3));
  b.setShowXtlineFlg(1);
  EXPECT_EQ(describePieces(Pieces(b)),
            "polyline width 0.3 xdata 0 | bylayer\npolyline width 0 xdata 0 | bylayer\n");
  // Without detail lines: the outlines at width 0.
  b.delXTPline();
  // The detail switch is still on here. The outline that takes the place of the missing detail
  // lines still carries the full set of 19 values.
  EXPECT_EQ(describePieces(Pieces(b)), "polyline width 0 xdata 19 | bylayer\n");
}

TEST_F(BuildingExplode, Meshes3dAreAppendedOnLayersOfTheirMaterialsOnlyWithoutATarget) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 1);
  AcDbHardPointerId wall, roof;
  M_AddNonMat(CString(L"墙面"), 0xFFFFFF, wall);
  M_AddNonMat(CString(L"平屋顶"), 0x808080, roof);
  b.setMaterialId(wall);
  b.setRoofMatId(roof);
  // Reads the model space afresh at each call and closes it on return, so that the building can
  // append to it afterwards. A multiset keeps repeated layer names, which lets the test count the
  // meshes of a material. Entities that are not polyface meshes open as null and are passed over.
  auto meshLayers = [&] {
    std::multiset<std::string> layers;
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<AcDbPolyFaceMesh> mesh(id, AcDb::kForRead);
      if (mesh) layers.insert(acgiToUtf8(mesh->layerName().c_str()));
    }
    return layers;
  };
  AcDbVoidPtrArray target;
  b.M_Explode(&target);
  // Drawing after M_Explode shows that the target is remembered: neither the model space nor the
  // list itself receives a mesh until M_Explode is called with null.
  b.M_ViewportDraw(nullptr);  // the target stays
  EXPECT_TRUE(meshLayers().empty());
  EXPECT_TRUE(target.isEmpty());
  b.M_Explode(nullptr);
  // Four walls and the parapet of the wall's material, the roof of its own.
  EXPECT_EQ(meshLayers(),
            (std::multiset<std::string>{"墙面", "墙面", "墙面", "墙面", "墙面", "平屋顶"}));
}

}  // namespace
