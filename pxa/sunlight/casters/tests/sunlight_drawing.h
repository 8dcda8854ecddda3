// A drawing and the open sunlight panel for the analyses' tests: the clock fixed in 2020, the
// panel's settings those of a first day with the winter solstice of 2020 as its date, and helpers
// that add entities, run an operation on scripted answers and find what it drew.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {

class SunlightDrawing : public ::testing::Test {
 protected:
  SunlightDrawing() {
    plandb::registerClassesOnce();
    const PxaLocalTime now{2020, 6, 15, 10, 0, 0};
    pxaFixLocalTime(&now);
    ShowRizhaoDlg();
    // the panel keeps its settings for the module's life: every test starts from the same ones
    CRizhao& p = panel();
    p.m_date = SYSTEMTIME{2020, 12, 1, 21};
    p.m_startH = 9, p.m_startM = 0, p.m_startS = 0;
    p.m_endH = 15, p.m_endM = 0, p.m_endS = 0;
    p.m_step = 20;
    p.m_bTrueSolar = 1, p.m_bLongest = 0, p.m_bPlus = 1, p.m_bMarkPoint = 0;
    p.m_sill = 0;
    p.m_jd = 113.0, p.m_wd = 28.2;
    M_MakeLayer(buildingLayer(), 7, false);
  }
  ~SunlightDrawing() override {
    CloseRizhaoDlg();
    pxaFixLocalTime(nullptr);
  }

  static CRizhao& panel() { return *rizhaoDialog(); }
  static CString buildingLayer() { return M_GetLayerText(L"XG-BUD", 0); }

  AcDbObjectId add(AcDbEntity* entity) {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  // A rectangular building from the corner, its height as thickness, on the building layer.
  AcDbObjectId building(double x, double y, double width, double depth, double height) {
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}};
    for (int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    outline->setClosed(true);
    outline->setThickness(height);
    outline->setLayer(buildingLayer());
    return add(outline);
  }
  // Runs the operation on the answers, which it must take all; what it printed.
  std::wstring run(void (*operation)(CRizhao&), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    operation(panel());
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // The entities of the class on the layer, in drawing order.
  template <class Entity>
  std::vector<AcDbObjectId> on(const wchar_t* layer) {
    std::vector<AcDbObjectId> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) {
      Opened<Entity> entity(id, AcDb::kForRead);
      if (entity && entity->layerName() == layer) found.push_back(id);
    }
    return found;
  }

  TestDist dist;
  TestDrawing drawing;
};

}  // namespace pxa
