/*
 * Checks how part of a picture is cut out, scaled and painted into a control's frame. The first
 * test calls the scaling function directly on a small numbered picture, whose pixel values tell
 * which source pixel ended up where. The second opens a dialog and paints into its preview control
 * from a callback, because the control has to exist at that moment, then reads the result back
 * through the control's picture and name. Its steps build on each other: the refused calls are
 * judged by the name the first successful one left.
 */
#include "host/win/picture_frame.h"

#include <gtest/gtest.h>

#include "host/gi/picture_part.h"
#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

namespace {

// A picture whose pixel at (x, y) is 0xFF0000yx in hexadecimal digits.
AcGiPicture numbered(int width, int height) {
  AcGiPicture picture;
  picture.width = width;
  picture.height = height;
  // The pixel at (2, 1) becomes 0xFF000012. Width and height must not exceed 16, or x would spill
  // into the digit that holds y.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.pixels.push_back(0xFF000000u | (y << 4) | x);
  return picture;
}

TEST(PicturePart, APartIsScaledToTheNearestPixels) {
  const AcGiPicture source = numbered(4, 2);
  // The arguments after the source are the part's left, top, width and height, then the target's
  // width and height. Columns 2 and 3 grow to twice their size, so a source pixel turns into a
  // block of two by two.
  const AcGiPicture doubled = acgiScaledPart(source, 2, 0, 2, 2, 4, 4);
  ASSERT_EQ(doubled.pixels.size(), 16u);
  EXPECT_EQ(doubled.pixels, (std::vector<std::uint32_t>{
                                0xFF000002, 0xFF000002, 0xFF000003, 0xFF000003,  //
                                0xFF000002, 0xFF000002, 0xFF000003, 0xFF000003,  //
                                0xFF000012, 0xFF000012, 0xFF000013, 0xFF000013,  //
                                0xFF000012, 0xFF000012, 0xFF000013, 0xFF000013}));
  const AcGiPicture halved = acgiScaledPart(source, 0, 0, 4, 2, 2, 1);
  // Halving picks columns 1 and 3 of row 1, which agrees with sampling at the centre of a target
  // pixel: the first centre lies at 0.5 * 2 = 1.
  EXPECT_EQ(halved.pixels, (std::vector<std::uint32_t>{0xFF000011, 0xFF000013}));
  // Beyond the source: transparent; an empty part or size: nothing.
  EXPECT_EQ(acgiScaledPart(source, 3, 1, 2, 1, 2, 1).pixels,
            (std::vector<std::uint32_t>{0xFF000013, 0}));
  EXPECT_TRUE(acgiScaledPart(source, 0, 0, 0, 2, 4, 4).pixels.empty());
  EXPECT_TRUE(acgiScaledPart(source, 0, 0, 2, 2, 0, 4).pixels.empty());
}

class PictureFrame : public RunnerTest {
 protected:
  sample::SampleDialog dlg;
};

TEST_F(PictureFrame, ThePartFillsTheFrameInsideItsOnePixelBorderOfBackground) {
  const AcGiPicture sheet = numbered(4, 2);
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    const COLORREF grey = 0x00C0C0C0;
    // The 4 by 4 frame less its border leaves 2 by 2, the size of the part, so columns 1 and 2
    // appear unscaled.
    ASSERT_TRUE(pxaPaintPicturePart(dlg.m_preview, CRect{0, 0, 4, 4}, sheet, CRect{1, 0, 3, 2},
                                    grey, L"cell"));
    auto painted = std::static_pointer_cast<const AcGiPicture>(dlg.m_preview.GetPicture());
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(dlg.m_preview.GetPictureName(), L"cell");
    const std::uint32_t b = 0xFFC0C0C0;
    EXPECT_EQ(painted->pixels, (std::vector<std::uint32_t>{b, b, b, b,                    //
                                                            b, 0xFF000001, 0xFF000002, b,  //
                                                            b, 0xFF000011, 0xFF000012, b,  //
                                                            b, b, b, b}));
    // No inside, or no part: the frame keeps what it showed.
    EXPECT_FALSE(pxaPaintPicturePart(dlg.m_preview, CRect{0, 0, 2, 2}, sheet, CRect{0, 0, 1, 1},
                                     grey, L"none"));
    // Here the frame has room but the part has no width.
    EXPECT_FALSE(pxaPaintPicturePart(dlg.m_preview, CRect{0, 0, 4, 4}, sheet, CRect{0, 0, 0, 1},
                                     grey, L"none"));
    // The name from the first call proves that neither refused call replaced the picture.
    EXPECT_EQ(dlg.m_preview.GetPictureName(), L"cell");
    pxaPaintBackground(dlg.m_preview, CRect{0, 0, 2, 1}, grey, L"blank");
    // Fetched again, since the earlier pointer was taken before this repaint; the new picture has
    // the size of the rectangle, two pixels.
    painted = std::static_pointer_cast<const AcGiPicture>(dlg.m_preview.GetPicture());
    EXPECT_EQ(painted->pixels, (std::vector<std::uint32_t>{b, b}));
  };
  play({L"click cancel"});
  dlg.DoModal();
}

}  // namespace
