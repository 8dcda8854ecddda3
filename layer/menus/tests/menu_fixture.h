// The shipped menu file read as at load, with the module's commands, in a registry of the test's
// own; bars made by a test go when it ends. Commands of other modules a test needs it registers
// with OtherCommands.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/win/control_bars.h"
#include "layer/commands.h"
#include "layer/menus/bars.h"
#include "layer/menus/menu_table.h"
#include "layer/module_state.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"

// Commands of other modules, registered while it lives as if their module were loaded.
class OtherCommands {
 public:
  explicit OtherCommands(std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) rows_.push_back({name, [] {}, ACRX_CMD_MODAL, L""});
    EXPECT_TRUE(pxaAddCommandGroup(kGroup, rows_));
  }
  ~OtherCommands() { pxaRemoveCommandGroup(kGroup); }

 private:
  static constexpr const wchar_t* kGroup = L"MENU_TEST_CMD";
  std::vector<PxaCommandRow> rows_;
};

class ShippedMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    layer::resetModuleState();
    pxaSetScreenSize(1920, 1080);
    ASSERT_TRUE(pxaAddCommandGroup(layer::kCommandGroup, layer::commandTable()));
    ASSERT_TRUE(layer::loadMenuTable());
    pxaTakePostedLines();
  }
  void TearDown() override {
    layer::ScreenMenuBarOp(1);
    layer::MainMenuBarOp(1);
    layer::SetF12KeyFilter(1);
    layer::resetModuleState();
    pxaRemoveCommandGroup(layer::kCommandGroup);
    pxaTakePostedLines();
  }
  // The row of a caption below a parent row (-1: the top popups).
  static int rowOf(const wchar_t* label, int parent = -1) {
    const int level = parent < 0 ? 0 : layer::MenuTable(parent).level + 1;
    for (int r = parent + 1; r < layer::GetMenuRowCount(); ++r) {
      if (parent >= 0 && layer::MenuTable(r).level < level) break;
      if (layer::MenuTable(r).level == level && layer::MenuTable(r).label == label) return r;
    }
    return -1;
  }
  TestRegistry registry_;
};
