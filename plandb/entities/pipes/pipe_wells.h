// The wells of a pipe run. One record holds every value any kind of run keeps for a well; a
// well layout says which of them a kind files, in the order of its record, with the field code
// that addresses each one value and its place in the flat list of numbers that joins runs.
#pragma once

#include <span>

#include "host/db/adesk.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/filing/field_table.h"

namespace plandb::pipes {

// Well i is the downstream end of segment i: the segment's diameter, width, inflow invert and
// dimension placement are stored on it. Elevations in metres, diameters and widths in mm, flows
// in L/s, areas in m², times in minutes.
struct Well {
  AcGePoint3d position;  // plan position, ground elevation as z
  Adesk::UInt16 number = 0;
  Adesk::UInt16 spareNum = 0;  // supply runs: kept and filed only
  double inInvert = 0, outInvert = 0, diameter = 0, width = 0;
  double dimDist = 0;    // the dimension text's anchor along the segment, from well i - 1
  double dimOffset = 0;  // and its distance from the pipe line
  // combined and sewage runs (pointFlow and transFlow also supply runs)
  double avgFlow = 0, pointFlow = 0, transFlow = 0;
  // rainwater runs
  double area = 0, concTime = 0, runoff = 0, transArea = 0, transTime = 0, transRunoff = 0;
  // supply runs
  double spare1 = 0, lineFlow = 0, spare2 = 0;
  int accident = 0;  // filed as a flag

  bool operator==(const Well&) const = default;
};

// Selection markers: everything drawn for well i carries 1000 + i, for segment i 100 + i.
inline constexpr int kWellMarkerBase = 1000;
inline constexpr int kSegmentMarkerBase = 100;

// One filed value of a well.
struct WellField {
  filing::Field<Well> item;  // member and filer kind
  int code;                  // field code; -1: none
  int flat;                  // place in the flat list (0 to 2 are the position's x, y, z)
};

// What a kind of run files of its wells.
struct WellLayout {
  std::span<const WellField> fields;  // in record order, position first
  int groundCode;                     // the field code of the position's z
  int flatCount;                      // numbers per well in the flat list
};

// How many numbers a filed well holds at least (a point holds three).
int numbersPerWell(const WellLayout& layout);

using F = filing::Filer;

// clang-format off
inline constexpr WellField kDrainFields[] = {
    // member               filer        code  flat
    {{&Well::position,      F::kPoint3d},  -1,   0},
    {{&Well::number,        F::kUInt16},    0,   3},
    {{&Well::inInvert,      F::kDouble},    1,   4},
    {{&Well::outInvert,     F::kDouble},    2,   5},
    {{&Well::diameter,      F::kDouble},    3,   6},
    {{&Well::width,         F::kDouble},    4,   7},
    {{&Well::dimDist,       F::kDouble},    5,   8},
    {{&Well::dimOffset,     F::kDouble},    6,   9},
    {{&Well::avgFlow,       F::kDouble},    7,  10},
    {{&Well::pointFlow,     F::kDouble},    8,  11},
    {{&Well::transFlow,     F::kDouble},    9,  12},
};

// The rainwater record files dimOffset after width; the flat list keeps it after dimDist.
inline constexpr WellField kRainFields[] = {
    {{&Well::position,      F::kPoint3d},  -1,   0},
    {{&Well::number,        F::kUInt16},    0,   3},
    {{&Well::inInvert,      F::kDouble},    1,   4},
    {{&Well::outInvert,     F::kDouble},    2,   5},
    {{&Well::diameter,      F::kDouble},    3,   6},
    {{&Well::dimDist,       F::kDouble},   -1,   8},
    {{&Well::area,          F::kDouble},    4,  10},
    {{&Well::concTime,      F::kDouble},    5,  11},
    {{&Well::runoff,        F::kDouble},    8,  12},
    {{&Well::transArea,     F::kDouble},    6,  13},
    {{&Well::transTime,     F::kDouble},    7,  14},
    {{&Well::transRunoff,   F::kDouble},    9,  15},
    {{&Well::width,         F::kDouble},   11,   7},
    {{&Well::dimOffset,     F::kDouble},   -1,   9},
};

inline constexpr WellField kSupwtFields[] = {
    {{&Well::position,      F::kPoint3d},  -1,   0},
    {{&Well::number,        F::kUInt16},    0,   3},
    {{&Well::spareNum,      F::kUInt16},   11,   4},
    {{&Well::spare1,        F::kDouble},    3,   5},
    {{&Well::inInvert,      F::kDouble},    1,   6},
    {{&Well::outInvert,     F::kDouble},    2,   7},
    {{&Well::diameter,      F::kDouble},    4,   8},
    {{&Well::dimDist,       F::kDouble},    5,   9},
    {{&Well::dimOffset,     F::kDouble},    6,  10},
    {{&Well::lineFlow,      F::kDouble},    7,  11},
    {{&Well::pointFlow,     F::kDouble},    8,  12},
    {{&Well::transFlow,     F::kDouble},    9,  13},
    {{&Well::spare2,        F::kDouble},   10,  14},
    {{&Well::accident,      F::kBoolean},  12,  15},
};
// clang-format on

inline constexpr WellLayout kDrainWell{kDrainFields, 10, 13};  // combined and sewage runs
inline constexpr WellLayout kRainWell{kRainFields, 10, 16};
inline constexpr WellLayout kSupwtWell{kSupwtFields, 13, 16};

// The row of a field code; null for a code the layout lacks.
const WellField* fieldOfCode(const WellLayout& layout, int code);
// One value of a well as a number: 16-bit fields unsigned, the flag signed.
double valueOf(const Well& well, const filing::Member<Well>& member);
// Stores a number: 16-bit fields truncated toward zero and kept to their low 16 bits, the flag
// truncated to 32 bits.
void store(Well& well, const filing::Member<Well>& member, double value);

}  // namespace plandb::pipes
