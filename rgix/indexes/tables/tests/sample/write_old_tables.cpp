// write_old_tables: old_tables.dwg in the current folder with two old drafting tables of 3 x 3
// cells 20 wide and 8 high: one titled "旧表甲" at (0, 0), one without title at (100, 0); and
// links.xlsx, a workbook whose "Sheet1" holds a small table to link.
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/office/workbook_writer.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/text_styles.h"

namespace {

void addSheet(AcDbDatabase& db, double x, const wchar_t* title,
              std::initializer_list<const wchar_t*> texts) {
  auto sheet = std::make_unique<AcdbPxaSheet>();
  CStringArray cells;
  for (const wchar_t* text : texts) cells.Add(text);
  sheet->createSheet({x, 0, 0}, 3, 3, 3.5, cells, title);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      sheet->setGridWidth(r, c, 20);
      sheet->setGridHeight(r, c, 8);
    }
  sheet->setDatabaseDefaults(&db);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(sheet.get());
  sheet.release()->close();
}

}  // namespace

int main() {
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  M_MakePxaStyle(0);
  M_MakePxaStyle(1);
  addSheet(db, 0, L"旧表甲",
           {L"代码", L"名称", L"面积", L"R2", L"居住", L"1.2", L"G1", L"绿地", L"0.4"});
  addSheet(db, 100, L"", {L"项目", L"数量", L"备注", L"学校", L"2", L"", L"医院", L"1", L""});
  std::wstring why;
  const CellValue head = CellValue::ofText(L"用地"), area = CellValue::ofText(L"面积");
  const bool written = writeWorkbook(
      L"links.xlsx",
      {{L"Sheet1", {{head, area}, {CellValue::ofText(L"R2"), CellValue::ofNumber(12.5)}}}}, why);
  const bool saved = written && db.saveAs(L"old_tables.dwg") == Acad::eOk;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return saved ? 0 : 1;
}
