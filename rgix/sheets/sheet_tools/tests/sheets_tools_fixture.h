// Drawings for the sheet-tool tests: polylines with sheet xdata, and readers of what the tools
// left in the drawing.
#pragma once

#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "rgix/module_state.h"

namespace sheettest {

// An object's handle as the listings show it.
inline std::wstring handle(AcDbObjectId id) { return id.handle().text(); }

// A closed rectangle with the xdata of the pairs (application, text).
inline AcDbObjectId addRectangle(
    double x0, double y0, double x1, double y1, const wchar_t* layer = L"0",
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata = {}) {
  auto* pline = new AcDbPolyline;
  const AcGePoint2dArray corners = landtest::rectangle(x0, y0, x1, y1);
  for (int i = 0; i < corners.length(); ++i) pline->addVertexAt(i, corners[i]);
  pline->setClosed(true);
  pline->setLayer(layer);
  for (const auto& [application, text] : xdata) M_AddXdata(pline, application, text);
  AcDbObjectId id;
  EXPECT_TRUE(M_Append(pline, id));
  pline->close();
  return id;
}

// A new layer of the working drawing and its id.
inline AcDbObjectId makeLayer(const wchar_t* name) {
  M_MakeLayer(name, 7, false);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  table->getAt(name, id);
  return id;
}

inline CString xdataOf(AcDbObjectId id, const wchar_t* application) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  CString text;
  if (entity) M_GetXdata(entity.get(), application, text);
  return text;
}

// The entities of T in a block (model space when none is named).
template <class T>
std::vector<AcDbObjectId> entitiesOf(AcDbObjectId block = AcDbObjectId()) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (block.isNull()) block = db->modelSpaceId();
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  std::vector<AcDbObjectId> out;
  for (AcDbObjectId id : record->entityIds()) {
    Opened<T> entity(id, AcDb::kForRead);
    if (entity) out.push_back(id);
  }
  return out;
}

// A viewport in the current layout's paper space showing the model around the view centre.
inline AcDbObjectId addViewport(const AcGePoint3d& paperCentre, double width, double height,
                                const AcGePoint2d& viewCentre, double scale) {
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint(paperCentre);
  viewport->setWidth(width);
  viewport->setHeight(height);
  viewport->setViewCenter(viewCentre);
  viewport->setCustomScale(scale);
  AcDbObjectId id;
  EXPECT_TRUE(M_AppendToPaper(viewport, id));
  viewport->close();
  return id;
}

class SheetToolsTest : public RunnerTest {
 protected:
  void SetUp() override {
    landtest::registerLand();
    pxaResetSysVars();
    rgix::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  TestDrawing drawing;
};

}  // namespace sheettest
