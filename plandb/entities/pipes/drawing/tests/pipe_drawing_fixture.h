// Pipe runs for the drawing tests: runs with their inverts, what they draw and what they
// explode into.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/db/entity.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/utf8.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/pipes/tests/pipe_fixture.h"
#include "plandb/helpers/layers.h"

namespace pipedraw {

using buildingtest::colourText;
using pipetest::points;

// One well: plan position with the ground as z, inflow and outflow inverts.
struct WellAt {
  AcGePoint3d position;
  double in = 0, out = 0;
};

constexpr int kInInvert = 1, kOutInvert = 2;

// A run of the class through the wells, text height 2, in colour 5, all switches off but the
// class's own defaults.
template <class Run>
std::unique_ptr<Run> runOf(std::initializer_list<WellAt> wells, double textHeight = 2.0) {
  AcGePoint3dArray pts;
  for (const WellAt& w : wells) pts.append(w.position);
  auto run = pipetest::runThrough<Run>(pts, textHeight);
  int i = 0;
  for (const WellAt& w : wells) {
    run->setWellData(kInInvert, i, w.in);
    run->setWellData(kOutInvert, i, w.out);
    ++i;
  }
  run->setColorIndex(5);
  return run;
}

// The display list of a regeneration, in the working drawing.
inline AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.draw(&entity);
  return list;
}

// What the run's drawing makes without a world draw, owned.
inline std::vector<std::unique_ptr<AcDbEntity>> exploded(const plandb::PipeRun& run) {
  AcDbVoidPtrArray made;
  EXPECT_EQ(run.M_DrawPxaEnt(nullptr, made), 1);
  return plandb::ownedEntities(made);
}

// The primitives of one shape, in drawing order.
template <class Shape>
std::vector<const AcGiPrimitive*> all(const AcGiDisplayList& list) {
  std::vector<const AcGiPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (acgiHolds<Shape>(p.shape)) out.push_back(&p);
  return out;
}

template <class Shape>
const Shape& shape(const AcGiPrimitive* p) {
  return acgiShapeAs<Shape>(p->shape);
}

// One word per primitive with its marker: "circle 1000", "pline 101", "text 1001", ...
inline std::vector<std::string> pieces(const AcGiDisplayList& list) {
  std::vector<std::string> out;
  for (const AcGiPrimitive& p : list.primitives) {
    const char* kind = acgiHolds<AcGiCirclePrimitive>(p.shape)     ? "circle"
                       : acgiHolds<AcGiPlinePrimitive>(p.shape)    ? "pline"
                       : acgiHolds<AcGiPolylinePrimitive>(p.shape) ? "polyline"
                       : list.textOf(p)                            ? "text"
                                                                   : "other";
    out.push_back(std::string(kind) + " " + std::to_string(p.traits->marker));
  }
  return out;
}

inline std::vector<std::string> texts(const AcGiDisplayList& list) {
  std::vector<std::string> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p)) out.push_back(acgiToUtf8(t->text));
  return out;
}

// The xdata as "application=value" in order.
inline std::vector<std::string> xdataOf(const AcDbEntity& e) {
  std::vector<std::string> out;
  resbuf* data = e.xData();
  for (const resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) out.push_back(acgiToUtf8(rb->resval.rstring) + "=");
    if (rb->restype == 1000 && !out.empty()) out.back() += acgiToUtf8(rb->resval.rstring);
  }
  acutRelRb(data);
  return out;
}

inline bool near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  return a.distanceTo(b) <= tol;
}

inline std::string text(const AcGePoint3d& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

// Each test works in a drawing of its own with the classes registered.
class PipeDrawingTest : public ::testing::Test {
 protected:
  pipetest::Drawing drawing;
};

}  // namespace pipedraw
