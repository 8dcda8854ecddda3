// Fuzzes the DXF reader: the input is read as a DXF file into a fresh database.
#include <cstdint>
#include <string_view>

#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"

// Fontconfig keeps what it allocates when it first loads its configuration (texts are measured
// with the system's fonts) for the life of the process; that is no leak of the reader's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcDbDatabase db;
  DxfReadReport report;
  acdbReadDxf(&db, std::string_view(reinterpret_cast<const char*>(data), size), report);
  return 0;
}
