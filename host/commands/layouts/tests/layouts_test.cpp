// LAYOUT, MVIEW, PSPACE, MSPACE and XCLIP run as scripts run them, and PLOT of a paper layout.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/spatialfilter.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"

namespace {

// Runs a script through the command loop, each command one undo step.
PxaLoopResult runScript(const std::wstring& script) {
  pxaPushInput(ScriptInput::fromText(script, L"layouts.scr"));
  const PxaLoopResult result = pxaRunCommandLoop(true);
  pxaPopInput();
  return result;
}

// The drawing's layouts as the user sees them: CTAB, TILEMODE and CVPORT, then each layout in
// tab order with its block's name, its live entities and its viewports' number, scale and state.
std::wstring layoutsOf(AcDbDatabase& db) {
  std::wstring text = pxaFormatSysVar(L"CTAB") + L" " + pxaFormatSysVar(L"TILEMODE") + L" " +
                      pxaFormatSysVar(L"CVPORT");
  AcApLayoutManager* manager = acedLayoutManager();
  for (const std::wstring& name : manager->layoutNames(&db)) {
    Opened<AcDbLayout> layout(manager->findLayoutNamed(name.c_str(), &db), AcDb::kForRead);
    if (!layout) return text + L" " + name + L"?";
    Opened<AcDbBlockTableRecord> block(layout->getBlockTableRecordId(), AcDb::kForRead);
    if (!block) return text + L" " + name + L"?";
    text += L"\n" + name + L": " + block->nameRef();
    for (AcDbObjectId id : block->entityIds()) {
      if (id.isErased()) continue;
      text += L" ";
      Opened<AcDbViewport> viewport(id, AcDb::kForRead);
      if (!viewport) continue;
      text += L"vp" + std::to_wstring(viewport->number()) + L"@" +
              std::to_wstring(viewport->customScale()) + (viewport->isOn() ? L"" : L"off");
    }
  }
  return text;
}

class Layouts : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaResetSysVars();
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    appendToBlock(db_.modelSpaceId(), new AcDbLine({0, 0, 0}, {200, 100, 0}));
    folder_ =
        std::filesystem::temp_directory_path() / ("pxa_layouts_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(previous_);
    std::filesystem::remove_all(folder_);
    pxaResetSysVars();
  }
  // Runs the script; "@" in it stands for the test's folder.
  PxaLoopResult run(std::wstring script) {
    const std::wstring folder = folder_.wstring();
    for (std::size_t at = script.find(L'@'); at != std::wstring::npos;
         at = script.find(L'@', at + folder.size()))
      script.replace(at, 1, folder);
    return runScript(L"FILEDIA\n0\n" + script);
  }
  int viewportsIn(AcDbObjectId blockId) {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    int n = 0;
    for (AcDbObjectId id : block->entityIds())
      n += !id.isErased() && AcDbViewport::cast(acdbObjectOf(id));
    return n;
  }
  std::wstring var(const wchar_t* name) { return pxaFormatSysVar(name); }

  AcDbDatabase db_;
  AcDbDatabase* previous_ = nullptr;
  std::filesystem::path folder_;
  CapturedOutput out_;
};

// LAYOUT New, then Set: the new layout is current with one viewport on its paper; MVIEW adds a
// second; MSPACE and PSPACE move CVPORT, ZOOM scales the active viewport; the model tab refuses
// paper-space commands.
TEST_F(Layouts, NewLayoutViewportsAndSpaces) {
  EXPECT_EQ(run(L"PSPACE\n").errors, 1);
  EXPECT_NE(out_.text().find(L"** Command not allowed in Model Tab **"), std::wstring::npos);
  EXPECT_EQ(run(L"LAYOUT\nNew\n总图\nLAYOUT\nSet\n总图\n").errors, 0) << out_.text();
  EXPECT_EQ(run(L"MVIEW\n20,20\n120,100\n").errors, 0) << out_.text();
  EXPECT_EQ(run(L"MSPACE\n").errors, 0) << out_.text();
  EXPECT_EQ(var(L"CTAB"), L"\"总图\"");
  EXPECT_EQ(var(L"TILEMODE"), L"0");
  EXPECT_EQ(var(L"CVPORT"), L"2");
  EXPECT_EQ(viewportsIn(db_.paperSpaceId()), 2);
  // ZOOM nXP in the active viewport gives it that scale.
  EXPECT_EQ(run(L"ZOOM\n0.25xp\n").errors, 0);
  {
    Opened<AcDbViewport> active(acedGetCurViewportObjectId(), AcDb::kForRead);
    ASSERT_TRUE(active);
    EXPECT_DOUBLE_EQ(active->customScale(), 0.25);
  }
  EXPECT_EQ(run(L"PSPACE\nLAYOUT\n?\n").errors, 0);
  EXPECT_EQ(var(L"CVPORT"), L"1");
  EXPECT_NE(out_.text().find(L"\nModel\nLayout1\n总图 (current)"), std::wstring::npos)
      << out_.text();
  EXPECT_EQ(run(L"TILEMODE\n1\n").errors, 0);
  EXPECT_EQ(var(L"CTAB"), L"\"Model\"");
  EXPECT_EQ(run(L"LAYOUT\nRename\n总图\nLayout1\n").errors, 1);
  EXPECT_NE(out_.text().find(L"Layout \"Layout1\" already exists."), std::wstring::npos);
}

// ALL at "Select objects:" takes the current space only; "X" takes every layout, and group 410
// names the layout an entity is in.
TEST_F(Layouts, SelectionsKnowTheLayouts) {
  EXPECT_EQ(run(L"LAYOUT\nNew\n总图\nLAYOUT\nSet\n总图\nERASE\nall\n\n").errors, 0) << out_.text();
  Opened<AcDbBlockTableRecord> model(db_.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(model->entityIds().size(), 1u);
  EXPECT_FALSE(model->entityIds()[0].isErased());  // ERASE in the layout left the model alone
  model.close();
  EXPECT_EQ(run(L"MVIEW\n10,10\n100,100\n").errors, 0);
  resbuf* filter = acutBuildList(RTDXF0, L"VIEWPORT", 410, L"总图", 0);
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, ss), RTNORM);
  Adesk::Int32 found = 0;
  acedSSLength(ss, &found);
  EXPECT_EQ(found, 1);
  acedSSFree(ss);
  acutRelRb(filter);
}

// The window names the model's tab 模型: that name makes the model current, and no layout can
// take it (nor "Model"), so that the drawing never shows two tabs of one name; the model's tab
// stays first whatever tab order a drawing gives its layouts.
TEST_F(Layouts, TheModelTabsCaptionNamesTheModelAndNoPaperLayout) {
  for (const wchar_t* script :
       {L"LAYOUT\nNew\n模型\n", L"LAYOUT\nNew\nmodel\n", L"LAYOUT\nRename\nLayout1\n模型\n",
        L"LAYOUT\nCopy\nLayout1\n模型\n"}) {
    out_.clear();
    EXPECT_EQ(run(script).errors, 1) << wideToUtf8(script);
    EXPECT_NE(out_.text().find(L"Invalid layout name or the Model layout: "), std::wstring::npos)
        << wideToUtf8(out_.text());
  }
  EXPECT_EQ(acedLayoutManager()->layoutNames(&db_),
            (std::vector<std::wstring>{L"Model", L"Layout1"}));
  EXPECT_EQ(run(L"CTAB\nLayout1\nCTAB\n模型\n").errors, 0) << wideToUtf8(out_.text());
  EXPECT_EQ(var(L"TILEMODE"), L"1");
  EXPECT_EQ(run(L"LAYOUT\nSet\nLayout1\nLAYOUT\nSet\n模型\n").errors, 0);
  EXPECT_EQ(var(L"CTAB"), L"\"Model\"");

  // A drawing made elsewhere may hold a paper layout of that name, and tab orders before the
  // model's: the layout is still reached by its name, and the model's tab is first.
  AcDbObjectId layout, block;
  ASSERT_EQ(acedLayoutManager()->createLayout(L"模型", layout, block, &db_), Acad::eOk);
  Opened<AcDbLayout>(layout, AcDb::kForWrite)->setTabOrder(-1);
  EXPECT_EQ(run(L"CTAB\n模型\n").errors, 0);
  EXPECT_EQ(var(L"TILEMODE"), L"0");
  EXPECT_EQ(var(L"CTAB"), L"\"模型\"");
  EXPECT_EQ(acedLayoutManager()->layoutNames(&db_),
            (std::vector<std::wstring>{L"Model", L"模型", L"Layout1"}));
}

// PLOT of a paper layout plots its whole sheet on its paper by default.
TEST_F(Layouts, PlotOfALayoutToPdf) {
  EXPECT_EQ(run(L"LAYOUT\nSet\nLayout1\nPLOT\n@/sheet.pdf\n\n\n\n\n").errors, 0) << out_.text();
  EXPECT_NE(out_.text().find(L"[Display/Extents/Layout/Window] <Layout>"), std::wstring::npos);
  EXPECT_NE(out_.text().find(L"[portrait/landscape] <420,297>"), std::wstring::npos);
  std::ifstream in(folder_ / "sheet.pdf", std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(pdf.substr(0, 4), "%PDF");
  double box[4] = {};
  const std::size_t at = pdf.find("/MediaBox");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::sscanf(pdf.c_str() + at, "/MediaBox [ %lf %lf %lf %lf", &box[0], &box[1], &box[2],
                        &box[3]),
            4);
  EXPECT_NEAR(box[2] - box[0], 1190.55, 0.01);  // 420 by 297 mm, in points
  EXPECT_NEAR(box[3] - box[1], 841.89, 0.01);
}

// XCLIP New with a picked polyline clips a reference; Polyline draws the clip; Delete ends it.
TEST_F(Layouts, XclipSetsShowsAndDeletesTheClipOfAReference) {
  const AcDbObjectId blockId = addBlock(db_, L"B");
  appendToBlock(blockId, new AcDbLine({0, 0, 0}, {50, 50, 0}));
  const AcDbObjectId reference =
      appendToBlock(db_.modelSpaceId(), new AcDbBlockReference({100, 0, 0}, blockId));
  auto* window = new AcDbPolyline;
  for (const AcGePoint2d& p :
       {AcGePoint2d(100, 0), AcGePoint2d(120, 0), AcGePoint2d(120, 20), AcGePoint2d(100, 20)})
    window->addVertexAt(window->numVerts(), p);
  window->setClosed(true);
  const AcDbObjectId windowId = appendToBlock(db_.modelSpaceId(), window);
  const std::wstring ref = reference.handle().text(), win = windowId.handle().text();
  EXPECT_EQ(run(L"XCLIP\n" + ref + L"\n\nNew\nSelect\n" + win + L"\n").errors, 0) << out_.text();
  {
    Opened<AcDbBlockReference> opened(reference, AcDb::kForRead);
    AcDbSpatialFilter* filter = acdbOpenSpatialFilter(opened.get());
    ASSERT_TRUE(filter);
    filter->close();
  }
  EXPECT_EQ(run(L"XCLIP\n" + ref + L"\n\nP\nXCLIP\n" + ref + L"\n\nDelete\n").errors, 0)
      << out_.text();
  Opened<AcDbBlockTableRecord> model(db_.modelSpaceId(), AcDb::kForRead);
  EXPECT_EQ(model->entityIds().size(), 4u);  // line, reference, window and the clip's polyline
  Opened<AcDbBlockReference> opened(reference, AcDb::kForRead);
  EXPECT_EQ(acdbOpenSpatialFilter(opened.get()), nullptr);
}

// What the layout manager and the viewports change is one undo step of its command: U takes the
// drawing's layouts back as they were, REDO brings the change again.
TEST(LayoutUndo, LayoutAndViewportChangesUndoAndRedo) {
  struct Case {
    const wchar_t* name;
    const wchar_t* before;  // run first, as steps of their own
    const wchar_t* change;
  } cases[] = {
      {L"new", L"", L"LAYOUT\nNew\n总图\n"},
      {L"copy", L"LAYOUT\nSet\nLayout1\nMVIEW\n20,20\n120,100\n", L"LAYOUT\nCopy\nLayout1\n副本\n"},
      {L"rename", L"", L"LAYOUT\nRename\nLayout1\n总图\n"},
      {L"set", L"LAYOUT\nNew\n总图\n", L"LAYOUT\nSet\n总图\n"},
      {L"delete the current", L"LAYOUT\nNew\n总图\nLAYOUT\nSet\nLayout1\n",
       L"LAYOUT\nDelete\nLayout1\n"},
      {L"delete the last paper layout", L"LAYOUT\nSet\nLayout1\n", L"LAYOUT\nDelete\nLayout1\n"},
      {L"mview", L"LAYOUT\nSet\nLayout1\n", L"MVIEW\n20,20\n120,100\n"},
      {L"mview off", L"LAYOUT\nSet\nLayout1\n", L"MVIEW\nOFF\nall\n\n"},
      {L"zoom nXP", L"LAYOUT\nSet\nLayout1\nMSPACE\n", L"ZOOM\n0.25xp\n"},
      {L"mspace", L"LAYOUT\nSet\nLayout1\n", L"MSPACE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << acgiToUtf8(c.name));
    pxaResetSysVars();
    AcDbDatabase db;
    AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    appendToBlock(db.modelSpaceId(), new AcDbLine({0, 0, 0}, {200, 100, 0}));
    CapturedOutput out;
    EXPECT_EQ(runScript(std::wstring(L"FILEDIA\n0\n") + c.before).errors, 0) << out.text();
    const std::wstring before = layoutsOf(db);
    EXPECT_EQ(runScript(c.change).errors, 0) << out.text();
    const std::wstring after = layoutsOf(db);
    EXPECT_NE(after, before);
    EXPECT_EQ(runScript(L"U\n").errors, 0) << out.text();
    EXPECT_EQ(layoutsOf(db), before);
    EXPECT_EQ(runScript(L"REDO\n").errors, 0) << out.text();
    EXPECT_EQ(layoutsOf(db), after);
    acdbHostApplicationServices()->setWorkingDatabase(previous);
  }
  pxaResetSysVars();
}

}  // namespace
