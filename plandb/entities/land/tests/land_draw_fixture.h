// A drawing with one parcel set up for every drawing layer: a 100 x 60 rectangle with a hole and
// setbacks, code R2 with B1 at 0.3, a unit name, an index block, a water block and two facility
// symbols; with helpers that capture its drawing and its explode.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/gi/capture.h"
#include "plandb/entities/land/tests/drawing_reference.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace landtest {

// The pieces of an explode, deleted with it.
struct Pieces {
  AcDbVoidPtrArray items;
  ~Pieces() {
    for (void* item : items) delete static_cast<AcDbEntity*>(item);
  }
  AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(items[i]); }
  int length() const { return items.length(); }
};

class LandDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLand();
    db.setTilemode(true);
    land.setOutpts(rectangle(0, 0, 100, 60), zeros(4));
    land.addInpts(points({{10, 10}, {20, 10}, {20, 20}, {10, 20}}), zeros(4));
    AcGeDoubleArray dists;
    for (double d : {5.0, 10.0, 5.0, 10.0}) dists.append(d);
    land.setOffdists(dists);
    land.setLandIndex(CString(L"A-01"));
    land.setLandCode(CString(L"R2"));
    land.setSecondCode(CString(L"B1"));
    land.setLandScale(0.3);
    land.setUnitName(CString(L"第一小学"));
    land.setCaseRate(1.6);
    land.setBuldRate(30);
    land.setTextHeight(2);
    land.setLineWidth(0.5);
    land.setColorIndex(3);
    land.setBasept(AcGePoint3d(50, 30, 0));
    land.setNamept(AcGePoint3d(50, 40, 0));
    land.setRgixpt(AcGePoint3d(120, 20, 0));
    land.setWaterpt(AcGePoint3d(130, 20, 0));
    land.setSharept(AcGePoint3d(70, 50, 0));
    land.setViewlinklnflg(1);
    land.setRgixBlockId(makeIndexBlock(db));
    land.setWaterBlkId(makeIndexBlock(db, L"GS"));
    land.addShareIds(makeSymbolBlock(db, L"小学"));
    land.addShareIds(makeSymbolBlock(db, L"公厕"));
    land.M_UpdateMinMaxPt();
  }

  // What the parcel draws in a regeneration of the type, described.
  std::string drawn(AcGiRegenType type = kAcGiStandardDisplay) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&db);
    capture.draw(&land);
    return describe(list);
  }

  // What one layer draws into a world-draw context.
  template <class Layer>
  AcGiDisplayList drawnBy(Layer layer) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    layer(&capture.worldDraw());
    return list;
  }

  // Model space in the theme.
  void inTheme(int theme) {
    db.setTilemode(true);
    land.setViewType(static_cast<Adesk::UInt16>(theme));
  }

  AcDbDatabase db;
  WorkingDatabase working{&db};
  AcdbPxaLand land;
};

}  // namespace landtest
