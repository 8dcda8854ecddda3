// A new drawing for the landscape areas' tests: the enabler's classes registered, the system
// variables and the module's remembered values as at load, and what the commands drew.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"

namespace landscapetest {

template <class Base>
class LandscapeDrawingOn : public Base {
 protected:
  TestDrawing drawing;

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }

  // The ids of the drawn entities of the class, in drawing order.
  template <class T>
  std::vector<AcDbObjectId> madeOf() {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : made()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (entity && T::cast(entity.get())) ids.push_back(id);
    }
    return ids;
  }

  void eraseAll() {
    for (AcDbObjectId id : made()) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }

  // A polyline through the points appended to model space; closed on request.
  AcDbObjectId addPolyline(std::initializer_list<AcGePoint2d> points, bool closed,
                           const std::vector<double>& bulges = {}) {
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->setDatabaseDefaults();
    unsigned int i = 0;
    for (const AcGePoint2d& p : points) {
      polyline->addVertexAt(i, p, i < bulges.size() ? bulges[i] : 0);
      ++i;
    }
    polyline->setClosed(closed);
    return addEntity(polyline.release());
  }
  AcDbObjectId addEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
};

using LandscapeDrawing = LandscapeDrawingOn<::testing::Test>;

}  // namespace landscapetest
