// Drawings for the master-drawing and clipping tests: frame drawings in the data folder, a
// master drawing beside them, and readers of what the commands left.
#pragma once

#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace xreftest {

using sheettest::entitiesOf;

// A drawing file of a line from the origin along x, and, when `window` has corners, a closed
// map-window polyline there with "TUZE" "1".
inline void writeDrawing(const CString& path, double lineLength, const AcGePoint2dArray& window,
                         AcDbDatabase& working) {
  AcDbDatabase drawing;
  Opened<AcDbBlockTableRecord> model(drawing.modelSpaceId(), AcDb::kForWrite);
  if (!window.isEmpty()) {
    auto* pline = new AcDbPolyline;
    for (int i = 0; i < window.length(); ++i) pline->addVertexAt(i, window[i]);
    pline->setClosed(true);
    model->appendAcDbEntity(pline);
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);  // the mark's application there
    M_AddXdata(pline, L"TUZE", L"1");
    acdbHostApplicationServices()->setWorkingDatabase(&working);
    pline->close();
  }
  auto* line = new AcDbLine({0, 0, 0}, {lineLength, 0, 0});
  model->appendAcDbEntity(line);
  line->close();
  model.close();
  ASSERT_EQ(drawing.saveAs(path), Acad::eOk);
}

class XrefTest : public sheettest::SheetToolsTest {
 protected:
  void SetUp() override {
    SheetToolsTest::SetUp();
    pxaSetShortVar(L"FILEDIA", 0);
    const CString data = joinPath(dist.path(), L"data/Code2011");
    makeFolders(data);
    // The planning frame's line is 40 long, the current-state frame's 60.
    writeDrawing(joinPath(data, L"图则-规划.dwg"), 40, landtest::rectangle(10, 10, 30, 20),
                 drawing.db);
    writeDrawing(joinPath(data, L"图则-现状.dwg"), 60, landtest::rectangle(10, 10, 30, 20),
                 drawing.db);
    master = joinPath(dist.path(), L"总图底板.dwg");
    writeDrawing(master, 500, AcGePoint2dArray(), drawing.db);
  }

  // The lines of model space, each as its start and end x.
  std::vector<std::pair<double, double>> lines() {
    std::vector<std::pair<double, double>> out;
    for (AcDbObjectId id : entitiesOf<AcDbLine>()) {
      Opened<AcDbLine> line(id, AcDb::kForRead);
      out.emplace_back(line->startPoint().x, line->endPoint().x);
    }
    return out;
  }
  static CString xrecord(const wchar_t* key) {
    CString text;
    M_GetXrecord(key, text);
    return text;
  }

  TestDist dist;
  CString master;
};

}  // namespace xreftest
