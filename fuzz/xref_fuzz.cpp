// Fuzzes external references: the input is the payload of a drawing file (behind a valid header)
// that a drawing attaches. A reference to it is drawn through the side drawing, then it is bound;
// the drawing must come back from its drawing file with the bound block's entities. Its seeds
// are the payloads of drawings (drawing_payload.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "drawing_payload.h"
#include "host/db/blockreference.h"
#include "host/db/xref.h"
#include "host/gi/capture.h"

namespace {

// The live entities of the block of that name in the drawing; -1 when it has none.
long liveEntitiesOf(AcDbDatabase& db, const wchar_t* name) {
  AcDbObjectId block;
  {
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForRead);
    if (!blocks || blocks->getAt(name, block) != Acad::eOk) return -1;
  }
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return -1;
  long live = 0;
  for (AcDbObjectId id : record->entityIds()) live += id.isErased() ? 0 : 1;
  return live;
}

// A reference to the block in model space, drawn.
void drawReference(AcDbDatabase& db, AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  if (!space) return;
  auto* reference = new AcDbBlockReference(AcGePoint3d(10, 20, 0), block);
  if (space->appendAcDbEntity(reference) != Acad::eOk) {
    delete reference;
    return;
  }
  AcGiDisplayList list;
  AcGiCapture(list).draw(reference);
  reference->close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) drawing_payload::writeSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile master;
  const std::vector<unsigned char> file = drawing_payload::withHeader(data, size);
  if (!master.put(std::string_view(reinterpret_cast<const char*>(file.data()), file.size())))
    return 0;
  AcDbDatabase sheet;
  AcDbObjectId block;
  std::wstring why;
  if (acdbAttachXref(&sheet, master.path().c_str(), L"master", block, &why) != Acad::eOk) return 0;
  drawReference(sheet, block);
  if (acdbBindXref(block) != Acad::eOk) return 0;
  const long bound = liveEntitiesOf(sheet, L"master");
  std::vector<unsigned char> bytes;
  std::wstring error;
  if (AcDbDrawingFileWriter(&sheet).encode(bytes, error) != Acad::eOk) return 0;
  AcDbDatabase again(false, true);
  if (AcDbDrawingFileReader(&again).decode(bytes.data(), bytes.size(), error) != Acad::eOk)
    fuzzBroken("xref_fuzz", "a drawing with a bound reference does not read back");
  if (liveEntitiesOf(again, L"master") != bound)
    fuzzBroken("xref_fuzz", "a bound reference's block does not come back with its entities");
  return 0;
}
