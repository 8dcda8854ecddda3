// The database link: the link text split, the record read by the bracketed table name, the link
// dialog's tables, rows and links, the viewer's coloured runs and files, and the record grid.
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/office/tests/sqlite_fixture.h"
#include "host/rx/print.h"
#include "host/win/shell_open.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "text/common/tests/run_as_command.h"
#include "text/landscape/database_link/database_link_commands.h"
#include "text/landscape/database_link/dialogs/data_link.h"
#include "text/landscape/database_link/dialogs/data_view.h"
#include "text/landscape/database_link/dialogs/edit_data.h"
#include "text/landscape/database_link/link_text.h"
#include "text/landscape/database_link/linked_record.h"
#include "text/module_state.h"

namespace {

// Runs the splitter on usable and unusable links. The unusable ones expect empty pieces because
// the strings start empty in each round and a failed split leaves them untouched. The last check
// goes the other way and joins a table with an owner into a link.
TEST(LinkText, SplitsAtTheFirstOpeningAndTheFirstClosingBracket) {
  struct Case {
    const wchar_t* link;
    bool usable;
    const wchar_t *database, *table, *key;
  };
  // The first "];" ends the table, so the key may hold semicolons itself, as in "k;x". The first
  // ";[" starts the table, so "a;[b;[苗木];k" has the odd table "[b;[苗木]".
  for (const Case& c : std::initializer_list<Case>{
           {L"d:/g.sqlite;[苗木];T-01", true, L"d:/g.sqlite", L"[苗木]", L"T-01"},
           {L"g.db;[dbo].[苗木];k;x", true, L"g.db", L"[dbo].[苗木]", L"k;x"},
           {L"g.db;[苗木];", true, L"g.db", L"[苗木]", L""},
           {L"a;[b;[苗木];k", true, L"a", L"[b;[苗木]", L"k"},
           {L"g.db;苗木;k", false, L"", L"", L""},
           {L"g.db;[苗木]k", false, L"", L"", L""},
       }) {
    CString database, table, key;
    EXPECT_EQ(text::SplitLinkText(c.link, database, table, key), c.usable) << CString(c.link);
    EXPECT_EQ(database, c.database);
    EXPECT_EQ(table, c.table);
    EXPECT_EQ(key, c.key);
  }
  EXPECT_EQ(text::MakeLinkText(L"g.db", text::TableLinkText(L"dbo", L"苗木"), L"k"),
            L"g.db;[dbo].[苗木];k");
}

// Gives each test a temporary folder, a drawing, captured output and two SQLite files, garden with
// four tables and second with one. Module state and system variables are reset first, so that no
// test depends on what an earlier one left behind.
class DatabaseLink : public RunnerTest {
 protected:
  TemporaryFolder folder{L"pxa-dblink"};
  TestDrawing drawing;
  CapturedOutput printed;
  CString garden = joinPath(folder.path(), L"garden.sqlite");
  CString second = joinPath(folder.path(), L"second.sqlite");
  // Longer than the 39 characters the list shows, so a test can tell a cut text from a whole key.
  CString fifty = CString(std::wstring(50, L'长').c_str());

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    text::resetModuleState();
    // With FILEDIA at 1 files are asked for in dialogs and not on the command line; the scripts
    // answer those with their "file" steps.
    M_SetSysVar(L"FILEDIA", 1);
    // Requests to open a file are recorded so that tests can look at them. Older ones are cleared
    // because the viewer test expects an exact number.
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
    // The rows are picked for the edge cases: 苗木 has two keys that differ only in case and one
    // NULL key, and 资料 has a row with two complete hyperlinks and a row with a single "#". Alpha
    // is created last but comes first in the sorted table list.
    ASSERT_EQ(office_test::makeSqliteFile(
                  garden.GetString(),
                  {"CREATE TABLE 苗木 (编号 TEXT, 名称 TEXT, 数量 INTEGER)",
                   "INSERT INTO 苗木 VALUES ('T-01', '银杏', 12)",
                   "INSERT INTO 苗木 VALUES ('t-01', '雪松', 3)",
                   "INSERT INTO 苗木 VALUES (NULL, '无号', 1)",
                   "CREATE TABLE 资料 (编号 TEXT, 图片 TEXT, 图纸 TEXT)",
                   "INSERT INTO 资料 VALUES ('P1', '照片#photo.png#', '总图#plan.dwg#')",
                   "INSERT INTO 资料 VALUES ('P2', 'a#b', '')",
                   "CREATE TABLE 长表 (编号 TEXT, 值 REAL)", "CREATE TABLE Alpha (a TEXT)"}),
              "");
    // Adds to the garden file, so it has to follow the creation of 长表 above.
    makeRows();
    ASSERT_EQ(office_test::makeSqliteFile(second.GetString(), {"CREATE TABLE 其他 (名 TEXT)",
                                                               "INSERT INTO 其他 VALUES ('x')"}),
              "");
  }
  void TearDown() override {
    pxaRecordShellRequests(false);
    pxaResetSysVars();
  }
  // 30 rows in 长表, the last with a key of 50 characters.
  void makeRows() {
    // One transaction holds all the inserts: keys R0 to R28 with the values 0.5 to 28.5, then the
    // long key as row 30. The 25 rows the dialog lists therefore end at R24.
    std::string statements = "BEGIN;";
    for (int i = 0; i < 29; ++i)
      statements +=
          "INSERT INTO 长表 VALUES ('R" + std::to_string(i) + "', " + std::to_string(i) + ".5);";
    statements += "INSERT INTO 长表 VALUES ('" + wideToUtf8(fifty.GetString()) + "', 99);COMMIT;";
    ASSERT_EQ(office_test::makeSqliteFile(garden.GetString(), {statements.c_str()}), "");
  }
  // Draws a horizontal line from x 0 to 10 at height y. The scripted points such as "5,20" hit the
  // middle of the line at that height, which is how a test chooses among several.
  AcDbObjectId line(double y) {
    auto* l = new AcDbLine({0, y, 0}, {10, y, 0});
    l->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(l, id));
    // An object still open for writing could not be opened again by the commands under test.
    l->close();
    return id;
  }
  // The text is empty for an entity without a link, which is how the tests show that a line was
  // left alone.
  CString linkOf(AcDbObjectId id) {
    CString link;
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    M_GetXdata(e.get(), text::kLinkApplication, link);
    return link;
  }
  void link(AcDbObjectId id, const CString& text) {
    Opened<AcDbEntity> e(id, AcDb::kForWrite);
    ASSERT_EQ(M_AddXdata(e.get(), text::kLinkApplication, text), 1);
  }
  bool transcriptHas(const wchar_t* piece) const {
    for (const CString& line : runner.transcript())
      if (line.Find(piece) >= 0) return true;
    return false;
  }
  std::wstring file(const char* name, const std::string& bytes) {
    const CString path = joinPath(folder.path(), CString(utf8ToWideLenient(name).c_str()));
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(wideToUtf8(path.GetString()), std::ios::binary) << bytes;
    return path.GetString();
  }
};

// The key is spelled exactly like the second row's, yet the first row has to win: the comparison
// ignores case and stops at the first hit. The cases after it cover keys and table texts that
// match nothing.
TEST_F(DatabaseLink, TheRecordIsTheFirstRowWhoseKeyMatchesIgnoringCase) {
  text::LinkedRecord record;
  text::ReadLinkedRecord(garden, L"[苗木]", L"", L"t-01", record);
  ASSERT_TRUE(record.found());
  EXPECT_EQ(record.values[1], L"银杏") << "the first of two rows differing in case";
  // ODBC type codes: 12 is SQL_VARCHAR for the two TEXT columns, 4 is SQL_INTEGER for the count.
  EXPECT_EQ(record.types, (std::vector<int>{12, 12, 4}));

  struct Case {
    const char* what;
    const wchar_t *table, *key;
    int names, values;
  };
  // Three names without values mean that the table was read but no row matched. Zero of both means
  // the table text was not in the catalog: the bare 苗木 fails there because names are compared with
  // their brackets. The key "<NULL>" finds nothing, as a NULL cell is compared as an empty text.
  for (const Case& c : {Case{"an empty key reads the names only", L"[苗木]", L"", 3, 0},
                        Case{"a key found nowhere", L"[苗木]", L"T-99", 3, 0},
                        Case{"<NULL> matches no NULL", L"[苗木]", L"<NULL>", 3, 0},
                        Case{"a table text naming no table", L"苗木", L"T-01", 0, 0},
                        Case{"no statement text: a table text is only looked up",
                             L"[苗木] WHERE 1=1; --", L"T-01", 0, 0}}) {
    text::LinkedRecord r;
    text::ReadLinkedRecord(garden, c.table, L"", c.key, r);
    EXPECT_EQ(r.names.GetSize(), c.names) << c.what;
    EXPECT_EQ(r.values.GetSize(), c.values) << c.what;
  }
}

TEST_F(DatabaseLink, APathRelativeToTheDrawingsFolderIsFoundThere) {
  // Saving into the folder makes it the drawing's folder, which ResolveDatabaseFile puts in front
  // of the bare file name.
  ASSERT_EQ(drawing.db.saveAs(joinPath(folder.path(), L"plan.dwg")), Acad::eOk);
  text::LinkedRecord record;
  text::ReadLinkedRecord(L"garden.sqlite", L"[苗木]", L"", L"T-01", record);
  EXPECT_TRUE(record.found());
}

TEST_F(DatabaseLink, WithoutTheReaderNothingIsReadAndTheMissingDriverIsTold) {
  // The driver list is a run of names, each closed by a null, with one more null at its end. The
  // length is given by hand because the nulls count: 22 characters and 2 nulls make 24.
  plandb::setDriverListSource([] { return std::wstring_view(L"Microsoft Excel Driver\0\0", 24); });
  text::LinkedRecord record;
  text::ReadLinkedRecord(garden, L"[苗木]", L"", L"T-01", record);
  // Taken back at once, since the source is set outside the fixture and would outlast this test.
  plandb::setDriverListSource(nullptr);
  EXPECT_EQ(record.names.GetSize(), 0);
  EXPECT_EQ(printed.text(), L"\n没有安装Microsoft Access驱动程序!");
}

// Covers the two ways a pick is refused. An entity without extended data gets the message; a link
// whose table has no brackets fails in SplitLinkText without a word. In both cases showRecord
// returns before it creates a dialog.
TEST_F(DatabaseLink, ViewingAnEntityWithoutALinkSaysSoAndAnUnusableLinkNothing) {
  line(0);
  {
    ScriptedAnswers answers{L"5,0"};
    EXPECT_TRUE(texttest::runAsCommand(L"ViewDataS", &text::ViewDataS));
  }
  EXPECT_NE(printed.text().find(L"\n所选实体无信息！"), std::wstring::npos);
  // Cleared so that the last checks see only what the second command prints.
  printed.clear();
  const AcDbObjectId linked = line(20);
  link(linked, L"garden.sqlite;苗木;T-01");
  {
    ScriptedAnswers answers{L"5,20"};
    EXPECT_TRUE(texttest::runAsCommand(L"EditDataS", &text::EditDataS));
  }
  EXPECT_EQ(printed.text().find(L"所选实体无信息"), std::wstring::npos);
  EXPECT_TRUE(runner.transcript().empty()) << "no dialog for an unusable link";
}

// Plays the link dialog from the file to the written link. In the script 1011 is the file button,
// 1062 the table list, 1002 the row list and 1067 the link button. The second line is not picked
// and has to stay without a link.
TEST_F(DatabaseLink, TheDialogListsSortedTablesAndLinksTheWholeKeyOfAShownRow) {
  const AcDbObjectId a = line(0), b = line(20);
  const std::wstring path = garden.GetString();
  play({L"click 1011", (L"file " + path).c_str(), L"show", L"choose 1062 [长表]", L"show",
        L"choose 1002 #24", L"click 1067", L"close"});
  // The selection while the dialog is hidden.
  ScriptedAnswers answers{L"5,0", L""};
  text::GetdataS();
  // The index -1 beside "[Alpha]" is expected: after a file is chosen the first name is only set
  // as text, and no item is selected.
  EXPECT_TRUE(transcriptHas(L"combo \"[Alpha]\" #-1 [[Alpha]|[苗木]|[资料]|[长表]]"))
      << transcript();
  EXPECT_TRUE(transcriptHas(L"#24 R24")) << transcript();
  EXPECT_FALSE(transcriptHas(L"#25 ")) << "only the first 25 rows";
  EXPECT_EQ(linkOf(a), garden + L";[长表];R24");
  EXPECT_EQ(linkOf(b), L"");
}

TEST_F(DatabaseLink, ALongKeyIsStoredWholeAndFoundAndANullKeyIsStoredAsShown) {
  // 长表's row with the 50-character key is listed first when the table holds only it.
  ASSERT_EQ(
      office_test::makeSqliteFile(
          second.GetString(), {("CREATE TABLE 长 (编号 TEXT); INSERT INTO 长 VALUES ('" +
                                wideToUtf8(fifty.GetString()) + "'); INSERT INTO 长 VALUES (NULL);")
                                   .c_str()}),
      "");
  // Three lines for two links: the first gets the long key, the second the NULL key, and the third
  // is not picked at all.
  const AcDbObjectId a = line(0), b = line(20), c = line(40);
  play({L"click 1011", (L"file " + std::wstring(second.GetString())).c_str(), L"choose 1062 [长]",
        L"show", L"choose 1002 #0", L"click 1067", L"choose 1002 #1", L"dblclick 1002 #1",
        L"close"});
  // Each link takes two answers, a point and an empty one that ends the selection. The first pair
  // serves the link button, the second the double click.
  ScriptedAnswers answers{L"5,0", L"", L"5,20", L""};
  text::GetdataS();
  // The list shows 39 of the 50 characters; the link checked next has to hold all of them.
  EXPECT_TRUE(transcriptHas((L"#0 " + std::wstring(39, L'长')).c_str())) << transcript();
  EXPECT_EQ(linkOf(a), second + L";[长];" + fifty);
  EXPECT_EQ(linkOf(b), second + L";[长];<NULL>");
  EXPECT_EQ(linkOf(c), L"");
  // Reads the row back by the stored key. A key cut to the shown length would match nothing,
  // because whole texts are compared.
  text::LinkedRecord record;
  text::ReadLinkedRecord(second, L"[长]", L"", fifty, record);
  EXPECT_TRUE(record.found()) << "the whole key finds its row";
}

// Choosing the file shows Alpha, a table without rows, so nothing can be selected. The double
// click runs OnLink all the same; m_key still has its initial empty text, and the link ends with
// the semicolon after the table.
TEST_F(DatabaseLink, ADoubleClickBeforeAnySelectionLinksAnEmptyKey) {
  const AcDbObjectId a = line(0);
  play({L"click 1011", (L"file " + std::wstring(garden.GetString())).c_str(), L"dblclick 1002",
        L"close"});
  ScriptedAnswers answers{L"5,0", L""};
  EXPECT_TRUE(texttest::runAsCommand(L"GetdataS", &text::GetdataS));
  EXPECT_EQ(linkOf(a), garden + L";[Alpha];");
}

// Connects to garden, then to a file that is no database, then to second. After the failure the
// old rows are still listed but connection_ is null, so the click on the link button returns
// before any selection. The third choice shows that the dialog recovers.
TEST_F(DatabaseLink, AFailedConnectionIsToldOnceAndKeepsTheRowsShown) {
  const std::wstring notes = file("notes.sqlite", "no database at all");
  const AcDbObjectId a = line(0);
  // "click ok" closes the message box about the unreadable file; without that step the script
  // would not get back to the dialog.
  play({L"click 1011", (L"file " + std::wstring(garden.GetString())).c_str(), L"choose 1062 [苗木]",
        L"choose 1002 #0", L"click 1011", (L"file " + notes).c_str(), L"click ok", L"show",
        L"click 1067", L"click 1011", (L"file " + std::wstring(second.GetString())).c_str(),
        L"show", L"close"});
  ScriptedAnswers answers{L"5,0", L""};
  text::GetdataS();
  // Counted over the whole transcript, because the point is that the message comes once and not
  // again for the later steps.
  int told = 0;
  for (const CString& line : runner.transcript())
    if (line.Find(L"notes.sqlite: 不是数据库文件") >= 0) ++told;
  EXPECT_EQ(told, 1) << transcript();
  EXPECT_TRUE(transcriptHas(L"#0 T-01 | 银杏 | 12")) << "the rows stay";
  EXPECT_EQ(linkOf(a), L"") << "no connection: 连接 does nothing";
  EXPECT_TRUE(transcriptHas(L"combo \"[其他]\"")) << "a second database";
}

// Adds the two files that the hyperlinks of row P1 name, a small picture and a drawing, to the
// folder with the databases.
class RecordDialogs : public DatabaseLink {
 protected:
  CString photo;
  CString plan;
  void SetUp() override {
    DatabaseLink::SetUp();
    // A 2 by 1 PNG and a drawing of this system, named as the record names them.
    AcGiPicture picture;
    picture.width = 2;
    picture.height = 1;
    picture.pixels = {0xFFFF0000u, 0xFF00FF00u};
    photo = joinPath(folder.path(), L"photo.png");
    ASSERT_TRUE(acgiWritePicture(photo.GetString(), picture, {}));
    plan = joinPath(folder.path(), L"plan.dwg");
    // Besides making the file, the save puts the drawing into this folder, so the bare names from
    // the record can be found beside it.
    ASSERT_EQ(drawing.db.saveAs(plan), Acad::eOk);
  }
};

// Compares the whole text of the viewer with its colours, piece by piece, and then the file list.
TEST_F(RecordDialogs, TheViewerWritesTheRecordInColouredRunsAndListsItsFiles) {
  text::CDataView viewer;
  viewer.m_database = garden;
  viewer.m_table = L"[资料]";
  // Lower case on purpose: the stored key is "P1", and the expected text shows the stored
  // spelling.
  viewer.m_key = L"p1";
  play({L"show", L"close"});
  viewer.DoModal();
  std::vector<std::pair<std::wstring, COLORREF>> runs;
  for (const RichTextRun& run : viewer.textBox().runs()) {
    runs.emplace_back(run.text.GetString(), run.format.colour);
    EXPECT_EQ(run.format.face, L"宋体");
    EXPECT_EQ(run.format.heightTwips, 200);
  }
  const COLORREF green = RGB(0, 128, 0), blue = RGB(0, 0, 128), red = RGB(255, 0, 0);
  // Neighbouring pieces in the same format come back as one run, so the table name and the ruled
  // line, appended in two calls, are expected together.
  EXPECT_EQ(runs, (std::vector<std::pair<std::wstring, COLORREF>>{
                      {L"文件名:", red},
                      {L"\"" + std::wstring(garden.GetString()) + L"\"", blue},
                      {L"\n表格名:", red},
                      {L"\"资料\"\n─────────────────────\n", blue},
                      {L"编号: ", green},
                      {L" P1\n", blue},
                      {L"图片: ", green},
                      {L" 照片#photo.png#\n", blue},
                      {L"图纸: ", green},
                      {L" 总图#plan.dwg#\n", blue}}));
  // Only the addresses between the "#" marks are listed, without the display texts, and none is
  // selected yet.
  EXPECT_TRUE(transcriptHas(L"combo \"\" #-1 [photo.png|plan.dwg]")) << transcript();
}

// Both keys leave the file list empty, for different reasons: P2 has a row, but its "a#b" lacks
// the second "#", and P9 has no row at all.
TEST_F(RecordDialogs, ASingleHashAddsNoFileAndAMissingRowShowsTheHeaderOnly) {
  for (const wchar_t* key : {L"P2", L"P9"}) {
    // Without this the transcript of the first viewer could satisfy the check made for the second.
    runner.clearTranscript();
    text::CDataView viewer;
    viewer.m_database = garden;
    viewer.m_table = L"[资料]";
    viewer.m_key = key;
    play({L"show", L"close"});
    viewer.DoModal();
    EXPECT_TRUE(transcriptHas(L"combo \"\" #-1 []")) << transcript();
    const std::vector<RichTextRun> runs = viewer.textBox().runs();
    // The heading makes 4 runs, red and blue twice. A record that is found adds a name and a value
    // for each of its three columns, 4 + 6 = 10.
    EXPECT_EQ(runs.size(), std::wstring(key) == L"P2" ? 10u : 4u);
  }
}

// In the script 1059 is the file list and 1065 the open button. The picture opens and the viewer
// stays, "gone.png" brings a message that "click ok" closes, and the drawing ends the dialog, so
// the script needs no closing step.
TEST_F(RecordDialogs, PicturesArePreviewedAndDrawingsOpenedClosingTheViewer) {
  ASSERT_EQ(drawing.db.saveAs(plan), Acad::eOk);
  text::CDataView viewer;
  viewer.m_database = garden;
  viewer.m_table = L"[资料]";
  viewer.m_key = L"P1";
  play({L"choose 1059 photo.png", L"click 1065", L"choose 1059 plan.dwg", L"set 1059 gone.png",
        L"click 1065", L"click ok", L"set 1059 plan.dwg", L"click 1065"});
  std::vector<CString> previews;
  // Called before each step, counted from 0. Before step 1 the picture has just been chosen and
  // before step 3 the drawing, so each preview is noted right after its choice.
  actions.beforeAnswer = [&](size_t next) {
    if (next == 1 || next == 3) previews.push_back(viewer.preview().GetPictureName());
  };
  const INT_PTR ended = viewer.DoModal();
  EXPECT_EQ(ended, IDOK) << "opening a drawing closes the viewer" << transcript();
  // Three clicks on the open button make two requests, because the missing file is refused before
  // anything is handed to the shell.
  ASSERT_EQ(pxaShellRequests().size(), 2u);
  EXPECT_EQ(pxaShellRequests()[0].argument, photo);
  EXPECT_EQ(pxaShellRequests()[1].argument, plan);
  EXPECT_TRUE(transcriptHas(L"文件不存在！")) << transcript();
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previews[0], photo) << "the picture previewed";
  EXPECT_EQ(previews[1], L"plan.dwg") << "the drawing after the picture";
}

// P1 fills the grid and P9 matches no row, so the size and the column widths are checked for a
// filled and for an empty grid.
TEST_F(RecordDialogs, TheGridHoldsOneRowPerFieldInColumnsOfAQuarterAHalfAndAQuarter) {
  for (const wchar_t* key : {L"P1", L"P9"}) {
    text::CEditData grid;
    grid.m_database = garden;
    grid.m_table = L"[资料]";
    grid.m_key = key;
    bool looked = false;
    // The grid is looked at while the dialog is open, once for each key. The flag also lets the
    // end of the loop prove that the hook has run.
    actions.beforeAnswer = [&](size_t) {
      if (looked) return;
      looked = true;
      const CGridCtrl* g = grid.grid();
      ASSERT_NE(g, nullptr);
      const bool found = std::wstring(key) == L"P1";
      // Three fields and the heading row make 4. Without a record the 7 rows set by createGrid
      // remain.
      EXPECT_EQ(g->GetRowCount(), found ? 4 : 7);
      EXPECT_EQ(g->GetColumnCount(), 3);
      const int w = g->GetColumnWidth(0);
      EXPECT_GT(w, 0);
      // Exact for a frame of any width, since both columns are built from the same whole quarter.
      EXPECT_EQ(g->GetColumnWidth(1), 2 * w);
      EXPECT_EQ(g->GetColumnWidth(2), w);
      if (found) {
        EXPECT_EQ(g->GetItemText(0, 1), L"数据值");
        // Row 2 is the second field, after the heading in row 0 and the key column in row 1.
        EXPECT_EQ(g->GetItemText(2, 0), L"图片");
        EXPECT_EQ(g->GetItemText(2, 2), L"12");
        EXPECT_TRUE(g->GetItemState(2, 2) & GVIS_READONLY);
      }
    };
    play({L"click ok"});
    grid.DoModal();
    EXPECT_TRUE(looked);
  }
}

}  // namespace
