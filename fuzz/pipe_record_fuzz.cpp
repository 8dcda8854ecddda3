// Fuzzes the drawing-file records of the four pipe-run classes: whatever the bytes after the host
// entity's data, a run reads them whole or keeps what it held, never reads past the record or
// allocates for a count it cannot hold, and a record it read writes back the same way again.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "host/db/filer/bufferfiler.h"
#include "record_seed.h"
#include "plandb/entities/pipes/pipes.h"

namespace {

std::vector<unsigned char> written(const AcDbEntity& run) {
  RecordingDwgFiler out;
  run.dwgOutFields(&out);
  return out.bytes();
}

template <class Run>
void readAs(const std::uint8_t* data, std::size_t size) {
  Run run;
  RecordingDwgFiler base;
  run.AcDbEntity::dwgOutFields(&base);
  const std::vector<unsigned char> before = written(run);
  std::vector<unsigned char> input = base.bytes();
  input.insert(input.end(), data, data + size);
  AcDbBufferFiler in(input.data(), input.size(), AcDb::kFileFiler, nullptr);
  const Acad::ErrorStatus es = run.dwgInFields(&in);
  const std::vector<unsigned char> after = written(run);
  if (es != Acad::eOk) {
    if (after != before) fuzzBroken("pipe_record_fuzz", "a refused record changed the run");
    return;
  }
  // What was read files again and reads back to the same bytes.
  Run again;
  AcDbBufferFiler second(after.data(), after.size(), AcDb::kFileFiler, nullptr);
  if (again.dwgInFields(&second) != Acad::eOk || written(again) != after)
    fuzzBroken("pipe_record_fuzz", "a record read does not read back the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AcdbPxaxgRain rain;
  rain.setWellPoints(AcGePoint3dArray{AcGePoint3d(0, 0, 5), AcGePoint3d(30, 0, 4)}, 0.5, 300);
  writeRecordSeed<AcDbEntity>("rain_run", rain);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAs<AcdbPxaxgDrain>(data, size);
  readAs<AcdbPxaxgRain>(data, size);
  readAs<AcdbPxaxgSupwt>(data, size);
  return 0;
}
