// Fuzzes the .xlsx workbook reader: opens the input and reads every sheet. The first byte picks
// what the rest is: the whole package, or the sheet, the shared strings or the workbook part
// put into an otherwise sound workbook, so that the fuzzer reaches the XML behind the zip's
// checksums. With PXA_FUZZ_WRITE_SEED set, writes a seed of each kind there.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "host/office/package.h"
#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"

namespace {

const char* const kParts[] = {"", "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml",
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

void writeSeeds(const std::string& folder) {
  OfficePackage package;
  if (!package.openBytes(sampleWorkbook())) return;
  for (std::size_t kind = 0; kind < std::size(kParts); ++kind) {
    std::string payload = sampleWorkbook();
    if (kind > 0 && !package.read(kParts[kind], payload)) return;
    writeFuzzSeed(folder, "workbook-" + std::to_string(kind), static_cast<char>(kind) + payload);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) writeSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string payload(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t kind = data[0] % std::size(kParts);
  if (kind > 0) {
    // The sample's other parts are copied as they are; only this one is compressed anew.
    OfficePackage package;
    if (!package.openBytes(sampleWorkbook())) return 0;
    package.put(kParts[kind], std::move(payload));
    if (!package.saveBytes(payload)) return 0;
  }
  std::wstring why;
  std::unique_ptr<WorkbookReader> workbook = openXlsxWorkbook(std::move(payload), why);
  SheetCells cells;
  for (std::size_t i = 0; workbook && i < workbook->sheetNames().size(); ++i)
    workbook->readSheet(i, cells);
  return 0;
}
