// The data folder's display defaults and library blocks.
#include "rgix/common/data_folder.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace rgix {
namespace {

// The index-block definitions in the order a parcel keeps them: block name, drawing.
struct IndexBlock {
  const wchar_t* name;
  const wchar_t* drawing;
};
// The position matters: setParcelDisplay assigns ids 0 to 4 as the rgix, water, power, telecom and
// gas blocks, so a moved row would give parcels the wrong block.
constexpr IndexBlock kIndexBlocks[] = {
    {L"控制指标", L"Rgix.dwg"},  {L"用水指标", L"Water.dwg"},   {L"用电指标", L"Power.dwg"},
    {L"电信指标", L"Telec.dwg"}, {L"用气指标", L"GasFire.dwg"},
};

AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The id of the drawing's block definition of that name; false when it has none.
bool findBlock(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  return blocks && blocks->getAt(name.GetString(), id) == Acad::eOk;
}

// A drawing file read into a database of its own; null, and why when asked, when it cannot be
// read.
std::unique_ptr<AcDbDatabase> readDrawing(const CString& path, CString* why = nullptr) {
  // The first argument false builds no default contents, which readDwgFile needs in a database it
  // is to fill; the second, true, ties it to no document.
  auto side = std::make_unique<AcDbDatabase>(false, true);
  if (side->readDwgFile(path.GetString()) == Acad::eOk) return side;
  if (why) *why = M_FileReason(path, side->fileErrorMessage().c_str());
  return nullptr;
}

// Defines blockName in db from the whole model space of source; 1 with its id.
int insertAsBlock(AcDbDatabase* db, AcDbDatabase* source, const CString& blockName,
                  AcDbObjectId& id) {
  AcDbObjectId made;
  // The last argument true keeps the source database intact, so its owner can still delete it
  // normally; id is written only on success.
  if (db->insert(made, blockName.GetString(), source, true) != Acad::eOk) return 0;
  id = made;
  return 1;
}

}  // namespace

int M_InsertDataBlock(CString file, CString blockName, AcDbObjectId& id, CString* why) {
  AcDbDatabase* db = workingDrawing();
  if (!db) return 0;
  // An existing definition wins and no file is read, so a changed library drawing does not reach a
  // drawing that already has the block.
  if (findBlock(db, blockName, id)) return 1;
  CString path;
  if (!M_GetDataFilePath(file, path)) {
    if (why) *why = M_NoDataFolderReason(file);
    return 0;
  }
  std::unique_ptr<AcDbDatabase> source = readDrawing(path, why);
  if (!source) return 0;
  if (insertAsBlock(db, source.get(), blockName, id)) return 1;
  if (why) *why = M_FileReason(path, L"图形无法定义为图块" + blockName);
  return 0;
}

int M_InsertDrawingAsBlock(CString path, CString blockName, AcDbObjectId& id) {
  AcDbDatabase* db = workingDrawing();
  if (!db) return 0;
  // There is no findBlock check here, unlike in M_InsertDataBlock, which is what lets a repeated
  // call replace the definition.
  std::unique_ptr<AcDbDatabase> source = readDrawing(path);
  return source ? insertAsBlock(db, source.get(), blockName, id) : 0;
}

int M_LoadIndexBlocks(AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  for (const IndexBlock& block : kIndexBlocks) {
    AcDbObjectId id;
    // A failed block still takes its place in the array, since parcels are given the ids by
    // position: if the water drawing fails, power stays at index 2.
    if (!M_InsertDataBlock(block.drawing, block.name, id)) id = AcDbObjectId::kNull;
    ids.append(id);
  }
  return 1;
}

plandb::ParameterFileRead readLandView(AcArray<Adesk::UInt8>& flags, double& width) {
  flags.setLogicalLength(0);
  flags.setLogicalLength(kLandViewFlags);
  flags[kCodeTextFlag] = 1;
  // Values are read into locals and copied only after a complete read, so an incomplete one leaves
  // width as the caller passed it.
  std::int32_t values[kLandViewFlags] = {};
  double readWidth = 0;
  const plandb::ParameterFileRead read =
      plandb::readDataFolderFile(kLandViewFile, [&](CArchive& ar) {
        for (std::int32_t& value : values) ar >> value;
        ar >> readWidth;
        return ar.ok();
      });
  if (read.complete()) {
    // Only the low byte is kept, so 257 reads as 1 and 256 as 0.
    for (int i = 0; i < kLandViewFlags; ++i) flags[i] = static_cast<Adesk::UInt8>(values[i] & 0xFF);
    width = readWidth;
  }
  // A parcel always shows at least its code.
  bool showsAny = false;
  // Flags outside kLandViewShowing do not count: with only flags 0 and 4 set, the code text is
  // still switched on.
  for (int flag : kLandViewShowing) showsAny = showsAny || flags[flag] != 0;
  if (!showsAny) flags[kCodeTextFlag] = 1;
  return read;
}

int M_ReadLandView(AcArray<Adesk::UInt8>& flags, double& width) {
  const plandb::ParameterFileRead read = readLandView(flags, width);
  plandb::tellDamage(read);
  return read.complete() ? 1 : 0;
}

int M_WriteLandView(const int (&flags)[kLandViewFlags], double width, std::wstring& why) {
  CString path;
  if (!M_GetDataFilePath(kLandViewFile, path)) {
    why = L"找不到数据文件夹";
    return 0;
  }
  // The flags fill bytes 0 to 39 and the width bytes 40 to 47, the same order in which
  // readLandView extracts them.
  std::string bytes(kLandViewBytes, '\0');
  for (int i = 0; i < kLandViewFlags; ++i) {
    const std::int32_t value = flags[i];
    std::memcpy(bytes.data() + 4 * i, &value, 4);
  }
  std::memcpy(bytes.data() + 4 * kLandViewFlags, &width, 8);
  return writeFileAtomically(path.GetString(), bytes, &why) ? 1 : 0;
}

int M_SetDefpointsOff() {
  AcDbDatabase* db = workingDrawing();
  if (!db) return 0;
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!layers || layers->getAt(L"Defpoints", id) != Acad::eOk) return 0;
  Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
  if (!layer) return 0;
  layer->setIsOff(true);
  return 1;
}

int M_GetBlockFromDwg(CString blockName, CString drawingPath, AcDbObjectId& id) {
  AcDbDatabase* db = workingDrawing();
  if (!db) return 0;
  if (findBlock(db, blockName, id)) return 1;
  std::unique_ptr<AcDbDatabase> library = readDrawing(drawingPath);
  AcDbObjectId inLibrary;
  if (!library || !findBlock(library.get(), blockName, inLibrary)) return 0;
  // wblock copies the one block's contents into the model space of a new database that the caller
  // must delete; insertAsBlock then turns that model space into a definition here.
  AcDbDatabase* written = nullptr;
  if (library->wblock(written, inLibrary) != Acad::eOk || !written) return 0;
  std::unique_ptr<AcDbDatabase> block(written);
  return insertAsBlock(db, block.get(), blockName, id);
}

AcDbObjectIdArray symbolBlocks(std::span<const CString> names) {
  AcDbObjectIdArray ids;
  CString library;  // without a data folder only the drawing's own blocks are found
  M_GetDataFilePath(kSymbolLibrary, library);
  for (const CString& name : names) {
    AcDbObjectId id;
    // A skipped name shifts the later ids, so ids[2] need not belong to names[2].
    if (M_GetBlockFromDwg(name, library, id)) ids.append(id);
  }
  return ids;
}

}  // namespace rgix
