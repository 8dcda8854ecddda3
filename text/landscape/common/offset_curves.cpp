/*
 * Holds the entities made by offsetting a curve as untyped pointers, which the destructor deletes
 * unless appendAll has handed them over first.
 */
#include "text/landscape/common/offset_curves.h"

#include "plandb/helpers/curve_editing.h"
#include "text/common/append_entity.h"

namespace text {

// items_ is declared before made_, so it already exists when this call fills it.
OffsetCurves::OffsetCurves(const AcDbCurve& curve, double distance)
    : made_(M_GetOffsetCurves(&curve, distance, items_) != 0) {}

OffsetCurves::~OffsetCurves() {
  for (void* item : items_) delete static_cast<AcDbEntity*>(item);
}

AcDbCurve* OffsetCurves::at(int i) const {
  return AcDbCurve::cast(static_cast<AcDbEntity*>(items_[i]));
}

int OffsetCurves::appendAll(const CString& layer) {
  int appended = 0;
  for (void* item : items_) {
    auto* entity = static_cast<AcDbEntity*>(item);
    if (!layer.IsEmpty()) entity->setLayer(layer);
    if (appendOrDelete(entity)) ++appended;
  }
  // appendOrDelete has dealt with each entity, so the destructor must find none left.
  items_.setLogicalLength(0);
  return appended;
}

}  // namespace text
