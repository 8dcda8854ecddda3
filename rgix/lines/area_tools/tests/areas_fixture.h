// A drawing with the module's values fresh, and small builders of the shapes area tests measure.
#pragma once

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/tests/drawing_modes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"

namespace areastest {

inline AcDbObjectId add(AcDbEntity* entity) {
  AcDbObjectId id;
  if (M_Append(entity, id)) entity->close();
  return id;
}

// Live entities of the working drawing's model space, of a class when one is named.
inline std::vector<AcDbObjectId> live(const wchar_t* className = nullptr) {
  Opened<AcDbBlockTableRecord> space(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
  std::vector<AcDbObjectId> ids;
  for (AcDbObjectId id : space->entityIds()) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    if (!className || CString(e->isA()->name()) == className) ids.push_back(id);
  }
  return ids;
}

// A closed rectangle polyline, on the layer when one is named.
inline AcDbObjectId box(double x1, double y1, double x2, double y2,
                        const wchar_t* layer = nullptr) {
  auto* pline = new AcDbPolyline;
  pline->addVertexAt(0, AcGePoint2d(x1, y1));
  pline->addVertexAt(1, AcGePoint2d(x2, y1));
  pline->addVertexAt(2, AcGePoint2d(x2, y2));
  pline->addVertexAt(3, AcGePoint2d(x1, y2));
  pline->setClosed(true);
  pline->setDatabaseDefaults();
  if (layer) pline->setLayer(layer);
  return add(pline);
}

// The cells of a workbook's sheet as text, heads first; empty when it cannot be read.
inline std::vector<CString> sheetCells(const CString& path, const wchar_t* sheet = L"Sheet1") {
  CStringArray cells;
  int columns = 0;
  if (!M_ReadFromExcel(path, sheet, cells, columns)) return {};
  return std::vector<CString>(cells.begin(), cells.end());
}

class AreasTest : public ::testing::Test {
 protected:
  AreasTest() { rgix::resetModuleState(); }

  AcDbObjectId add(AcDbEntity* entity) { return areastest::add(entity); }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  // Four lines around the rectangle.
  void lineBox(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
  }
  AcDbObjectId box(double x1, double y1, double x2, double y2, const wchar_t* layer = nullptr) {
    return areastest::box(x1, y1, x2, y2, layer);
  }
  AcDbObjectId text(const wchar_t* value, double x, double y) {
    auto* t = new AcDbText(AcGePoint3d(x, y, 0), value);
    t->setDatabaseDefaults();
    return add(t);
  }
  std::vector<AcDbObjectId> live(const wchar_t* className = nullptr) {
    return areastest::live(className);
  }
  // Queues answers behind those of the scope's ScriptedAnswers.
  static void queue(std::initializer_list<std::wstring> answers) {
    for (const std::wstring& a : answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
  }

  TestDrawing drawing;
};

}  // namespace areastest
