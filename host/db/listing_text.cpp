// The listings (LIST) of single-line text, attribute definitions, attributes and multiline text.
#include "host/db/attribute.h"
#include "host/db/listing.h"
#include "host/db/mtext.h"
#include "host/rx/print.h"

namespace {

// "Invisible Constant ..." for the flags set, "Normal" for none.
std::wstring attributeFlags(const AcDbAttributeFields& fields) {
  struct Flag {
    AcDbAttributeFields::Flag flag;
    const wchar_t* name;
  };
  // The order of this table is the order of the words in the result, whatever the bit values:
  // preset and invisible together read "Invisible Preset".
  static const Flag kFlags[] = {{AcDbAttributeFields::kInvisible, L"Invisible"},
                                {AcDbAttributeFields::kConstant, L"Constant"},
                                {AcDbAttributeFields::kVerifiable, L"Verify"},
                                {AcDbAttributeFields::kPreset, L"Preset"}};
  // Doubles as the test for the separator: a space goes in front of a word only once something has
  // been added.
  std::wstring text;
  for (const Flag& f : kFlags)
    if (fields.has(f.flag)) text += (text.empty() ? L"" : L" ") + std::wstring(f.name);
  return text.empty() ? L"Normal" : text;
}

}  // namespace

void AcDbText::subList() const {
  AcDbEntity::subList();
  acdbListName(L"Style =", style_);
  // With default alignment the text is placed by its start point. With another alignment the
  // alignment point is what places it, so that one is listed instead.
  if (isDefaultAlignment())
    acdbListPoint(L"start point", position_);
  else
    acdbListPoint(L"alignment point", alignment_);
  acdbListReal(L"height", height_);
  acdbListText(L"text", text_);
  acdbListAngle(L"rotation angle", rotation_);
  acdbListReal(L"width scale factor", widthFactor_);
  acdbListAngle(L"obliquing angle", oblique_);
  // Text that isn't mirrored gets no row. The space after "Backward" separates the words when both
  // flags are set, giving "Backward Upside-down".
  if (mirrorX_ || mirrorY_)
    acdbListText(L"generation",
                 std::wstring(mirrorX_ ? L"Backward " : L"") + (mirrorY_ ? L"Upside-down" : L""));
  acdbListThicknessAndNormal(storedThickness(), storedNormal());
}

void AcDbAttributeDefinition::subList() const {
  // The text listing runs first and itself calls the entity listing, so the attribute rows come
  // last.
  AcDbText::subList();
  acdbListText(L"Tag:", fields_.tag);
  acdbListText(L"Prompt:", prompt_);
  acdbListText(L"Flags:", attributeFlags(fields_));
}

// Matches the listing of the definition except for the prompt, which is a field of the definition.
void AcDbAttribute::subList() const {
  AcDbText::subList();
  acdbListText(L"Tag:", fields_.tag);
  acdbListText(L"Flags:", attributeFlags(fields_));
}

void AcDbMText::subList() const {
  static const wchar_t* const kAttachments[] = {L"TopLeft",    L"TopCenter",    L"TopRight",
                                                L"MiddleLeft", L"MiddleCenter", L"MiddleRight",
                                                L"BottomLeft", L"BottomCenter", L"BottomRight"};
  // Starts from the entity rows rather than AcDbText, so this listing prints its own style, height
  // and rotation.
  AcDbEntity::subList();
  acdbListPoint(L"Location:", location_);
  acdbListReal(L"Width:", width_);
  acdbListVector(L"Normal:", normal_);
  acdbListAngle(L"Rotation:", rotation());
  acdbListName(L"Text style:", style_);
  acdbListReal(L"Text height:", height_);
  // Subtracting kTopLeft turns the attachment into an index from 0. The table runs in rows of
  // three, so an offset of 4 gives "MiddleCenter"; a value below kTopLeft becomes negative and
  // prints "?".
  acdbListText(L"Attachment:", acdbListNameAt(kAttachments, attachment_ - kTopLeft));
  acdbListReal(L"Line spacing factor:", spacingFactor_);
  acdbListText(L"Contents:", contents_);
}
