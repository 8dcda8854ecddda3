// The mapping editor over a mapping database: its lists, the current rows, and adding,
// modifying, copying and deleting layer and field mappings, each read back from the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gisexport/mapped/tests/mapping_fixture.h"
#include "gisexport/mapping_editor/dialogs/set_prm_dlg.h"
#include "host/office/sqlite_connection.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using namespace gisexport;

FieldMappingRow fieldOf(long layer, const wchar_t* gisname, long sortnum) {
  FieldMappingRow row;
  row.layerId = layer;
  row.cadname = L"基本.图层";
  row.gisname = gisname;
  row.gistype = L"文本";
  row.fieldsize = 50;
  row.sortnum = sortnum;
  return row;
}

class MappingEditor : public RunnerTest {
 protected:
  TestDrawing drawing;
  MappingInstallation installation;

  // Layer mappings 1 (four fields) and 2 (one field), listed 1 then 2.
  void writeTwoMappings() {
    MappingTable table;
    table.layers = {layerRow(1, 1), layerRow(2, 2)};
    table.fields = {fieldOf(1, L"A", 1), fieldOf(1, L"B", 2), fieldOf(1, L"C", 3),
                    fieldOf(1, L"D", 4), fieldOf(2, L"E", 1)};
    installation.write(table);
  }
  // The rows of the query as texts joined by "|".
  std::vector<std::string> rows(const char* sql) const {
    // Reads through a connection of its own, so a test sees what reached the file rather than what
    // the dialog holds. A failed open gives an empty result.
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open(nativePath(installation.mappingPath()).c_str(), &db) ==
        SQLITE_OK) {
      sqlite3_exec(
          db, sql,
          [](void* sink, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += std::string(i ? "|" : "") + (values[i] ? values[i] : "");
            static_cast<std::vector<std::string>*>(sink)->push_back(row);
            return 0;
          },
          &out, nullptr);
    }
    sqlite3_close(db);
    return out;
  }
  void execute(const char* sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(nativePath(installation.mappingPath()).c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT rather than ASSERT, so that the message is freed and the database closed even when
    // the statement fails. sqlite3_free accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }
  void run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    CSetPrmDlg dialog;
    dialog.DoModal();
    EXPECT_FALSE(runner.failed()) << transcript();
  }
};

TEST_F(MappingEditor, ThreeAddedMappingsTakeTheEditorsDefaults) {
  installation.write({});
  for (int i = 0; i < 3; ++i) {
    // The rounds add up to one script, which run ends with a close and plays in one session; 32774
    // is kAddLayer.
    play({L"rclick 244", L"menu 32774", L"set 211 道路", L"set 205 DL-ZX", L"set 208 ROADS",
          L"choose 209 线", L"click ok"});
  }
  run({L"close"});
  // Object type, key, both scales and the sort number are not in the script; they come from the
  // dialog's start values.
  EXPECT_EQ(rows("SELECT name, cadlayernm, cadseltype, cadouttype, gislayernm, gislaytype, "
                 "minscale, maxscale, sortnum FROM layer"),
            std::vector<std::string>(3, "道路|DL-ZX|所有线条|ALLLINE|ROADS|线|2000.0|0.0|0"));
}

TEST_F(MappingEditor, CopyingTakesTheFourFieldMappingsAndDeletingTakesThemAway) {
  writeTwoMappings();
  run({L"rclick 244", L"menu 32782", L"close"});
  EXPECT_EQ(rows("SELECT ID, name FROM layer ORDER BY ID"),
            (std::vector<std::string>{"1|映射1", "2|映射2", "3|映射1"}));
  EXPECT_EQ(rows("SELECT gisname, sortnum FROM field WHERE layerId=3 ORDER BY sortnum"),
            (std::vector<std::string>{"A|1", "B|2", "C|3", "D|4"}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM field WHERE layerId=1"), std::vector<std::string>{"4"});
  // The first row is current when the editor opens: mapping 1 goes with its fields.
  run({L"rclick 244", L"menu 32776", L"close"});
  EXPECT_EQ(rows("SELECT ID FROM layer ORDER BY ID"), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(rows("SELECT DISTINCT layerId FROM field ORDER BY layerId"),
            (std::vector<std::string>{"2", "3"}));
}

// A copy whose third field row the database refuses leaves nothing of the copy: the layer row
// and the field rows written before go with it, and the refusal is told.
TEST_F(MappingEditor, ACopyRefusedHalfWayLeavesNothingOfIt) {
  writeTwoMappings();
  // The trigger counts before each insert: the first two rows of layer 3 find 0 and 1 and go in,
  // the third finds 2 and is aborted. ABORT undoes only that statement, so the layer row and the
  // two field rows vanish only if the editor rolls its whole edit back.
  execute(
      "CREATE TRIGGER refuse_third BEFORE INSERT ON field WHEN NEW.layerId = 3 AND (SELECT "
      "COUNT(*) FROM field WHERE layerId = 3) >= 2 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  run({L"rclick 244", L"menu 32782", L"click ok", L"close"});
  EXPECT_NE(transcript().find("disk full"), std::string::npos) << transcript();
  EXPECT_EQ(rows("SELECT ID FROM layer ORDER BY ID"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM field WHERE layerId = 3"), std::vector<std::string>{"0"});
  EXPECT_EQ(rows("SELECT COUNT(*) FROM field"), std::vector<std::string>{"5"});
}

// The editor killed while it copies leaves the database as it was before the copy.
TEST_F(MappingEditor, ACopyKilledHalfWayLeavesNothingOfIt) {
  writeTwoMappings();
  // Writes out buffered output before the fork; the child would otherwise inherit a copy of it and
  // could print it again.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    // Built in the child so that its database connection is opened there; SQLite connections must
    // not be carried across a fork.
    CSetPrmDlg dialog;
    // Once the editor has the database open, its third field row of the copy ends the program.
    actions.beforeAnswer = [&](size_t next) {
      if (next != 0) return;
      sqlite3* db = dialog.m_database.connection()->handle();
      // Registered on the editor's own connection, since an SQLite function exists only for the
      // connection that registered it. SIGKILL cannot be caught, so no destructor or rollback runs
      // in the child.
      sqlite3_create_function(
          db, "end_program", 0, SQLITE_UTF8, nullptr,
          [](sqlite3_context*, int, sqlite3_value**) { ::kill(::getpid(), SIGKILL); }, nullptr,
          nullptr);
      // A TEMP trigger lives in this connection and not in the file, so the parent finds no trace
      // of it. It fires on the third field row of layer 3, while the copy is still unfinished.
      sqlite3_exec(db,
                   "CREATE TEMP TRIGGER end_at_third BEFORE INSERT ON main.field WHEN "
                   "NEW.layerId = 3 AND (SELECT COUNT(*) FROM main.field WHERE layerId = 3) >= 2 "
                   "BEGIN SELECT end_program(); END",
                   nullptr, nullptr, nullptr);
    };
    play({L"rclick 244", L"menu 32782", L"close"});
    dialog.DoModal();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that got through the copy would exit with 0 and fail here, so the checks below count
  // only for a copy that was cut short. When rows() opens and reads the file, SQLite discards the
  // unfinished transaction.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  EXPECT_EQ(rows("SELECT ID FROM layer ORDER BY ID"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM field"), std::vector<std::string>{"5"});
}

TEST_F(MappingEditor, DeletingTheLastRowTwiceAndAFieldMappingTwice) {
  writeTwoMappings();
  // #1 is the second row, so mapping 2 goes. The second delete leaves mapping 1 alone instead of
  // moving on to it.
  run({L"choose 244 #1", L"rclick 244", L"menu 32776", L"rclick 244", L"menu 32776", L"close"});
  EXPECT_EQ(rows("SELECT ID FROM layer"), std::vector<std::string>{"1"});
  // Mapping 1 is current at opening; A goes with the first delete and the second does not move on
  // to B. E went earlier with mapping 2.
  run({L"choose 245 #0", L"rclick 245", L"menu 32779", L"rclick 245", L"menu 32779", L"close"});
  EXPECT_EQ(rows("SELECT gisname FROM field ORDER BY ID"),
            (std::vector<std::string>{"B", "C", "D"}));
}

TEST_F(MappingEditor, AFieldMappingIsAddedAndModifiedUnderTheCurrentLayer) {
  writeTwoMappings();
  // The new field is listed after E and so is #1 for the double click; box 216 sets the alias,
  // replacing the default 文字内容.
  run({L"choose 244 #1", L"rclick 245", L"menu 32777", L"choose 210 文字.内容", L"click ok",
       L"dblclick 245 #1", L"set 216 名称", L"click ok", L"close"});
  EXPECT_EQ(rows("SELECT layerId, cadname, gisname, aliasnm, gistype, fieldsize, sortnum FROM "
                 "field WHERE layerId=2 ORDER BY ID"),
            (std::vector<std::string>{"2|基本.图层|E||文本|50|1",
                                      "2|文字.内容|TXTCONTENT|名称|文本|255|1"}));
}

TEST_F(MappingEditor, AnEmptyTableListsTheFieldsOfLayerZeroAndEscapeKeepsWhatWasWritten) {
  MappingTable table;
  table.fields = {fieldOf(0, L"ORPHAN", 1)};
  installation.write(table);
  int fieldRows = -1;
  CSetPrmDlg dialog;
  actions.beforeAnswer = [&](size_t next) {
    // By the first answer the lists are filled. With no layer mapping m_layerId keeps its initial
    // 0, so the field row of layer 0 is listed.
    if (next == 0) fieldRows = dialog.m_fieldList.GetItemCount();
  };
  play({L"rclick 244", L"menu 32782", L"close"});
  dialog.DoModal();
  EXPECT_EQ(fieldRows, 1);
  EXPECT_TRUE(rows("SELECT ID FROM layer").empty()) << "copying nothing appends nothing";
}

}  // namespace
