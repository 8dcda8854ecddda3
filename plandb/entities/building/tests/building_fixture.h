// Buildings for the tests: point lists, rectangles, a drawing to work in, and what a building
// draws, described one primitive a line.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <variant>

#include "host/db/database.h"
#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "host/gi/utf8.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/working_database.h"

namespace buildingtest {

inline AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

inline AcGeDoubleArray reals(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

inline AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  out.setLogicalLength(n).setAll(0.0);
  return out;
}

// Counter-clockwise from the lower-left corner.
inline AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  return points({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

inline AcGeDoubleArray floors(int count, double height) {
  AcGeDoubleArray out;
  for (int i = 0; i < count; ++i) out.append(height);
  return out;
}

// A building with a rectangular outer outline and floors.
template <class Building = AcDbPxaBuild>
void shape(Building& b, double width, double depth, int floorCount = 0, double height = 3.0) {
  b.addPline(rectangle(0, 0, width, depth), zeros(4));
  if (floorCount > 0) b.setFloorhgts(floors(floorCount, height));
}

// Sets one of the enabler's display switches for the life of the guard.
class Switch {
 public:
  using Access = int (*)(int, int&);
  Switch(Access access, int value) : access_(access) {
    access_(0, before_);
    access_(1, value);
  }
  ~Switch() { access_(1, before_); }
  Switch(const Switch&) = delete;
  Switch& operator=(const Switch&) = delete;

 private:
  Access access_;
  int before_ = 0;
};

inline std::string number(double v) {
  std::ostringstream out;
  out << std::round(v * 1000) / 1000;
  return out.str();
}

inline std::string colourText(const AcCmEntityColor& c) {
  if (c.isByLayer()) return "bylayer";
  if (c.isByBlock()) return "byblock";
  if (c.isByACI()) return "aci " + std::to_string(c.colorIndex());
  return "rgb " + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
         std::to_string(c.blue());
}

// Kind and shape of one primitive: vertex counts, widths, heights, texts.
struct ShapeText {
  const AcGiDisplayList& list;
  const AcGiPrimitive& primitive;
  std::string operator()(const AcGiPolylinePrimitive& p) const {
    return "polyline " + std::to_string(p.points.size());
  }
  std::string operator()(const AcGiPolygonPrimitive& p) const {
    return "polygon " + std::to_string(p.points.size());
  }
  std::string operator()(const AcGiPlinePrimitive& p) const {
    return "pline " + std::to_string(p.points.size()) + (p.closed ? " closed" : " open") +
           " width " + number(p.startWidth(0));
  }
  std::string operator()(const AcGiTextRef&) const {
    return "text \"" + acgiToUtf8(list.textOf(primitive)->text) + "\" height " +
           number(list.textOf(primitive)->height);
  }
  std::string operator()(const AcGiShellPrimitive& s) const {
    double low = 1e300, high = -1e300;
    for (const AcGePoint3d& v : s.vertices) low = std::min(low, v.z), high = std::max(high, v.z);
    return "shell " + std::to_string(s.vertices.size()) + " from " + number(low) + " to " +
           number(high);
  }
  template <class Other>
  std::string operator()(const Other&) const {
    return "other";
  }
};

// One line per primitive: its shape, colour and selection marker, and "filled" when filled.
inline std::string describe(const AcGiDisplayList& list) {
  std::string out;
  for (const AcGiPrimitive& p : list.primitives) {
    out += acgiVisit(ShapeText{list, p}, p.shape) + " | " + colourText(p.traits->color) + " | " +
           std::to_string(p.traits->marker) +
           (p.traits->fillType == kAcGiFillAlways ? " | filled" : "") + "\n";
  }
  return out;
}

// A drawing that is the working one for the test, with the classes registered.
class BuildingTest : public ::testing::Test {
 protected:
  BuildingTest() { plandb::registerClassesOnce(); }

  // What the entity draws in a regeneration of the type.
  AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay,
                        bool dragging = false) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&db);
    capture.setDragging(dragging);
    capture.draw(&entity);
    return list;
  }
  // What the building's viewport draw draws.
  AcGiDisplayList drawn3d(const plandb::BuildingEntity& b) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiHideOrShadeCommand);
    capture.setDatabase(&db);
    b.M_ViewportDraw(&capture.viewportDraw());
    return list;
  }

  AcDbDatabase db;
  plandb::WorkingDatabase working{&db};
};

}  // namespace buildingtest
