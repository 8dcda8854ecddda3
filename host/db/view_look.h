// AcDbViewLook: what a viewport record's view shows besides its direction: perspective, and the
// visual style and background by their names in "ACAD_VISUALSTYLE" and "ACAD_BACKGROUND" (names,
// so that DXF keeps them). It stands in the record's extension dictionary, beside the sun.
#pragma once

#include <string>

#include "host/db/object.h"

#define PXA_VIEW_LOOK_KEY L"PXA_VIEWLOOK"
#define PXA_VIEW_SUN_KEY L"PXA_SUN"

class AcDbViewLook : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewLook);

  bool perspective() const { return readField(perspective_); }
  Acad::ErrorStatus setPerspective(bool on) { return writeField(perspective_, on); }
  std::wstring visualStyle() const { return readField(visualStyle_); }
  Acad::ErrorStatus setVisualStyle(const std::wstring& name) {
    return writeField(visualStyle_, name);
  }
  std::wstring background() const { return readField(background_); }
  Acad::ErrorStatus setBackground(const std::wstring& name) {
    return writeField(background_, name);
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  bool perspective_ = false;
  std::wstring visualStyle_, background_;  // empty: none
};
