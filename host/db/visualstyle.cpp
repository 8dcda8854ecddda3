/*
 * Stores visual styles in DWG and DXF, translates between their global and shown names, and finds
 * or creates the drawing's style of a given type. The DWG pair depends on a fixed field order
 * behind a version number, while the DXF pair goes by group codes. One table of reserved styles
 * serves the three name functions. acdbVisualStyleOfType takes the dictionary key from that table,
 * so a changed global name would no longer find styles already filed in drawings.
 */
#include "host/db/visualstyle.h"

#include "host/db/dictionary.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"

PXA_RX_DEFINE_MEMBERS(AcDbVisualStyle, AcDbObject, 0, 0, 0, L"VISUALSTYLE", nullptr)

namespace {
// Written ahead of the fields and the highest version dwgInFields accepts; a change to the field
// list needs a new number.
constexpr Adesk::UInt16 kVisualStyleVersion = 1;
}  // namespace

// The pointer leads into description_ itself, so changing the description can invalidate it. An
// object not open for reading gives an empty string, not null.
const wchar_t* AcDbVisualStyle::description() const {
  return assertReadEnabled() == Acad::eOk ? description_.c_str() : L"";
}

Acad::ErrorStatus AcDbVisualStyle::setDescription(const wchar_t* description) {
  return writeField(description_, std::wstring(description ? description : L""));
}

// The order here must match dwgInFields field by field, as DWG data carries no codes to tell
// fields apart.
Acad::ErrorStatus AcDbVisualStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVisualStyleVersion);
  filer->writeString(description_);
  filer->writeInt16(static_cast<Adesk::Int16>(type_));
  filer->writeBoolean(edges_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // Checked before any field is read, so that a newer layout is not taken for this one.
  if (version > kVisualStyleVersion) return Acad::eMakeMeProxy;
  Adesk::Int16 type = 0;
  filer->readString(&description_);
  filer->readInt16(&type);
  filer->readBoolean(&edges_);
  // Accepts 0 to 4; a 5 fails here and type_ keeps its value, though the description and edge flag
  // have already been replaced.
  if (type < k2DWireframe || type > kConceptual) return Acad::eDwgObjectImproperlyRead;
  type_ = static_cast<Type>(type);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbVisualStyle");
  filer->writeItem(2, description_.c_str());
  filer->writeInt16(70, static_cast<Adesk::Int16>(type_));
  filer->writeBool(290, edges_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      // A null string becomes empty, since a std::wstring cannot be assigned from null.
      case 2: description_ = group.resval.rstring ? group.resval.rstring : L""; break;
      case 70:
        // An unknown type is skipped and the former one kept, where the DWG reader fails the whole
        // object.
        if (group.resval.rint >= k2DWireframe && group.resval.rint <= kConceptual)
          type_ = static_cast<Type>(group.resval.rint);
        break;
      case 290: edges_ = group.resval.rint != 0; break;
      default: break;
    }
    return Acad::eOk;
  });
}

namespace {

// The five reserved styles: the global name they are filed under and the name the host shows.
struct ReservedStyle {
  AcDbVisualStyle::Type type;
  const wchar_t* global;
  const wchar_t* local;
};
constexpr ReservedStyle kReservedStyles[] = {
    {AcDbVisualStyle::k2DWireframe, L"2dWireframe", L"二维线框"},
    {AcDbVisualStyle::k3DWireframe, L"Wireframe", L"三维线框"},
    {AcDbVisualStyle::kHidden, L"Hidden", L"三维隐藏"},
    {AcDbVisualStyle::kRealistic, L"Realistic", L"真实"},
    {AcDbVisualStyle::kConceptual, L"Conceptual", L"概念"},
};

}  // namespace

// Returns a string literal, which the caller must not free; a type outside the table gives an
// empty one.
const wchar_t* acdbVisualStyleName(AcDbVisualStyle::Type type) {
  for (const ReservedStyle& style : kReservedStyles)
    if (style.type == type) return style.global;
  return L"";
}

// The comparison is exact, case included: "Hidden" is translated, "hidden" comes back as it was.
std::wstring acdbLocalVisualStyleName(const std::wstring& name) {
  for (const ReservedStyle& style : kReservedStyles)
    if (name == style.global) return style.local;
  return name;
}

// Undoes acdbLocalVisualStyleName for the five reserved names.
std::wstring acdbGlobalVisualStyleName(const std::wstring& name) {
  for (const ReservedStyle& style : kReservedStyles)
    if (name == style.local) return style.global;
  return name;
}

Acad::ErrorStatus acdbVisualStyleOfType(AcDbDatabase* database, AcDbVisualStyle::Type type,
                                        AcDbObjectId& id) {
  AcDbObjectId dictionaryId;
  if (Acad::ErrorStatus es =
          acdbNamedDictionary(database, ACAD_VISUALSTYLE_DICTIONARY, true, dictionaryId);
      es != Acad::eOk)
    return es;
  // Opened for write even when the style turns out to exist, because a missing one is added
  // through the same opening.
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  if (!dictionary) return dictionary.status();
  const wchar_t* name = acdbVisualStyleName(type);
  // The name alone decides: an entry found under it is returned without checking its stored type.
  if (dictionary->getAt(name, id) == Acad::eOk) return Acad::eOk;
  auto* style = new AcDbVisualStyle;
  style->setDescription(name);
  style->setType(type);
  // Until setAt succeeds the new style belongs to this function and must be deleted; afterwards
  // the dictionary owns it and it is only closed.
  if (Acad::ErrorStatus es = dictionary->setAt(name, style, id); es != Acad::eOk) {
    delete style;
    return es;
  }
  style->close();
  return Acad::eOk;
}
