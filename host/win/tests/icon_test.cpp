// Icons read from PNG files.
#include "host/win/icon.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "host/base/paths.h"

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
