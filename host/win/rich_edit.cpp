/*
 * Keeps the text and a parallel list of formats, one per character, with start_ and end_ as the
 * selection over both. Text changes go through ReplaceSel, which edits both alike and then
 * refreshes the window; SetWindowText empties them and calls it too.
 */
#include "host/win/rich_edit.h"

#include <algorithm>

void CRichEditCtrl::SetSel(long start, long end) {
  const long length = GetTextLength();
  // In a text of 5, SetSel(2, -1) selects 2 to 5, and SetSel(4, 1) leaves a caret at 4, as the end
  // is held at or after start_.
  start_ = std::clamp(start < 0 ? length : start, 0L, length);
  end_ = std::clamp(end < 0 ? length : end, start_, length);
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  start = start_;
  end = end_;
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text) {
  const std::wstring inserted = text ? text : L"";
  // A copy, taken before the erase and insert below move the formats.
  const CHARFORMAT format = start_ > 0 ? formats_[std::size_t(start_ - 1)] : CHARFORMAT{};
  text_.replace(std::size_t(start_), std::size_t(end_ - start_), inserted);
  formats_.erase(formats_.begin() + start_, formats_.begin() + end_);
  formats_.insert(formats_.begin() + start_, inserted.size(), format);
  start_ = end_ = start_ + long(inserted.size());
  show();
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& format) {
  if (start_ == end_) return FALSE;
  std::fill(formats_.begin() + start_, formats_.begin() + end_, format);
  return TRUE;
}

CHARFORMAT CRichEditCtrl::GetSelectionCharFormat() const {
  // A caret at 0 gives -1, which falls to the default format.
  const long at = start_ < end_ ? start_ : start_ - 1;
  return at >= 0 && at < GetTextLength() ? formats_[std::size_t(at)] : CHARFORMAT{};
}

void CRichEditCtrl::SetWindowText(LPCTSTR text) {
  text_.clear();
  formats_.clear();
  start_ = end_ = 0;
  ReplaceSel(text);
  start_ = end_ = 0;
}

std::vector<RichTextRun> CRichEditCtrl::runs() const {
  std::vector<RichTextRun> all;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // A run ends where the format changes: two plain characters and an italic one give two runs.
    if (all.empty() || !(all.back().format == formats_[i])) all.push_back({CString(), formats_[i]});
    all.back().text += text_[i];
  }
  return all;
}

// The qualified call matters: this class's own SetWindowText would come back here through
// ReplaceSel without end.
void CRichEditCtrl::show() { CEdit::SetWindowText(text_.c_str()); }
