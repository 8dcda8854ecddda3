// Fuzzes the DXF reader with the enabler's classes registered: the input is read as a DXF file
// into a fresh database, and a drawing read must write DXF that reads again. Its seeds are the
// shared DXF files and a small file with an object of each of the enabler's classes
// (seeds/dxf_classes, which the target writes into its corpus).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/plandb_classes.h"
#include "fuzz_support.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"

namespace {

void writeClassSeeds(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(PXA_FUZZ_CLASS_SEEDS, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    writeFuzzSeed(folder, entry.path().filename().string(), bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  useEnablerClasses();
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) writeClassSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db;
  DxfReadReport report;
  if (acdbReadDxf(&db, std::string_view(reinterpret_cast<const char*>(data), size), report) !=
      Acad::eOk)
    return 0;
  std::string written;
  DxfWriteReport writeReport;
  if (acdbWriteDxf(&db, written, writeReport) != Acad::eOk) return 0;
  AcDbDatabase again;
  DxfReadReport againReport;
  if (acdbReadDxf(&again, written, againReport) != Acad::eOk)
    fuzzBroken("dxf_fuzz", "the DXF written of a drawing read does not read");
  return 0;
}
