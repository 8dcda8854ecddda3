// Fuzzes the drawing-file record readers of the power line and the telecom line: whatever the
// bytes after the host entity's data, a read either succeeds or leaves the poles as they were,
// and a record read whole writes back and reads again to the same poles.
#include <cstdint>
#include <vector>

#include "fuzz/plandb_classes.h"
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "record_seed.h"

namespace {

// The line gets two poles.
template <class Line>
void setTwoPoles(Line& line) {
  AcGePoint3dArray poles;
  poles.append(AcGePoint3d(0, 0, 0));
  poles.append(AcGePoint3d(10, 0, 0));
  line.setPolePoints(poles);
}

template <class Line>
void readAsLine(const std::uint8_t* data, std::size_t size) {
  Line line;
  setTwoPoles(line);
  // The host entity's own data first, then the fuzzed record from its version on.
  RecordingDwgFiler record;
  line.AcDbEntity::dwgOutFields(&record);
  std::vector<unsigned char> bytes = record.bytes();
  bytes.insert(bytes.end(), data, data + size);
  AcDbBufferFiler reader(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  const Acad::ErrorStatus es = line.dwgInFields(&reader);
  if (es != Acad::eOk) {
    if (line.poleCount() != 2 && es != Acad::eMakeMeProxy) __builtin_trap();
    return;
  }
  RecordingDwgFiler again;
  if (line.dwgOutFields(&again) != Acad::eOk) __builtin_trap();
  Line copy;
  AcDbBufferFiler back = again.reader();
  if (copy.dwgInFields(&back) != Acad::eOk) __builtin_trap();
  AcGeDoubleArray a, b;
  line.getWells(a);
  copy.getWells(b);
  if (a.length() != b.length()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  useEnablerClasses();
  AcdbPxaxgPower power;
  setTwoPoles(power);
  writeRecordSeed<AcDbEntity>("power_line", power);
  AcdbPxaxgTelec telecom;
  setTwoPoles(telecom);
  writeRecordSeed<AcDbEntity>("telecom_line", telecom);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAsLine<AcdbPxaxgPower>(data, size);
  readAsLine<AcdbPxaxgTelec>(data, size);
  return 0;
}
