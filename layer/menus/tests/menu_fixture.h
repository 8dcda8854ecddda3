// The shipped menu file read as at load, in a registry of the test's own; bars made by a test
// go when it ends.
#pragma once
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/win/control_bars.h"
#include "layer/menus/bars.h"
#include "layer/menus/menu_table.h"
#include "layer/module_state.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/tests/test_registry.h"

class ShippedMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    registry_.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    layer::resetModuleState();
    pxaSetScreenSize(1920, 1080);
    ASSERT_TRUE(layer::loadMenuTable());
    pxaTakePostedLines();
  }
  void TearDown() override {
    layer::ScreenMenuBarOp(1);
    layer::MainMenuBarOp(1);
    layer::SetF12KeyFilter(1);
    layer::resetModuleState();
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
