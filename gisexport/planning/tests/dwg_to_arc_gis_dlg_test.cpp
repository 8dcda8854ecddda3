// The planning export dialog: its list and menu, the checks before any chooser, the workspace
// choice with the remembered login, and export runs with their status and failure lines.
#include "gisexport/module_state.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"
#include "gisexport/planning/dialog/dwg_to_arc_gis_memory.h"
#include "gisexport/planning/planning_commands.h"
#include "gisexport/planning/tests/planning_target.h"
#include "gisexport/planning/workspace/workspace_choice.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"
#include <cstdlib>
#include <fstream>

#include "gisexport/common/tests/image_entities.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "host/win/computer_name.h"

namespace {

using namespace gisexport::planning;
using gisexport::resetModuleState;
using plandb::CSdeConnect;

// Records the values each login dialog opened with.
class LoginRecorder : public DialogRunner {
 public:
  using DialogRunner::DialogRunner;
  // The fields are copied at opening, before the script's set lines change them, so they show what
  // the dialog offered and not what was typed. Other dialogs fail the cast and leave no entry.
  void opened(CDialog& dialog) override {
    DialogRunner::opened(dialog);
    if (auto* login = dynamic_cast<CSdeConnect*>(&dialog))
      logins.push_back({login->m_database, login->m_password, login->m_instance,
                        login->m_server, login->m_user, login->m_version});
  }
  // One entry per login dialog in order of opening, each holding database, password, instance,
  // server, user and version in that order.
  std::vector<std::vector<CString>> logins;
};

// Drives the real dialog with scripted lines. Module state outlives a single dialog, so it is
// reset both before and after each test; otherwise one test's remembered number, type or login
// would show up in the next.
class PlanningDialog : public PlanningTarget {
 protected:
  CDwgToArGis dialog;
  CString status;

  // Number and workspace type are valid from the start, so that a test which changes neither gets
  // past the opening checks.
  PlanningDialog() {
    resetModuleState();
    dialog.m_planningNumber = L"KG001";
    dialog.m_workspaceType = L"ShapeFiles";
  }
  ~PlanningDialog() override { resetModuleState(); }

  // Runs the dialog through the lines and a final close; the status line is read before it.
  INT_PTR run(std::initializer_list<const wchar_t*> lines, std::function<void()> look = {}) {
    play(lines);
    // Taken between the two play calls, this is the index of the closing line. With three scripted
    // lines played into an empty list it is 3.
    const size_t last = actions.lines.size();
    play({L"close"});
    // The hook runs before each scripted line is answered and acts only at the closing one, when
    // the run is over but the controls still exist; after DoModal returns there is no window to
    // read. The look function is captured by value because the hook stays in actions after run()
    // has ended.
    actions.beforeAnswer = [this, last, look](size_t next) {
      if (next != last) return;
      status = dialog.m_statusLine.GetWindowText();
      if (look) look();
    };
    return dialog.DoModal();
  }
  // Names come from column 0 in row order, so expected lists must follow the order of the table
  // and not that of ticking.
  std::vector<CString> tickedNames() const {
    std::vector<CString> names;
    for (int row = 0; row < dialog.m_kindList.GetItemCount(); ++row)
      if (dialog.m_kindList.GetCheck(row)) names.push_back(dialog.m_kindList.GetItemText(row, 0));
    return names;
  }
  CString folderAnswer() const { return L"folder " + folder.path(); }
  // Gives the kind 地块线 something to find, so that its output DKLINE succeeds.
  void parcelLine() {
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, AcGePoint2d(0, 0));
    p->addVertexAt(1, AcGePoint2d(0, 10));
    add(p, L"HX-DKX");
  }
};

TEST(PlanningWorkspaceTypes, NamesWithoutRegardToCase) {
  struct Case {
    const wchar_t* text;
    bool known;
    int type;
  };
  // Only letter case is forgiven: the row with a trailing blank must stay unknown, as must the
  // empty text.
  for (const Case& c : {Case{L"shapefiles", true, 1}, Case{L"MICROSOFT ACCESS", true, 0},
                        Case{L"ArcSDE", true, 3}, Case{L"arcinfo", true, 2},
                        Case{L"Microsoft Access ", false, 0}, Case{L"", false, 0}}) {
    // The type is compared for known names only; what an unknown name leaves in it is not tested.
    int type = -1;
    EXPECT_EQ(plandb::WorkspaceKindOf(c.text, type), c.known) << wideToUtf8(c.text);
    if (c.known) {
      EXPECT_EQ(type, c.type) << wideToUtf8(c.text);
    }
  }
}

TEST_F(PlanningDialog, SixtyOneRowsInFiveColumns) {
  std::vector<ReportColumn> columns;
  int rows = 0, w = 0;
  std::vector<CString> last;
  // Columns, row count and texts are copied out while the dialog is open, since the list control
  // is gone once run() returns.
  run({}, [&] {
    const auto* list = static_cast<const ReportState*>(dialog.control(CDwgToArGis::kKindList));
    columns = list->columns;
    rows = dialog.m_kindList.GetItemCount();
    w = dialog.m_kindList.GetStringWidth(L"1");
    for (int c = 0; c < 5; ++c) last.push_back(dialog.m_kindList.GetItemText(60, c));
  });
  EXPECT_TRUE(shown(L"open 220 \"输出到ArcGIS9.2\"")) << transcript();
  EXPECT_EQ(rows, 61);
  ASSERT_EQ(columns.size(), 5u);
  const std::pair<const wchar_t*, int> expected[] = {
      {L"名称", 30}, {L"图层", 20}, {L"类型", 4}, {L"类别", 4}, {L"ID号", 4}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_STREQ(columns[i].heading, expected[i].first) << i;
    // A width is a number of characters times the width of "1", plus 15. If that digit were 6
    // wide, the column of 30 would be 195.
    EXPECT_EQ(columns[i].width, expected[i].second * w + 15) << i;
    EXPECT_EQ(columns[i].format, LVCFMT_LEFT) << i;
  }
  // Index 60 is the last of the 61 rows, the image kind.
  EXPECT_EQ(last, (std::vector<CString>{L"影像", L"TIFFDX", L"面", L"10", L"61"}));
}

TEST_F(PlanningDialog, TheMenuOnlyAddsTicks) {
  std::vector<CString> ticked;
  // One row is ticked by hand before the menu command ticks its group. The hand-made tick must
  // still be there afterwards, which would fail if the command replaced the selection.
  run({L"rowcheck 244 现状地块 1", L"rclick 244", L"menu 32789"}, [&] { ticked = tickedNames(); });
  EXPECT_TRUE(shown(L"menu 32795,32796,32788,32789,32790,32791,32792,32793,32794,223,3"))
      << transcript();
  EXPECT_EQ(ticked, (std::vector<CString>{L"现状地块", L"规划地块", L"地块代码", L"代码圆圈",
                                          L"规划地名", L"公建设施", L"规划界线"}));
  const auto& items = CDwgToArGis::kMenu.items.at(0).popup;
  std::vector<int> separators;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].id == 0) separators.push_back(int(i));
  // The menu shows eleven commands, and two separators make thirteen items: two commands, a
  // separator at 2, seven commands at 3 to 9, a separator at 10 and the last two commands.
  EXPECT_EQ(separators, (std::vector<int>{2, 10})) << "after 全部清除选择 and 选择现状地形内容";
}

TEST_F(PlanningDialog, ChecksComeBeforeAnyChooser) {
  struct Case {
    const wchar_t* number;
    const wchar_t* type;
    const wchar_t* message;
  };
  // Each row breaks one rule and keeps the others. The long number has 21 characters, one above
  // the limit; the last row has a good number, so the check of the type is reached.
  for (const Case& c : {Case{L"", L"ShapeFiles", L"规划编号不能为空!"},
                        Case{L"KG0123456789012345678", L"ShapeFiles", L"规划编号不能超过20个字符!"},
                        Case{L"KG001", L"GeoJSON", L"请选择数据库类型!"}}) {
    CDwgToArGis checked;
    checked.m_planningNumber = c.number;
    checked.m_workspaceType = c.type;
    CString line;
    play({L"click ok", L"close"});
    // Here the closing line is already in the list, so its index is one less than the size,
    // whereas run() takes the size before adding it.
    const size_t closing = actions.lines.size() - 1;
    actions.beforeAnswer = [&](size_t next) {
      if (next == closing) line = checked.m_statusLine.GetWindowText();
    };
    checked.DoModal();
    EXPECT_STREQ(line, c.message) << wideToUtf8(c.message);
  }
  // The transcript covers all three dialogs, so a folder chooser in one of them would show here.
  EXPECT_EQ(transcript().find("choose-folder"), std::string::npos) << transcript();
}

TEST_F(PlanningDialog, NothingTickedIsToldAfterTheWorkspaceOpened) {
  // The lower-case name has to work in the dialog too, not just in the lookup of the types.
  dialog.m_workspaceType = L"shapefiles";
  run({L"click ok", folderAnswer()});
  EXPECT_NE(transcript().find("choose-folder \"请选择目录名:\""), std::string::npos)
      << transcript();
  EXPECT_STREQ(status, L"没有选择！");
}

TEST_F(PlanningDialog, ACancelledFolderIsAFailedConnection) {
  // The cancel answers the folder chooser and not the export dialog, which stays open until the
  // closing line that run() adds.
  run({L"click ok", L"click cancel"});
  EXPECT_STREQ(status, L"数据库连接失败!");
}

TEST_F(PlanningDialog, TwoRunsReportTheirOwnFailures) {
  CapturedOutput printed;
  // The drawing is still empty, so the ticked kind finds no entity. The message goes both to the
  // status line and to the command line, where a line break follows it.
  run({L"rowcheck 244 地块线 1", L"click ok", folderAnswer()});
  EXPECT_STREQ(status, L"找不到指定实体，输出\"DKLINE\"失败!");
  EXPECT_EQ(printed.text(), L"找不到指定实体，输出\"DKLINE\"失败!\n");
  parcelLine();
  // A fresh dialog object, so that its list of failures begins empty. The parcel line added above
  // lets the first ticked kind succeed, which leaves only the second to fail.
  CDwgToArGis second;
  second.m_planningNumber = L"KG001";
  second.m_workspaceType = L"ShapeFiles";
  CString line;
  play({L"rowcheck 244 地块线 1", L"rowcheck 244 普通标注实体 1", L"click ok", folderAnswer(),
        L"close"});
  const size_t closing = actions.lines.size() - 1;
  actions.beforeAnswer = [&](size_t next) {
    if (next == closing) line = second.m_statusLine.GetWindowText();
  };
  second.DoModal();
  EXPECT_STREQ(line, L"找不到指定实体，输出\"FZDIMS\"失败!") << "the last kind's message stays";
  // The progress meter of the written kind stands between the two runs' lines.
  const std::string all = wideToUtf8(printed.text());
  // Output is captured across both runs, so a single occurrence proves that the second run did not
  // repeat the first one's failure.
  EXPECT_EQ(occurrences(all, "输出\"DKLINE\"失败!"), 1) << all;
  EXPECT_TRUE(all.ends_with("找不到指定实体，输出\"FZDIMS\"失败!\n"))
      << "the second run prints only its own failure\n" << all;
  EXPECT_STREQ(second.m_failures, L"找不到指定实体，输出\"FZDIMS\"失败!\n");
  workspace.reset();
  // Makes listing() read the shapefiles the dialog wrote; the planning number must have reached
  // the field GHCODE.
  shapefiles = true;
  EXPECT_NE(listing("DKLINE").find("GHCODE (String) = KG001"), std::string::npos);
}

TEST_F(PlanningDialog, TheCommandKeepsWhatTheLastRunLeftUntilTheModuleUnloads) {
  DwgToArcGisMemory& memory = dwgToArcGisMemory();
  EXPECT_STREQ(memory.workspaceType, L"ShapeFiles");
  EXPECT_STREQ(memory.planningNumber, L"KG001");
  // The number is typed but never confirmed with ok, so the memory must keep KG001.
  play({L"set 250 KG009", L"close"});
  gisexport::DwgToArcGis();
  EXPECT_STREQ(memory.planningNumber, L"KG001") << "closing takes nothing from the controls";
  CapturedOutput printed;
  // The run itself is refused, yet the number and type confirmed with ok are remembered all the
  // same.
  play({L"set 250 KG009", L"set 200 arcinfo", L"click ok", L"close"});
  gisexport::DwgToArcGis();
  EXPECT_STREQ(memory.planningNumber, L"KG009");
  EXPECT_STREQ(memory.workspaceType, L"arcinfo");
  EXPECT_EQ(printed.text(), L"\n不能写入覆盖数据：没有可用的写入程序!") << "coverages are refused";
  resetModuleState();
  // Asks for the memory again instead of using the reference taken earlier, so the check does not
  // depend on that reference outliving the reset.
  EXPECT_STREQ(dwgToArcGisMemory().planningNumber, L"KG001");
}

TEST_F(PlanningDialog, TheLoginShowsTheValuesLastConfirmedNeverThePassword) {
  LoginRecorder recorder{actions, output, RunnerMode::Scripted};
  // Puts the recorder in charge of the dialogs opened below, up to the end of the test.
  ScopedDialogRunner logins{recorder};
  // A Windows computer name has at most 15 characters, so 16 leaves room for the closing null.
  wchar_t computer[16] = {};
  DWORD size = 16;
  GetComputerNameW(computer, &size);
  std::unique_ptr<GisWorkspace> none;
  // Answers three logins in turn: the first changes database and password, clears a field and
  // confirms; the second types another database and cancels; the third cancels at once.
  play({L"set 212 planning", L"set 215 secret", L"set 210 \"\"", L"click ok",  // no server there
        L"set 212 other", L"click cancel", L"click cancel"});
  EXPECT_EQ(ChooseWorkspace(none, 3, nullptr), 0) << "nothing listens at the computer's name";
  EXPECT_EQ(ChooseWorkspace(none, 3, nullptr), 0);
  EXPECT_EQ(ChooseWorkspace(none, 3, nullptr), 0);
  const std::vector<CString> first{L"gisdb", L"", L"5151/esri_sde", computer, L"sde",
                                   L"SDE.DEFAULT"};
  // The database confirmed in the first login returns in the second and third. The cancelled
  // "other" never shows, the password is blank again, and the server still reads as the computer's
  // name.
  const std::vector<CString> confirmed{L"planning", L"", L"5151/esri_sde", computer, L"sde",
                                       L"SDE.DEFAULT"};
  EXPECT_EQ(recorder.logins,
            (std::vector<std::vector<CString>>{first, confirmed, confirmed}));
}

}  // namespace

// The image kind: the drawing's images into the raster catalog TIFFDX.
class PlanningImages : public PlanningDialog {
 protected:
  TemporaryFolder pictures{L"pxa-pictures"};
  TemporaryFolder temporary{L"pxa-tmp"};
  // getenv returns null for an unset variable, so that case is kept as an empty string, which the
  // destructor takes as the sign to unset it again.
  std::string savedTmpdir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";

  // The run's temporary folder is the test's, so that what it leaves shows.
  PlanningImages() {
    // Members are built before this body runs, so the temporary folder exists by the time TMPDIR
    // is pointed at it.
    dialog.m_workspaceType = L"Microsoft Access";
    ::setenv("TMPDIR", nativePath(temporary.path()).c_str(), 1);
    openGeoPackage();  // a new file, which the run opens itself
    workspace.reset();
  }
  ~PlanningImages() override {
    // The destructor body runs before the members are destroyed, so TMPDIR stops naming the
    // temporary folder before that folder goes.
    if (savedTmpdir.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", savedTmpdir.c_str(), 1);
  }
  CString gpkg() const { return joinPath(folder.path(), L"plan.gpkg"); }
  // A 40 by 20 picture is inserted at (100, 200) with edge vectors of 40 and 20, so its outline
  // runs from (100, 200) to (140, 220), the rectangle expected in the catalog.
  void image(const wchar_t* name) {
    colouredLayer(drawing.db, L"YX", 7);
    gisexport::appendImageEntity(drawing.db, L"YX",
                      gisexport::writePictureFile(joinPath(pictures.path(), name), 40, 20),
                      AcGePoint3d(100, 200, 0), AcGeVector3d(40, 0, 0), AcGeVector3d(0, 20, 0));
  }
  // An image whose file is no picture.
  void brokenImage() {
    const CString path = joinPath(pictures.path(), L"broken.png");
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // image entity refers to the file.
    std::ofstream(nativePath(path)) << "no picture";
    colouredLayer(drawing.db, L"YX", 7);
    gisexport::appendImageEntity(drawing.db, L"YX", path, AcGePoint3d(0, 0, 0),
                                 AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  }
};

TEST_F(PlanningImages, AGeoPackageWithoutTheCatalogGetsItWithTheReadableImages) {
  image(L"north.png");
  brokenImage();
  image(L"south.png");
  CapturedOutput printed;
  // run() takes plain pointers; the joined string is a temporary that lives until the whole call
  // has returned, which covers the dialog's run.
  run({L"rowcheck 244 影像 1", L"click ok", (L"file " + gpkg()).GetString()});
  EXPECT_STREQ(status, L"输出栅格成功!");
  EXPECT_EQ(printed.text().find(L"失败"), std::wstring::npos);
  const std::string rows = runOgrinfo("-ro -al '" + nativePath(gpkg()) + "' TIFFDX");
  // Three images go in and two rows come out: the broken one is skipped without turning the run
  // into a failure.
  EXPECT_NE(rows.find("Feature Count: 2"), std::string::npos) << rows;
  EXPECT_NE(rows.find("NAME: String"), std::string::npos) << rows;
  EXPECT_NE(rows.find("RASTER: Binary"), std::string::npos) << rows;
  EXPECT_NE(rows.find("NAME (String) = north"), std::string::npos) << rows;
  EXPECT_NE(rows.find("MULTIPOLYGON (((100 200,100 220,140 220,140 200,100 200)))"),
            std::string::npos)
      << rows;
  EXPECT_TRUE(listFolder(temporary.path()).empty()) << "the private folder is gone";
}

TEST_F(PlanningImages, NoImagesFailWithTheCatalogMade) {
  CapturedOutput printed;
  run({L"rowcheck 244 影像 1", L"click ok", (L"file " + gpkg()).GetString()});
  EXPECT_STREQ(status, L"没有找到栅格实体，输出失败!");
  EXPECT_EQ(printed.text(), L"没有找到栅格实体，输出失败!\n");
  // The catalog is made before the images are looked for, so an empty one remains even though the
  // run fails.
  const std::string rows = runOgrinfo("-ro -so '" + nativePath(gpkg()) + "' TIFFDX");
  EXPECT_NE(rows.find("Feature Count: 0"), std::string::npos) << rows;
}

TEST_F(PlanningImages, OnlyUnreadableImagesFailAfterTheRun) {
  brokenImage();
  CapturedOutput printed;
  run({L"rowcheck 244 影像 1", L"click ok", (L"file " + gpkg()).GetString()});
  // This message differs from the one for a drawing without images: here an image was found, but
  // none could be written.
  EXPECT_STREQ(status, L"输出栅格失败!");
  EXPECT_TRUE(printed.text().ends_with(L"输出栅格失败!\n")) << wideToUtf8(printed.text());
}

TEST_F(PlanningImages, AShapefileFolderHoldsNoCatalog) {
  image(L"north.png");
  dialog.m_workspaceType = L"ShapeFiles";
  CapturedOutput printed;
  run({L"rowcheck 244 影像 1", L"click ok", folderAnswer()});
  EXPECT_STREQ(status, L"创建栅格库失败!");
  // This failure appears in the status line alone; nothing goes to the command line.
  EXPECT_EQ(printed.text(), L"");
  // The fixture's constructor already put the GeoPackage into this folder, so a count of one means
  // the refused run left no files of its own.
  EXPECT_EQ(listFolder(folder.path()).size(), 1u) << "the GeoPackage alone";
}
