// DXF groups of attribute definitions (ATTDEF) and attributes (ATTRIB): the single-line text
// groups, then the attribute's own; both keep the vertical alignment in group 74.
#include "host/db/attribute.h"

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/symboltable.h"

namespace {

void dxfOutTextPart(const AcDbText* text, AcDbDxfFiler* filer) {
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbText");
  if (text->thickness() != 0) filer->writeDouble(39, text->thickness());
  filer->writePoint3d(10, text->position());
  filer->writeDouble(40, text->height());
  filer->writeItem(1, text->textStringConst());
  if (text->rotation() != 0) filer->writeDouble(50, acdbDxfDegrees(text->rotation()));
  if (text->widthFactor() != 1) filer->writeDouble(41, text->widthFactor());
  if (text->oblique() != 0) filer->writeDouble(51, acdbDxfDegrees(text->oblique()));
  std::wstring style = acdbSymbolName(text->textStyle());
  if (!style.empty()) filer->writeItem(7, style.c_str());
  int generation = (text->isMirroredInX() ? 2 : 0) | (text->isMirroredInY() ? 4 : 0);
  if (generation) filer->writeInt16(71, static_cast<Adesk::Int16>(generation));
  if (text->horizontalMode() != AcDb::kTextLeft)
    filer->writeInt16(72, static_cast<Adesk::Int16>(text->horizontalMode()));
  if (!text->isDefaultAlignment()) filer->writePoint3d(11, text->alignmentPoint());
  if (text->normal() != AcGeVector3d::kZAxis) filer->writeVector3d(210, text->normal());
}

void dxfOutFieldPart(const AcDbText* text, const AcDbAttributeFields& fields, AcDbDxfFiler* filer) {
  filer->writeItem(2, fields.tag.c_str());
  filer->writeInt16(70, fields.flags);
  filer->writeInt16(73, static_cast<Adesk::Int16>(fields.fieldLength));
  if (text->verticalMode() != AcDb::kTextBase)
    filer->writeInt16(74, static_cast<Adesk::Int16>(text->verticalMode()));
}

// Takes a group of the single-line text or of the attribute fields; false for any other.
bool dxfInTextGroup(AcDbText* text, AcDbAttributeFields& fields, AcDbDxfFiler* filer,
                    const resbuf& group) {
  switch (group.restype) {
    case 39: text->setThickness(group.resval.rreal); return true;
    case 10: text->setPosition(acdbDxfPoint(group)); return true;
    case 11: text->setAlignmentPoint(acdbDxfPoint(group)); return true;
    case 40: text->setHeight(group.resval.rreal); return true;
    case 1: text->setTextString(group.resval.rstring); return true;
    case 50: text->setRotation(acdbDxfRadians(group.resval.rreal)); return true;
    case 41: text->setWidthFactor(group.resval.rreal); return true;
    case 51: text->setOblique(acdbDxfRadians(group.resval.rreal)); return true;
    case 7:
      if (AcDbDatabase* db = filer->database()) {
        AcDbObjectId style = acdbSymbolLookup(db->textStyleTableId(), group.resval.rstring);
        if (!style.isNull()) text->setTextStyle(style);
      }
      return true;
    case 71:
      text->mirrorInX((group.resval.rint & 2) != 0);
      text->mirrorInY((group.resval.rint & 4) != 0);
      return true;
    case 72:
      if (group.resval.rint >= AcDb::kTextLeft && group.resval.rint <= AcDb::kTextFit)
        text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(group.resval.rint));
      return true;
    case 74:
      if (group.resval.rint >= AcDb::kTextBase && group.resval.rint <= AcDb::kTextTop)
        text->setVerticalMode(static_cast<AcDb::TextVertMode>(group.resval.rint));
      return true;
    case 210: text->setNormal(acdbDxfVector(group)); return true;
    case 2: fields.tag = group.resval.rstring ? group.resval.rstring : L""; return true;
    case 70: fields.flags = static_cast<Adesk::UInt8>(group.resval.rint & 0x0F); return true;
    case 73: fields.fieldLength = static_cast<Adesk::UInt16>(group.resval.rint); return true;
    default: return false;
  }
}

}  // namespace

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  dxfOutTextPart(this, filer);
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbAttributeDefinition");
  filer->writeItem(3, prompt_.c_str());
  dxfOutFieldPart(this, fields_, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 3) prompt_ = group.resval.rstring ? group.resval.rstring : L"";
    else if (!dxfInTextGroup(this, fields_, filer, group)) dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  dxfOutTextPart(this, filer);
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbAttribute");
  dxfOutFieldPart(this, fields_, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    if (!dxfInTextGroup(this, fields_, filer, group)) dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}
