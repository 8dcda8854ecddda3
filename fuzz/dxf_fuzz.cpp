// Fuzzes the DXF reader: the input is read as a DXF file into a fresh database. Its seeds are
// the shared DXF files.
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db;
  DxfReadReport report;
  acdbReadDxf(&db, std::string_view(reinterpret_cast<const char*>(data), size), report);
  return 0;
}
