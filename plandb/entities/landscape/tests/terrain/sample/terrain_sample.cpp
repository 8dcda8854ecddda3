/*
 * Builds the sample entities and puts them into a database's model space. addAll fills each entity
 * completely before handing it to append, which takes it over, so an entity must not be touched
 * after that call. The cells and the mesh take their ground heights from the same function, the
 * mesh measuring from its own corner, so the same swell shows in both places. Nothing is kept
 * between calls and the point generator starts from a fixed seed, so repeated runs place the same
 * points.
 */
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"

#include <cmath>
#include <cstdint>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/textured_face.h"
#include "plandb/entities/landscape/tilted_form.h"

namespace terrain_sample {

namespace {

constexpr int kCells = 10;
constexpr double kCellSide = 20;
constexpr double kMeshLeft = 260;  // the mesh lies east of the grid

// Takes ownership of the entity: once appended it belongs to the database and is only closed, and
// if the append fails it is deleted here.
void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (space->appendAcDbEntity(id, entity) == Acad::eOk)
    entity->close();
  else
    delete entity;
}

AcdbPxaTF* cellAt(int column, int row) {
  auto* cell = new AcdbPxaTF;
  const double x = column * kCellSide, y = row * kCellSide;
  AcGePoint2dArray corners, heights;
  for (const auto& [dx, dy] :
       {std::pair{0.0, 0.0}, {kCellSide, 0.0}, {kCellSide, kCellSide}, {0.0, kCellSide}}) {
    corners.append(AcGePoint2d(x + dx, y + dy));
    // Each pair carries the ground in x and the design level in y, in the order of the corners.
    heights.append(AcGePoint2d(groundAt(x + dx, y + dy), designAt(x + dx, y + dy)));
  }
  cell->setPline(corners);
  cell->setHeight(heights);
  // Numbers run from 1 to 100 row by row; row 2, column 3 gives 24.
  cell->setNumber(static_cast<unsigned short>(row * kCells + column + 1));
  return cell;
}

}  // namespace

double groundAt(double x, double y) {
  return 50 + 2.5 * std::sin(x / 35.0) + 1.5 * std::cos(y / 28.0);
}

double designAt(double x, double) { return 50 + 0.01 * x; }

AcGePoint3dArray surveyedPoints(int count, double x0, double y0, double side) {
  AcGePoint3dArray points;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1.
    return (seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < count; ++i) {
    const double x = x0 + next() * side, y = y0 + next() * side;
    points.append(AcGePoint3d(x, y, groundAt(x - x0, y - y0)));
  }
  return points;
}

void addAll(AcDbDatabase& db) {
  for (int row = 0; row < kCells; ++row)
    for (int column = 0; column < kCells; ++column) append(db, cellAt(column, row));

  auto* mesh = new AcdbPxaxgDixin;
  mesh->setData(surveyedPoints(2000, kMeshLeft, 0, 200));
  mesh->setScale(3);
  mesh->setColorIndex(3);
  append(db, mesh);

  auto* slope = new AcdbPxaxgFace;
  AcGePoint3dArray ring;
  for (const AcGePoint3d& p : {AcGePoint3d(-120, 0, 0), AcGePoint3d(-40, 0, 0),
                               AcGePoint3d(-40, 60, 20), AcGePoint3d(-120, 60, 20)})
    ring.append(p);
  slope->setVertexs(ring);
  slope->setColorIndex(5);
  append(db, slope);
  auto* wedge = new AcdbPxaxgFace;
  ring.setLogicalLength(0);
  for (const AcGePoint3d& p :
       {AcGePoint3d(-120, 90, 0), AcGePoint3d(-40, 90, 10), AcGePoint3d(-80, 160, 30)})
    ring.append(p);
  wedge->setVertexs(ring);
  wedge->setColorIndex(4);
  append(db, wedge);

  auto* form = new AcdbPxaxgForm;
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges;
  for (const AcGePoint2d& p : {AcGePoint2d(-120, 200), AcGePoint2d(-40, 200), AcGePoint2d(-40, 240),
                               AcGePoint2d(-120, 240)}) {
    outline.append(p);
    bulges.append(0);
  }
  // The bulge belongs to the side starting at point 1, from (-40, 200) to (-40, 240). Its arc
  // rises 0.4 × 20 = 8 from the chord, and outwards because the outline runs counterclockwise.
  bulges[1] = 0.4;  // one side bows out
  form->setPline(outline, bulges);
  form->setElev(5);
  form->setHeight(12);
  form->setAngx(0.15);
  form->setAngy(-0.1);
  form->setColorIndex(1);
  append(db, form);
}

}  // namespace terrain_sample
