// Fuzzes the DXF reader as it reads a file a piece at a time. The first byte sets how many bytes
// each read of the file gives (1 to 256), so that groups, lines and the binary sentinel fall
// across the pieces; the rest is the file. The streamed read must answer as the read of the
// same bytes whole does, and a drawing read must come back from the DXF written of it with the
// same entities. Its seeds are the shared DXF files (PXA_FUZZ_DXF_DIR), each with a step.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "host/base/file.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"

namespace {

// Bytes in memory handed out at most `step` at a time, as a slow file would.
class TrickleFile : public CMemFile {
 public:
  TrickleFile(std::string_view bytes, UINT step)
      : CMemFile(std::vector<BYTE>(bytes.begin(), bytes.end())), step_(step) {}
  UINT Read(void* buffer, UINT count) override {
    return CMemFile::Read(buffer, count < step_ ? count : step_);
  }

 private:
  UINT step_;
};

// The number of entities of the drawing's model and paper spaces.
std::size_t entitiesOf(AcDbDatabase& db) {
  std::size_t count = 0;
  for (AcDbObjectId space : {db.modelSpaceId(), db.paperSpaceId()}) {
    Opened<AcDbBlockTableRecord> record(space, AcDb::kForRead);
    if (record) count += record->entityIds().size();
  }
  return count;
}

// Each shared DXF file behind a step of its own.
void writeSeeds(const std::string& folder) {
  const char* dxfFolder = std::getenv("PXA_FUZZ_DXF_DIR");
  std::error_code ec;
  if (!dxfFolder || !std::filesystem::is_directory(dxfFolder, ec)) return;
  unsigned char step = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dxfFolder, ec)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    step = static_cast<unsigned char>(step + 37);
    writeFuzzSeed(folder, entry.path().filename().string(), static_cast<char>(step) + bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) writeSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const UINT step = static_cast<UINT>(data[0]) + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  AcDbDatabase whole;
  DxfReadReport wholeReport;
  const Acad::ErrorStatus wholeStatus = acdbReadDxf(&whole, bytes, wholeReport);
  AcDbDatabase streamed;
  DxfReadReport streamedReport;
  TrickleFile file(bytes, step);
  const Acad::ErrorStatus streamedStatus = acdbReadDxfStream(&streamed, file, streamedReport);
  if (streamedStatus != wholeStatus || streamedReport.message != wholeReport.message ||
      streamedReport.read != wholeReport.read)
    fuzzBroken("dxf_stream_fuzz",
               "the streamed read answers otherwise than the read of the bytes whole");
  if (wholeStatus != Acad::eOk) return 0;

  std::string written;
  DxfWriteReport writeReport;
  // What the writer tells it left out cannot come back.
  if (acdbWriteDxf(&whole, written, writeReport) != Acad::eOk || !writeReport.leftOut.empty())
    return 0;
  AcDbDatabase again;
  DxfReadReport againReport;
  if (acdbReadDxf(&again, written, againReport) != Acad::eOk)
    fuzzBroken("dxf_stream_fuzz", "the DXF written of a drawing read does not read");
  if (entitiesOf(again) != entitiesOf(whole))
    fuzzBroken("dxf_stream_fuzz",
               "the DXF written of a drawing read does not give back its entities");
  return 0;
}
