// Tables linked to a workbook's sheet: filled from it, written back into it keeping the cell
// formats, and refused for a sheet the workbook lacks or a link that does not allow writing.
#include "host/office/excel_data_link.h"

#include <gtest/gtest.h>
#include <memory>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/office/tests/cell_printing.h"
#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"

namespace {

using office_test::text;

class ExcelLinks : public ::testing::Test {
 protected:
  ExcelLinks() {
    std::wstring why;
    EXPECT_TRUE(writeWorkbook(book.GetString(),
                              {{L"Sheet1",
                                {{text(L"代码"), text(L"面积")},
                                 {text(L"R2"), CellValue::ofNumber(12.5)},
                                 {CellValue{}, text(L"合计")}}},
                               {L"其它", {{text(L"x")}}}},
                              why))
        << why;
  }
  // A link to the sheet, allowed to write its source or not, in the drawing.
  AcDbObjectId link(const std::wstring& sheet, bool allowWrite) {
    AcDbObjectId id;
    std::wstring connection = std::wstring(book.GetString()) + L"!" + sheet;
    EXPECT_EQ(acdbDataLinkManager(&db).createDataLink(L"AcExcel", sheet.c_str(), nullptr,
                                                      connection.c_str(), id),
              Acad::eOk);
    Opened<AcDbDataLink> open(id, AcDb::kForWrite);
    open->setOption(AcDb::kDataLinkOptionPersistCache);
    if (allowWrite) open->setUpdateOption(AcDb::kUpdateOptionAllowSourceUpdate);
    return id;
  }
  AcDbObjectId linkedTable(AcDbObjectId linkId, Acad::ErrorStatus& linked) {
    auto table = std::make_unique<AcDbTable>();
    linked = table->setDataLink(0, 0, linkId, true);
    AcDbObjectId id;
    Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(model->appendAcDbEntity(id, table.get()), Acad::eOk);
    table.release()->close();
    return id;
  }
  std::vector<SheetCell> sheetCells(int sheet) {
    std::wstring why;
    auto workbook = openWorkbook(book.GetString(), why);
    SheetCells cells;
    EXPECT_TRUE(workbook && workbook->readSheet(sheet, cells)) << why;
    return cells;
  }

  TemporaryFolder folder{L"pxa-excel-links"};
  CString book = joinPath(folder.path(), L"链接.xlsx");
  AcDbDatabase db;
};

TEST_F(ExcelLinks, ATableTakesTheSheetAndWritesItBack) {
  Acad::ErrorStatus linked;
  const AcDbObjectId tableId = linkedTable(link(L"Sheet1", true), linked);
  ASSERT_EQ(linked, Acad::eOk);
  {
    Opened<AcDbTable> table(tableId, AcDb::kForWrite);
    EXPECT_EQ(table->numRows(), 3);
    EXPECT_EQ(table->numColumns(), 2);
    EXPECT_EQ(table->textString(1, 1), L"12.5");
    EXPECT_EQ(table->textString(2, 0), L"");
    table->setTextString(2, 0, L"小计");
    EXPECT_EQ(
        table->updateDataLink(AcDb::kUpdateDirectionDataToSource, AcDb::kUpdateOptionSkipFormat),
        Acad::eOk);
  }
  const std::vector<SheetCell> cells = sheetCells(0);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[4].value.text, L"小计");
  EXPECT_EQ(cells[0].value.text, L"代码");
  EXPECT_EQ(sheetCells(1).size(), 1u) << "the other sheet kept";
}

TEST_F(ExcelLinks, AMissingSheetOrALinkNotAllowedToWriteChangesNothing) {
  Acad::ErrorStatus linked;
  linkedTable(link(L"没有", true), linked);
  EXPECT_EQ(linked, Acad::eInvalidInput);
  const AcDbObjectId tableId = linkedTable(link(L"其它", false), linked);
  ASSERT_EQ(linked, Acad::eOk);
  Opened<AcDbTable> table(tableId, AcDb::kForWrite);
  table->setTextString(0, 0, L"y");
  EXPECT_EQ(table->updateDataLink(AcDb::kUpdateDirectionDataToSource, AcDb::kUpdateOptionNone),
            Acad::eNotApplicable);
  EXPECT_EQ(sheetCells(1)[0].value.text, L"x");
}

TEST(ExcelConnection, SplitsAtTheLastBang) {
  std::wstring path, sheet;
  EXPECT_TRUE(splitExcelConnection(L"a!b/c.xlsx!表1", path, sheet));
  EXPECT_EQ(path, L"a!b/c.xlsx");
  EXPECT_EQ(sheet, L"表1");
  EXPECT_FALSE(splitExcelConnection(L"c.xlsx", path, sheet));
}

}  // namespace
