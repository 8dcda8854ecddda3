// The turning-radius and corner-cut tables: width classes, the built-in table, the two files'
// bytes, and the look-ups the junction commands make.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace object {

inline constexpr int kWidthClasses = 14;
inline constexpr int kTableCells = kWidthClasses * kWidthClasses;
inline constexpr const wchar_t* kRoadParmFile = L"RoadParm.dat";
inline constexpr const wchar_t* kRoadCutFile = L"RoadcutPm.dat";

// The labels of the classes, smallest first.
extern const wchar_t* const kWidthClassLabels[kWidthClasses];

// One table, row by row (row class 0 first); only cells with column <= row carry values.
using RoadTableCells = std::array<BYTE, kTableCells>;

// The built-in table, shared by both files.
const RoadTableCells& defaultRoadTable();

// What RoadParm.dat holds.
struct RoadParmFile {
  int junctionKind = 0;
  int angleInfluence = 1;
  RoadTableCells cells{};
};

// The files' bytes: RoadParm.dat (204) and RoadcutPm.dat (196).
std::vector<BYTE> roadParmBytes(const RoadParmFile& file);
std::vector<BYTE> roadCutBytes(const RoadTableCells& cells);
// Readers for the parameter-file reader: true when the whole layout was there.
bool loadRoadParm(CArchive& ar, RoadParmFile& file);
bool loadRoadCut(CArchive& ar, RoadTableCells& cells);

// The data folder's file read whole into `out` (left as it was unless complete).
plandb::ParameterFileRead readRoadParmFile(RoadParmFile& out);
plandb::ParameterFileRead readRoadCutFile(RoadTableCells& out);
// Writes the data folder's file through a temporary file: true, or false with why.
bool writeRoadTableFile(const CString& name, std::span<const BYTE> bytes, CString& why);

// Loads RoadParm.dat into the module's copy: 1, or 0 with the copy as it was.
int M_LoadRoadParm();
// The width class 0 to 13 of a road width.
int M_GetRoadWidthClass(double width);
// The turning radius of two roads from the loaded table; 6 for a missing or empty cell.
double M_GetTurnRadius(double width1, double width2);

}  // namespace object
