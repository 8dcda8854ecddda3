// The five reserved visual styles: filed under their global names, shown under the host's own,
// and a name of any other style passed through both ways.
#include <gtest/gtest.h>

#include "host/db/visualstyle.h"

namespace {

TEST(VisualStyleNames, ReservedNamesTranslateBothWaysAndOthersStay) {
  const struct {
    AcDbVisualStyle::Type type;
    const wchar_t* global;
    const wchar_t* local;
  } cases[] = {
      {AcDbVisualStyle::k2DWireframe, L"2dWireframe", L"二维线框"},
      {AcDbVisualStyle::k3DWireframe, L"Wireframe", L"三维线框"},
      {AcDbVisualStyle::kHidden, L"Hidden", L"三维隐藏"},
      {AcDbVisualStyle::kRealistic, L"Realistic", L"真实"},
      {AcDbVisualStyle::kConceptual, L"Conceptual", L"概念"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(acdbVisualStyleName(c.type), c.global);
    EXPECT_EQ(acdbLocalVisualStyleName(c.global), c.local);
    EXPECT_EQ(acdbGlobalVisualStyleName(c.local), c.global);
  }
  for (const wchar_t* other : {L"我的样式", L"realistic", L"", L"缺省"}) {
    EXPECT_EQ(acdbLocalVisualStyleName(other), other);
    EXPECT_EQ(acdbGlobalVisualStyleName(other), other);
  }
}

}  // namespace
