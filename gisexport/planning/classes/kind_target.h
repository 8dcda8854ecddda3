// What the writers of one kind write into: the kind, its feature class, the insert cursor of the
// kind and the planning number of the run.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/gis/feature_class.h"

namespace gisexport::planning {

struct KindTarget {
  int kindId;
  GisFeatureClass& featureClass;
  GisInsertCursor& cursor;
  CString planningNumber;
};

// A writer of one entity: 1 when it inserted at least one feature, else 0.
using KindWriter = int (*)(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
