// Fuzzes the drawing-file record readers of the earthwork cell, the terrain mesh, the 3D face and
// the extruded form: whatever the bytes after the host entity's data, a read either succeeds or
// leaves the entity as it was, and a record read whole writes back and reads again to the same
// bytes.
#include <cstdint>
#include <vector>

#include "fuzz/plandb_classes.h"
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/textured_face.h"
#include "plandb/entities/landscape/tilted_form.h"
#include "record_seed.h"

namespace {

std::vector<unsigned char> recordOf(const AcDbEntity& entity) {
  RecordingDwgFiler out;
  entity.dwgOutFields(&out);
  return out.bytes();
}

template <class Entity>
void readAs(const std::uint8_t* data, std::size_t size) {
  Entity entity;
  const std::vector<unsigned char> before = recordOf(entity);
  // The host entity's own data first, then the fuzzed record from its version on.
  RecordingDwgFiler record;
  entity.AcDbEntity::dwgOutFields(&record);
  std::vector<unsigned char> bytes = record.bytes();
  bytes.insert(bytes.end(), data, data + size);
  AcDbBufferFiler reader(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  if (entity.dwgInFields(&reader) != Acad::eOk) {
    if (recordOf(entity) != before) __builtin_trap();
    return;
  }
  const std::vector<unsigned char> read = recordOf(entity);
  Entity copy;
  RecordingDwgFiler again;
  entity.dwgOutFields(&again);
  AcDbBufferFiler back = again.reader();
  if (copy.dwgInFields(&back) != Acad::eOk) __builtin_trap();
  if (recordOf(copy) != read) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  useEnablerClasses();
  writeRecordSeed<AcDbEntity>("earthwork_cell", AcdbPxaTF());
  writeRecordSeed<AcDbEntity>("terrain_mesh", AcdbPxaxgDixin());
  writeRecordSeed<AcDbEntity>("face", AcdbPxaxgFace());
  writeRecordSeed<AcDbEntity>("form", AcdbPxaxgForm());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAs<AcdbPxaTF>(data, size);
  readAs<AcdbPxaxgDixin>(data, size);
  readAs<AcdbPxaxgFace>(data, size);
  readAs<AcdbPxaxgForm>(data, size);
  return 0;
}
