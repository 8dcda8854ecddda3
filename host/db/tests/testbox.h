// A small custom entity for the tests: a box between two corners, filed with a version.
#pragma once

#include "host/db/entity.h"
#include "host/db/filer/dwgfiler.h"

class TestBox : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(TestBox);
  static constexpr Adesk::UInt16 kVersion = 2;

  AcGePoint3d lo, hi{1, 1, 0};
  std::wstring label;
  AcDbHardPointerId ref;

  Acad::ErrorStatus setCorners(const AcGePoint3d& a, const AcGePoint3d& b) {
    if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    lo = a;
    hi = b;
    return Acad::eOk;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents = AcDbExtents(lo, hi);
    return Acad::eOk;
  }
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override {
    lo.transformBy(m);
    hi.transformBy(m);
    return Acad::eOk;
  }
};

// A reactor object that counts the notifications it gets.
class TestReactor : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(TestReactor);
  static inline int modifiedCount = 0;
  static inline bool sawReadable = false;  // the object could be read when it was told
  void modified(const AcDbObject* object) override {
    ++modifiedCount;
    sawReadable = object->isReadEnabled();
  }
};

// Registers the test classes once.
void registerTestClasses();
