// AcDbMLeaderStyle: a multileader style (DXF "MLEADERSTYLE", in the "ACAD_MLEADERSTYLE"
// dictionary). Its groups are kept as read and written back whole; the sizes a multileader takes
// from it are read from them.
#pragma once

#include <string>

#include "host/db/kept_groups.h"
#include "host/db/object.h"

class AcDbMLeaderStyle : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMLeaderStyle);
  AcDbMLeaderStyle() = default;
  ~AcDbMLeaderStyle() override;

  std::wstring description() const;
  double textHeight() const { return realOf(45, 4.0); }
  double arrowSize() const { return realOf(44, 4.0); }
  double landingGap() const { return realOf(42, 2.0); }
  double doglegLength() const { return realOf(43, 8.0); }
  double scale() const { return realOf(142, 1.0); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // The first group of `code` as a real, or `otherwise` when there is none.
  double realOf(int code, double otherwise) const;

  DxfKeptGroups groups_;
};
