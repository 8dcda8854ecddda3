/*
 * Moves values between a list ordered by caption and the attributes of a block reference, matching
 * them by tag. Both read and write ask positionsOf which captions a tag stands for; it compares
 * names without regard to case, accepts the paired names of kOtherNames and remembers the answer
 * for each tag.
 */
#include "rgix/common/index_attributes.h"

#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/helpers/text_styles.h"

namespace rgix {
namespace {

// The fields whose captions and index-block tags differ: caption, tag.
constexpr const wchar_t* kOtherNames[][2] = {
    {L"地块编码", L"地块编号"}, {L"用地性质", L"用地代码"}, {L"性质名称", L"用地名称"},
    {L"出入口", L"主出入口"},   {L"单位类型", L"单位类别"},
};

bool sameText(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

// Calls `visit` with each attribute of the reference that opens in the mode.
template <class Visit>
void forEachAttribute(const AcDbBlockReference& reference, AcDb::OpenMode mode, Visit visit) {
  std::unique_ptr<AcDbObjectIterator> it(reference.attributeIterator());
  for (; it && !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), mode);
    if (attribute) visit(attribute.get());
  }
}

}  // namespace

bool tagNamesCaption(const CString& tag, const CString& caption) {
  if (caption.IsEmpty()) return false;
  if (sameText(tag, caption)) return true;
  for (const auto& names : kOtherNames) {
    const bool captionHere = sameText(caption, names[0]) || sameText(caption, names[1]);
    if (captionHere && (sameText(tag, names[0]) || sameText(tag, names[1]))) return true;
  }
  return false;
}

IndexAttributes::IndexAttributes(std::vector<CString> captions) : captions_(std::move(captions)) {}

IndexAttributes::IndexAttributes(const CStringArray& captions)
    : captions_(captions.begin(), captions.end()) {}

const std::vector<int>& IndexAttributes::positionsOf(const CString& tag) {
  // The key is lower-cased because matching ignores case; a remembered answer holds only while
  // captions_ stays unchanged.
  auto [at, added] = positions_.try_emplace(CString(tag).MakeLower().str());
  if (!added) return at->second;
  std::vector<int>& positions = at->second;
  for (int i = 0; i < size(); ++i)
    if (!captions_[i].IsEmpty() && sameText(tag, captions_[i])) positions.push_back(i);
  // Paired names come after exact ones, so write, which uses the front position, prefers the exact
  // caption: with captions 用地代码, 用地性质 and the tag 用地性质 the result is 1, 0.
  for (int i = 0; i < size(); ++i)
    if (!sameText(tag, captions_[i]) && tagNamesCaption(tag, captions_[i])) positions.push_back(i);
  return positions;
}

int IndexAttributes::read(const AcDbBlockReference& reference, std::vector<CString>& values) {
  values.resize(captions_.size());
  enum Kind { kNone, kOtherName, kSameName };
  std::vector<Kind> takenBy(captions_.size(), kNone);
  int matched = 0;
  forEachAttribute(reference, AcDb::kForRead, [&](AcDbAttribute* attribute) {
    const CString tag = M_GetEntAttStr(attribute);
    for (int i : positionsOf(tag)) {
      const Kind kind = sameText(tag, captions_[i]) ? kSameName : kOtherName;
      // A value from an exactly named attribute is not replaced by one from a paired name; between
      // equals, the later attribute wins. Captions no attribute matches keep the value the caller
      // passed in.
      if (kind < takenBy[i]) continue;
      values[i] = M_GetEntTextStr(attribute);
      takenBy[i] = kind;
      matched = 1;
    }
  });
  return matched;
}

int IndexAttributes::write(const AcDbBlockReference& reference,
                           const std::vector<CString>& values) {
  int set = 0;
  forEachAttribute(reference, AcDb::kForWrite, [&](AcDbAttribute* attribute) {
    const std::vector<int>& named = positionsOf(M_GetEntAttStr(attribute));
    // An attribute that matches no caption, or whose position lies beyond the values, is blanked
    // rather than left alone, and this too counts as set.
    const CString text =
        named.empty() || named.front() >= int(values.size()) ? CString() : values[named.front()];
    if (attribute->setTextString(text.GetString()) == Acad::eOk) set = 1;
  });
  return set;
}

}  // namespace rgix
