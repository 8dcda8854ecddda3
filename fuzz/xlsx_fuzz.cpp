// Fuzzes the .xlsx workbook reader: opens the input and reads every sheet. The first byte picks
// what the rest is: the whole package, or the sheet, the shared strings or the workbook part
// put into an otherwise sound workbook, so that the fuzzer reaches the XML behind the zip's
// checksums. With PXA_FUZZ_WRITE_SEED set, writes a seed of each kind there, and seeds whose one
// text runs past the bound on a cell's text, which is set low here so that they stay small.
#include <cstdint>
#include <iterator>
#include <string>

#include "host/office/cell_text_limit.h"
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

constexpr std::size_t kFuzzCellTextLimit = 4096;

// Seeds with a text longer than the bound: a shared string, one in runs that only together pass
// it, an inline string and a formula's text (parts of kind 1 and 2), and a whole workbook.
void writeLongTextSeeds(const std::string& folder) {
  const std::string over(kFuzzCellTextLimit + 1, ' '), half(kFuzzCellTextLimit / 2 + 1, 'x');
  const std::string sst =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
  const std::string sheet =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
  const std::string sheetEnd = "</row></sheetData></worksheet>";
  const std::string seeds[] = {
      '\x02' + sst + "<si><t>" + over + "</t></si></sst>",
      '\x02' + sst + "<si><r><t>" + half + "</t></r><r><t>" + half + "</t></r></si></sst>",
      '\x01' + sheet + R"(<c r="A1" t="inlineStr"><is><t>)" + over + "</t></is></c>" + sheetEnd,
      '\x01' + sheet + R"(<c r="A1" t="str"><v>)" + over + "</v></c>" + sheetEnd,
  };
  for (std::size_t i = 0; i < std::size(seeds); ++i)
    writeFuzzSeed(folder, "long-text-" + std::to_string(i), seeds[i]);
  OfficePackage package;
  std::wstring why;
  std::string whole;
  if (buildWorkbook({{L"坐标", {{CellValue::ofText(std::wstring(kFuzzCellTextLimit + 1, L' '))}}}},
                    package, why) &&
      package.saveBytes(whole))
    writeFuzzSeed(folder, "long-text-whole", '\x00' + whole);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setWorkbookCellTextLimit(kFuzzCellTextLimit);
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeOfficeSeeds(folder, "workbook", sampleWorkbook(), kParts);
    writeLongTextSeeds(folder);
  }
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
