// The area and text writers into a GeoPackage, read back by ogrinfo: parcel hatches by their
// land-use key, loops and holes as one polygon with no boundary left behind, ring closing, and
// texts as points.
#include <cmath>
#include <numbers>

#include "gisexport/planning/areas/hatch_areas.h"
#include "gisexport/planning/tests/planning_target.h"
#include "gisexport/planning/texts/text_writers.h"
#include "host/db/line.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace gisexport::planning;

// Takes the corners exactly as given: a caller that wants a closed loop repeats the first corner.
AcGePoint2dArray loopOf(std::initializer_list<std::pair<double, double>> corners) {
  AcGePoint2dArray points;
  for (auto [x, y] : corners) points.append(AcGePoint2d(x, y));
  return points;
}

// Draws hatches and texts into the test drawing, writes them as a given kind and checks the text
// ogrinfo prints.
class AreaTextWriters : public PlanningTarget {
 protected:
  AcDbObjectId hatch(const wchar_t* layer, std::initializer_list<AcGePoint2dArray> loops) {
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    bool outer = true;
    // The first loop is the outer boundary and those after it are holes, so the order of the
    // arguments matters. The empty bulge array stands for straight edges.
    for (const AcGePoint2dArray& loop : loops) {
      h->appendLoop((outer ? AcDbHatch::kExternal : 0) | AcDbHatch::kPolyline, loop,
                    AcGeDoubleArray());
      outer = false;
    }
    return add(h, layer);
  }
  AcDbObjectId square(const wchar_t* layer) {
    return hatch(layer, {loopOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})});
  }
};

TEST_F(AreaTextWriters, ParcelHatchesByTheirLandUseKey) {
  // Asks the table for the layer's name instead of spelling it out, so the case holds whatever
  // name the key has.
  const CString standard = M_GetLayerText(L"YD-R2", 1);
  struct Case {
    const char* what;
    CString layer;
    int kind;
    int written;
  };
  // The third and fourth cases use the same hatch and layer: kind 18 refuses it and kind 47 takes
  // it, so the land-use check belongs to the kind and not to the hatch.
  const Case cases[] = {
      {"a standard land-use layer", standard, 18, 1},
      {"a key in lower case outside the table, on its own name", L"yd-r2", 18, 1},
      {"another layer", L"道路中线", 18, 0},
      {"another layer under an any-hatch kind", L"道路中线", 47, 1},
  };
  for (const Case& c : cases) {
    // Starting at -1 tells a count that was never set from a true 0.
    int written = -1;
    const std::string out = write(c.kind, {square(c.layer)}, &written);
    EXPECT_EQ(written, c.written) << c.what << "\n" << out;
  }
}

TEST_F(AreaTextWriters, LoopsAndHolesAreOnePolygonAndNoBoundaryStays) {
  const AcDbObjectId id = hatch(L"YD-R2", {loopOf({{0, 0}, {30, 0}, {30, 10}, {0, 10}, {0, 0}}),
                                           loopOf({{2, 2}, {5, 2}, {5, 5}, {2, 2}}),
                                           loopOf({{20, 2}, {25, 2}, {25, 5}, {20, 2}})});
  // Counted after the hatch is in place, so the later comparison sees just what the writing adds
  // or leaves behind.
  const int before = modelSpaceEntities();
  int written = 0;
  const std::string out = write(1, {id}, &written);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(modelSpaceEntities(), before) << "the boundaries are erased";
  EXPECT_EQ(occurrences(out, "OGRFeature(XZLAND)"), 1) << out;
  // The outer ring comes first, then the holes in the order of their loops, all within one polygon
  // part.
  EXPECT_NE(out.find("MULTIPOLYGON Z (((0 0 0,30 0 0,30 10 0,0 10 0,0 0 0),"
                     "(2 2 0,5 2 0,5 5 0,2 2 0),(20 2 0,25 2 0,25 5 0,20 2 0)))"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("GHCODE (String) = KG001"), std::string::npos) << out;
}

// A last point near the first stays a vertex of its own, the ring closed on the first either way.
TEST_F(AreaTextWriters, ANearLastPointIsKeptAndTheRingClosed) {
  struct Case {
    double gap;
    const char* ring;
  };
  // The two gaps lie either side of 0.001, and both give the same shape: the four given corners
  // stay and the first is repeated, five points in all. A tolerance that merged near points would
  // drop one.
  for (const Case& c : {Case{0.0005, "(((0 0 0,10 0 0,10 10 0,0.0005 0.0 0,0 0 0)))"},
                        Case{0.002, "(((0 0 0,10 0 0,10 10 0,0.002 0.0 0,0 0 0)))"}}) {
    // Left open on purpose, with the fourth corner at (gap, 0) instead of on the first.
    const AcDbObjectId id = hatch(L"DX-DIX", {loopOf({{0, 0}, {10, 0}, {10, 10}, {c.gap, 0}})});
    const std::string out = write(53, {id});
    EXPECT_NE(out.find(c.ring), std::string::npos) << c.gap << "\n" << out;
  }
}

TEST_F(AreaTextWriters, TextsArePointsWithTheirAttributes) {
  // The height is negative to show that it is written as 0, and the rotation of pi/2 must come out
  // as 90 degrees.
  auto* text =
      new AcDbText(AcGePoint3d(5, 6, -2), L"公园", AcDbObjectId::kNull, 3.5, std::numbers::pi / 2);
  text->setWidthFactor(0.8);
  // The width factor and the oblique angle are written as stored, so the angle stays 0.25 radians
  // while the rotation is turned into degrees.
  text->setOblique(0.25);
  const AcDbObjectId single = add(text, L"DX-DIM");
  auto* mtext = new AcDbMText;
  mtext->setLocation(AcGePoint3d(100, 200, 0));
  mtext->setTextHeight(2.5);
  // "\\P" is the paragraph break of an MTEXT, so this one entity holds three lines.
  mtext->setContents(L"一\\P二\\P三");
  const AcDbObjectId multi = add(mtext, L"DX-DIM");
  const AcDbObjectId line =
      add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)), L"DX-DIM");
  const int before = modelSpaceEntities();
  int written = 0;
  const std::string out = write(50, {single, multi, line}, &written);
  // The count is of entities, not features: the single text gives one point and the MTEXT one for
  // each of its three lines, four features from two entities.
  EXPECT_EQ(written, 2) << "the line writes nothing";
  // Splitting the MTEXT into lines must leave no helper entities in the drawing.
  EXPECT_EQ(modelSpaceEntities(), before);
  EXPECT_EQ(occurrences(out, "OGRFeature(DXTEXT)"), 4) << out;
  EXPECT_NE(out.find("POINT Z (5 6 0)"), std::string::npos) << "negative z as 0\n" << out;
  for (const char* value :
       {"TEXTSTR (String) = 公园", "TEXTANG (Real) = 90", "TEXTHGT (Real) = 3.5",
        "TEXTSCA (Real) = 0.8", "TEXTOBQ (Real) = 0.25", "TEXTSTR (String) = 一",
        "TEXTSTR (String) = 二", "TEXTSTR (String) = 三"})
    EXPECT_NE(out.find(value), std::string::npos) << value << "\n" << out;
}

}  // namespace
