// Drawings for the tests of the general editing commands: a fresh drawing and module memory,
// commands run on scripted answers, and small ways to make and read entities.
#pragma once

#include <string>
#include <vector>

#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tests/support/road_fixture.h"

namespace editingtest {

using namespace roadtest;

class Editing : public RoadTest {
 protected:
  Editing() { acedSSSetFirst(nullptr, nullptr); }
  // Runs the command on the answers, all of which it must take; the command line's output.
  std::wstring run(void (*command)(), const std::vector<std::wstring>& answers) {
    CapturedOutput out;
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    command();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // A polyline through the points on the layer, with the bulges given (0 for the rest).
  static AcDbObjectId polylineOn(const CString& layer, const std::vector<AcGePoint2d>& points,
                                 const std::vector<double>& bulges = {}, bool closed = false) {
    auto* line = new AcDbPolyline();
    for (size_t i = 0; i < points.size(); ++i)
      line->addVertexAt(line->numVerts(), points[i], i < bulges.size() ? bulges[i] : 0, 0, 0);
    line->setClosed(closed);
    return append(line, layer);
  }
  // The ids of the pickfirst selection, in order; empty when there is none.
  static std::vector<AcDbObjectId> pickfirst(bool* gripped = nullptr) {
    resbuf* gset = nullptr;
    resbuf* pset = nullptr;
    acedSSGetFirst(&gset, &pset);
    ResbufChain grips(gset), picks(pset);
    if (gripped) *gripped = gset != nullptr;
    std::vector<AcDbObjectId> ids;
    if (gset) acedSSFree(gset->resval.rlname);
    if (!pset) return ids;
    for (AcDbObjectId id : pxaSelectionSetIds(pset->resval.rlname)) ids.push_back(id);
    acedSSFree(pset->resval.rlname);
    return ids;
  }
  // The live entities of model space, in drawing order.
  static std::vector<AcDbObjectId> allEntities() {
    std::vector<AcDbObjectId> ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (!id.isErased()) ids.push_back(id);
    return ids;
  }
  // Makes a layer of the colour, locked or not.
  static void layer(const wchar_t* name, int colour, bool locked = false) {
    M_MakeLayer(name, colour, locked);
  }
  static void setColourIndex(AcDbObjectId id, int index) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    entity->setColorIndex(static_cast<Adesk::UInt16>(index));
  }
};

}  // namespace editingtest
