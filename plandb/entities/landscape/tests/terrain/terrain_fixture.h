// The terrain entities for the tests: cells, meshes, faces and forms made through their
// operations in a working drawing, and what they draw.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

#include "host/gi/capture.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/textured_face.h"
#include "plandb/entities/landscape/tilted_form.h"

namespace terrain_test {

inline AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

inline AcGePoint2dArray points2d(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

// A cell over the corners whose first elevations are the differences and second ones 0.
inline std::unique_ptr<AcdbPxaTF> cellOf(std::initializer_list<AcGePoint3d> corners) {
  auto cell = std::make_unique<AcdbPxaTF>();
  AcGePoint2dArray plan, heights;
  for (const AcGePoint3d& c : corners) {
    plan.append(AcGePoint2d(c.x, c.y));
    heights.append(AcGePoint2d(c.z, 0));
  }
  cell->setPline(plan);
  cell->setHeight(heights);
  return cell;
}

// A square of the side at the origin, differences given corner by corner from the lower left
// counter-clockwise.
inline std::unique_ptr<AcdbPxaTF> squareCell(double side, std::initializer_list<double> d) {
  const double* v = d.begin();
  return cellOf({{0, 0, v[0]}, {side, 0, v[1]}, {side, side, v[2]}, {0, side, v[3]}});
}

inline std::vector<double> figuresOf(const AcdbPxaTF& cell) {
  std::vector<double> f(5, -1);
  cell.GetAreaAndTFL(f.data());
  return f;
}

inline std::unique_ptr<AcdbPxaxgDixin> meshOf(const AcGePoint3dArray& points) {
  auto mesh = std::make_unique<AcdbPxaxgDixin>();
  mesh->setData(points);
  return mesh;
}

// What the entity draws with the regeneration type (the viewport draw when the world draw asks
// for it).
inline AcGiDisplayList drawn(AcDbEntity& entity, AcGiRegenType type = kAcGiStandardDisplay) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.draw(&entity);
  return list;
}

template <class Shape>
std::vector<std::pair<const Shape*, std::intptr_t>> shapes(const AcGiDisplayList& list) {
  std::vector<std::pair<const Shape*, std::intptr_t>> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* s = acgiShapeIf<Shape>(p.shape)) out.emplace_back(s, p.traits->marker);
  return out;
}

// The texts drawn, with their markers.
inline std::vector<std::pair<const AcGiTextPrimitive*, std::intptr_t>> textsOf(
    const AcGiDisplayList& list) {
  std::vector<std::pair<const AcGiTextPrimitive*, std::intptr_t>> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p)) out.emplace_back(t, p.traits->marker);
  return out;
}

class TerrainTest : public ::testing::Test {
 protected:
  drafting_test::Drawing drawing;
};

}  // namespace terrain_test
