// RoadParm.dat and RoadcutPm.dat: the two junction options as int32, then the 196 cells as bytes.
#include "host/base/file.h"
#include "object/road/parameters/road_parm.h"
#include "plandb/helpers/registry_folders.h"

namespace object {
namespace {

std::vector<BYTE> bytesOf(CMemFile& memory) { return memory.bytes(); }

void storeCells(CArchive& ar, const RoadTableCells& cells) {
  for (BYTE cell : cells) ar << cell;
}

bool loadCells(CArchive& ar, RoadTableCells& cells) {
  for (BYTE& cell : cells) ar >> cell;
  return ar.ok();
}

}  // namespace

std::vector<BYTE> roadParmBytes(const RoadParmFile& file) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << file.junctionKind << file.angleInfluence;
    storeCells(ar, file.cells);
    ar.Close();
  }
  return bytesOf(memory);
}

std::vector<BYTE> roadCutBytes(const RoadTableCells& cells) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    storeCells(ar, cells);
    ar.Close();
  }
  return bytesOf(memory);
}

bool loadRoadParm(CArchive& ar, RoadParmFile& file) {
  ar >> file.junctionKind >> file.angleInfluence;
  return ar.ok() && loadCells(ar, file.cells);
}

bool loadRoadCut(CArchive& ar, RoadTableCells& cells) { return loadCells(ar, cells); }

plandb::ParameterFileRead readRoadParmFile(RoadParmFile& out) {
  RoadParmFile read;
  const plandb::ParameterFileRead file = plandb::readDataFolderFile(
      kRoadParmFile, [&](CArchive& ar) { return loadRoadParm(ar, read); });
  if (file.complete()) out = read;
  return file;
}

plandb::ParameterFileRead readRoadCutFile(RoadTableCells& out) {
  RoadTableCells read{};
  const plandb::ParameterFileRead file =
      plandb::readDataFolderFile(kRoadCutFile, [&](CArchive& ar) { return loadRoadCut(ar, read); });
  if (file.complete()) out = read;
  return file;
}

bool writeRoadTableFile(const CString& name, std::span<const BYTE> bytes, CString& why) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) {
    why = name + L": no data folder";
    return false;
  }
  return plandb::writeParameterFile(folder + name, bytes, why);
}

}  // namespace object
