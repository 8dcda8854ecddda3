// Plan-sheet blocks for the block tests: the sheet fixture's plan with its parameters stored, and
// readers of the blocks the commands leave.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/entities/sheet_block/tests/vport_fixture.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace blocktest {

// What a plan-sheet block holds.
struct Block {
  AcDbObjectId id;
  CString type, code, scale;
  AcGePoint3d min, max, lower, upper;  // the window, and its corners on the sheet
  int viewflg = 0, showPlace = 0, layShowType = 0, showBoundary = 0;
  unsigned short placeColor = 0;
  AcDbObjectIdArray hideObjs, hideLays, colourLays;
  AcArray<int> colours;
  AcGePoint2dArray border;
};

inline Block read(AcDbObjectId id) {
  vport_test::registerVport();
  Opened<AcdbPxaVport> v(id, AcDb::kForRead);
  Block b;
  b.id = id;
  if (!v) return b;
  M_GetXdata(v.get(), L"type", b.type);
  M_GetXdata(v.get(), L"codeName", b.code);
  M_GetXdata(v.get(), L"scale", b.scale);
  v->minPt(b.min);
  v->maxPt(b.max);
  v->M_GetMaxPoint(b.lower, b.upper);
  v->viewflg(b.viewflg);
  v->showPlace(b.showPlace);
  v->layShowType(b.layShowType);
  v->showBoundary(b.showBoundary);
  v->placeColor(b.placeColor);
  v->hideObjIds(b.hideObjs);
  v->hideLayIds(b.hideLays);
  v->layerColors(b.colourLays, b.colours);
  v->borderPts(b.border);
  return b;
}

// The hidden-object marks of an entity in order.
inline CStringArray marksOf(AcDbObjectId id) {
  rgix::CPxaVport maker;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  CStringArray texts;
  maker.ReadMarks(entity.get(), texts);
  return texts;
}

// The plan-sheet blocks of model space in drawing order.
inline std::vector<Block> blocks() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForRead);
  std::vector<Block> out;
  for (AcDbObjectId id : model->entityIds())
    if (Opened<AcdbPxaVport> v(id, AcDb::kForRead); v) out.push_back(read(id));
  return out;
}

inline AcDbObjectId layerId(const wchar_t* name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  layers->getAt(name, id);
  return id;
}

inline AcDbObjectId addLine(double x0, double y0, double x1, double y1,
                            const wchar_t* layer = L"0") {
  return plantest::append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), layer);
}

// A plan-sheet block of the window shown 1:1 at the position, with its xdata when a type is given.
inline AcDbObjectId addBlock(double x0, double y0, double x1, double y1, AcGePoint3d at,
                             const wchar_t* type = nullptr, const wchar_t* code = nullptr,
                             AcDbObjectIdArray hidden = {}) {
  vport_test::registerVport();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"*U");
  record->setOrigin(AcGePoint3d(x0, y0, 0));
  AcDbObjectId definition;
  {
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    table->add(definition, record);
  }
  AcDbPolyline* frame = plantest::rectangle(x0, y0, x1, y1);
  record->appendAcDbEntity(frame);
  frame->close();
  record->close();
  auto* block = new AcdbPxaVport;
  block->setBlockTableRecord(definition);
  block->setPosition(at);
  block->setMinPt(AcGePoint3d(x0, y0, 0));
  block->setMaxPt(AcGePoint3d(x1, y1, 0));
  block->setHideObjIds(hidden);
  if (type) {
    M_AddXdata(block, L"type", type);
    M_AddXdata(block, L"codeName", code);
  }
  return plantest::append(block, L"TX-TUZ");
}

// The sheet fixture's plan with its parameters and viewport layer lists stored.
class SheetPlan : public ::testing::Test {
 protected:
  SheetPlan() {
    vport_test::registerVport();
    rgix::resetModuleState();
    plan = plantest::makePlan();
    plantest::storeSheetSetup();
  }

  TestDrawing drawing;
  plantest::Plan plan;
};

// Runs a command with the answers; what it printed.
template <class Command>
std::wstring run(Command command, std::initializer_list<std::wstring> answers) {
  vport_test::registerVport();
  CapturedOutput out;
  ScriptedAnswers script(answers);
  command();
  EXPECT_EQ(script.remaining(), 0u);
  return out.text();
}

}  // namespace blocktest
