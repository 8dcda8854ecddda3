// Painting: lines without their end pixel, filled rectangles, copies from a memory bitmap, and
// the control's picture named by its strokes.
#include "host/win/paint.h"

#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"
#include "host/win/window_size.h"

namespace {

// Pixels are 0xAARRGGBB while a COLORREF is 0x00BBGGRR, so RGB(0, 0, 128), which is 0x00800000,
// must arrive in the bitmap as 0xFF000080. White is what a new bitmap shows where nothing was
// drawn.
constexpr std::uint32_t kW = 0xFFFFFFFF, kB = 0xFF000080, kF = 0xFFF0F0F0;

TEST(Paint, LinesLeaveOutTheirEndPixelAndFillsCoverTheirRectangle) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleBitmap(4, 3));
  // The right and bottom edges are exclusive: this rectangle covers row 0 and leaves row 1 alone.
  memory.FillSolidRect(CRect{0, 0, 4, 1}, GetSysColor(COLOR_BTNFACE));
  CPen pen(PS_SOLID, 0, RGB(0, 0, 128));
  EXPECT_EQ(memory.SelectObject(&pen), nullptr);
  memory.MoveTo(0, 1);
  memory.LineTo(3, 1);  // (3, 1) left out
  memory.LineTo(3, 2);  // from the end on: (3, 1) now, (3, 2) left out
  // Row 1 owes its first three pixels to the first line and its fourth to the second line. Row 2
  // stays white, because (3, 2) is an end pixel.
  EXPECT_EQ(memory.picture().pixels, (std::vector<std::uint32_t>{kF, kF, kF, kF,  //
                                                                  kB, kB, kB, kB,  //
                                                                  kW, kW, kW, kW}));
  // Strokes are named with the end points as given, including the one whose pixel is left out.
  EXPECT_EQ(memory.strokes(), (std::vector<CString>{L"fill 0,0-4,1 #F0F0F0",
                                                    L"line 0,1-3,1 #000080",
                                                    L"line 3,1-3,2 #000080"}));
}

class PaintedControl : public RunnerTest {
 protected:
  sample::SampleDialog dlg;
};

TEST_F(PaintedControl, TheControlKeepsWhatItWasPaintedWithAsItsPicture) {
  // The callback runs before a scripted answer, while the dialog and its controls exist, so
  // painting and checks both happen in here, once, at answer 0.
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    pxaResizeClientArea(dlg.m_preview, 3, 2);
    CDC memory;
    memory.CreateCompatibleBitmap(3, 2);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 128));
    memory.SelectObject(&pen);
    memory.MoveTo(0, 0);
    memory.LineTo(0, 2);
    {
      // The inner block ends the paint DC before the picture is read below.
      CPaintDC dc(&dlg.m_preview);
      dc.FillSolidRect(CRect{0, 0, 3, 2}, GetSysColor(COLOR_BTNFACE));
      // The copy covers columns 0 and 1, so the third column keeps the fill and a row reads line,
      // white, fill.
      dc.BitBlt(0, 0, 2, 2, &memory, 0, 0, SRCCOPY);
    }
    auto painted = std::static_pointer_cast<const AcGiPicture>(dlg.m_preview.GetPicture());
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->pixels, (std::vector<std::uint32_t>{kB, kW, kF, kB, kW, kF}));
    // The copy is named by the strokes of the bitmap it came from, after the fill that preceded
    // it.
    EXPECT_EQ(dlg.m_preview.GetPictureName(), L"fill 0,0-3,2 #F0F0F0; line 0,0-0,2 #000080");
  };
  play({L"show", L"click cancel"});
  dlg.DoModal();
}

}  // namespace
