// The two workspace commands of the planning dialog's menu: all classes made once, and the red
// lines' planning numbers listed.
#include "gisexport/module_state.h"
#include "gisexport/planning/classes/planning_classes.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/kinds/planning_kinds.h"
#include "gisexport/planning/tests/planning_target.h"
#include "host/gis/feature_class.h"
#include "host/rx/print.h"

namespace {

using namespace gisexport::planning;

// The id of HXLINE in the kind tables. It must fit the class name used below, since the class made
// under it has to carry the GHCODE field the query reads.
constexpr int kRedLineKind = 21;

// Plays each command through the real dialog with scripted answers, then checks the status line,
// the printed text and the GeoPackage itself.
class WorkspaceCommands : public PlanningTarget {
 protected:
  // Module state outlives a dialog, so it is cleared before and after each test to keep one test's
  // choices out of the next.
  WorkspaceCommands() { gisexport::resetModuleState(); }
  ~WorkspaceCommands() override { gisexport::resetModuleState(); }

  // The same path serves as the file openGeoPackage makes and as the answer to the command's file
  // dialog.
  CString gpkg() const { return joinPath(folder.path(), L"plan.gpkg"); }
  // A new empty GeoPackage, released so that the command opens it itself.
  void emptyGeoPackage() {
    openGeoPackage();
    workspace.reset();
  }
  // Runs one menu command of the kinds list on a fresh dialog of the workspace type, answering
  // its file dialog with the GeoPackage when asked to; gives the status line it left.
  CString runMenu(UINT command, const wchar_t* type = L"Microsoft Access", bool answerFile = true) {
    CDwgToArGis dialog;
    dialog.m_planningNumber = L"KG001";
    dialog.m_workspaceType = type;
    CString menuLine;
    menuLine.Format(L"menu %u", command);
    play({L"rclick 244", menuLine.GetString()});
    // Answers are used in the order they are played, so the file must come after the menu choice
    // and before the closing line.
    if (answerFile) play({(L"file " + gpkg()).GetString()});
    // Taken before "close" is queued, so it is the index that line will get.
    const size_t last = actions.lines.size();
    play({L"close"});
    CString status;
    // The status is read just before the dialog is told to close: by then the command has
    // finished, and the window still exists to be asked for its text.
    actions.beforeAnswer = [&](size_t next) {
      if (next == last) status = dialog.m_statusLine.GetWindowText();
    };
    dialog.DoModal();
    return status;
  }
  // The red-line class with one feature per code; null stands for a code without value.
  void redLines(std::initializer_list<const wchar_t*> codes) {
    openGeoPackage();
    auto lines = CreateKindFeatureClass(*workspace, L"HXLINE", kRedLineKind, gisexport::kLine);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(lines);
    const int codeField = lines->FindField(L"GHCODE");
    ASSERT_GE(codeField, 0);
    auto cursor = lines->Insert(true);
    ASSERT_TRUE(cursor);
    for (const wchar_t* code : codes) {
      GisFeatureBuffer buffer = lines->CreateFeatureBuffer();
      buffer.shape = {esriGeometryPolyline, {{{0, 0, 0}, {10, 0, 0}}}};
      // A null code leaves the field unset, which differs from L"", a stored empty string.
      if (code) buffer.values[codeField] = CString(code);
      ASSERT_TRUE(cursor->InsertFeature(buffer));
    }
    // The write is finished first, then cursor, class and workspace are let go in the reverse of
    // the order they were obtained, so the command finds the file free.
    ASSERT_TRUE(cursor->Release());
    cursor.reset();
    lines.reset();
    workspace.reset();
  }
};

TEST_F(WorkspaceCommands, AllClassesAreMadeOnceAndTheCatalogWithThem) {
  emptyGeoPackage();
  {
    // The inner block ends this capture before the second run starts its own.
    CapturedOutput printed;
    EXPECT_STREQ(runMenu(CDwgToArGis::kCreateAllTables), L"完成!");
    std::wstring oks;
    // Of the 61 kinds the image kind makes a raster catalog, for which no "ok" is printed, which
    // leaves 60.
    for (int i = 0; i < 60; ++i) oks += L"ok ";
    EXPECT_EQ(printed.text(), oks);
  }
  const std::string tables = runOgrinfo("-ro -q '" + nativePath(gpkg()) + "'");
  EXPECT_NE(tables.find("HXLINE"), std::string::npos) << tables;
  const std::string catalog = listing("TIFFDX", "-ro -so");
  for (const char* field : {"NAME: String", "RASTER"})
    EXPECT_NE(catalog.find(field), std::string::npos) << field << "\n" << catalog;

  CapturedOutput printed;
  // The lower-case type also shows that the workspace type is matched without regard to case.
  EXPECT_STREQ(runMenu(CDwgToArGis::kCreateAllTables, L"microsoft access"), L"完成!");
  EXPECT_EQ(printed.text(), L"") << "existing classes are neither made nor altered";
}

TEST_F(WorkspaceCommands, OnlyAccessOrSdeBeforeAnyChooser) {
  // No file answer is queued, because the refusal has to come before a workspace is chosen.
  for (const wchar_t* type : {L"ShapeFiles", L"ArcInfo", L"GeoJSON"})
    EXPECT_STREQ(runMenu(CDwgToArGis::kCreateAllTables, type, false), L"只支持Access或ArcSDE!")
        << wideToUtf8(type);
  EXPECT_EQ(transcript().find("choose-"), std::string::npos) << transcript();
}

TEST_F(WorkspaceCommands, PlanningNumbersOfTheRedLines) {
  struct Case {
    std::initializer_list<const wchar_t*> codes;
    const wchar_t* printed;
  };
  // In the second case the empty first code leaves the list empty, so "A" replaces it and no
  // leading ";" appears. Null codes are skipped altogether.
  const Case cases[] = {
      {{L"KG001", L"KG002"}, L"KG001;KG002"},
      {{L"", L"A", L"B"}, L"A;B"},
      {{nullptr, L"A", nullptr, L"B"}, L"A;B"},
      {{}, L""},
  };
  for (const Case& c : cases) {
    // Each case starts from a new file; otherwise the red lines of the case before would be listed
    // too.
    std::remove(nativePath(gpkg()).c_str());
    redLines(c.codes);
    CapturedOutput printed;
    EXPECT_STREQ(runMenu(CDwgToArGis::kListPlanningNumbers), L"完成!") << wideToUtf8(c.printed);
    EXPECT_EQ(printed.text(), c.printed) << wideToUtf8(c.printed);
  }
}

TEST_F(WorkspaceCommands, PlanningNumbersNeedTheRedLineClassAndAType) {
  emptyGeoPackage();
  CapturedOutput printed;
  // The GeoPackage opens but holds no HXLINE class, which gives the same status as a missing
  // database.
  EXPECT_STREQ(runMenu(CDwgToArGis::kListPlanningNumbers), L"找不到指定数据库!");
  EXPECT_EQ(printed.text(), L"");
  EXPECT_STREQ(runMenu(CDwgToArGis::kListPlanningNumbers, L"GeoJSON", false),
               L"没有选择数据库类型!");
}

}  // namespace
