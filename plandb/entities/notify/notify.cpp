/*
 * Keeps the text that shows a hatch's land-use code in step with the hatch, and files the reactor
 * that does so. A change notice leads to checks on the hatch's xdata, then to a code taken from
 * its layer or its label, and finally to a write into the text whose handle the hatch carries.
 * When a check fails, the notice is dropped silently. Filing is separate from this path: it
 * carries a single real after the AcDbObject part, and stops if that part fails.
 */
#include "plandb/entities/notify/notify.h"

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/entity.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/handle.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/filing/dxf_record.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcDbPxaNotify)

namespace {

// The status the host answers for a DXF record without its subclass marker.
constexpr Acad::ErrorStatus kMissingMarker = Acad::eBadDxfSequence;  // 52

// Compares the exact class name, ignoring case, so an object of a derived class does not pass.
bool isClass(const AcDbObject* object, const wchar_t* className) {
  return object->isA() && rxEqualNoCase(object->isA()->name(), className);
}

}  // namespace

AcDbPxaNotify::AcDbPxaNotify() = default;

AcDbPxaNotify::~AcDbPxaNotify() = default;

int AcDbPxaNotify::GetXdata(const AcDbObject* object, CString application, CString& text) {
  return plandb::objectXdata(object, application, text);
}

// The handle is looked up in the hatch's own drawing, which need not be the current one.
void AcDbPxaNotify::UpdateText(AcDbDatabase* database, const CString& handle, const CString& text) {
  AcDbHandle parsed;
  AcDbObjectId id;
  // The false argument asks for an existing object only, without reserving an id for an unknown
  // handle.
  if (!database || !AcDbHandle::fromText(handle.GetString(), parsed) ||
      database->getAcDbObjectId(id, false, parsed) != Acad::eOk)
    return;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  // The exact class check is what makes the static_cast below valid; multiline text and other
  // entities are left alone.
  if (!entity || !isClass(entity.get(), L"AcDbText")) return;
  static_cast<AcDbText*>(entity.get())->setTextString(text.GetString());
}

void AcDbPxaNotify::modified(const AcDbObject* object) {
  if (!object || !isClass(object, L"AcDbHatch")) return;
  const CString own(object->handle().text().c_str());
  CString owner, codeText;
  // A copied hatch brings its source's xdata along but has a new handle. If hatch 2A is copied as
  // 3F, the copy still says 2A under YD-OWN and stops here, so it cannot overwrite the source's
  // text.
  if (!GetXdata(object, CString(L"YD-OWN"), owner) || owner != own) return;  // a copy
  if (!GetXdata(object, CString(L"YD-CODE"), codeText)) return;
  // Land-use layer keys are YD- followed by the code.
  const CString key = M_GetOldLayerText(M_GetEntLayer(static_cast<const AcDbEntity*>(object)));
  // A key of "YD-r2" gives "r2" and then "R2". A key of three characters or fewer gives no code,
  // and without a label the text then stays as it is.
  CString code = key.GetLength() > 3 ? key.Mid(3) : CString();
  code.MakeUpper();
  CString label;
  // A label that is not empty wins over the layer, and its first two characters are used without
  // changing case: "B1/R2" gives "B1".
  if (GetXdata(object, CString(L"YD-TXT"), label) && !label.IsEmpty()) code = label.Left(2);
  if (!code.IsEmpty()) UpdateText(object->database(), codeText, code);
}

Acad::ErrorStatus AcDbPxaNotify::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(m_factor);
  return filer->filerStatus();
}

// Must read in the order dwgOutFields writes: the base part, then the factor.
Acad::ErrorStatus AcDbPxaNotify::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readDouble(&m_factor);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPxaNotify::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbPxaNotify");
  filer->writeDouble(AcDb::kDxfReal, m_factor);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return plandb::filing::writeWholeRecord<AcDbObject>(filer, *this);
}

Acad::ErrorStatus AcDbPxaNotify::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbPxaNotify")) return kMissingMarker;
  // Takes reals until another group code turns up; if there are several, the last one stays. When
  // no further item can be read, the filer's status is returned.
  for (;;) {
    resbuf item{};
    if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
    if (item.restype != AcDb::kDxfReal) {
      // The item that ended the loop belongs to the whole record that follows. Its value is
      // released here and the item pushed back, so that readWholeRecord starts with it.
      AcDbDxfFiler::releaseValue(item);
      if (const Acad::ErrorStatus pushed = filer->pushBackItem(); pushed != Acad::eOk)
        return pushed;
      return plandb::filing::readWholeRecord<AcDbObject>(filer, *this);
    }
    m_factor = item.resval.rreal;
  }
}
