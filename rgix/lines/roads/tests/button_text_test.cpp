// A value button types its caption into the waiting prompt, with no Escape before it.
#include "rgix/lines/roads/button_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/ed/cmdline.h"
#include "host/win/dialog.h"
#include "plandb/helpers/command_input.h"

namespace {

const DialogTemplate kTemplate(1174, L"生成建筑退后线",
                               {{1173, ControlKind::Button, L"10.05"},
                                {1174, ControlKind::Button, L""}});

TEST(SendButtonText, PostsTheCaptionAndANewlineOnly) {
  CDialog panel(kTemplate);
  ASSERT_TRUE(panel.Create());
  pxaTakePostedLines();
  rgix::M_SendBtnTextToCmd(panel.GetDlgItem(1173));
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"10.05"});
  rgix::M_SendBtnTextToCmd(panel.GetDlgItem(1174));  // empty caption
  rgix::M_SendBtnTextToCmd(nullptr);
  EXPECT_TRUE(pxaTakePostedLines().empty());
  // The action buttons' sender cancels first; the value buttons' does not.
  M_SetMsgToCmd(L"BackLineParm");
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                            L"BackLineParm"});
  panel.DestroyWindow();
}

}  // namespace
