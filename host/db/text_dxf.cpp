// DXF filing of single-line text (TEXT): its two AcDbText parts, the second holding the
// vertical alignment.
#include "host/db/dxf_fields.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"

namespace {
// Bits of group 71, equal to the flag bits shapeFontStyle sets: a value of 6 mirrors both ways.
// The DWG fields use other bits.
constexpr Adesk::Int16 kMirroredInX = 2, kMirroredInY = 4;
}

// True means the group belongs to this part, even when its value was refused; the refusal is in
// es. Some paths leave es alone, so the caller must set it to eOk beforehand.
bool AcDbText::dxfInTextGroup(AcDbDxfFiler* filer, const resbuf& group, Acad::ErrorStatus& es) {
  switch (group.restype) {
    case 1: es = setTextString(dxfTextOf(group)); return true;
    case 7:
      // An unknown style name is no error: the style stays as it was, and a null one is filled in
      // by dxfInDefaultStyle after the last group.
      if (AcDbObjectId id = dxfRecordNamed<AcDbTextStyleTable>(filer->database(), dxfTextOf(group));
          !id.isNull())
        es = setTextStyle(id);
      return true;
    case 10: es = setPosition(acdbDxfPoint(group)); return true;
    case 11: es = setAlignmentPoint(acdbDxfPoint(group)); return true;
    case 39: es = setThickness(group.resval.rreal); return true;
    case 40: es = setHeight(group.resval.rreal); return true;
    case 41: es = setWidthFactor(group.resval.rreal); return true;
    // DXF holds angles in degrees and the fields hold radians, so 90 is stored as about 1.5708.
    // The writer converts back.
    case 50: es = setRotation(acdbDxfRadians(group.resval.rreal)); return true;
    case 51: es = setOblique(acdbDxfRadians(group.resval.rreal)); return true;
    case 71:
      mirrorInX((group.resval.rint & kMirroredInX) != 0);
      es = mirrorInY((group.resval.rint & kMirroredInY) != 0);
      return true;
    case 72:
      // The range is checked before the cast because the mode is kept in a single byte, where a
      // large value could wrap into a valid one.
      es = group.resval.rint < AcDb::kTextLeft || group.resval.rint > AcDb::kTextFit
               ? Acad::eInvalidInput
               : setHorizontalMode(static_cast<AcDb::TextHorzMode>(group.resval.rint));
      return true;
    case 210: es = setNormal(acdbDxfVector(group)); return true;
    default: return false;
  }
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  // Needed up front because alignment_ and style_ are assigned directly after the groups, past the
  // checks of the setters.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  bool hasAlignmentPoint = false;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    Acad::ErrorStatus taken = Acad::eOk;
    // Noted before the group is handed on, since dxfInTextGroup takes group 11 and the lambda then
    // returns.
    hasAlignmentPoint = hasAlignmentPoint || group.restype == 11;
    if (dxfInTextGroup(filer, group, taken)) return taken;
    // The vertical mode belongs to the second AcDbText part, so it is read here and not in the
    // group reader shared with attributes.
    if (group.restype == 73) {
      if (group.resval.rint < AcDb::kTextBase || group.resval.rint > AcDb::kTextTop)
        return Acad::eInvalidInput;
      return setVerticalMode(static_cast<AcDb::TextVertMode>(group.resval.rint));
    }
    dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
  // An aligned text without its alignment point is aligned on its position.
  if (es == Acad::eOk && !isDefaultAlignment() && !hasAlignmentPoint) alignment_ = position_;
  // Runs after the last group, when it is certain that no style was named or found.
  if (es == Acad::eOk) dxfInDefaultStyle(filer);
  return es;
}

void AcDbText::dxfInDefaultStyle(AcDbDxfFiler* filer) {
  if (style_.isNull() && filer->database())
    style_ = dxfRecordNamed<AcDbTextStyleTable>(filer->database(), L"Standard");
}

// Values equal to a new text's defaults are left out, so the reader depends on those defaults: a
// missing group 41 means a width factor of 1. Position, height, string and style name are written
// regardless.
void AcDbText::dxfOutTextGroups(AcDbDxfFiler* filer) const {
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
  if (storedThickness() != 0) filer->writeDouble(39, storedThickness());
  filer->writePoint3d(10, position_);
  filer->writeDouble(40, height_);
  filer->writeItem(AcDb::kDxfText, text_.c_str());
  if (rotation_ != 0) filer->writeDouble(50, acdbDxfDegrees(rotation_));
  if (widthFactor_ != 1.0) filer->writeDouble(41, widthFactor_);
  if (oblique_ != 0) filer->writeDouble(51, acdbDxfDegrees(oblique_));
  std::wstring style = acdbSymbolName(style_.id());
  filer->writeItem(AcDb::kDxfTextStyleName, style.empty() ? L"Standard" : style.c_str());
  if (Adesk::Int16 flags = (mirrorX_ ? kMirroredInX : 0) | (mirrorY_ ? kMirroredInY : 0);
      flags != 0)
    filer->writeInt16(71, flags);
  if (horizontal_ != AcDb::kTextLeft) filer->writeInt16(72, static_cast<Adesk::Int16>(horizontal_));
  // The test covers both modes: a left, middle text writes no group 72 but still needs its
  // alignment point.
  if (!isDefaultAlignment()) filer->writePoint3d(11, alignment_);
  if (dxfIsTilted(storedNormal())) filer->writeVector3d(210, storedNormal());
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  dxfOutTextGroups(filer);
  // The second subclass marker is written even when the vertical mode is the default and nothing
  // follows it.
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
  if (vertical_ != AcDb::kTextBase) filer->writeInt16(73, static_cast<Adesk::Int16>(vertical_));
  return filer->filerStatus();
}
