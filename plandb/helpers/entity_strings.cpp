// Strings held by texts, multiline texts and attributes.
#include <memory>

#include "host/db/attribute.h"
#include "host/db/mtext.h"
#include "host/db/text.h"
#include "plandb/helpers/text_styles.h"

namespace {

// Takes over a string the host handed out; "" for null.
CString adopt(wchar_t* copy) {
  std::unique_ptr<wchar_t[]> owned(copy);
  return owned ? CString(owned.get()) : CString();
}

}  // namespace

CString M_GetEntTextStr(const AcDbText* text) {
  return text ? text->textStringCopy() : CString();
}

CString M_GetEntMTextStr(const AcDbMText* text) { return text ? adopt(text->text()) : CString(); }

CString M_GetEntAttdefStr(const AcDbAttributeDefinition* definition) {
  return definition ? adopt(definition->tag()) : CString();
}

CString M_GetEntAttStr(const AcDbAttribute* attribute) {
  return attribute ? adopt(attribute->tag()) : CString();
}

CString M_GetTextbyMtext(CString contents) {
  AcDbMText text;
  text.setContents(contents.GetString());
  return adopt(text.text());
}
