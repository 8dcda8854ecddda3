// AcDbSkyBackground: a view's background painted as the sky its sun lights, filed in the
// dictionary "ACAD_BACKGROUND".
#pragma once

#include "host/db/object.h"

#define ACAD_BACKGROUND_DICTIONARY L"ACAD_BACKGROUND"

class AcDbSkyBackground : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSkyBackground);

  AcDbObjectId sunId() const { return readField(sun_); }
  Acad::ErrorStatus setSunId(AcDbObjectId id) { return writeField(sun_, id); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbSoftPointerId sun_;
};
