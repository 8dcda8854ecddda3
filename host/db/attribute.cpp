/*
 * Implements the tagged text fields of blocks, both the definitions and the attributes filled from
 * them, on top of single-line text. The two kinds keep tag, flags and field length in one shared
 * struct that files itself, so their binary records differ only in the prompt a definition adds at
 * the end. An attribute is filled by copying the definition's text part, string and fields, and
 * then moving the result by the block transform. The same text copy also builds the plain text
 * that a constant definition keeps for display.
 */
#include "host/db/attribute.h"

#include <cwchar>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, 0, 0, 0, L"ATTDEF", nullptr)
PXA_RX_DEFINE_MEMBERS(AcDbAttribute, AcDbText, 0, 0, 0, L"ATTRIB", nullptr)

namespace {
// The extra element carries the terminating zero, so an empty string still gives a one-element
// array that the caller must free.
wchar_t* newCopy(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Copies placement, size, style, alignment and mirroring of one text onto another.
Acad::ErrorStatus copyTextPart(const AcDbText* from, AcDbText* to) {
  // Both access checks come before the first setter, so a refusal leaves the target as it was.
  if (Acad::ErrorStatus es = from->assertReadEnabled(); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = to->assertWriteEnabled(); es != Acad::eOk) return es;
  to->setNormal(from->normal());
  to->setPosition(from->position());
  to->setAlignmentPoint(from->alignmentPoint());
  to->setHeight(from->height());
  to->setRotation(from->rotation());
  to->setWidthFactor(from->widthFactor());
  to->setOblique(from->oblique());
  to->setThickness(from->thickness());
  to->setTextStyle(from->textStyle());
  to->setHorizontalMode(from->horizontalMode());
  to->setVerticalMode(from->verticalMode());
  to->mirrorInX(from->isMirroredInX());
  to->mirrorInY(from->isMirroredInY());
  return to->setPropertiesFrom(from);
}
}  // namespace

AcDbText* acdbNewTextLike(const AcDbText* source, const wchar_t* string) {
  auto* text = new AcDbText;
  // The new text has no other owner yet, so it is deleted here when the copy fails.
  if (copyTextPart(source, text) != Acad::eOk) {
    delete text;
    return nullptr;
  }
  text->setTextString(string);
  return text;
}

AcDbText* AcDbAttributeDefinition::constantText() const {
  // While the definition is open for write its values may change between calls, so the text is
  // rebuilt each time. The definition owns the result: a pointer from an earlier call dies with
  // the next rebuild or with subClose. A failed build leaves null and is tried again on the next
  // call.
  if (!constantText_ || isWriteEnabled())
    constantText_.reset(acdbNewTextLike(this, textStringConst()));
  return constantText_.get();
}

void AcDbAttributeDefinition::subClose() {
  // Dropping the text here makes the next constantText() build it from the values the definition
  // has by then.
  constantText_.reset();
  AcDbText::subClose();
}

void AcDbAttributeFields::dwgOut(AcDbDwgFiler* filer) const {
  // This order is the stored layout; dwgIn must read the fields in the same one.
  filer->writeString(tag);
  filer->writeUInt8(flags);
  filer->writeUInt16(fieldLength);
}

void AcDbAttributeFields::dwgIn(AcDbDwgFiler* filer) {
  // Single reads are not checked here: the callers return the filer's status once the fields are
  // through.
  filer->readString(&tag);
  filer->readUInt8(&flags);
  filer->readUInt16(&fieldLength);
}

// Attribute definition.

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const wchar_t* text,
                                                 const wchar_t* tag, const wchar_t* prompt,
                                                 AcDbObjectId style)
    : AcDbText(position, text, style), prompt_(prompt ? prompt : L"") {
  // A null pointer becomes an empty tag, because a std::wstring cannot be assigned from null.
  fields_.tag = tag ? tag : L"";
}

wchar_t* AcDbAttributeDefinition::tag() const { return newCopy(readField(fields_).tag); }
const wchar_t* AcDbAttributeDefinition::tagConst() const {
  // The pointer leads into the field itself, so it holds only until the tag changes or the object
  // goes away.
  return assertReadEnabled() == Acad::eOk ? fields_.tag.c_str() : L"";
}
Acad::ErrorStatus AcDbAttributeDefinition::setTag(const wchar_t* tag) {
  return writeField(fields_.tag, std::wstring(tag ? tag : L""));
}
wchar_t* AcDbAttributeDefinition::prompt() const { return newCopy(readField(prompt_)); }
const wchar_t* AcDbAttributeDefinition::promptConst() const {
  return assertReadEnabled() == Acad::eOk ? prompt_.c_str() : L"";
}
Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const wchar_t* prompt) {
  return writeField(prompt_, std::wstring(prompt ? prompt : L""));
}
Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length) {
  return writeField(fields_.fieldLength, length);
}
Acad::ErrorStatus AcDbAttributeDefinition::setFlag(AcDbAttributeFields::Flag flag, bool on) {
  // The bit is changed in place and not through writeField, so the write check has to come first.
  // Other bits stay: turning kPreset (8) on in flags 2 gives 10.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  fields_.set(flag, on);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbText::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  fields_.dwgOut(filer);
  filer->writeString(prompt_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbText::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A record newer than this class is turned down before its fields are read, and the status asks
  // for the object to be kept as a proxy.
  if (version > kVersion) return Acad::eMakeMeProxy;
  fields_.dwgIn(filer);
  filer->readString(&prompt_);
  return filer->filerStatus();
}

// Attribute.

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const wchar_t* text, const wchar_t* tag,
                             AcDbObjectId style)
    : AcDbText(position, text, style) {
  fields_.tag = tag ? tag : L"";
}

wchar_t* AcDbAttribute::tag() const { return newCopy(readField(fields_).tag); }
const wchar_t* AcDbAttribute::tagConst() const {
  return assertReadEnabled() == Acad::eOk ? fields_.tag.c_str() : L"";
}
Acad::ErrorStatus AcDbAttribute::setTag(const wchar_t* tag) {
  return writeField(fields_.tag, std::wstring(tag ? tag : L""));
}
Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
  return writeField(fields_.fieldLength, length);
}
Acad::ErrorStatus AcDbAttribute::setFlag(AcDbAttributeFields::Flag flag, bool on) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  fields_.set(flag, on);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
  if (!definition) return Acad::eNullEntityPointer;
  if (Acad::ErrorStatus es = copyTextPart(definition, this); es != Acad::eOk) return es;
  setTextString(definition->textStringConst());
  // Takes tag, flags and field length together, through the friendship the definition grants. The
  // prompt stays with the definition.
  fields_ = definition->fields_;
  // The placement copied above is still in block coordinates, so the transform comes last and must
  // be applied once.
  return setAttributeFromBlock(blockTransform);
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcGeMatrix3d& blockTransform) {
  return transformBy(blockTransform);
}

bool AcDbAttribute::subWorldDraw(AcGiWorldDraw* mode) {
  // Returning true without drawing reports the hidden attribute as finished.
  return fields_.has(AcDbAttributeFields::kInvisible) || AcDbText::subWorldDraw(mode);
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbText::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kVersion);
  fields_.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbText::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kVersion) return Acad::eMakeMeProxy;
  fields_.dwgIn(filer);
  return filer->filerStatus();
}
