// The routine of the dialog commands: the module's resources current while the dialog runs, the
// previous ones back after OK, Cancel and a dialog that throws.
#include "object/tools/dialog_commands/dialog_commands.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "host/win/dialog.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

const DialogTemplate kSmall(901, L"小对话框",
                            {{IDOK, ControlKind::Button, L"确定"},
                             {IDCANCEL, ControlKind::Button, L"取消"}});

// What the dialog saw while it ran.
CString gSeen;
bool gHadParent = true;
bool gThrow = false;
int gAlive = 0;

class SmallDialog : public CDialog {
 public:
  SmallDialog() : CDialog(kSmall) { ++gAlive; }
  ~SmallDialog() override { --gAlive; }
  BOOL OnInitDialog() override {
    gSeen = pxaResourceFolder();
    gHadParent = GetParentWindow() != nullptr;
    if (gThrow) throw std::runtime_error("the dialog fails");
    return CDialog::OnInitDialog();
  }
};

class DialogCommands : public RunnerTest {
 protected:
  DialogCommands() { TestRegistry::set(L"pxadir", L"/installation"); }
  ~DialogCommands() override { TestRegistry::remove(L"pxadir"); }
};

TEST_F(DialogCommands, TheResourcesAreTheModulesWhileItRunsAndThePreviousOnesAfterwards) {
  struct Case {
    const wchar_t* answer;  // null: the dialog throws
  };
  for (const Case& c : {Case{L"click ok"}, Case{L"click cancel"}, Case{nullptr}}) {
    gSeen = L"";
    gHadParent = true;
    gThrow = c.answer == nullptr;
    if (c.answer) play({c.answer});
    PxaResourceScope other(L"/installation/image/building/");
    if (gThrow)
      EXPECT_THROW(object::M_RunDialogCommand<SmallDialog>(), std::runtime_error);
    else
      object::M_RunDialogCommand<SmallDialog>();
    EXPECT_EQ(gSeen, CString(L"/installation/image/object/"));
    EXPECT_FALSE(gHadParent);
    EXPECT_EQ(gAlive, 0) << "the dialog is gone";
    EXPECT_EQ(pxaResourceFolder(), CString(L"/installation/image/building/"));
  }
  gThrow = false;
}

}  // namespace
