// Icons read from PNG files, and a window's icons and centring.
#include "host/win/icon.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/ed/view.h"
#include "host/win/window.h"

namespace {

TEST(Icon, ReadsAPngAndRefusesWhatIsNone) {
  HICON icon = pxaLoadIconFile(CString(PXA_SOURCE_DIR L"/dist/image/pxa.png"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->pixels.size(), 32u * 32u);
  EXPECT_EQ(icon->pixels[16 * 32 + 3], 0xFFFFFFFFu);  // a white road
  EXPECT_TRUE(DestroyIcon(icon));

  TemporaryFile notPng(L"", L"pxa-icon");
  if (FILE* f = std::fopen(nativePath(notPng.path()).c_str(), "wb")) {
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  EXPECT_EQ(pxaLoadIconFile(notPng.path()), nullptr);
  EXPECT_EQ(pxaLoadIconFile(L"/nonexistent/pxa.png"), nullptr);
  EXPECT_FALSE(DestroyIcon(nullptr));
}

}  // namespace

// A window keeps its icons and centres on another window, or on the drawing view when it has
// none or one never placed; without a window nothing moves.
TEST(WindowPlacement, CentringKeepsTheSizeAndTheIconsAreKept) {
  const PxaView before = pxaCurrentView();
  ASSERT_TRUE(pxaCurrentView().setPixelSize(1000, 800));
  WindowState ownerState;
  CWnd owner;
  owner.attach(&ownerState);
  owner.MoveWindow(CRect{100, 100, 300, 200});
  WindowState unplacedState;
  CWnd unplaced;
  unplaced.attach(&unplacedState);
  struct Case {
    CWnd* around;
    CRect expected;
  };
  for (const Case& c : {Case{nullptr, {450, 370, 550, 430}}, Case{&owner, {150, 120, 250, 180}},
                        Case{&unplaced, {450, 370, 550, 430}}}) {
    WindowState state;
    CWnd window;
    window.attach(&state);
    window.MoveWindow(CRect{0, 0, 100, 60});
    window.CenterWindow(c.around);
    CRect placed;
    window.GetWindowRect(&placed);
    EXPECT_EQ(placed.left, c.expected.left);
    EXPECT_EQ(placed.top, c.expected.top);
    EXPECT_EQ(placed.right, c.expected.right);
    EXPECT_EQ(placed.bottom, c.expected.bottom);
  }
  CWnd windowless;
  windowless.CenterWindow();
  HICON small = pxaLoadIconFile(CString(PXA_SOURCE_DIR L"/dist/image/pxa.png"));
  EXPECT_EQ(windowless.SetIcon(small, FALSE), nullptr);
  EXPECT_EQ(windowless.GetIcon(FALSE), small);
  EXPECT_EQ(windowless.GetIcon(TRUE), nullptr);
  EXPECT_EQ(windowless.SetIcon(nullptr, FALSE), small);
  DestroyIcon(small);
  pxaCurrentView() = before;
}
