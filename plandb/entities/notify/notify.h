// AcDbPxaNotify: a persistent reactor on land-use hatches that keeps each hatch's code text
// showing the hatch's current land-use code.
#pragma once

#include "host/base/cstring.h"
#include "host/db/object.h"
#include "plandb/helpers/export.h"

class PLANDB_API AcDbPxaNotify : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPxaNotify);

  AcDbPxaNotify();
  ~AcDbPxaNotify() override;

  // The last string item of the object's xdata of the application; 1 when there was one.
  static int GetXdata(const AcDbObject* object, CString application, CString& text);
  // Sets the text of the single-line text that the handle names in `database`; anything else
  // stays as it is.
  static void UpdateText(AcDbDatabase* database, const CString& handle, const CString& text);

  // A land-use hatch that was changed: its own code text follows its layer (or its YD-TXT).
  void modified(const AcDbObject* object) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  double m_factor = 1.0;  // filed, read by nothing
};
