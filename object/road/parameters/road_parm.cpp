// Width classes, the built-in table and the turning-radius look-up.
#include "object/road/parameters/road_parm.h"

#include "object/road/parameters/road_parm_memory.h"

namespace object {

const wchar_t* const kWidthClassLabels[kWidthClasses] = {L"3.5m", L"4m",  L"6m",  L"10m", L"12m",
                                                         L"15m",  L"20m", L"25m", L"30m", L"35m",
                                                         L"40m",  L"60m", L"80m", L"100m"};

namespace {

// The lower bound of each class from class 1 on; class 0 takes everything below 3.8.
constexpr double kClassFloors[kWidthClasses - 1] = {3.8, 5,  9,  11, 14, 18, 22,
                                                    28,  32, 38, 50, 70, 90};

// The built-in lower triangle, row by row: row r has r + 1 values.
constexpr BYTE kDefaultRows[] = {
    6,  6,  6,  6,  6,  6,  6,  9,  9,  12, 9,  9,  12, 15, 15, 9,  9,  12, 15, 15, 15,
    12, 12, 15, 15, 15, 18, 18, 12, 12, 15, 15, 18, 18, 18, 20, 15, 15, 15, 15, 18, 18,
    20, 20, 20, 15, 15, 15, 18, 18, 20, 20, 25, 25, 25, 15, 15, 18, 18, 18, 20, 20, 25,
    25, 25, 25, 15, 15, 18, 18, 20, 20, 25, 25, 25, 25, 30, 30, 15, 15, 18, 20, 20, 20,
    25, 25, 25, 30, 30, 30, 30, 15, 15, 18, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 35};
static_assert(sizeof(kDefaultRows) == kWidthClasses * (kWidthClasses + 1) / 2);

constexpr double kRadiusWithoutCell = 6;

}  // namespace

const RoadTableCells& defaultRoadTable() {
  static const RoadTableCells table = [] {
    RoadTableCells cells{};
    int next = 0;
    for (int row = 0; row < kWidthClasses; ++row)
      for (int column = 0; column <= row; ++column)
        cells[row * kWidthClasses + column] = kDefaultRows[next++];
    return cells;
  }();
  return table;
}

int M_LoadRoadParm() {
  RoadParmFile file;
  if (!readRoadParmFile(file).complete()) return 0;
  RoadParmMemory& memory = roadParm();
  memory.junctionKind = file.junctionKind;
  memory.angleInfluence = file.angleInfluence;
  memory.radii.assign(file.cells.begin(), file.cells.end());
  return 1;
}

int M_GetRoadWidthClass(double width) {
  int widthClass = 0;
  while (widthClass < kWidthClasses - 1 && width >= kClassFloors[widthClass]) ++widthClass;
  return widthClass;
}

double M_GetTurnRadius(double width1, double width2) {
  const int a = M_GetRoadWidthClass(width1), b = M_GetRoadWidthClass(width2);
  const std::size_t cell = std::size_t(std::max(a, b) * kWidthClasses + std::min(a, b));
  const std::vector<int>& radii = roadParm().radii;
  if (radii.size() < cell + 1 || radii[cell] == 0) return kRadiusWithoutCell;
  return radii[cell];
}

}  // namespace object
