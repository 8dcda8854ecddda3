// Pipe runs for the tests: a drawing to work in, runs of a few wells, and records item by item.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"

namespace pipetest {

using drafting_test::Drawing;
using drafting_test::T;

inline AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

inline AcGeDoubleArray reals(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

// A run of the class through the points, with the rainwater run's runoff 0.5 and diameter 300.
template <class Run>
std::unique_ptr<Run> runThrough(const AcGePoint3dArray& pts, double textHeight = 2.0) {
  auto run = std::make_unique<Run>();
  run->setTexthgt(textHeight);
  if constexpr (std::is_same_v<Run, AcdbPxaxgRain>)
    run->setWellPoints(pts, 0.5, 300);
  else
    run->setWellPoints(pts);
  return run;
}

inline double wellValue(const plandb::PipeRun& run, int code, int index) {
  double v = -12345;
  EXPECT_EQ(run.getWellData(code, index, v), Acad::eOk);
  return v;
}

// The record's bytes after the host entity's.
inline std::vector<unsigned char> recordBytes(const AcDbEntity& entity) {
  RecordingDwgFiler base, all;
  entity.AcDbEntity::dwgOutFields(&base);
  entity.dwgOutFields(&all);
  return {all.bytes().begin() + static_cast<long>(base.bytes().size()), all.bytes().end()};
}

// Each test works in a drawing of its own with the classes registered.
class PipeTest : public ::testing::Test {
 protected:
  Drawing drawing;
};

}  // namespace pipetest
