// Row lists of M_WriteToExcel read as data: names, typed columns and literals, or refused whole.
#include <gtest/gtest.h>

#include "plandb/helpers/excel.h"

namespace {

CStringArray listOf(std::initializer_list<const wchar_t*> entries) {
  CStringArray list;
  for (const wchar_t* e : entries) list.Add(e);
  return list;
}

CellValue text(const wchar_t* t) { return CellValue::ofText(t); }
CellValue number(double n) { return CellValue::ofNumber(n); }

TEST(ExcelRows, ListsParseIntoTypedRowsInTheColumnsOfTheirDefinitions) {
  struct Case {
    CStringArray rows;
    std::vector<std::wstring> columns;
    std::vector<TableRow> values;
  };
  const Case cases[] = {
      {listOf({L"\"序号\",\"X\",\"名称\"", L"\"序号\" NUMBER,\"X\" DOUBLE,\"名称\" TEXT",
               L"1,512345.25,'O''Brien, \"Jr\"'", L"NULL, -2e3 ,''"}),
       {L"序号", L"X", L"名称"},
       {{number(1), number(512345.25), text(L"O'Brien, \"Jr\"")},
        {CellValue{}, number(-2000), text(L"")}}},
      // Bare names, types in any case, values in the order of entry 0, numbers kept as written
      // in a text column and texts that are numbers taken in a number column.
      {listOf({L"b, a", L"a int, \"b\" varchar", L"12.50,' 7 '"}),
       {L"a", L"b"},
       {{number(7), text(L"12.50")}}},
      {listOf({L"A,\"a b\"", L"A MEMO,\"a b\" CURRENCY", L"'x',3"}),
       {L"A", L"a b"},
       {{text(L"x"), number(3)}}},
  };
  for (const Case& c : cases) {
    Table table;
    ASSERT_TRUE(plandb::parseExcelRows(c.rows, L"Sheet1", table)) << c.rows[0];
    EXPECT_EQ(table.name, L"Sheet1");
    EXPECT_EQ(table.columns, c.columns);
    EXPECT_EQ(table.rows, c.values) << c.rows[0];
  }
}

TEST(ExcelRows, AListThatDoesNotParseIsRefusedWhole) {
  const wchar_t* names = L"\"A\",\"B\"";
  const wchar_t* types = L"\"A\" TEXT,\"B\" DOUBLE";
  const CStringArray refused[] = {
      listOf({names, types}),                            // no row
      listOf({names, types, L"'a',1", L"'O'Brien',2"}),  // an undoubled quote
      listOf({names, types, L"'a'"}),                    // too few values
      listOf({names, types, L"'a',1,2"}),                // too many
      listOf({names, types, L"'a',x"}),                  // neither literal nor number
      listOf({names, types, L"'a','b'"}),                // a text that is no number
      listOf({names, types, L"'a',1); DROP TABLE x; --"}),
      listOf({names, types, L"'a,1"}),  // a quote left open
      listOf({names, types, L"'a' 'b',1"}),
      listOf({names, L"\"A\" TEXT,\"B\" DATETIME", L"'a',1"}),  // a type of no kind
      listOf({names, L"\"A\" TEXT", L"'a',1"}),                 // a name without a definition
      listOf({names, L"\"A\" TEXT,\"a\" TEXT,\"B\" DOUBLE", L"'a',1"}),
      listOf({L"\"A\",\"A\"", types, L"'a','b'"}),
      listOf({L"\"A\" x,\"B\"", types, L"'a',1"}),
      listOf({names, L"\"A\",\"B\" DOUBLE", L"'a',1"}),
      listOf({L"\"\",\"B\"", types, L"'a',1"}),
  };
  for (const CStringArray& rows : refused) {
    Table table{L"kept", {}, {}};
    EXPECT_FALSE(plandb::parseExcelRows(rows, L"Sheet1", table)) << rows[rows.GetSize() - 1];
    EXPECT_EQ(table.name, L"kept");
  }
}

}  // namespace
