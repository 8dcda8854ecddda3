// The path drawn: its plan by switches and regeneration type, its explode, its 3D body and meshes,
// and its longitudinal profile with snaps, explode and the elevation edit.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/ge/plane.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/mapper.h"
#include "host/gi/tests/world_probe.h"
#include "host/plot/picture.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/tests/path_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using areas_test::points3d;
using path_test::doubles;

// A drawing with the centre-line linetype, so that new paths find it.
class PathDrawing : public ::testing::Test {
 protected:
  PathDrawing() {
    drawing.db.loadLineTypeFile(L"DASHDOT", PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin");
  }
  // A straight path of 20 by 4 at elevation 3 with a known hatch.
  std::unique_ptr<AcdbPxaxgWay> straight() {
    auto way = std::make_unique<AcdbPxaxgWay>();
    way->setDatabaseDefaults(&drawing.db);
    way->setPline(points3d({{0, 0, 3}, {20, 0, 3}}), doubles({0, 0}));
    way->setWidth(4);
    way->setPatnm(L"NET");
    return way;
  }
  drafting_test::Drawing drawing;
};

// The selection markers of the display list, each run of equal markers once.
std::vector<int> markerRuns(const AcGiDisplayList& list) {
  std::vector<int> out;
  for (const AcGiPrimitive& p : list.primitives) {
    const int m = static_cast<int>(p.traits->marker);
    if (out.empty() || out.back() != m) out.push_back(m);
  }
  return out;
}

AcGiDisplayList drawn(AcdbPxaxgWay& way, AcGiRegenType regen = kAcGiStandardDisplay,
                      bool dragging = false) {
  return drafting_test::displayList(&way, dragging, regen);
}

// The path drawn into a list that shares content, as pictures draw (at a pixel of `pixelSize`
// over the window when that is above 0), and that list with its instances in place.
struct SharedDrawing {
  AcGiDisplayList list, storage;
  const AcGiDisplayList* expanded = nullptr;
};
void drawShared(AcdbPxaxgWay& way, SharedDrawing& out, double pixelSize = 0,
                const AcGePoint2d& lo = {}, const AcGePoint2d& hi = {}) {
  AcGiCapture capture(out.list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.setSharing(true);
  if (pixelSize > 0) {
    capture.setPixelSize(pixelSize);
    capture.setVisibleWindow(lo, hi);
  }
  capture.draw(&way);
  out.expanded = &acgiExpanded(out.list, out.storage);
}
AcGiDisplayList drawnShared(AcdbPxaxgWay& way) {
  SharedDrawing drawing;
  drawShared(way, drawing);
  return *drawing.expanded;
}

TEST_F(PathDrawing, ThePlanBySwitches) {
  struct Case {
    int hatch, fill, centre;
    std::vector<int> markers;  // fill 3, hatch 2, sides 1, centre 0
  };
  const Case cases[] = {
      {1, 0, 0, {2, 1}},       {0, 0, 0, {1}},          {1, 1, 0, {3, 2, 1}},
      {0, 1, 1, {3, 1, 0}},    {1, 1, 1, {3, 2, 1, 0}}, {0, 0, 1, {1, 0}},
  };
  for (const Case& c : cases) {
    auto way = straight();
    way->setViewhatchflg(c.hatch);
    way->setViewsoildflg(c.fill);
    way->setViewcentlnflg(c.centre);
    const AcGiDisplayList list = drawn(*way);
    EXPECT_EQ(markerRuns(list), c.markers) << c.hatch << c.fill << c.centre;
    // The lines keep their z; the centre line is dash-dot with the path's linetype scale.
    for (const AcGiPrimitive& p : list.primitives) {
      if (p.traits->marker > 1) continue;
      const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
      ASSERT_TRUE(line);
      for (const AcGePoint3d& q : line->points) EXPECT_EQ(q.z, 3);
      if (p.traits->marker == 0) EXPECT_EQ(p.traits->linetypeId, way->centreLinetype());
    }
    // With the profile switch only the profile shows: the profile line in colour 1 first.
    way->setViewsectflg(1);
    const AcGiDisplayList profile = drawn(*way);
    ASSERT_FALSE(profile.primitives.empty());
    EXPECT_EQ(profile.primitives[0].traits->color.colorIndex(), 1);
    for (const AcGiPrimitive& p : profile.primitives)
      EXPECT_NE(p.traits->marker, 2) << "no hatch in the profile";
  }
  EXPECT_FALSE(straight()->centreLinetype().isNull());
}

// The hatch as drawn: each of its lines' points with the colour they are drawn in.
struct HatchDrawn {
  std::vector<std::vector<AcGePoint3d>> lines;
  std::vector<Adesk::UInt32> colours;
};
HatchDrawn hatchOf(const AcGiDisplayList& list) {
  HatchDrawn out;
  for (const AcGiPrimitive& p : list.primitives) {
    const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
    if (p.traits->marker != 2 || !line) continue;
    out.lines.push_back(line->points);
    out.colours.push_back(p.traits->color.color());
  }
  return out;
}
bool sameHatch(const HatchDrawn& a, const HatchDrawn& b) {
  auto samePoints = [](const std::vector<AcGePoint3d>& x, const std::vector<AcGePoint3d>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const AcGePoint3d& p, const AcGePoint3d& q) {
                        return p.x == q.x && p.y == q.y && p.z == q.z;
                      });
  };
  return a.colours == b.colours && std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(),
                                              b.lines.end(), samePoints);
}

// A path drawn again after each change draws the hatch a new path in the same state draws, and
// drawn again without a change draws what it drew before; the same where the drawing shares
// content and the hatch is drawn as the instance it recorded.
TEST_F(PathDrawing, TheHatchFollowsEveryChangeOfThePath) {
  const struct {
    const char* change;
    std::function<void(AcdbPxaxgWay&, AcDbDatabase&)> apply;
  } cases[] = {
      {"vertices", [](AcdbPxaxgWay& w, AcDbDatabase&) {
         w.setPline(points3d({{0, 0, 3}, {20, 0, 3}, {30, 10, 3}}), doubles({0, 0, 0}));
       }},
      {"width", [](AcdbPxaxgWay& w, AcDbDatabase&) { w.setWidth(6); }},
      {"pattern scale", [](AcdbPxaxgWay& w, AcDbDatabase&) { w.setPatscale(2); }},
      {"pattern angle", [](AcdbPxaxgWay& w, AcDbDatabase&) { w.setPatang(0.5); }},
      {"pattern name", [](AcdbPxaxgWay& w, AcDbDatabase&) { w.setPatnm(L"ANSI31"); }},
      {"moved", [](AcdbPxaxgWay& w, AcDbDatabase&) {
         w.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 7, 0)));
       }},
      {"current colour", [](AcdbPxaxgWay&, AcDbDatabase& db) {
         AcCmColor red;
         red.setColorIndex(1);
         db.setCecolor(red);
       }},
  };
  const AcCmColor current = drawing.db.cecolor();
  for (bool sharing : {false, true}) {
    const auto draw = [sharing](AcdbPxaxgWay& w) {
      return hatchOf(sharing ? drawnShared(w) : drawn(w));
    };
    for (const auto& c : cases) {
      auto way = straight();
      const HatchDrawn before = draw(*way);
      ASSERT_FALSE(before.lines.empty()) << c.change << sharing;
      EXPECT_TRUE(sameHatch(draw(*way), before)) << c.change << sharing;
      c.apply(*way, drawing.db);
      const HatchDrawn after = draw(*way);
      EXPECT_FALSE(sameHatch(after, before)) << c.change << sharing;
      // A new path given the same state draws the same.
      auto copy = straight();
      copy->copyFrom(way.get());
      EXPECT_TRUE(sameHatch(draw(*copy), after)) << c.change << sharing;
      drawing.db.setCecolor(current);
    }
  }
}

// Where the drawing shares content, a regeneration records the hatch once and draws it as one
// instance; the next draws the same instance again. The picture is the one drawn in place,
// pixel for pixel, at a size that shows the hatch's lines and at one that fills it.
TEST_F(PathDrawing, TheSharedHatchPaintsAsTheHatchInPlace) {
  auto way = straight();
  way->setViewcentlnflg(1);
  for (const double pixel : {0.05, 0.5}) {
    const AcGePoint2d lo(-2, -4), hi(22, 4);
    const AcPlPictureView view = AcPlPictureView::fromWindow(
        lo, hi, static_cast<int>(24 / pixel), static_cast<int>(8 / pixel));
    AcGiDisplayList inPlace;
    {
      AcGiCapture capture(inPlace);
      capture.setDatabase(&drawing.db);
      capture.setPixelSize(view.pixelSize());
      capture.setVisibleWindow(lo, hi);
      capture.draw(way.get());
    }
    SharedDrawing first, again;
    drawShared(*way, first, view.pixelSize(), lo, hi);
    drawShared(*way, again, view.pixelSize(), lo, hi);
    const auto instances = [](const AcGiDisplayList& list) {
      std::vector<const AcGiDisplayList*> out;
      for (const AcGiPrimitive& p : list.primitives)
        if (const auto* i = acgiShapeIf<AcGiInstancePrimitive>(p.shape)) {
          EXPECT_EQ(p.traits->marker, 2) << "the hatch alone is shared";
          out.push_back(i->content.get());
        }
      return out;
    };
    ASSERT_EQ(instances(first.list).size(), 1u) << pixel;
    EXPECT_EQ(instances(again.list), instances(first.list)) << pixel;
    EXPECT_LE(first.list.primitives.size(), inPlace.primitives.size()) << pixel;
    std::vector<std::uint32_t> expected, shown, shownAgain;
    ASSERT_EQ(acplRenderPixels({&inPlace}, view, expected), Acad::eOk);
    ASSERT_EQ(acplRenderPixels({&first.list}, view, shown), Acad::eOk);
    ASSERT_EQ(acplRenderPixels({&again.list}, view, shownAgain), Acad::eOk);
    EXPECT_GT(std::count_if(expected.begin(), expected.end(),
                            [](std::uint32_t px) { return (px & 0xFFFFFF) != 0xFFFFFF; }),
              100)
        << pixel;
    EXPECT_TRUE(shown == expected) << pixel;
    EXPECT_TRUE(shownAgain == expected) << pixel;
  }
}

// The recorded hatch is drawn again only at the size of a pixel it was recorded for: drawn ten
// times smaller in the same picture, its lines fall closer than a pixel and it fills instead.
TEST_F(PathDrawing, TheSharedHatchIsRecordedAgainWhereItsPixelDiffers) {
  auto way = straight();
  const auto hatchLines = [&](double scale) {
    AcGiDisplayList list, storage;
    AcGiCapture capture(list);
    capture.setDatabase(&drawing.db);
    capture.setSharing(true);
    capture.setPixelSize(0.05);  // the pattern's lines lie 0.125 apart
    WorldProbe scaled([&](AcGiWorldDraw* d) {
      d->geometry().pushModelTransform(AcGeMatrix3d::scaling(scale));
      d->rawGeometry()->draw(way.get());
      d->geometry().popModelTransform();
    });
    capture.draw(&scaled);
    return hatchOf(acgiExpanded(list, storage)).lines.size();
  };
  const std::size_t lines = hatchLines(1);
  EXPECT_GT(lines, 100u);
  EXPECT_EQ(hatchLines(0.1), 0u);
  EXPECT_EQ(hatchLines(1), lines);
}

TEST_F(PathDrawing, RegenerationTypesAbortAndDrag) {
  auto way = straight();
  way->setViewsoildflg(1);
  way->setViewcentlnflg(1);
  struct Case {
    AcGiRegenType regen;
    std::vector<int> markers;
  };
  // 2, 5 with fill; 6 without; 3 and 4 the 3D body (surface 0, curbs 1, dashes and posts 5).
  const Case cases[] = {
      {kAcGiStandardDisplay, {3, 2, 1, 0}},
      {kAcGiForExplode, {3, 2, 1, 0}},
      {kAcGiSaveWorldDrawForProxy, {2, 1, 0}},
      {kAcGiHideOrShadeCommand, {0, 1, 5}},
      {kAcGiShadedDisplay, {0, 1, 5}},
      {static_cast<AcGiRegenType>(7), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(markerRuns(drawn(*way, c.regen)), c.markers) << c.regen;
  // Render: the box mapper mirrored in U and V.
  const AcGiDisplayList render = drawn(*way, kAcGiShadedDisplay);
  ASSERT_TRUE(render.primitives[0].traits->mapper);
  EXPECT_EQ(render.primitives[0].traits->mapper->projection(), AcGiMapper::kBox);
  EXPECT_EQ(render.primitives[0].traits->mapper->uTiling(), AcGiMapper::kMirror);
  EXPECT_EQ(render.primitives[0].traits->mapper->vTiling(), AcGiMapper::kMirror);
  // An aborted regeneration draws nothing.
  AcGiDisplayList aborted;
  AcGiCapture capture(aborted, kAcGiStandardDisplay);
  capture.setDatabase(&drawing.db);
  capture.setAbortCheck([] { return true; });
  capture.draw(way.get());
  EXPECT_TRUE(aborted.primitives.empty());
  // While dragged, only the lines.
  EXPECT_EQ(markerRuns(drawn(*way, kAcGiStandardDisplay, true)), (std::vector<int>{1, 0}));
}

TEST_F(PathDrawing, ExplodeGivesFillHatchSidesAndCentreLineAtElevationZero) {
  auto way = straight();
  way->setViewsoildflg(1);
  way->setViewcentlnflg(1);
  way->setLinetypeScale(2.5);
  way->setHatchColor(0xFF);  // pure red
  const auto made = areas_test::exploded(*way);
  ASSERT_EQ(made.size(), 5u);
  const auto* fill = AcDbHatch::cast(made[0].get());
  const auto* hatch = AcDbHatch::cast(made[1].get());
  ASSERT_TRUE(fill && hatch);
  EXPECT_EQ(CString(fill->patternName()).MakeUpper(), CString(L"SOLID"));
  EXPECT_EQ(fill->color().red(), 255);
  EXPECT_EQ(fill->color().blue(), 0);
  EXPECT_EQ(CString(hatch->patternName()), CString(L"NET"));
  for (std::size_t i = 2; i < 5; ++i) {
    const auto* line = AcDbPolyline::cast(made[i].get());
    ASSERT_TRUE(line) << i;
    EXPECT_EQ(line->elevation(), 0);
    EXPECT_EQ(line->numVerts(), 2u);
  }
  EXPECT_EQ(made[4]->linetypeId(), way->centreLinetype());
  EXPECT_EQ(made[4]->linetypeScale(), 2.5);
  for (const auto& e : made) EXPECT_EQ(e->layerId(), way->layerId());
  // Blue in bits 16-23.
  way->setHatchColor(0xFF0000);
  const auto blue = areas_test::exploded(*way);
  EXPECT_EQ(AcDbHatch::cast(blue[0].get())->color().blue(), 255);
  EXPECT_EQ(AcDbHatch::cast(blue[0].get())->color().red(), 0);
}

TEST_F(PathDrawing, AMissingDashDotLinetypeLeavesTheCentreLineNullAndAZeroScaleTheDefault) {
  drafting_test::Drawing bare;  // no "DASHDOT" here
  AcdbPxaxgWay way;
  EXPECT_TRUE(way.centreLinetype().isNull());
  way.setPline(points3d({{0, 0, 0}, {20, 0, 0}}), doubles({0, 0}));
  way.setWidth(4);
  way.setPatnm(L"NET");
  way.setViewcentlnflg(1);
  const auto made = areas_test::exploded(way);
  ASSERT_EQ(made.size(), 4u);
  EXPECT_EQ(made[3]->linetypeId(), way.linetypeId());
  // A scale of 0 from a file leaves the hatch at its own default scale.
  RecordingDwgFiler record;
  path_test::wayRecord(record, 2, 7, 1, 2, 0);
  Acad::ErrorStatus status;
  auto read = drafting_test::readRecord<AcdbPxaxgWay>(record, status);
  ASSERT_EQ(status, Acad::eOk);
  const auto hatched = areas_test::exploded(*read);
  ASSERT_FALSE(hatched.empty());
  const auto* hatch = AcDbHatch::cast(hatched[0].get());
  ASSERT_TRUE(hatch);
  EXPECT_EQ(hatch->patternScale(), AcDbHatch().patternScale());
}

std::size_t faceCount(const AcGiShellPrimitive& s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.faceList.size(); i += static_cast<std::size_t>(s.faceList[i]) + 1)
    ++n;
  return n;
}

TEST_F(PathDrawing, TheBodyAndItsMeshes) {
  AcDbHardPointerId paving, curb;
  ASSERT_EQ(M_AddNonMat(CString(L"路面"), 0x606060, paving), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"挡边"), 0xA0A0A0, curb), 1);
  auto way = straight();
  way->setViewcentlnflg(1);
  way->setMaterialId(paving);
  way->setBorderId(curb);
  const AcGiDisplayList body = drawn(*way, kAcGiHideOrShadeCommand);
  std::vector<const AcGiPrimitive*> shells;
  for (const AcGiPrimitive& p : body.primitives)
    if (acgiShapeIf<AcGiShellPrimitive>(p.shape)) shells.push_back(&p);
  // Surface, two curb blocks, dashes 0-2, 4-6, ... 16-18, one shell of posts (at 20).
  ASSERT_EQ(shells.size(), 1u + 2 + 5 + 1);
  EXPECT_EQ(shells[0]->traits->materialId, AcDbObjectId(paving));
  const auto& surface = *acgiShapeIf<AcGiShellPrimitive>(shells[0]->shape);
  EXPECT_EQ(surface.vertices.size(), 2u + 1 + 2 + 1 + 1);
  EXPECT_EQ(faceCount(surface), 1u);
  for (std::size_t i = 1; i < shells.size(); ++i)
    EXPECT_EQ(shells[i]->traits->materialId, AcDbObjectId(curb)) << i;

  // Without a viewport: one mesh a shell with a null target, none with a target.
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  way->M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  way->M_Explode(nullptr);
  const auto ids = drawing.entityIds(drawing.db);
  ASSERT_EQ(ids.size(), before + shells.size());
  for (std::size_t i = before; i < ids.size(); ++i) {
    Opened<AcDbPolyFaceMesh> mesh(ids[i], AcDb::kForRead);
    EXPECT_TRUE(mesh) << i;
  }
}

TEST_F(PathDrawing, TheProfileFrameTicksAndLabels) {
  struct Case {
    const char* what;
    AcGePoint3dArray vertices;
    std::vector<double> ticks;
    std::vector<std::wstring> labels;
  };
  const Case cases[] = {
      {"12.3 to 15.8", points3d({{0, 0, 12.3}, {30, 0, 15.8}}),
       {11, 12, 13, 14, 15, 16, 17}, {}},
      {"-3.5 to -1.2", points3d({{0, 0, -3.5}, {30, 0, -1.2}}), {-4, -3, -2, -1, 0}, {}},
      {"stations 0 30 45 100", points3d({{0, 0, 1}, {30, 0, 1}, {45, 0, 1}, {100, 0, 1}}),
       {0, 1, 2, 3}, {L"45.00", L"100.00"}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgWay way;
    way.setPline(c.vertices, doubles({}));
    way.setName(L"支路");
    way.setViewsectflg(1);
    AcDbVoidPtrArray made;
    ASSERT_EQ(way.explode(made), Acad::eOk);
    const auto items = plandb::ownedEntities(made);
    std::vector<double> ticks;
    std::vector<std::wstring> labels;
    int lines = 0;
    for (const auto& e : items) {
      if (const auto* text = AcDbText::cast(e.get())) {
        const std::wstring s = text->textString();
        if (text->height() == 3.5 && s.find(L'.') == s.size() - 2) ticks.push_back(std::stod(s));
        if (text->height() == 3.5 && s.find(L'.') == s.size() - 3) labels.push_back(s);
        EXPECT_EQ(text->colorIndex(), 7);
      } else if (const auto* line = AcDbPolyline::cast(e.get())) {
        EXPECT_EQ(line->colorIndex(), lines == 0 ? 1 : 7) << c.what;
        ++lines;
      }
    }
    EXPECT_EQ(ticks, c.ticks) << c.what;
    EXPECT_EQ(labels, c.labels) << c.what;
    // The profile line, the bottom and top lines, one vertical a station, one tick each.
    EXPECT_EQ(lines, 1 + 2 + c.vertices.length() + static_cast<int>(c.ticks.size())) << c.what;
  }
}

TEST_F(PathDrawing, TheProfileSnapsAndItsElevationEdit) {
  AcdbPxaxgWay way;
  way.setPline(points3d({{100, 50, 2}, {110, 50, 3}, {130, 50, 2.5}}), doubles({}));
  way.setViewsectflg(1);
  AcGePoint3dArray snaps;
  way.M_getInterPoints(snaps);
  // zLow 0, zHigh 5: feet at y 50 + 0, then ticks 1 to 5 on the left.
  ASSERT_EQ(snaps.length(), 3 + 5);
  EXPECT_TRUE(snaps[1].isEqualTo({110, 50, 0}));
  EXPECT_TRUE(snaps[3].isEqualTo({100, 60, 0}));

  struct Case {
    const char* what;
    std::unique_ptr<AcDbCurve> curve;
    std::vector<double> z;
  };
  std::vector<Case> cases;
  cases.push_back({"crossing every vertical",
                   std::make_unique<AcDbLine>(AcGePoint3d(90, 90, 0), AcGePoint3d(140, 90, 0)),
                   {4, 4, 4}});
  cases.push_back({"tangent to the first vertical",
                   std::make_unique<AcDbArc>(AcGePoint3d(105, 80, 0), 5, M_PI / 2, 3 * M_PI / 2),
                   {2, 3, 2.5}});
  cases.push_back({"crossing the last vertical twice",
                   std::make_unique<AcDbArc>(AcGePoint3d(131, 80, 0), 5, M_PI / 2, 3 * M_PI / 2),
                   {2, 3, 2.5}});
  for (Case& c : cases) {
    AcdbPxaxgWay edited(way);
    edited.M_MoveSectPoint(c.curve.get());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(edited.data().vertices[i].z, c.z[i], 1e-9) << c.what;
  }
  // In plan the edit does nothing.
  AcdbPxaxgWay plan(way);
  plan.setViewsectflg(0);
  AcDbLine across(AcGePoint3d(90, 90, 0), AcGePoint3d(140, 90, 0));
  plan.M_MoveSectPoint(&across);
  EXPECT_EQ(plan.data().vertices[0].z, 2);
}

TEST_F(PathDrawing, TheOfferedPolylineDrawingAndDragPreview) {
  auto way = straight();
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0), 0);
  pline.addVertexAt(1, AcGePoint2d(10, 0), 1);
  pline.addVertexAt(2, AcGePoint2d(20, 0), 0);
  int marker = 7;
  AcDbVoidPtrArray made;
  way->M_drawPline(nullptr, made, pline, AcDbObjectId::kNull, marker);
  const auto items = plandb::ownedEntities(made);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(AcDbLine::cast(items[0].get()));
  const auto* arc = AcDbArc::cast(items[1].get());
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->radius(), 5, 1e-9);
  EXPECT_TRUE(arc->center().distanceTo(AcGePoint3d(15, 0, 0)) < 1e-9);
  EXPECT_EQ(marker, 7);

  AcGiDisplayList list;
  AcGiCapture capture(list, kAcGiStandardDisplay);
  capture.setDatabase(&drawing.db);
  way->M_drawPline(&capture.worldDraw(), made, pline, AcDbObjectId::kNull, marker);
  EXPECT_EQ(marker, 9);
  ASSERT_EQ(list.primitives.size(), 2u);
  EXPECT_EQ(list.primitives[1].traits->marker, 8);
  EXPECT_TRUE(made.isEmpty());

  AcGiDisplayList drag;
  AcGiCapture dragging(drag, kAcGiStandardDisplay);
  dragging.setDatabase(&drawing.db);
  way->M_DrawDrag(&dragging.worldDraw());
  EXPECT_FALSE(drag.primitives.empty());
}

}  // namespace
