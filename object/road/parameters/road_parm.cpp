// Width classes, the built-in table and the turning-radius look-up.
#include "object/road/parameters/road_parm.h"

#include "object/road/parameters/road_parm_memory.h"
#include "plandb/helpers/registry_folders.h"

namespace object {

// Must stay in step with kClassFloors. A label names a typical width and not a bound: "30m" is
// class 8 and takes widths from 28 up to but not including 32.
const wchar_t* const kWidthClassLabels[kWidthClasses] = {L"3.5m", L"4m",  L"6m",  L"10m", L"12m",
                                                         L"15m",  L"20m", L"25m", L"30m", L"35m",
                                                         L"40m",  L"60m", L"80m", L"100m"};

namespace {

// The lower bound of each class from class 1 on; class 0 takes everything below 3.8.
constexpr double kClassFloors[kWidthClasses - 1] = {3.8, 5,  9,  11, 14, 18, 22,
                                                    28,  32, 38, 50, 70, 90};

constexpr double kRadiusWithoutCell = 6;

}  // namespace

plandb::ParameterFileRead readRoadParmFile(RoadParmFile& out) {
  // The loader fills its target as it reads, so a short file would leave it half changed; the
  // local copy takes that.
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
    why = name + L": 没有数据目录";
    return false;
  }
  return plandb::writeParameterFile(folder + name, bytes, why);
}

int M_LoadRoadParm() {
  RoadParmFile file;
  // The loaded copy is touched only after a complete read, so a bad file leaves the earlier table
  // in use.
  if (!readRoadParmFile(file).complete()) return 0;
  RoadParmMemory& memory = roadParm();
  memory.junctionKind = file.junctionKind;
  memory.angleInfluence = file.angleInfluence;
  memory.radii.assign(file.cells.begin(), file.cells.end());
  return 1;
}

// Counts the floors that the width reaches. A width of 12 passes 3.8, 5, 9 and 11 and stops at 14,
// giving class 4; a negative width gives 0, and from 90 up it is 13.
int M_GetRoadWidthClass(double width) {
  int widthClass = 0;
  while (widthClass < kWidthClasses - 1 && width >= kClassFloors[widthClass]) ++widthClass;
  return widthClass;
}

double M_GetTurnRadius(double width1, double width2) {
  const int a = M_GetRoadWidthClass(width1), b = M_GetRoadWidthClass(width2);
  // The larger class picks the row, so the order of the roads doesn't matter. Widths 30 and 12 are
  // classes 8 and 4, cell 8 * 14 + 4 = 116, which is 18 in the built-in table.
  const std::size_t cell = std::size_t(std::max(a, b) * kWidthClasses + std::min(a, b));
  const std::vector<int>& radii = roadParm().radii;
  // The size test also covers the time before a file was loaded, when the table is empty.
  if (radii.size() < cell + 1 || radii[cell] == 0) return kRadiusWithoutCell;
  return radii[cell];
}

}  // namespace object
