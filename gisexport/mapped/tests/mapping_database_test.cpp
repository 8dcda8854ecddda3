// The mapping database through the recordsets: the shipped files hold the readable table, the
// field rows of a mapping come by sort number, and the data folder follows the code standard.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using namespace gisexport;

const CString kDriver = L"Microsoft Access Driver (*.mdb)";

// Asks the file itself for its columns, past the recordsets, in the order the table declares them.
// A file that does not open or a table that does not exist gives an empty list, which then fails
// the caller's comparison.
std::vector<std::string> columnsOf(const CString& path, const char* table) {
  sqlite3* db = nullptr;
  std::vector<std::string> names;
  // Opening read-only keeps a missing file from being created as an empty database.
  if (sqlite3_open_v2(nativePath(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    const std::string sql = std::string("PRAGMA table_info(") + table + ")";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // Column 1 of a table_info row is the column's name. Had the prepare failed, the statement
    // would be null, the step would not return a row and the loop would end at once.
    while (sqlite3_step(statement) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
  }
  // SQLite hands out a handle even when opening fails, so the close stands outside the success
  // branch.
  sqlite3_close(db);
  return names;
}

// Each shipped gisdata.mdb read back through the recordsets equals mappings.txt, row for row.
TEST(ShippedMappings, EveryDataFolderHoldsTheReadableTableInBothTablesColumnOrder) {
  MappingTable table;
  std::wstring error;
  ASSERT_TRUE(readMappingTable(PXA_SOURCE_DIR L"/gisexport/data/mappings.txt", table, error))
      << wideToUtf8(error);
  // Fixing the count keeps a short or empty text file from passing by having little to compare.
  ASSERT_EQ(table.layers.size(), 11u);
  for (const wchar_t* folder : {L"data/Code2011", L"data/Code1990", L"data/Village", L"data"}) {
    SCOPED_TRACE(wideToUtf8(folder));
    const CString path = joinPath(joinPath(PXA_SOURCE_DIR L"/dist", folder), L"gisdata.mdb");
    EXPECT_EQ(columnsOf(path, "layer"),
              (std::vector<std::string>{"ID", "name", "cadlayernm", "cadseltype", "cadouttype",
                                        "gislayernm", "gislaytype", "aliasnm", "minscale",
                                        "maxscale", "sortnum"}));
    EXPECT_EQ(columnsOf(path, "field"),
              (std::vector<std::string>{"ID", "layerId", "cadname", "gisname", "aliasnm",
                                        "gistype", "fieldsize", "sortnum"}));
    CDatabase database;
    CLayerListSet layers;
    CFieldListSet fields;
    ASSERT_TRUE(OpenMappingRecordsets(kDriver, path, database, layers, fields));
    // The sort is only a member until Requery runs, so it has to be set first. The walk below
    // pairs rows by position and depends on this order.
    layers.m_strSort = L"sortnum asc";
    ASSERT_TRUE(layers.Requery());
    // The index at restarts for each folder and follows the layers, while fieldRows runs on
    // through all the layers. The text's field rows must therefore stand grouped by layer, in
    // layer order, and by sort number within each group.
    size_t at = 0, fieldRows = 0;
    for (layers.MoveFirst(); !layers.IsEOF(); layers.MoveNext(), ++at) {
      // Stops before indexing past the text's rows when the database holds more.
      ASSERT_LT(at, table.layers.size());
      const LayerMappingRow& row = table.layers[at];
      EXPECT_EQ(layers.m_ID, row.id);
      EXPECT_STREQ(layers.m_cadlayernm, row.cadlayernm);
      EXPECT_STREQ(layers.m_cadouttype, row.cadouttype);
      EXPECT_STREQ(layers.m_gislaytype, row.gislaytype);
      EXPECT_EQ(layers.m_minscale, row.minscale);
      EXPECT_EQ(layers.m_maxscale, row.maxscale);
      fields.m_strFilter.Format(L"layerId=%d", int(layers.m_ID));
      fields.m_strSort = L"sortnum asc";
      ASSERT_TRUE(fields.Requery());
      for (fields.MoveFirst(); !fields.IsEOF(); fields.MoveNext()) {
        ASSERT_LT(fieldRows, table.fields.size());
        const FieldMappingRow& field = table.fields[fieldRows++];
        EXPECT_EQ(fields.m_layerId, field.layerId);
        EXPECT_STREQ(fields.m_gisname, field.gisname);
        EXPECT_STREQ(fields.m_gistype, field.gistype);
        EXPECT_EQ(fields.m_fieldsize, field.fieldsize);
      }
    }
    // The loops catch surplus rows; these totals catch missing ones. A text field row whose
    // layerId matches no layer would leave fieldRows short.
    EXPECT_EQ(at, table.layers.size());
    EXPECT_EQ(fieldRows, table.fields.size());
  }
}

// A mapping's field rows by sort number, ties in the database's order; a row of no mapping is
// never read; a filter of another form is refused.
TEST(MappingFields, TheFilterGivesAMappingsRowsBySortNumberAndNothingElse) {
  MappingInstallation installation;
  MappingTable table;
  table.layers = {layerRow(1, 1), layerRow(2, 2)};
  auto field = [](long layer, const wchar_t* name, long sortnum) {
    FieldMappingRow row;
    row.layerId = layer;
    row.gisname = name;
    row.gistype = L"文本";
    row.fieldsize = 20;
    row.sortnum = sortnum;
    return row;
  };
  // Written out of order on purpose. The filter layerId=1 leaves C(3), A(1), B1(2) and B2(2),
  // which sort to A, B1, B2, C, with B1 ahead of B2 as written. OTHER belongs to layer 2, and
  // ORPHAN to layer 9, which the table does not have.
  table.fields = {field(1, L"C", 3), field(1, L"A", 1), field(2, L"OTHER", 1),
                  field(1, L"B1", 2), field(9, L"ORPHAN", 0), field(1, L"B2", 2)};
  installation.write(table);
  CDatabase database;
  CLayerListSet layers;
  CFieldListSet fields;
  ASSERT_TRUE(OpenMappingRecordsets(kDriver, installation.mappingPath(), database, layers, fields));
  std::vector<CString> names;
  fields.m_strFilter.Format(L"layerId=%d", 1);
  fields.m_strSort = L"sortnum asc";
  ASSERT_TRUE(fields.Requery());
  for (fields.MoveFirst(); !fields.IsEOF(); fields.MoveNext()) names.push_back(fields.m_gisname);
  EXPECT_EQ(names, (std::vector<CString>{L"A", L"B1", L"B2", L"C"}));
  ASSERT_EQ(fields.GetRecordCount(), 4);

  // The runner has to be in place before the refused Requery, because the refusal raises a message
  // box that the scripted "click ok" answers.
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  actions.lines = {L"click ok"};  // the database error box
  // It begins like the accepted form and then goes on, so checking only the start of the filter
  // would let it through and read the rows of every layer.
  fields.m_strFilter = L"layerId=1 OR 1=1";
  EXPECT_FALSE(fields.Requery());
}

// The code standard picks the data folder, so another standard lists another file's mappings.
TEST(MappingFolders, AnotherCodeStandardReadsAnotherFile) {
  TestDrawing drawing;
  MappingInstallation installation;
  MappingTable standard2011, standard1990;
  // Two layers against one: the number of list rows alone tells which file the dialog read.
  standard2011.layers = {layerRow(1, 1), layerRow(2, 2)};
  standard1990.layers = {layerRow(1, 1)};
  installation.write(standard2011);
  const CString code1990 = joinPath(installation.dist.path(), L"data/Code1990/gisdata.mdb");
  makeFolders(folderOf(code1990));
  std::wstring error;
  // The fixture's write fills only the Code2011 file, so the second file is made and filled step
  // by step here.
  ASSERT_TRUE(createMappingFile(code1990, error));
  ASSERT_TRUE(writeMappingRows(code1990, standard1990, error));
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  std::vector<int> rows;
  for (const wchar_t* codeType : {L"0", L"1"}) {
    // The registry value is set before the dialog is constructed, and each pass builds a new
    // dialog, so neither pass can reuse the mapping path of the other.
    installation.dist.registry().set(L"CodeType", codeType);
    CDataOutGisDlg dialog;
    // The count is taken while the dialog is open, just before its scripted line is answered. One
    // "close" per pass gives one count per pass: 2 for "0", then 1 for "1".
    actions.beforeAnswer = [&](size_t) { rows.push_back(dialog.m_layerList.GetItemCount()); };
    actions.lines.push_back(L"close");
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_mappingPath.Find(codeType[0] == L'1' ? L"Code1990" : L"Code2011") >= 0)
        << wideToUtf8(dialog.m_mappingPath.str());
  }
  EXPECT_EQ(rows, (std::vector<int>{2, 1}));
}

}  // namespace
