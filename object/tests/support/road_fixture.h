// Roads for the tests: a drawing to work in with the module's memory fresh and the clock fixed,
// curves with road extended data, and what the road commands left on each layer.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/base/clock.h"
#include "host/db/blocktable.h"
#include "host/db/curve.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/win/tests/runner_fixture.h"
#include "object/module_state.h"
#include "object/road/road_layers/road_layers_memory.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace roadtest {

using Xdata = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// 2026-12-13 03:14:38, whose road id prefix is ab1a33a6.
inline constexpr PxaLocalTime kMoment{2026, 12, 13, 3, 14, 38};
inline constexpr const wchar_t* kPrefix = L"ab1a33a6";

// Fixes the host's clock for the life of the guard.
class FixedClock {
 public:
  explicit FixedClock(const PxaLocalTime& time = kMoment) { pxaFixLocalTime(&time); }
  ~FixedClock() { pxaFixLocalTime(nullptr); }
  void set(const PxaLocalTime& time) { pxaFixLocalTime(&time); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

// Appends the entity on the layer (made when missing) with the xdata; its id.
inline AcDbObjectId append(AcDbEntity* entity, const CString& layer, Xdata xdata = {}) {
  entity->setDatabaseDefaults();
  M_MakeLayer(layer, 7, false);
  entity->setLayer(layer.GetString());
  for (const auto& [application, value] : xdata) M_AddXdata(entity, application, value);
  AcDbObjectId id;
  EXPECT_EQ(M_Append(entity, id), 1);
  entity->close();
  return id;
}

inline AcDbObjectId addLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to,
                            Xdata xdata = {}) {
  return append(new AcDbLine(from, to), layer, xdata);
}

// The entity's handle as a script answers a pick with it.
inline std::wstring handleOf(AcDbObjectId id) {
  wchar_t text[32];
  id.handle().getIntoAsciiBuffer(text, 32);
  return text;
}

// The key's value on the entity; "(none)" when it has none.
inline std::wstring xdataOf(AcDbObjectId id, const wchar_t* key) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  CString value;
  if (!entity || !M_GetXdata(entity.get(), key, value)) return L"(none)";
  return value.GetString();
}

// The live entities of the working drawing's model space on the layer, in drawing order.
inline std::vector<AcDbObjectId> onLayer(const CString& layer) {
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity && !entity->isErased() && M_GetEntLayer(entity.get()) == layer) ids.push_back(id);
  }
  return ids;
}

// The side lines of a layer: (side tag, polyline) in drawing order.
inline std::vector<std::pair<std::wstring, AcDbObjectId>> sideLines(const CString& layer) {
  std::vector<std::pair<std::wstring, AcDbObjectId>> lines;
  for (AcDbObjectId id : onLayer(layer)) lines.emplace_back(xdataOf(id, L"RD-ID1"), id);
  return lines;
}

// Signed distance of the polyline's first vertex from the x axis (lines along +x: negative on
// the right of their direction).
inline double offsetOf(AcDbObjectId id) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  AcGePoint3d start;
  curve->getStartPoint(start);
  return start.y;
}

// A fresh module memory, a new drawing and a scripted dialog runner.
class RoadTest : public RunnerTest {
 protected:
  RoadTest() {
    plandb::registerClassesOnce();
    object::resetModuleState();
  }
  ~RoadTest() override { object::resetModuleState(); }
  const object::RoadLayersMemory& layers() const { return object::roadLayers(); }
  TestDrawing drawing;
  FixedClock clock;
};

}  // namespace roadtest
