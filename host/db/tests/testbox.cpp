/*
 * Files a box entity as a version number, two corners, a label and a hard pointer, placed after
 * the base class's own data. The reader must take the fields in the very order the writer puts
 * them.
 */
#include "host/db/tests/testbox.h"

#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(TestBox, AcDbEntity, 29, 63, 0, L"TEST_BOX", L"TESTAPP")
PXA_RX_DEFINE_MEMBERS(TestReactor, AcDbObject, 29, 63, 0, L"TEST_REACTOR", L"TESTAPP")

Acad::ErrorStatus TestBox::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  filer->writePoint3d(lo);
  filer->writePoint3d(hi);
  filer->writeString(label);
  filer->writeHardPointerId(ref);
  return filer->filerStatus();
}

Acad::ErrorStatus TestBox::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  filer->readUInt16(&version);
  // Checked before the box's own members are read: a box filed as 3 ends here, while 0 to 2 are
  // read alike.
  if (version > kVersion) return Acad::eMakeMeProxy;
  filer->readPoint3d(&lo);
  filer->readPoint3d(&hi);
  filer->readString(&label);
  filer->readHardPointerId(&ref);
  return filer->filerStatus();
}

void registerTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  TestBox::rxInit();
  TestReactor::rxInit();
  acrxBuildClassHierarchy();
}
