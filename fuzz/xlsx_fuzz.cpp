// Fuzzes the .xlsx workbook reader: opens the input and reads every sheet. The first byte picks
// what the rest is: the whole package, or the sheet, the shared strings or the workbook part
// put into an otherwise sound workbook, so that the fuzzer reaches the XML behind the zip's
// checksums. With PXA_FUZZ_WRITE_SEED set, writes a seed of each kind there.
#include <cstdint>
#include <string>

#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"
#include "office_parts.h"

namespace {

const OfficeParts kParts = {"", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
                            "xl/workbook.xml"};

// The bytes of a workbook with texts, numbers, booleans and an error in two sheets.
const std::string& sampleWorkbook() {
  static const std::string bytes = [] {
    OfficePackage package;
    std::wstring why;
    std::string made;
    buildWorkbook({{L"坐标",
                    {{CellValue::ofText(L"序号"), CellValue::ofText(L" X ")},
                     {CellValue::ofNumber(1), CellValue::ofNumber(512345.25)},
                     {CellValue::ofBoolean(true), CellValue::ofError(L"#N/A")}}},
                   {L"Sheet2", {{CellValue{}, CellValue::ofText(L"序号")}}}},
                  package, why) &&
        package.saveBytes(made);
    return made;
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeOfficeSeeds(folder, "workbook", sampleWorkbook(), kParts);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string payload;
  if (!officePackageOf(data, size, sampleWorkbook(), kParts, payload)) return 0;
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openXlsxWorkbook(std::move(payload), why);
  SheetCells cells;
  for (std::size_t i = 0; workbook && i < workbook->sheetNames().size(); ++i)
    workbook->readSheet(i, cells);
  return 0;
}
