// Database connections and recordsets on SQLite files: the connection text, the statement,
// filter and sort forms, reading in order, the moves and the end tests, adding, editing and
// deleting rows, nulls, texts of 255, and the error box of a failed open.
#include "host/office/recordset.h"

#include <gtest/gtest.h>

#include <fstream>

#include "host/base/paths.h"
#include "host/office/database.h"
#include "host/office/recordset_query.h"
#include "host/office/tests/sqlite_fixture.h"
#include "host/win/tests/runner_fixture.h"

namespace {

constexpr const char* kMappingTables[] = {
    "CREATE TABLE layer (ID INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "cadlayernm VARCHAR(255), gislaytype VARCHAR(255), minscale REAL, maxscale REAL, "
    "sortnum INTEGER)",
    "CREATE TABLE field (ID INTEGER PRIMARY KEY AUTOINCREMENT, layerId INTEGER, "
    "gisname VARCHAR(255), gistype VARCHAR(255), fieldsize INTEGER, sortnum INTEGER)",
};

class LayerRows : public CRecordset {
 public:
  explicit LayerRows(CDatabase* db) : CRecordset(db) { m_nFields = 7; }
  LONG id = 0;
  CString name, cadLayer, gisType;
  double minScale = 0, maxScale = 0;
  LONG sortnum = 0;
  CString GetDefaultSQL() override { return L"[layer]"; }
  void DoFieldExchange(CFieldExchange* fx) override {
    RFX_Long(fx, L"[ID]", id);
    RFX_Text(fx, L"[name]", name);
    RFX_Text(fx, L"[cadlayernm]", cadLayer);
    RFX_Text(fx, L"[gislaytype]", gisType);
    RFX_Double(fx, L"[minscale]", minScale);
    RFX_Double(fx, L"[maxscale]", maxScale);
    RFX_Long(fx, L"[sortnum]", sortnum);
  }
};

class FieldRows : public CRecordset {
 public:
  explicit FieldRows(CDatabase* db) : CRecordset(db) {}
  LONG id = 0, layerId = 0;
  CString gisName;
  int sortnum = 0;
  void DoFieldExchange(CFieldExchange* fx) override {
    RFX_Long(fx, L"[ID]", id);
    RFX_Long(fx, L"[layerId]", layerId);
    RFX_Text(fx, L"[gisname]", gisName);
    RFX_Int(fx, L"[sortnum]", sortnum);
  }
};

class Recordsets : public RunnerTest {
 protected:
  TemporaryFolder folder{L"pxa-recordset"};
  std::wstring file(const wchar_t* name) { return joinPath(folder.path(), name).GetString(); }
  // A mapping file: layers sorted 2, 1, 2 (ties in stored order), fields of layers 1 and 2 and
  // one whose layer is gone.
  std::wstring mappings(std::initializer_list<const char*> more = {}) {
    const std::wstring path = file(L"gisdata.mdb");
    std::vector<const char*> all(std::begin(kMappingTables), std::end(kMappingTables));
    for (const char* s : std::initializer_list<const char*>{
             "INSERT INTO layer VALUES (1, '道路', 'DL', '线', 2000, 0, 2)",
             "INSERT INTO layer VALUES (2, '地块', 'DK', '面', 2000, 0, 1)",
             "INSERT INTO layer VALUES (3, '注记', 'ZJ', '注记', 500, 0, 2)",
             "INSERT INTO field VALUES (1, 2, 'YDDM', '文本', 20, 3)",
             "INSERT INTO field VALUES (2, 2, 'MJ', '双精度型', 0, 1)",
             "INSERT INTO field VALUES (3, 1, 'DLMC', '文本', 40, 1)",
             "INSERT INTO field VALUES (4, 9, 'ORPHAN', '文本', 10, 0)",
             "INSERT INTO field VALUES (5, 2, 'BH', '长整型', 0, 1)"})
      all.push_back(s);
    for (const char* s : more) all.push_back(s);
    sqlite3* db = nullptr;
    sqlite3_open(wideToUtf8(path).c_str(), &db);
    for (const char* s : all) EXPECT_EQ(sqlite3_exec(db, s, nullptr, nullptr, nullptr), SQLITE_OK) << s;
    sqlite3_close(db);
    return path;
  }
  static CString connectText(const std::wstring& path) {
    CString text;
    text.Format(L"DRIVER={%ls};DSN='';READONLY=FALSE;DBQ=%ls",
                L"Microsoft Access Driver (*.mdb)", path.c_str());
    return text;
  }
  // Every row of the set from the first, each as "id:name".
  template <class Rows, class Text>
  std::vector<std::wstring> walk(Rows& rows, Text text) {
    std::vector<std::wstring> seen;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) seen.push_back(text(rows));
    return seen;
  }
  // True when a message box showed a text holding the reason.
  bool boxSaid(const wchar_t* reason) const {
    for (const CString& line : runner.transcript())
      if (line.Find(L"message ") == 0 && line.Find(reason) >= 0) return true;
    return false;
  }
  // A value of the file read by a second connection, "<null>" for NULL.
  std::string stored(const std::wstring& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(wideToUtf8(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string value = "<no row>";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      value = sqlite3_column_type(st, 0) == SQLITE_NULL
                  ? "<null>"
                  : reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
  }
};

auto layerText = [](LayerRows& r) { return std::to_wstring(r.id) + L":" + r.name.GetString(); };
auto fieldText = [](FieldRows& r) { return std::to_wstring(r.id) + L":" + r.gisName.GetString(); };

TEST(ConnectionTexts, DbqTakesTheRestOfTheText) {
  struct Case {
    const wchar_t* text;
    const wchar_t* driver;
    const wchar_t* path;
    bool readOnly;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"DRIVER={Microsoft Access Driver (*.mdb)};DSN='';READONLY=FALSE;DBQ=/d/gisdata.mdb",
            L"Microsoft Access Driver (*.mdb)", L"/d/gisdata.mdb", false},
           {L"DRIVER={x;y};readonly=true;dbq=/a;b=c/g.mdb", L"x;y", L"/a;b=c/g.mdb", true},
           {L"ODBC;DSN=gisdata", L"", L"", false},
       }) {
    const ConnectionText parts = parseConnectionText(c.text);
    EXPECT_EQ(parts.driver, c.driver) << c.text;
    EXPECT_EQ(parts.path, c.path) << c.text;
    EXPECT_EQ(parts.readOnly, c.readOnly) << c.text;
  }
}

TEST(RecordsetForms, OnlyTheSystemsFormsAreRead) {
  struct Case {
    const wchar_t* sql;
    const wchar_t* table;  // null: refused
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"SELECT * FROM layer", L"layer"},
           {L"select *  from  [field] ", L"field"},
           {L"[layer]", L"layer"},
           {L"SELECT ID FROM layer", nullptr},
           {L"SELECT * FROM layer; DROP TABLE field", nullptr},
           {L"SELECT * FROM layer WHERE 1=1", nullptr},
       }) {
    const auto table = recordsetTableOf(c.sql);
    EXPECT_EQ(table.has_value(), c.table != nullptr) << c.sql;
    if (table && c.table) {
      EXPECT_EQ(*table, c.table) << c.sql;
    }
  }
  for (const wchar_t* refused : {L"layerId=1 OR 1=1", L"name='x'", L"layerId=(SELECT 1)",
                                 L"layerId>1", L"layerId=1;"})
    EXPECT_FALSE(recordsetFilterOf(refused)) << refused;
  const auto filter = recordsetFilterOf(L"layerId=-7");
  ASSERT_TRUE(filter);
  EXPECT_EQ(filter->column, L"layerId");
  EXPECT_EQ(filter->value, -7);
  for (const wchar_t* refused : {L"sortnum asc; DROP TABLE x", L"random()", L"sortnum up", L"1"})
    EXPECT_FALSE(recordsetSortOf(refused)) << refused;
  const auto sort = recordsetSortOf(L"sortnum DESC, [ID]");
  ASSERT_TRUE(sort);
  ASSERT_EQ(sort->size(), 2u);
  EXPECT_TRUE((*sort)[0].descending);
  EXPECT_EQ((*sort)[1].column, L"ID");
  EXPECT_FALSE((*sort)[1].descending);
}

TEST_F(Recordsets, LayersComeBySortNumberTiesInStoredOrder) {
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(mappings())));
  LayerRows layers(&db);
  ASSERT_TRUE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  layers.m_strFilter = L"";
  layers.m_strSort = L"sortnum asc";
  ASSERT_TRUE(layers.Requery());
  EXPECT_EQ(walk(layers, layerText), (std::vector<std::wstring>{L"2:地块", L"1:道路", L"3:注记"}));
  EXPECT_EQ(layers.GetRecordCount(), 3);
  layers.m_strSort = L"sortnum desc, ID desc";
  ASSERT_TRUE(layers.Requery());
  EXPECT_EQ(walk(layers, layerText), (std::vector<std::wstring>{L"3:注记", L"1:道路", L"2:地块"}));
  ASSERT_TRUE(layers.Requery());
  EXPECT_EQ(layers.cadLayer, L"ZJ");
  EXPECT_EQ(layers.gisType, L"注记");
  EXPECT_EQ(layers.minScale, 500.0);
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(Recordsets, FieldsOfOneLayerAndNeverAnOrphan) {
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(mappings())));
  FieldRows fields(&db);
  ASSERT_TRUE(fields.Open(CRecordset::dynaset, L"SELECT * FROM field"));
  struct Case {
    int layer;
    std::vector<std::wstring> rows;
  };
  for (const Case& c : std::initializer_list<Case>{
           {2, {L"2:MJ", L"5:BH", L"1:YDDM"}}, {1, {L"3:DLMC"}}, {3, {}}}) {
    fields.m_strFilter.Format(L"layerId=%d", c.layer);
    fields.m_strSort = L"sortnum asc";
    ASSERT_TRUE(fields.Requery());
    EXPECT_EQ(walk(fields, fieldText), c.rows) << c.layer;
    EXPECT_EQ(fields.IsBOF() && fields.IsEOF(), c.rows.empty());
  }
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(Recordsets, AFilterOfAnotherFormIsRefusedWithTheBox) {
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(mappings())));
  FieldRows fields(&db);
  ASSERT_TRUE(fields.Open(CRecordset::dynaset, L"SELECT * FROM field"));
  play({L"click ok", L"click ok", L"click ok"});
  for (const wchar_t* filter : {L"layerId=2 OR 1=1", L"gisname='MJ'", L"nosuch=1"}) {
    fields.m_strFilter = filter;
    EXPECT_FALSE(fields.Requery()) << filter;
    EXPECT_TRUE(fields.IsEOF()) << filter;
    EXPECT_EQ(fields.GetRecordCount(), 0) << filter;
  }
  EXPECT_TRUE(shown(L"message \"cadhost\" \"a filter of this form is not run: layerId=2 OR 1=1\" ok"))
      << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"no such column: nosuch\" ok")) << transcript();
}

TEST_F(Recordsets, MovesAndEndTests) {
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(mappings())));
  LayerRows layers(&db);
  layers.m_strSort = L"ID";
  ASSERT_TRUE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  EXPECT_FALSE(layers.IsBOF());
  EXPECT_EQ(layers.id, 1);
  layers.MoveLast();
  EXPECT_EQ(layers.id, 3);
  layers.MoveNext();
  EXPECT_TRUE(layers.IsEOF());
  EXPECT_FALSE(layers.IsBOF());
  layers.MovePrev();
  EXPECT_EQ(layers.id, 3);
  layers.MoveFirst();
  layers.MovePrev();
  EXPECT_TRUE(layers.IsBOF());
  EXPECT_FALSE(layers.IsEOF());
  layers.MoveNext();
  EXPECT_EQ(layers.id, 1);
}

TEST_F(Recordsets, AddedRowsGetTheirKeyFromTheDatabaseAndUnsetColumnsStayNull) {
  const std::wstring path = mappings();
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(path)));
  LayerRows layers(&db);
  ASSERT_TRUE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  ASSERT_TRUE(layers.CanAppend());
  ASSERT_TRUE(layers.CanUpdate());
  layers.MoveLast();
  layers.AddNew();
  EXPECT_TRUE(layers.IsFieldNull(nullptr));
  layers.name = CString(L'长', 300);
  layers.minScale = 2000;
  layers.sortnum = 0;  // unchanged from the cleared value: stays null
  ASSERT_TRUE(layers.Update());
  EXPECT_EQ(layers.id, 3) << "the row current before AddNew is current again";
  EXPECT_EQ(layers.GetRecordCount(), 4);
  layers.MoveLast();
  EXPECT_EQ(layers.id, 4);
  EXPECT_EQ(layers.name.GetLength(), 255);
  EXPECT_TRUE(layers.IsFieldNull(&layers.sortnum));
  EXPECT_TRUE(layers.IsFieldNull(&layers.cadLayer));
  EXPECT_FALSE(layers.IsFieldNull(&layers.minScale));
  EXPECT_EQ(stored(path, "SELECT length(name) FROM layer WHERE ID = 4"), "255");
  EXPECT_EQ(stored(path, "SELECT cadlayernm FROM layer WHERE ID = 4"), "<null>");
  EXPECT_EQ(stored(path, "SELECT minscale FROM layer WHERE ID = 4"), "2000.0");

  layers.AddNew();
  layers.SetFieldNull(&layers.sortnum, FALSE);  // an explicit 0
  layers.name = L"它's \"引号\"";
  ASSERT_TRUE(layers.Update());
  EXPECT_EQ(stored(path, "SELECT sortnum FROM layer WHERE ID = 5"), "0");
  EXPECT_EQ(stored(path, "SELECT name FROM layer WHERE ID = 5"), "它's \"引号\"");
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(Recordsets, EditWritesTheChangedColumnsAndDeleteRemovesTheRow) {
  const std::wstring path = mappings();
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(path)));
  LayerRows layers(&db);
  layers.m_strSort = L"ID asc";
  ASSERT_TRUE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  layers.MoveNext();
  layers.Edit();
  layers.gisType = L"点";
  layers.maxScale = 1e-3;
  ASSERT_TRUE(layers.Update());
  EXPECT_EQ(layers.gisType, L"点");
  EXPECT_EQ(stored(path, "SELECT gislaytype || '/' || maxscale FROM layer WHERE ID = 2"), "点/0.001");
  layers.Edit();
  layers.SetFieldNull(&layers.cadLayer);
  ASSERT_TRUE(layers.Update());
  EXPECT_EQ(stored(path, "SELECT cadlayernm FROM layer WHERE ID = 2"), "<null>");

  layers.Delete();
  EXPECT_TRUE(layers.IsDeleted());
  layers.MoveNext();
  EXPECT_EQ(layers.id, 3);
  EXPECT_EQ(layers.GetRecordCount(), 2);
  EXPECT_EQ(stored(path, "SELECT count(*) FROM layer"), "2");
  EXPECT_EQ(walk(layers, layerText), (std::vector<std::wstring>{L"1:道路", L"3:注记"}));
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(Recordsets, AReadOnlyConnectionNeitherAppendsNorUpdates) {
  const std::wstring path = mappings();
  CDatabase db;
  CString text = connectText(path);
  text.Replace(L"READONLY=FALSE", L"READONLY=TRUE");
  ASSERT_TRUE(db.OpenEx(text));
  LayerRows layers(&db);
  ASSERT_TRUE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  EXPECT_FALSE(layers.CanAppend());
  EXPECT_FALSE(layers.CanUpdate());
  play({L"click ok"});
  layers.AddNew();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"the recordset is read only\" ok")) << transcript();
  EXPECT_EQ(stored(path, "SELECT count(*) FROM layer"), "3");
}

TEST_F(Recordsets, AFailedOpenShowsTheReasonAndStaysClosed) {
  const std::wstring garbled = file(L"garbled.mdb");
  std::ofstream(wideToUtf8(garbled), std::ios::binary) << std::string(4096, 'x');
  const std::wstring noColumns = file(L"old.mdb");
  ASSERT_EQ(office_test::makeSqliteFile(noColumns, {"CREATE TABLE layer (ID INTEGER)"}), "");
  const std::wstring jet = file(L"jet.mdb");
  std::ofstream(wideToUtf8(jet), std::ios::binary)
      << std::string("\0\1\0\0Standard Jet DB\0", 20) << std::string(2048, '\0');
  struct Case {
    std::wstring path;
    const wchar_t* reason;
  };
  for (const Case& c : std::vector<Case>{
           {file(L"missing.mdb"), L"unable to open database file"},
           {garbled, L"file is not a database"},
           {jet, L"A Jet database file, which is not read here"},
       }) {
    play({L"click ok"});
    CDatabase db;
    EXPECT_FALSE(db.OpenEx(connectText(c.path)));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(boxSaid(c.reason)) << transcript();
    LayerRows layers(&db);
    play({L"click ok"});
    EXPECT_FALSE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
    EXPECT_FALSE(layers.IsOpen());
    EXPECT_TRUE(layers.IsEOF());
  }
  CDatabase db;
  ASSERT_TRUE(db.OpenEx(connectText(noColumns)));
  LayerRows layers(&db);
  play({L"click ok"});
  EXPECT_FALSE(layers.Open(CRecordset::dynaset, L"SELECT * FROM layer"));
  EXPECT_TRUE(shown(L"message \"cadhost\" \"no such column: name\" ok")) << transcript();
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(Recordsets, ALockedFileIsReported) {
  const std::wstring path = mappings();
  sqlite3* holder = nullptr;
  sqlite3_open(wideToUtf8(path).c_str(), &holder);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  play({L"click ok"});
  CDatabase db;
  EXPECT_FALSE(db.OpenEx(connectText(path)));
  EXPECT_TRUE(boxSaid(L"database is locked")) << transcript();
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

}  // namespace
