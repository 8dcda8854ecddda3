// Runs for the design tests: wells through points, a diameter list and a roughness, and the
// check that a design touched nothing but the diameters and the inverts of its segments.
#pragma once

#include <initializer_list>
#include <vector>

#include "plandb/entities/pipes/tests/pipe_fixture.h"

namespace designtest {

using namespace pipetest;
using Wells = std::vector<plandb::pipes::Well>;

inline AcGePoint3dArray dialistOf(std::initializer_list<double> nominal) {
  AcGePoint3dArray list;
  for (double d : nominal) list.append(AcGePoint3d(d, d + 50, 10));
  return list;
}

// Formula 0 with a = 1000, b = 10, c = 0.8, d = 0.7, e = 0, f = 0, P = 2, w = 0.6.
inline AcGeDoubleArray exampleParams() { return reals({1000, 10, 0.8, 0.7, 0, 0, 2, 0.6}); }

template <class Run>
std::unique_ptr<Run> designRun(const AcGePoint3dArray& pts, std::initializer_list<double> dias,
                               double roughness) {
  auto run = runThrough<Run>(pts);
  run->setDialist(dialistOf(dias));
  run->setRoughness(roughness);
  return run;
}

// The wells after a design equal those before but for each segment's diameter and its two
// inverts; the first well's inflow and the last well's outflow invert never change.
inline void expectOnlySegmentsChanged(const Wells& before, const Wells& after) {
  ASSERT_EQ(before.size(), after.size());
  Wells expected = before;
  for (std::size_t s = 1; s < after.size(); ++s) {
    expected[s].diameter = after[s].diameter;
    expected[s].inInvert = after[s].inInvert;
    expected[s - 1].outInvert = after[s - 1].outInvert;
  }
  EXPECT_EQ(after, expected);
}

inline std::vector<CString> cellsOf(const CStringArray& rows) {
  std::vector<CString> cells;
  for (int k = 0; k < rows.GetSize(); ++k) cells.push_back(rows[k]);
  return cells;
}

}  // namespace designtest
