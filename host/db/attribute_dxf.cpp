// DXF groups of attribute definitions (ATTDEF) and attributes (ATTRIB): the single-line text
// groups, then the attribute's own; both keep the vertical alignment in group 74.
#include "host/db/attribute.h"
#include "host/db/database.h"
#include "host/db/dxfgroups.h"

namespace {

void dxfOutFieldPart(const AcDbText* text, const AcDbAttributeFields& fields, AcDbDxfFiler* filer) {
  filer->writeItem(2, fields.tag.c_str());
  filer->writeInt16(70, fields.flags);
  // The unsigned length goes through a signed group and comes back unchanged: 40000 is written as
  // -25536, and the cast on reading gives 40000 again.
  filer->writeInt16(73, static_cast<Adesk::Int16>(fields.fieldLength));
  // Baseline is expressed by leaving group 74 out; a reader that meets no such group keeps the
  // mode the text already has.
  if (text->verticalMode() != AcDb::kTextBase)
    filer->writeInt16(74, static_cast<Adesk::Int16>(text->verticalMode()));
}

// Takes a group of the attribute fields; false for any other.
bool dxfInFieldGroup(AcDbText* text, AcDbAttributeFields& fields, const resbuf& group) {
  switch (group.restype) {
    case 74:
      // A value outside the known modes is ignored, yet the group still counts as taken and is not
      // offered to the entity's reader.
      if (group.resval.rint >= AcDb::kTextBase && group.resval.rint <= AcDb::kTextTop)
        text->setVerticalMode(static_cast<AcDb::TextVertMode>(group.resval.rint));
      return true;
    case 2: fields.tag = group.resval.rstring ? group.resval.rstring : L""; return true;
    // The mask keeps the four flags the struct defines: a stored 18 becomes 2, kConstant alone.
    case 70: fields.flags = static_cast<Adesk::UInt8>(group.resval.rint & 0x0F); return true;
    case 73: fields.fieldLength = static_cast<Adesk::UInt16>(group.resval.rint); return true;
    default: return false;
  }
}

}  // namespace

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  // Starts from AcDbEntity, not AcDbText, and writes the text groups itself, so that this class's
  // groups follow them under their own subclass marker.
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  dxfOutTextGroups(filer);
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbAttributeDefinition");
  filer->writeItem(3, prompt_.c_str());
  dxfOutFieldPart(this, fields_, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Each group goes to the first taker: the prompt, then the text groups, the shared fields and
  // last the general entity groups. `es` carries an error of the text reader out to the loop.
  Acad::ErrorStatus read = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    Acad::ErrorStatus es = Acad::eOk;
    if (group.restype == 3)
      prompt_ = group.resval.rstring ? group.resval.rstring : L"";
    else if (!dxfInTextGroup(filer, group, es) && !dxfInFieldGroup(this, fields_, group))
      dxfInEntityGroup(filer, group);
    return es;
  });
  // The default style waits for the end of a good read, when it is known what the groups supplied.
  if (read == Acad::eOk) dxfInDefaultStyle(filer);
  return read;
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  dxfOutTextGroups(filer);
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbAttribute");
  dxfOutFieldPart(this, fields_, filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  Acad::ErrorStatus read = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    Acad::ErrorStatus es = Acad::eOk;
    // An attribute has no prompt, so group 3 gets no special case here.
    if (!dxfInTextGroup(filer, group, es) && !dxfInFieldGroup(this, fields_, group))
      dxfInEntityGroup(filer, group);
    return es;
  });
  if (read == Acad::eOk) dxfInDefaultStyle(filer);
  return read;
}
