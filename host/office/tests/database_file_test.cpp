// Database files on the table interface: the kind told by the first bytes, the catalog of user
// tables, columns with their type codes, values as text or NULL in stored order, and files that
// are no database, damaged or of a kind not read.
#include "host/office/database_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/base/paths.h"
#include "host/office/table_file.h"
#include "host/office/tests/sqlite_fixture.h"

namespace {

class DatabaseFiles : public ::testing::Test {
 protected:
  TemporaryFolder folder{L"pxa-database"};
  std::wstring file(const wchar_t* name) { return joinPath(folder.path(), name).GetString(); }
  std::wstring garden() {
    const std::wstring path = file(L"garden.sqlite");
    EXPECT_EQ(office_test::makeSqliteFile(
                  path, {"CREATE TABLE 苗木 (编号 TEXT, 名称 VARCHAR(20), 数量 INTEGER, "
                         "胸径 REAL, 价格 NUMERIC, 照片 BLOB, 备注)",
                         "INSERT INTO 苗木 VALUES ('T-02', '银杏', 12, 0.1, 35.5, x'0AFF', '')",
                         "INSERT INTO 苗木 VALUES ('T-01', NULL, NULL, 2.5e-7, 7, NULL, 'a')",
                         "CREATE TABLE seq (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)",
                         "INSERT INTO seq (v) VALUES ('x')",
                         "CREATE VIEW 大树 AS SELECT * FROM 苗木 WHERE 胸径 > 1"}),
              "");
    return path;
  }
};

TEST_F(DatabaseFiles, TheCatalogListsUserTablesOnlyInStoredOrder) {
  DatabaseFile db;
  ASSERT_TRUE(db.open(garden().c_str())) << wideToUtf8(db.error());
  EXPECT_EQ(db.tables(), (std::vector<std::wstring>{L"苗木", L"seq"}))
      << "no view, no sqlite_sequence";
}

TEST_F(DatabaseFiles, ColumnsCarryTheirTypeCodesAndValuesTheirTextOrNull) {
  DatabaseFile db;
  ASSERT_TRUE(db.open(garden().c_str()));
  DatabaseTable table;
  ASSERT_TRUE(db.read(L"苗木", table)) << wideToUtf8(db.error());
  std::vector<std::pair<std::wstring, int>> columns;
  for (const DatabaseColumn& c : table.columns) columns.emplace_back(c.name, c.type);
  EXPECT_EQ(columns, (std::vector<std::pair<std::wstring, int>>{
                         {L"编号", 12}, {L"名称", 12}, {L"数量", 4}, {L"胸径", 8},
                         {L"价格", 2}, {L"照片", -4}, {L"备注", -4}}));
  ASSERT_EQ(table.rows.size(), 2u);
  auto texts = [](const std::vector<DatabaseValue>& row) {
    std::vector<std::wstring> all;
    for (const DatabaseValue& v : row) all.push_back(v.null ? L"<null>" : v.text);
    return all;
  };
  EXPECT_EQ(texts(table.rows[0]), (std::vector<std::wstring>{L"T-02", L"银杏", L"12", L"0.1",
                                                              L"35.5", L"0AFF", L""}));
  EXPECT_EQ(texts(table.rows[1]), (std::vector<std::wstring>{L"T-01", L"<null>", L"<null>",
                                                              L"2.5e-07", L"7", L"<null>", L"a"}));
}

TEST_F(DatabaseFiles, FilesThatAreNoDatabaseDamagedOrJetAreRefusedWithTheReason) {
  const std::wstring text = file(L"notes.txt"), damaged = file(L"damaged.sqlite"),
                     jet = file(L"garden.mdb");
  std::ofstream(wideToUtf8(text)) << "just text";
  std::ofstream(wideToUtf8(damaged), std::ios::binary)
      << std::string("SQLite format 3\0", 16) << std::string(200, '\x7f');
  std::ofstream(wideToUtf8(jet), std::ios::binary)
      << std::string("\0\1\0\0Standard Jet DB\0", 20) << std::string(2000, '\0');
  struct Case {
    std::wstring path;
    DatabaseKind kind;
    const wchar_t* reason;
  };
  for (const Case& c : {Case{text, DatabaseKind::kNone, L"no database file"},
                        Case{damaged, DatabaseKind::kSqlite, L""},
                        Case{jet, DatabaseKind::kJet, L"Jet"},
                        Case{file(L"missing.sqlite"), DatabaseKind::kNone, L"cannot be read"}}) {
    EXPECT_EQ(databaseKindOf(c.path.c_str()), c.kind) << wideToUtf8(c.path);
    DatabaseFile db;
    EXPECT_FALSE(db.open(c.path.c_str())) << wideToUtf8(c.path);
    EXPECT_FALSE(db.error().empty());
    EXPECT_NE(db.error().find(c.reason), std::wstring::npos) << wideToUtf8(db.error());
  }
}

TEST_F(DatabaseFiles, TheTableInterfaceReadsThemByNameIgnoringCaseNullsEmpty) {
  TableFile tables;
  ASSERT_TRUE(tables.open(garden().c_str())) << wideToUtf8(tables.error());
  ASSERT_EQ(tables.catalog().size(), 2u);
  EXPECT_EQ(tables.catalog()[1].name, L"seq");
  EXPECT_EQ(tables.catalog()[1].type, L"TABLE");
  EXPECT_EQ(tables.catalog()[1].owner, L"");
  Table read;
  std::vector<int> types;
  ASSERT_TRUE(tables.read(L"SEQ", read, &types));
  EXPECT_EQ(read.columns, (std::vector<std::wstring>{L"id", L"v"}));
  EXPECT_EQ(types, (std::vector<int>{4, 12}));
  ASSERT_TRUE(tables.read(L"苗木", read));
  EXPECT_EQ(read.rows[1][1].kind, CellKind::Empty);
  EXPECT_EQ(read.rows[0][6].kind, CellKind::Text) << "the empty text is no NULL";
  EXPECT_FALSE(tables.read(L"大树", read)) << "a view is no table of the catalog";
  std::wstring_view list = tableDriverList();
  EXPECT_NE(list.find(L"Microsoft Access"), std::wstring_view::npos);
}

}  // namespace
