// DXF filing of single-line text (TEXT): its two AcDbText parts, the second holding the
// vertical alignment.
#include "host/db/dxf_fields.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"

namespace {
constexpr Adesk::Int16 kMirroredInX = 2, kMirroredInY = 4;
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  bool hasAlignmentPoint = false;
  Acad::ErrorStatus es = readDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 1: return setTextString(dxfTextOf(group));
      case 7:
        if (AcDbObjectId id = dxfRecordNamed<AcDbTextStyleTable>(filer->database(), dxfTextOf(group)); !id.isNull())
          return setTextStyle(id);
        return Acad::eOk;
      case 10: return setPosition(dxfPointOf(group));
      case 11:
        hasAlignmentPoint = true;
        return setAlignmentPoint(dxfPointOf(group));
      case 39: return setThickness(group.resval.rreal);
      case 40: return setHeight(group.resval.rreal);
      case 41: return setWidthFactor(group.resval.rreal);
      case 50: return setRotation(dxfRadians(group.resval.rreal));
      case 51: return setOblique(dxfRadians(group.resval.rreal));
      case 71:
        mirrorInX((group.resval.rint & kMirroredInX) != 0);
        return mirrorInY((group.resval.rint & kMirroredInY) != 0);
      case 72:
        if (group.resval.rint < AcDb::kTextLeft || group.resval.rint > AcDb::kTextFit) return Acad::eInvalidInput;
        return setHorizontalMode(static_cast<AcDb::TextHorzMode>(group.resval.rint));
      case 73:
        if (group.resval.rint < AcDb::kTextBase || group.resval.rint > AcDb::kTextTop) return Acad::eInvalidInput;
        return setVerticalMode(static_cast<AcDb::TextVertMode>(group.resval.rint));
      case 210: return setNormal(dxfVectorOf(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
  // An aligned text without its alignment point is aligned on its position.
  if (es == Acad::eOk && !isDefaultAlignment() && !hasAlignmentPoint) alignment_ = position_;
  return es;
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
  if (thickness_ != 0) filer->writeDouble(39, thickness_);
  filer->writePoint3d(10, position_);
  filer->writeDouble(40, height_);
  filer->writeItem(AcDb::kDxfText, text_.c_str());
  if (rotation_ != 0) filer->writeDouble(50, dxfDegrees(rotation_));
  if (widthFactor_ != 1.0) filer->writeDouble(41, widthFactor_);
  if (oblique_ != 0) filer->writeDouble(51, dxfDegrees(oblique_));
  std::wstring style = acdbSymbolName(style_);
  filer->writeItem(AcDb::kDxfTextStyleName, style.empty() ? L"Standard" : style.c_str());
  if (Adesk::Int16 flags = (mirrorX_ ? kMirroredInX : 0) | (mirrorY_ ? kMirroredInY : 0); flags != 0)
    filer->writeInt16(71, flags);
  if (horizontal_ != AcDb::kTextLeft) filer->writeInt16(72, static_cast<Adesk::Int16>(horizontal_));
  if (!isDefaultAlignment()) filer->writePoint3d(11, alignment_);
  if (dxfIsTilted(normal_)) filer->writeVector3d(210, normal_);
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
  if (vertical_ != AcDb::kTextBase) filer->writeInt16(73, static_cast<Adesk::Int16>(vertical_));
  return filer->filerStatus();
}
