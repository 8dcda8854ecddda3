/*
 * Adds a coordinate mark without asking the user, and turns a menu answer into a separator
 * character. M_AddCoordMark first has markedAlready search the layer's existing marks and builds
 * the entity only when none is found. Repeating a call with the same point and layer is therefore
 * harmless.
 */
#include "object/tools/coordinates/coord_mark.h"

#include <memory>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"

namespace object {
namespace {

// True when a mark of the layer crosses the vertical segment 5 below to 5 above the point.
bool markedAlready(const CString& layer, const AcGePoint3d& point) {
  SelectionSetGuard marks;
  if (!M_SelectAllByGroups(8, layer, 0, L"PXA_ZB", marks.name())) return false;
  // The probe is flat at z 0: for the point (3, 3) it runs from (3, -2) to (3, 8).
  AcDbLine probe(AcGePoint3d(point.x, point.y - 5, 0), AcGePoint3d(point.x, point.y + 5, 0));
  for (AcDbObjectId id : pxaSelectionSetIds(marks.name())) {
    Opened<AcDbEntity> mark(id, AcDb::kForRead);
    AcGePoint3dArray crossings;
    if (mark && M_IntersectWith(mark.get(), &probe, AcDb::kOnBothOperands, crossings) &&
        crossings.length() > 0)
      return true;
  }
  return false;
}

}  // namespace

int M_AddCoordMark(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& textPoint,
                   double h, int decimals) {
  if (markedAlready(layer, point)) return 0;
  int units = 1;
  M_GetPageUnit(units);
  auto mark = std::make_unique<AcdbPxaZb>();
  mark->setDatabaseDefaults();
  mark->SetParm(L"DIMST", 61, point, point, textPoint, h, static_cast<short>(decimals),
                units == 1000 ? 1 : 0, 1, 0, 0);
  mark->setLayer(layer.GetString());
  AcDbObjectId id;
  // When the append fails, the unique_ptr still owns the mark and deletes it.
  if (!M_Append(mark.get(), id)) return 0;
  // The database owns the mark once appended, so it is closed here, not deleted.
  mark.release()->close();
  return 1;
}

int separatorOfAnswer(int answer) {
  switch (answer) {
    case 1:
      return 32;
    case 2:
      return 61;
    case 3:
      return 58;
    default:
      return 0;
  }
}

}  // namespace object
