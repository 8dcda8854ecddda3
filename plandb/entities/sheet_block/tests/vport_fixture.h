// What the plan-sheet block tests share: a working drawing with the class registered, layers,
// model-space entities, and plan-sheet blocks made as the block maker makes them (an anonymous
// definition whose origin is the window's lower-left corner and whose only entity is the frame).
#pragma once

#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/helpers/layers.h"

namespace vport_test {

using drafting_test::T;

// The enabler's classes, the plan-sheet block among them.
inline void registerVport() { drafting_test::registerDrafting(); }

class Drawing : public drafting_test::Drawing {
 public:
  Drawing() { registerVport(); }

  // The layer of the name, made with the colour when missing.
  AcDbObjectId layer(const wchar_t* name, unsigned long colour = 7) {
    M_MakeLayer(name, colour, false);
    Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    layers->getAt(name, id);
    return id;
  }

  AcDbObjectId line(AcGePoint3d from, AcGePoint3d to, const wchar_t* layerName = L"0") {
    auto* l = new AcDbLine(from, to);
    l->setLayer(layer(layerName));
    return add(l);
  }

  // A plan-sheet block showing the model window (x0, y0)..(x1, y1) with its lower-left corner at
  // `at`, `scale` times larger; in model space.
  AcDbObjectId sheet(double x0, double y0, double x1, double y1, AcGePoint3d at, double scale = 1) {
    return add(newSheet(x0, y0, x1, y1, at, scale));
  }

  AcdbPxaVport* newSheet(double x0, double y0, double x1, double y1, AcGePoint3d at,
                         double scale = 1) {
    auto* vport = new AcdbPxaVport;
    vport->setBlockTableRecord(frameBlock(x0, y0, x1, y1));
    vport->setPosition(at);
    vport->setScaleFactors(AcGeScale3d(scale, scale, scale));
    vport->setMinPt({x0, y0, 0});
    vport->setMaxPt({x1, y1, 0});
    return vport;
  }

  AcDbObjectId frameBlock(double x0, double y0, double x1, double y1) {
    auto* block = new AcDbBlockTableRecord;
    block->setName((L"*U" + std::to_wstring(++blocks_)).c_str());
    block->setOrigin({x0, y0, 0});
    AcDbObjectId id;
    {
      Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
      EXPECT_EQ(table->add(id, block), Acad::eOk);
    }
    auto* frame = new AcDbPolyline;
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (unsigned i = 0; i < 4; ++i) frame->addVertexAt(i, {corners[i][0], corners[i][1]});
    frame->setClosed(true);
    AcDbObjectId frameId;
    block->appendAcDbEntity(frameId, frame);
    frame->close();
    block->close();
    return id;
  }

 private:
  int blocks_ = 0;
};

}  // namespace vport_test
