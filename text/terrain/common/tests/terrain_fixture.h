// A drawing for the terrain areas' tests: markers, texts and curves made in it, the answers the
// commands read, and what the commands leave in model space.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"
#include "text/terrain/common/elevation_point.h"

namespace terraintest {

class TerrainTest : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput printed;
  // The command line's answers, queued by answer().
  ScriptedAnswers answers{std::initializer_list<std::wstring>{}};

  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  // Queues command-line answers after those already queued.
  void answer(std::initializer_list<std::wstring> lines) {
    auto* queue = dynamic_cast<QueueInput*>(pxaCurrentInput());
    ASSERT_NE(queue, nullptr);
    for (const std::wstring& line : lines) queue->push(line);
  }

  AcDbObjectId add(AcDbEntity* entity, const wchar_t* layerKey = nullptr) {
    entity->setDatabaseDefaults();
    if (layerKey) entity->setLayer(M_GetLayerText(layerKey, 1).GetString());
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
  // An elevation-point marker at the point as the commands make it (radius 0.35).
  void addMarker(const AcGePoint3d& at) {
    text::MakeLsdMarker(M_GetLayerText(L"DX-LSD", 1), 0.35, at);
  }
  AcDbObjectId addText(const wchar_t* string, const AcGePoint3d& at, double height = 3.5) {
    return add(new AcDbText(at, string, drawing.db.textstyle(), height, 0));
  }

  // The entities of the working drawing (a fresh one of a test included), in drawing order.
  std::vector<AcDbObjectId> entities() {
    return texttest::modelSpaceEntities(*acdbHostApplicationServices()->workingDatabase());
  }
  // The ids of model space's entities of the class (derived ones included).
  template <class T>
  std::vector<AcDbObjectId> all() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : entities()) {
      Opened<T> entity(id, AcDb::kForRead);
      if (entity) found.push_back(id);
    }
    return found;
  }
  // The plan centre and elevation of every marker, as the terrain reads them back.
  std::vector<AcGePoint3d> markers() {
    std::vector<AcGePoint3d> found;
    for (AcDbObjectId id : all<AcDbPolyline>()) {
      Opened<AcDbPolyline> marker(id, AcDb::kForRead);
      if (M_GetEntLayer(marker.get()) != M_GetLayerText(L"DX-LSD", 0)) continue;
      AcGePoint2d a, b;
      marker->getPointAt(0, a);
      marker->getPointAt(1, b);
      found.emplace_back((a.x + b.x) / 2, a.y, marker->elevation());
    }
    return found;
  }
};

}  // namespace terraintest
