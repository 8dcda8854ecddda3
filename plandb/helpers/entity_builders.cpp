// Builders of the common host entities on a named layer, appended to the current space.
#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "host/ge/arc_bulge.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr double kTextWidthFactor = 0.8;
constexpr Adesk::UInt16 kColourByLayer = 256;

// Decides what an empty layer name does: kAlways passes it to setLayer regardless, kWhenNamed
// skips the call and keeps the default layer.
enum class LayerRule { kAlways, kWhenNamed };

// The database defaults, then the layer (the host keeps the default for a name it refuses).
void takeDefaultsAndLayer(AcDbEntity* entity, const CString& layer, LayerRule rule) {
  // The defaults come first because they set the layer too and would overwrite one chosen earlier.
  entity->setDatabaseDefaults(plandb::workingDatabase());
  if (rule == LayerRule::kAlways || !layer.IsEmpty()) entity->setLayer(layer.GetString());
}

// Appends the entity through `append` and closes it; deletes it when refused.
template <class Append>
int appendBuilt(std::unique_ptr<AcDbEntity> entity, Append append) {
  // Until the append succeeds the unique_ptr owns the entity and deletes it on this return.
  // Afterwards the database owns it, so it is released and closed, never deleted.
  if (!append(entity.get())) return 0;
  entity.release()->close();
  return 1;
}

// Appends to the current space (its name to `name` when given).
int appendBuilt(std::unique_ptr<AcDbEntity> entity, ads_name name = nullptr) {
  // The choice between the overloads keeps a null name from reaching the one that writes through
  // it.
  return appendBuilt(std::move(entity),
                     [name](AcDbEntity* e) { return name ? M_Append(e, name) : M_Append(e); });
}

std::unique_ptr<AcDbEntity> newLine(const CString& layer, const AcGePoint3d& start,
                                    const AcGePoint3d& end) {
  auto line = std::make_unique<AcDbLine>(start, end);
  takeDefaultsAndLayer(line.get(), layer, LayerRule::kWhenNamed);
  return line;
}

// A line between points in the UCS.
std::unique_ptr<AcDbEntity> newLine(const CString& layer, const ads_point start,
                                    const ads_point end) {
  // M_ads_pt brings both points from the UCS to world coordinates, which is what the overload
  // called below expects.
  AcGePoint3d from, to;
  M_ads_pt(start, from);
  M_ads_pt(end, to);
  return newLine(layer, from, to);
}

int makeLine(const CString& layer, const AcGePoint3d& start, const AcGePoint3d& end,
             ads_name name) {
  return appendBuilt(newLine(layer, start, end), name);
}

}  // namespace

int M_MakText(const ads_point position, CString text, AcDbObjectId style, CString layer,
              double height, ads_name name) {
  AcGePoint3d at;
  M_ads_pt(position, at);
  auto made = std::make_unique<AcDbText>(at, text.GetString(), style, height, 0.0);
  made->setWidthFactor(kTextWidthFactor);
  // With justification other than the default, the text is placed by its alignment point and not
  // by its position, so the same point has to be set again below.
  made->setHorizontalMode(AcDb::kTextCenter);
  made->setVerticalMode(AcDb::kTextVertMid);
  made->setAlignmentPoint(at);
  takeDefaultsAndLayer(made.get(), layer, LayerRule::kAlways);
  return appendBuilt(std::move(made), name);
}

int M_MakLine(const ads_point start, const ads_point end, CString layer, ads_name name) {
  return appendBuilt(newLine(layer, start, end), name);
}

int M_MakeLine(CString layer, const AcGePoint3d& start, const AcGePoint3d& end) {
  return makeLine(layer, start, end, nullptr);
}

int M_MakeLine(SpaceAppender& space, const CString& layer, const AcGePoint3d& start,
               const AcGePoint3d& end) {
  // Only the entity is closed after each call. The space stays open in the appender for the next
  // line, and the new id is dropped.
  return appendBuilt(newLine(layer, start, end), [&space](AcDbEntity* e) {
    AcDbObjectId id;
    return space.append(e, id);
  });
}

int M_MakeLine(CString layer, const AcGePoint2d& start, const AcGePoint2d& end) {
  // Flat points are placed at height 0 in the world.
  return makeLine(layer, AcGePoint3d(start.x, start.y, 0), AcGePoint3d(end.x, end.y, 0), nullptr);
}

int M_MakCir(const AcGePoint3d& centre, double radius, CString layer, ads_name name) {
  auto circle = std::make_unique<AcDbCircle>(centre, AcGeVector3d(0, 0, 1), radius);
  takeDefaultsAndLayer(circle.get(), layer, LayerRule::kWhenNamed);
  return appendBuilt(std::move(circle), name);
}

int M_MakeArcPline(CString layer, const AcCmColor& colour, const AcGePoint3d& start,
                   const AcGePoint3d& end, double includedAngle, double width, int closed,
                   ads_name name) {
  // A bulge is the tangent of a quarter of the included angle: a half circle, π, gives 1, and a
  // negative angle bends the arc clockwise.
  const double bulge = pxaBulgeOfSweep(includedAngle);
  auto pline = std::make_unique<AcDbPolyline>();
  pline->addVertexAt(0, AcGePoint2d(start.x, start.y), bulge, width, width);
  // A vertex's bulge shapes the segment that leaves it, so this one counts only when the polyline
  // is closed and runs back from end to start. With an included angle of π, closing turns the half
  // circle into a full one.
  pline->addVertexAt(1, AcGePoint2d(end.x, end.y), bulge, width, width);
  pline->setElevation(0);
  // Width, layer and colour follow the defaults so that the defaults cannot replace them.
  pline->setDatabaseDefaults(plandb::workingDatabase());
  pline->setConstantWidth(width);
  pline->setLayer(layer.GetString());
  pline->setColor(colour);
  pline->setPlinegen(true);
  if (closed == 1) pline->setClosed(true);
  return appendBuilt(std::move(pline), name);
}

int M_Make2dPline(CString layer, const AcGePoint3dArray& points) {
  // Returning before anything is made leaves nothing to clean up; a single point has no segment to
  // draw.
  if (points.length() < 2) return 0;
  auto pline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y));
  pline->setDatabaseDefaults(plandb::workingDatabase());
  pline->setConstantWidth(0);
  pline->setLayer(layer.GetString());
  // Set after the defaults, which would otherwise give the entity the drawing's current colour.
  pline->setColorIndex(kColourByLayer);
  return appendBuilt(std::move(pline));
}

int M_Make2dPline(CString layer, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  // Repeating a as the fourth vertex draws the third side while the closed flag stays off, so the
  // polyline has four vertices for three corners.
  return M_Make2dPline(layer, AcGePoint3dArray{a, b, c, a});
}

int M_Make3dPline(CString layer, const AcGePoint3dArray& points) {
  if (points.length() < 2) return 0;
  // The last argument leaves the polyline open; a caller wanting a closed outline repeats the
  // first point, as the triangle overload below does.
  auto pline = std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, points, false);
  takeDefaultsAndLayer(pline.get(), layer, LayerRule::kAlways);
  return appendBuilt(std::move(pline));
}

int M_Make3dPline(CString layer, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  return M_Make3dPline(layer, AcGePoint3dArray{a, b, c, a});
}

CString M_GetBlockName(const AcDbBlockReference* reference) {
  if (!reference) return CString();
  // The guard holds the block record open just long enough to read its name and closes it on
  // return.
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block ? M_GetTableName(block.get()) : CString();
}

int M_GetObjectIdsBySname(const ads_name selection, AcDbObjectIdArray& ids) {
  Adesk::Int32 count = 0;
  if (acedSSLength(selection, &count) != RTNORM) return 0;
  // Counts this call's additions only, because ids is not cleared and may already hold entries
  // from the caller.
  int appended = 0;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    AcDbObjectId id;
    // A member that cannot be fetched or has no object id is skipped without ending the loop: of
    // three members with one unresolved, two ids are appended and the answer is 1.
    if (acedSSName(selection, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk)
      continue;
    ids.append(id);
    ++appended;
  }
  return appended > 0 ? 1 : 0;
}
