// Sheets made into paper layouts: the sheet list from the boundaries, the grid of the single
// layout, a layout per sheet, the four viewports of a sheet with their xdata, and all of it kept
// through the drawing file and DXF.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "host/base/paths.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hatch.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "host/db/xrecord.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/tests/pdf_words.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/layouts_memory.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"

namespace {

// What a sheet viewport shows and carries.
struct Vport {
  AcDbObjectId id;
  CString type, code;
  double scale = 0, width = 0, height = 0;
  AcGePoint3d centre;
  AcGePoint2d view;
  bool clipped = false, locked = false, on = false;
  AcDbObjectIdArray frozen;
  std::vector<CString> applications;  // xdata applications in order
};

// The entities of the paper space of a layout.
std::vector<AcDbObjectId> layoutEntities(const wchar_t* name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId layoutId = acdbLayoutManager()->findLayoutNamed(name, db);
  if (layoutId.isNull()) return {};
  Opened<AcDbLayout> layout(layoutId, AcDb::kForRead);
  Opened<AcDbBlockTableRecord> space(layout->getBlockTableRecordId(), AcDb::kForRead);
  return space ? space->entityIds() : std::vector<AcDbObjectId>();
}

std::vector<Vport> vportsOf(const wchar_t* layout) {
  std::vector<Vport> out;
  for (AcDbObjectId id : layoutEntities(layout)) {
    Opened<AcDbViewport> v(id, AcDb::kForRead);
    if (!v || v->number() == 1) continue;
    Vport seen;
    seen.id = id;
    M_GetXdata(v.get(), L"type", seen.type);
    M_GetXdata(v.get(), L"CodeName", seen.code);
    seen.scale = v->customScale();
    seen.width = v->width();
    seen.height = v->height();
    seen.centre = v->centerPoint();
    seen.view = v->viewCenter();
    seen.clipped = v->isNonRectClipOn() && !v->nonRectClipEntityId().isNull();
    seen.locked = v->isLocked();
    seen.on = v->isOn();
    v->getFrozenLayerList(seen.frozen);
    resbuf* head = v->xData(nullptr);
    ResbufChain chain(head);
    for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
      if (rb->restype == 1001) seen.applications.push_back(rb->resval.rstring);
    out.push_back(seen);
  }
  return out;
}

// The lower-left corner of each copied page frame (the widest polyline) by sheet number.
std::map<CString, AcGePoint2d> frameCorners(const wchar_t* layout) {
  std::map<CString, AcGePoint2d> corners;
  for (AcDbObjectId id : layoutEntities(layout)) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    CString code;
    AcDbExtents extents;
    if (!line || !M_GetXdata(line.get(), L"CodeName", code) ||
        line->getGeomExtents(extents) != Acad::eOk)
      continue;
    if (extents.maxPoint().x - extents.minPoint().x > 400)
      corners[code] = {extents.minPoint().x, extents.minPoint().y};
  }
  return corners;
}

AcDbObjectId layerId(const wchar_t* name) {
  AcDbObjectId id;
  Opened<AcDbLayerTable>(acdbHostApplicationServices()->workingDatabase()->layerTableId(),
                         AcDb::kForRead)
      ->getAt(name, id);
  return id;
}

class SheetLayouts : public ::testing::Test {
 protected:
  SheetLayouts() {
    rgix::resetModuleState();
    plan = plantest::makePlan();
    plantest::storeSheetSetup();
  }
  // MkLayoutAuto with the answers; what it printed.
  std::wstring auto_(std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    rgix::MkLayoutAuto();
    EXPECT_EQ(script.remaining(), 0u);
    return out.text();
  }

  TestDrawing drawing;
  plantest::Plan plan;
};

TEST_F(SheetLayouts, TheSheetListTakesTheLastBoundaryOfAKindAndIgnoresOtherTypes) {
  const AcDbObjectId first = plantest::addSheetBoundary(L"4", L"0", 0, 0, 10, 10);
  const AcDbObjectId last = plantest::addSheetBoundary(L"4", L"0", 0, 0, 20, 20);
  const AcDbObjectId land = plantest::addSheetBoundary(L"4", L"1", 0, 0, 10, 10);
  plantest::addSheetBoundary(L"5", L"3", 0, 0, 10, 10);
  plantest::addSheetBoundary(L"12abc", L"2", 0, 0, 10, 10);
  plantest::addRectangle(0, 0, 5, 5, L"TX-LIN");  // no sheet data
  rgix::CLayout layout;
  ASSERT_EQ(layout.GetStreetLines(1), 1);
  layout.SortSheets();
  ASSERT_EQ(layout.sheetCodes.GetSize(), 2);
  EXPECT_EQ(layout.sheetCodes[0], 4u);
  EXPECT_EQ(layout.roadLines[0], last);
  EXPECT_NE(layout.roadLines[0], first);
  EXPECT_EQ(layout.landLines[0], land);
  EXPECT_TRUE(layout.textLines[0].isNull());
  EXPECT_EQ(layout.sheetCodes[1], 12u);
  EXPECT_TRUE(layout.roadLines[1].isNull());
  // Lists of unequal length take nothing more.
  layout.sheetCodes.Add(99);
  EXPECT_EQ(layout.AddStreetLine(L"7", L"0", first), 0);
}

TEST_F(SheetLayouts, TheBoundaryLayerIsMatchedByItsNameOnly) {
  TestDist dist;  // the standard layer table names the boundary layer "TX#LIN"
  dist.write(
      L"data/Code2011/layerParm.dat",
      ArchiveBytes().int32(1).text(L"TX-LIN").text(L"TX#LIN").text(L"CONTINUOUS").int32(1).bytes());
  plandb::resetLayerTable();
  M_MakeLayer(L"TX#LIN", 1, false);
  M_MakeLayer(L"TX1LIN", 1, false);  // what "#" would match as a wildcard
  const AcDbObjectId named = plantest::addSheetBoundary(L"1", L"0", 0, 0, 10, 10);
  Opened<AcDbEntity>(named, AcDb::kForWrite)->setLayer(L"TX#LIN");
  const AcDbObjectId other = plantest::addSheetBoundary(L"2", L"0", 0, 0, 10, 10);
  Opened<AcDbEntity>(other, AcDb::kForWrite)->setLayer(L"TX1LIN");
  rgix::CLayout layout;
  EXPECT_EQ(layout.GetStreetLines(1), 1);
  EXPECT_EQ(layout.roadLines, AcDbObjectIdArray({named}));
  plandb::resetLayerTable();
}

TEST_F(SheetLayouts, ElevenSheetsFillRowsOfFiveGrowingUpward) {
  for (int i = 1; i <= 11; ++i) {
    CString code;
    code.Format(L"%d", i);
    plantest::addSheet(code, 0, 0, 190, 130);
  }
  EXPECT_NE(auto_({L"0"}).find(L"选择图则生成模式[单布局多图则(0)/每个布局一图则(1)]<1>:"),
            std::wstring::npos);
  const std::map<CString, AcGePoint2d> corners = frameCorners(L"图则");
  ASSERT_EQ(corners.size(), 11u);
  for (int i = 0; i < 11; ++i) {
    CString code;
    code.Format(L"%d", i + 1);
    EXPECT_EQ(corners.at(code), AcGePoint2d((i % 5) * 470.0, (i / 5) * 347.0)) << i;
  }
  EXPECT_EQ(vportsOf(L"图则").size(), 44u);
  // Again: asked first; N makes nothing, Y a second set over the first.
  EXPECT_NE(auto_({L"", L"N"}).find(L"再次生成会压盖原有图则"), std::wstring::npos);
  EXPECT_EQ(vportsOf(L"图则").size(), 44u);
  auto_({L"2", L"Y"});  // 2 acts as 0
  EXPECT_EQ(vportsOf(L"图则").size(), 88u);
}

TEST_F(SheetLayouts, SheetsAreOrderedByNumberIntoTheGridAndIntoLayoutsOfTheirOwn) {
  for (const wchar_t* code : {L"10", L"2", L"7"}) plantest::addSheet(code, 0, 0, 190, 130);
  {
    rgix::CLayout layout;
    layout.MakeLayout(1);
  }
  const std::map<CString, AcGePoint2d> corners = frameCorners(L"图则");
  EXPECT_EQ(corners.at(L"2"), AcGePoint2d(0, 0));
  EXPECT_EQ(corners.at(L"7"), AcGePoint2d(470, 0));
  EXPECT_EQ(corners.at(L"10"), AcGePoint2d(940, 0));

  EXPECT_EQ(auto_({L""}).find(L"再次生成"), std::wstring::npos);  // Enter: 1, the first time
  const wchar_t* layouts[] = {L"图则1", L"图则2", L"图则3"};
  const wchar_t* codes[] = {L"2", L"7", L"10"};
  for (int i = 0; i < 3; ++i) {
    const std::vector<Vport> vports = vportsOf(layouts[i]);
    ASSERT_EQ(vports.size(), 4u) << i;
    for (const Vport& v : vports) EXPECT_EQ(v.code, codes[i]);
    // Paper coordinates are the model's: the road viewport at scale 1 over the road boundary.
    EXPECT_DOUBLE_EQ(vports[1].scale, 1.0);
    EXPECT_EQ(vports[1].centre, AcGePoint3d(95, 65, 0));
  }
  EXPECT_EQ(acedLayoutManager()->getActiveLayoutName(true), L"图则3");
  // The scale bar of a layout of its own is sized by the page's enlargement k too: scale
  // 277 / 130 gives n = 5, and k is the model diagonal over the main box's.
  const double k = std::hypot(190, 130) / std::hypot(280, 277);
  int bars = 0;
  for (AcDbObjectId id : layoutEntities(L"图则1"))
    if (plantest::attributeText(id, L"刻度3") == L"20m") {
      ++bars;
      EXPECT_NEAR(Opened<AcDbBlockReference>(id, AcDb::kForRead)->scaleFactors().sx,
                  277.0 / 130 * 0.5 * k, 1e-9);
    }
  EXPECT_EQ(bars, 1);
}

// A sheet in a layout of its own: the page copy is k times the template with the main box's
// corner on the sheet's model corner, the layout shows and plots that copy whole on the
// template's paper, and PLOT with every answer by default puts the whole page on A3 at the
// template's size.
TEST_F(SheetLayouts, ASheetOfItsOwnPlotsItsWholePageOnTheTemplatesPaper) {
  plantest::addSheet(L"1", 0, 0, 133, 130);
  auto_({L"1"});
  const double k = std::hypot(133, 130) / std::hypot(280, 277);
  AcGePoint3d low, high;  // the frame: the widest polyline copied
  for (AcDbObjectId id : layoutEntities(L"图则1")) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    AcDbExtents box;
    if (line && line->getGeomExtents(box) == Acad::eOk &&
        box.maxPoint().x - box.minPoint().x > high.x - low.x) {
      low = box.minPoint();
      high = box.maxPoint();
    }
  }
  // The template's frame from (1000, 1000) to (1420, 1297), its main box's corner (1010, 1010).
  EXPECT_NEAR(low.x, -10 * k, 1e-9);
  EXPECT_NEAR(low.y, -10 * k, 1e-9);
  EXPECT_NEAR(high.x, 410 * k, 1e-9);
  EXPECT_NEAR(high.y, 287 * k, 1e-9);

  // The layout shows the whole page, centred: PNGOUT and a plot of the display cut nothing.
  const AcPlPictureView view = acplCurrentViewPicture();
  const double halfHeight = view.height / 2,
               halfWidth = halfHeight * view.widthPixels / view.heightPixels;
  EXPECT_NEAR(view.center.x, (low.x + high.x) / 2, 1e-6);
  EXPECT_NEAR(view.center.y, (low.y + high.y) / 2, 1e-6);
  EXPECT_LT(view.center.x - halfWidth, low.x);
  EXPECT_GT(view.center.x + halfWidth, high.x);
  EXPECT_LT(view.center.y - halfHeight, low.y);
  EXPECT_GT(view.center.y + halfHeight, high.y);

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  {
    Opened<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(L"图则1", db), AcDb::kForRead);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->plotType(), AcDbPlotSettings::kWindow);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, width = 0, height = 0, paper = 0, drawing = 0;
    layout->getPlotWindowArea(x0, y0, x1, y1);
    EXPECT_NEAR(x0, low.x, 1e-9);
    EXPECT_NEAR(y0, low.y, 1e-9);
    EXPECT_NEAR(x1, high.x, 1e-9);
    EXPECT_NEAR(y1, high.y, 1e-9);
    layout->getPlotPaperSize(width, height);
    EXPECT_EQ(width, 420);
    EXPECT_EQ(height, 297);
    layout->getCustomPrintScale(paper, drawing);
    EXPECT_NEAR(paper / drawing, 1 / k, 1e-9);  // the page at the template's size
  }

  TemporaryFolder folder(L"pxa-sheet-plot");
  const CString pdf = joinPath(folder.path(), L"sheet.pdf");
  pxaPushInput(ScriptInput::fromText(
      L"FILEDIA\n0\nCTAB\n图则1\nPLOT\n" + std::wstring(pdf.GetString()) + L"\n\n\n\n\n",
      L"plot.scr"));
  const PxaLoopResult plotted = pxaRunCommandLoop(true);
  pxaPopInput();
  ASSERT_EQ(plotted.errors, 0);
  plot_test::PdfPage page;
  ASSERT_TRUE(plot_test::readPdfPage(nativePath(pdf), page));
  const double pointsPerMillimetre = 72 / 25.4;
  EXPECT_NEAR(page.width, 420 * pointsPerMillimetre, 0.01);
  EXPECT_NEAR(page.height, 297 * pointsPerMillimetre, 0.01);
  std::set<std::string> words;
  for (const plot_test::PdfWord& word : page.words) {
    EXPECT_GE(word.x0, 0) << word.text;
    EXPECT_GE(word.y0, 0) << word.text;
    EXPECT_LE(word.x1, page.width) << word.text;
    EXPECT_LE(word.y1, page.height) << word.text;
    words.insert(word.text);
    // The sheet number, 3 high at (1300, 1010) of the template: 3 mm high, 300 mm from the left.
    if (word.text != "图则1") continue;
    EXPECT_NEAR(word.x0, 300 * pointsPerMillimetre, 1);
    EXPECT_GT(word.y1 - word.y0, 3 * pointsPerMillimetre);
  }
  for (const char* text : {"图则1", "第01页", "编号001", "A-10", "B1", "2.5", "A-01", "R2", "1.8",
                           "5", "10", "20m"})
    EXPECT_EQ(words.count(text), 1u) << text;
}

TEST_F(SheetLayouts, UpdatRgixFreezesEachViewportKindsLayersAgain) {
  plantest::addSheet(L"1", 0, 0, 190, 130);
  {
    rgix::CLayout layout;
    layout.MakeLayout(1);
  }
  std::vector<Vport> vports = vportsOf(L"图则");
  ASSERT_EQ(vports.size(), 4u);
  {
    Opened<AcDbViewport> land(vports[0].id, AcDb::kForWrite);  // frozen by hand
    land->freezeLayersInViewport(AcDbObjectIdArray({layerId(L"TX-TUZ")}));
  }
  M_AddXdata(Opened<AcDbEntity>(vports[1].id, AcDb::kForWrite).get(), L"type", L"other");
  CapturedOutput out;
  {
    ScriptedAnswers script({L"1"});
    rgix::UpdatRgix();
  }
  EXPECT_NE(out.text().find(L"\n共计更新了3(4)个视口!"), std::wstring::npos) << out.text();
  vports = vportsOf(L"图则");
  EXPECT_EQ(vports[0].frozen, AcDbObjectIdArray({layerId(L"DL-HX"), layerId(L"TX-LIN")}));
  {
    ScriptedAnswers script({L"2"});  // does nothing
    rgix::UpdatRgix();
  }
  EXPECT_EQ(rgix::layoutsMemory().updatRgixChoice, 2);
}

// Without the drawing's lists the sheet command reads TuzeLayer.dat; a damaged one is told once,
// with the file and where it broke, and the command ends as it does without the file.
TEST_F(SheetLayouts, ADamagedTuzeLayerFileIsToldWithTheFileAndWhereItBroke) {
  for (const wchar_t* key : {L"道路视口", L"用地视口", L"文字视口", L"位置视口"})
    plantest::storeLayerList(key, {L"GONE"});
  TestDist dist;
  ArchiveBytes bytes;
  bytes.int32(2).int32(5).text(L"DL-HX").text(L"隐藏").text(L"隐藏").text(L"隐藏").text(L"隐藏");
  dist.write(L"data/Code2011/TuzeLayer.dat", bytes.bytes());
  plantest::addSheet(L"1", 0, 0, 190, 130);

  const std::wstring printed = auto_({L"0"});
  const std::wstring told =
      std::wstring(joinPath(dist.path(), L"data/Code2011/TuzeLayer.dat").GetString()) +
      L": 文件在第 ";
  const std::size_t at = printed.find(told);
  ASSERT_NE(at, std::wstring::npos) << printed;
  EXPECT_EQ(printed.find(told, at + 1), std::wstring::npos) << printed;  // once
  EXPECT_FALSE(acedLayoutManager()->layoutExists(L"图则"));
}

TEST_F(SheetLayouts, TheFourViewportsOfASheet) {
  plantest::addSheetBoundary(L"3", L"0", 0, 0, 400, 130);  // wide: cut by the heights-only scale
  plantest::addSheetBoundary(L"3", L"2", 10, 10, 390, 120);
  plantest::addSheet(L"4", 0, 0, 190, 130);
  {
    rgix::CLayout layout;
    layout.MakeLayout(1);
  }
  const std::vector<Vport> all = vportsOf(L"图则");
  ASSERT_EQ(all.size(), 7u);
  // Sheet 3: road, text, place; sheet 4: land, road, text, place.
  const wchar_t* types[] = {L"road", L"text", L"place", L"land", L"road", L"text", L"place"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(all[i].type, types[i]) << i;
    EXPECT_TRUE(all[i].locked && all[i].on);
  }
  const Vport &road = all[0], &text = all[1], &place = all[2];
  EXPECT_DOUBLE_EQ(road.scale, 277.0 / 130);
  EXPECT_DOUBLE_EQ(road.width, 280);  // 400 wide at that scale would need 852
  EXPECT_EQ(road.centre, AcGePoint3d(150, 148.5, 0));
  EXPECT_EQ(road.view, AcGePoint2d(200, 65));
  EXPECT_FALSE(road.clipped);
  EXPECT_TRUE(text.clipped);
  for (const Vport* v : {&road, &text}) {
    EXPECT_DOUBLE_EQ(v->scale, road.scale);
    EXPECT_EQ(v->centre, road.centre);
    EXPECT_EQ(v->view, road.view);
    EXPECT_EQ(v->height, road.height);
  }
  EXPECT_EQ(road.frozen, AcDbObjectIdArray({layerId(L"DY-LAND"), layerId(L"TX-LIN")}));
  EXPECT_EQ(text.frozen, AcDbObjectIdArray({layerId(L"DY-LAND"), layerId(L"DL-HX")}));
  EXPECT_EQ(all[3].frozen, AcDbObjectIdArray({layerId(L"DL-HX"), layerId(L"TX-LIN")}));
  // Position: the whole area 400 x 130 in the box 110 x 87, the width the tighter side.
  EXPECT_DOUBLE_EQ(place.scale, 110.0 / 400);
  EXPECT_EQ(place.centre, AcGePoint3d(355, 243.5, 0));
  EXPECT_EQ(place.view, AcGePoint2d(200, 65));
  EXPECT_EQ(place.frozen, AcDbObjectIdArray({layerId(L"TX-LIN")}));
  // The xdata in the orders of the two kinds.
  EXPECT_EQ(road.applications,
            (std::vector<CString>{L"CodeName", L"scale", L"cenptx", L"cenpty", L"type"}));
  EXPECT_EQ(place.applications,
            (std::vector<CString>{L"scale", L"cenptx", L"cenpty", L"CodeName", L"type"}));
  CString scale;
  M_GetXdata(Opened<AcDbEntity>(road.id, AcDb::kForRead).get(), L"scale", scale);
  EXPECT_EQ(scale, L"2.130769");
  // Every layer is grey in the position viewports only.
  for (const Vport& v : all) {
    Opened<AcDbViewport> viewport(v.id, AcDb::kForRead);
    AcCmColor colour;
    const bool grey = viewport->layerColorOverride(layerId(L"DL-HX"), colour);
    EXPECT_EQ(grey, v.type == L"place");
    if (grey) {
      EXPECT_EQ(colour.colorIndex(), 8);
    }
  }
  EXPECT_EQ(Opened<AcDbLayerTableRecord>(layerId(L"DL-HX"), AcDb::kForRead)->color().colorIndex(),
            7);
  // The viewport layer does not plot.
  EXPECT_FALSE(Opened<AcDbLayerTableRecord>(layerId(L"TX-TZV"), AcDb::kForRead)->isPlottable());
}

TEST_F(SheetLayouts, ThePositionHatchLiesOverTheMarkedLandOnly) {
  plantest::addSheetBoundary(L"1", L"0", 0, 0, 190, 130);  // no land: no hatch
  plantest::addSheet(L"2", 200, 0, 400, 130);
  {
    rgix::CLayout layout;
    layout.MakeLayout(1);
  }
  std::vector<AcDbObjectId> hatches;
  for (AcDbObjectId id : layoutEntities(L"图则"))
    if (Opened<AcDbHatch>(id, AcDb::kForRead)) hatches.push_back(id);
  ASSERT_EQ(hatches.size(), 1u);
  Opened<AcDbHatch> hatch(hatches[0], AcDb::kForRead);
  CString code;
  M_GetXdata(hatch.get(), L"CodeName", code);
  EXPECT_EQ(code, L"2");
  EXPECT_EQ(hatch->colorIndex(), 1);
  EXPECT_STREQ(hatch->patternName(), L"SOLID");
  // The land boundary (205, 5) - (395, 125) as the position viewport of the second cell shows
  // it: scale 0.275 about (200, 65) onto (355 + 470, 243.5).
  AcDbExtents extents;
  hatch->getGeomExtents(extents);
  EXPECT_NEAR(extents.minPoint().x, 825 + 5 * 0.275, 1e-9);
  EXPECT_NEAR(extents.minPoint().y, 243.5 - 60 * 0.275, 1e-9);
  EXPECT_NEAR(extents.maxPoint().x, 825 + 195 * 0.275, 1e-9);
}

TEST_F(SheetLayouts, LayoutsAndViewportsSurviveTheDrawingFileAndDxf) {
  plantest::addSheet(L"5", 0, 0, 190, 130);
  auto_({L"1"});
  const std::vector<Vport> made = vportsOf(L"图则1");
  ASSERT_EQ(made.size(), 4u);

  std::string dxf;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&drawing.db, dxf, written), Acad::eOk);
  TemporaryFolder folder(L"sheets");
  const CString path = joinPath(folder.path(), L"sheets.dwg");
  ASSERT_EQ(drawing.db.saveAs(path.GetString()), Acad::eOk);

  auto check = [&](AcDbDatabase& loaded, const char* how) {
    acdbHostApplicationServices()->setWorkingDatabase(&loaded);
    const std::vector<Vport> back = vportsOf(L"图则1");
    ASSERT_EQ(back.size(), 4u) << how;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(back[i].type, made[i].type) << how;
      EXPECT_EQ(back[i].code, L"5");
      EXPECT_NEAR(back[i].scale, made[i].scale, 1e-9);
      EXPECT_EQ(back[i].clipped, made[i].clipped) << how << i;
      EXPECT_EQ(back[i].frozen.length(), made[i].frozen.length()) << how << i;
    }
    Opened<AcDbViewport> place(back[3].id, AcDb::kForRead);
    AcCmColor colour;
    EXPECT_TRUE(place->layerColorOverride(layerId(L"DY-LAND"), colour)) << how;
    EXPECT_EQ(colour.colorIndex(), 8);
    acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  };
  AcDbDatabase fromDwg(false);
  ASSERT_EQ(fromDwg.readDwgFile(path.GetString()), Acad::eOk);
  check(fromDwg, "dwg");
  AcDbDatabase fromDxf;
  DxfReadReport read;
  ASSERT_EQ(acdbReadDxf(&fromDxf, dxf, read), Acad::eOk);
  check(fromDxf, "dxf");
}

}  // namespace
