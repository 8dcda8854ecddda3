// The rich-text box: text inserted at the caret takes the format before it, a selection's format
// set and read, the text read as runs of one format, and the selection kept within the text.
#include "host/win/rich_edit.h"

#include <gtest/gtest.h>

namespace {

CHARFORMAT coloured(COLORREF colour) {
  CHARFORMAT f;
  f.colour = colour;
  return f;
}

// Appends the text at the end in the format, as a viewer writes a record.
void append(CRichEditCtrl& box, const wchar_t* text, const CHARFORMAT& format) {
  box.SetSel(-1, -1);
  long start = 0, end = 0;
  box.GetSel(start, end);
  box.ReplaceSel(text);
  box.SetSel(start, -1);
  box.SetSelectionCharFormat(format);
  box.SetSel(0, 0);
}

TEST(RichEdit, AppendedPiecesReadBackAsRunsOfTheirFormats) {
  CRichEditCtrl box;
  append(box, L"名称: ", coloured(RGB(0, 128, 0)));
  append(box, L" 银杏\n", coloured(RGB(0, 0, 128)));
  append(box, L"x", coloured(RGB(0, 0, 128)));
  const std::vector<RichTextRun> runs = box.runs();
  ASSERT_EQ(runs.size(), 2u) << "pieces of one format join";
  EXPECT_EQ(runs[0].text, L"名称: ");
  EXPECT_EQ(runs[0].format.colour, RGB(0, 128, 0));
  EXPECT_EQ(runs[1].text, L" 银杏\nx");
  EXPECT_EQ(runs[1].format.face, L"宋体");
  EXPECT_EQ(runs[1].format.heightTwips, 200);
  long start = 1, end = 1;
  box.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
}

TEST(RichEdit, InsertedTextTakesTheFormatBeforeItAndReplacesTheSelection) {
  CRichEditCtrl box;
  box.SetWindowText(L"abcdef");
  box.SetSel(2, 4);
  ASSERT_TRUE(box.SetSelectionCharFormat(coloured(RGB(255, 0, 0))));
  box.SetSel(4, 4);
  EXPECT_FALSE(box.SetSelectionCharFormat(coloured(1))) << "nothing selected";
  EXPECT_EQ(box.GetSelectionCharFormat().colour, RGB(255, 0, 0)) << "the character before";
  box.ReplaceSel(L"XY");
  box.SetSel(1, 3);
  box.ReplaceSel(L"-");
  std::vector<RichTextRun> runs = box.runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, L"a-");
  EXPECT_EQ(runs[1].text, L"dXY");
  EXPECT_EQ(runs[1].format.colour, RGB(255, 0, 0));
  EXPECT_EQ(runs[2].text, L"ef");
  box.SetSel(100, 200);
  long start = 0, end = 0;
  box.GetSel(start, end);
  EXPECT_EQ(start, box.GetTextLength());
  EXPECT_EQ(end, box.GetTextLength());
}

}  // namespace
