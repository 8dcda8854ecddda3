// CRichEditCtrl: a multi-line text box whose characters each carry a format (face, height in
// twips, colour, italic). Text is inserted at the selection; the selection's format is set and
// read; the text reads as runs of one format. The window shows the plain text.
#pragma once

#include <string>
#include <vector>

#include "host/win/controls_basic.h"

struct CHARFORMAT {
  CString face = L"宋体";
  int heightTwips = 200;
  COLORREF colour = 0;
  bool italic = false;
  bool operator==(const CHARFORMAT&) const = default;
};

struct RichTextRun {
  CString text;
  CHARFORMAT format;
};

class CRichEditCtrl : public CEdit {
 public:
  long GetTextLength() const { return long(text_.size()); }
  // From start up to end (-1: the end of the text), kept within the text.
  void SetSel(long start, long end);
  void GetSel(long& start, long& end) const;
  // The text in place of the selection, in the format of the character before it (the default
  // format at the start); the caret then stands after it.
  void ReplaceSel(LPCTSTR text);
  // The selection's characters take the format; FALSE when nothing is selected.
  BOOL SetSelectionCharFormat(const CHARFORMAT& format);
  // The format of the selection's first character (of the character before the caret when
  // nothing is selected).
  CHARFORMAT GetSelectionCharFormat() const;
  // Empties the text; the caret at the start.
  void SetWindowText(LPCTSTR text) override;
  // The text in runs of one format, in order.
  std::vector<RichTextRun> runs() const;

 private:
  void show();
  std::wstring text_;
  std::vector<CHARFORMAT> formats_;  // one per character
  long start_ = 0, end_ = 0;
};
