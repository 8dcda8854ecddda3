// AcDbAttributeDefinition and AcDbAttribute: named text fields of a block. A definition lives in
// the block (tag, prompt, default text); an attribute belongs to one block reference and holds
// the value of its tag.
#pragma once

#include <memory>
#include <string>

#include "host/db/text.h"

class AcDbDxfFiler;

// The field data both kinds share: tag, flags and field length.
struct AcDbAttributeFields {
  enum Flag : Adesk::UInt8 { kInvisible = 1, kConstant = 2, kVerifiable = 4, kPreset = 8 };
  std::wstring tag;
  Adesk::UInt8 flags = 0;
  Adesk::UInt16 fieldLength = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
  void set(Flag flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
  void dwgOut(AcDbDwgFiler* filer) const;
  void dwgIn(AcDbDwgFiler* filer);
};

class AcDbAttributeDefinition : public AcDbText {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbAttributeDefinition);
  static constexpr Adesk::UInt16 kVersion = 1;

  AcDbAttributeDefinition() = default;
  AcDbAttributeDefinition(const AcGePoint3d& position, const wchar_t* text, const wchar_t* tag,
                          const wchar_t* prompt, AcDbObjectId style = AcDbObjectId::kNull);

  // Strings handed out as wchar_t* are new copies: free them with delete[].
  wchar_t* tag() const;
  const wchar_t* tagConst() const;
  Acad::ErrorStatus setTag(const wchar_t* tag);
  wchar_t* prompt() const;
  const wchar_t* promptConst() const;
  Acad::ErrorStatus setPrompt(const wchar_t* prompt);
  bool isInvisible() const { return readField(fields_).has(AcDbAttributeFields::kInvisible); }
  Acad::ErrorStatus setInvisible(bool on) { return setFlag(AcDbAttributeFields::kInvisible, on); }
  bool isConstant() const { return readField(fields_).has(AcDbAttributeFields::kConstant); }
  Acad::ErrorStatus setConstant(bool on) { return setFlag(AcDbAttributeFields::kConstant, on); }
  bool isVerifiable() const { return readField(fields_).has(AcDbAttributeFields::kVerifiable); }
  Acad::ErrorStatus setVerifiable(bool on) { return setFlag(AcDbAttributeFields::kVerifiable, on); }
  bool isPreset() const { return readField(fields_).has(AcDbAttributeFields::kPreset); }
  Acad::ErrorStatus setPreset(bool on) { return setFlag(AcDbAttributeFields::kPreset, on); }
  Adesk::UInt16 fieldLength() const { return readField(fields_).fieldLength; }
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  // The single-line text a constant field shows in block references: kept while the definition
  // is not open for write, made again after it changes. Null when it cannot be made.
  AcDbText* constantText() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  void subClose() override;  // drops the kept text
  // A definition standing alone shows its tag.
  const std::wstring& shownString() const override { return fields_.tag; }

 private:
  friend class AcDbAttribute;
  Acad::ErrorStatus setFlag(AcDbAttributeFields::Flag flag, bool on);

  AcDbAttributeFields fields_;
  std::wstring prompt_;
  mutable std::unique_ptr<AcDbText> constantText_;
};

class AcDbAttribute : public AcDbText {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbAttribute);
  static constexpr Adesk::UInt16 kVersion = 1;

  AcDbAttribute() = default;
  AcDbAttribute(const AcGePoint3d& position, const wchar_t* text, const wchar_t* tag,
                AcDbObjectId style = AcDbObjectId::kNull);

  wchar_t* tag() const;  // a new copy: free it with delete[]
  const wchar_t* tagConst() const;
  Acad::ErrorStatus setTag(const wchar_t* tag);
  bool isInvisible() const { return readField(fields_).has(AcDbAttributeFields::kInvisible); }
  Acad::ErrorStatus setInvisible(bool on) { return setFlag(AcDbAttributeFields::kInvisible, on); }
  bool isConstant() const { return readField(fields_).has(AcDbAttributeFields::kConstant); }
  bool isVerifiable() const { return readField(fields_).has(AcDbAttributeFields::kVerifiable); }
  bool isPreset() const { return readField(fields_).has(AcDbAttributeFields::kPreset); }
  Adesk::UInt16 fieldLength() const { return readField(fields_).fieldLength; }
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);

  // Takes the definition's text, tag, flags, placement, style and properties, then places the
  // attribute as a reference with that block transform shows the definition.
  Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                          const AcGeMatrix3d& blockTransform);
  // Places the attribute by the block transform alone.
  Acad::ErrorStatus setAttributeFromBlock(const AcGeMatrix3d& blockTransform);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;  // nothing when invisible

 private:
  Acad::ErrorStatus setFlag(AcDbAttributeFields::Flag flag, bool on);

  AcDbAttributeFields fields_;
};

// A single-line text placed, styled and coloured as `source` and showing `string`; the caller
// owns it.
AcDbText* acdbNewTextLike(const AcDbText* source, const wchar_t* string);
