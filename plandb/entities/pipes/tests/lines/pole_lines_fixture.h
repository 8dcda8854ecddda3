// Power and telecom lines for the tests: lines made through their setters in a working drawing,
// and what they draw.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "host/db/database.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"

namespace pole_lines_test {

inline AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

// A line through the points, built by setPolePoints.
template <class Line = AcdbPxaxgPower>
std::unique_ptr<Line> lineThrough(std::initializer_list<AcGePoint3d> list) {
  auto line = std::make_unique<Line>();
  line->setPolePoints(points3d(list));
  return line;
}

// The seven well numbers of every pole.
template <class Line>
std::vector<double> wells(const Line& line) {
  AcGeDoubleArray values;
  line.getWells(values);
  return {values.begin(), values.end()};
}

using buildingtest::colourText;
using buildingtest::describe;

// A working drawing with the classes registered and the standard text styles.
class PoleLinesTest : public ::testing::Test {
 protected:
  AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay,
                        bool dragging = false) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    capture.setDragging(dragging);
    capture.draw(&entity);
    return list;
  }

  drafting_test::Drawing drawing;
};

}  // namespace pole_lines_test
