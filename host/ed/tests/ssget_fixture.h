// A drawing of test segments for the selection tests.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

// A point's plan position against x and y.
inline void expectNear(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// A straight segment; it writes its name (2) and flags (70) as a DXF filer asks.
class TestSegment : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(TestSegment);
  AcGePoint3d a, b;
  std::wstring name;
  int flags = 0;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
};

class SelectionDrawing : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new segment on the layer (made when missing), closed.
  AcDbObjectId addSegment(double x1, double y1, double x2, double y2, const wchar_t* layer = L"0",
                          const wchar_t* name = L"", int flags = 0);
  // The segment's end points.
  AcGePoint3d startOf(AcDbObjectId id);
  // The entities of the whole drawing of the types (a group 0 filter), in drawing order.
  AcDbObjectIdArray all(const wchar_t* types);

  std::unique_ptr<AcDbDatabase> db;
  AcDbDatabase* previous_ = nullptr;
};
