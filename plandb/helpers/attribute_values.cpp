// Attribute values of a block reference, read and written by tag.
#include <memory>

#include "host/db/attribute.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace {

// Calls `visit` with each attribute of the reference that opens in the mode; false when the
// reference gives no iterator.
template <class Visit>
bool forEachAttribute(const AcDbBlockReference* reference, AcDb::OpenMode mode, Visit visit) {
  // The caller owns the iterator, so the smart pointer deletes it on return.
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  if (!it) return false;
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), mode);
    if (attribute) visit(attribute.get());
  }
  return true;
}

}  // namespace

// Both arrays must hold kAttributeSlots entries. Slots without a matching attribute come back
// empty, but a null reference returns before the values are touched. The result is 1 once any tag
// matched.
int M_GetAttribValu(const AcDbBlockReference* reference, const CString* tags, CString* values) {
  if (!reference) return 0;
  for (int i = 0; i < plandb::kAttributeSlots; ++i) values[i] = L"";
  int matched = 0;
  forEachAttribute(reference, AcDb::kForRead, [&](AcDbAttribute* attribute) {
    const CString tag = M_GetEntAttStr(attribute);
    if (tag.IsEmpty()) return;
    const CString text = M_GetEntTextStr(attribute);
    for (int i = 0; i < plandb::kAttributeSlots; ++i) {
      // The search goes on after a match, so a tag listed in two slots fills both.
      if (tag.CompareNoCase(tags[i]) != 0) continue;
      values[i] = text;
      matched = 1;
    }
  });
  return matched;
}

// Writes to each attribute that opens, not just the matching ones: text stays empty when no slot
// has the tag, and the attribute is then blanked. The first matching slot wins. The result is 1 if
// at least one attribute accepted its text.
int M_SetAttribValu(const AcDbBlockReference* reference, const CString* tags,
                    const CString* values) {
  if (!reference) return 0;
  int set = 0;
  forEachAttribute(reference, AcDb::kForWrite, [&](AcDbAttribute* attribute) {
    const CString tag = M_GetEntAttStr(attribute);
    CString text;
    for (int i = 0; !tag.IsEmpty() && i < plandb::kAttributeSlots; ++i) {
      if (tag.CompareNoCase(tags[i]) != 0) continue;
      text = values[i];
      break;
    }
    if (attribute->setTextString(text.GetString()) == Acad::eOk) set = 1;
  });
  return set;
}
