// What the drafting area's tests share: the module's fixture and the entities of a class in
// model space.
#pragma once

#include <vector>

#include "building/common/tests/buildings_fixture.h"

namespace buildingtest {

class DraftingTest : public BuildingModuleTest {
 protected:
  // The entities of model space of the class, in drawing order.
  template <class T>
  std::vector<AcDbObjectId> all() {
    std::vector<AcDbObjectId> ids;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbEntity> e(id, AcDb::kForRead); e && T::cast(e.get())) ids.push_back(id);
    return ids;
  }
};

}  // namespace buildingtest
