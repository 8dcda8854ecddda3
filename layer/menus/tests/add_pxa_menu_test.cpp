// AddPxaMenu: 快捷 onto the host's menu bar before its last two entries, off again, and on again
// without a second filling.
#include <gtest/gtest.h>

#include "host/win/host_menus.h"
#include "layer/menus/menus_commands.h"
#include "layer/tests/support/command_runs.h"

namespace {

int barIndexOf(const wchar_t* name) {
  const std::vector<PxaPopupMenu*>& bar = pxaHostMenus().menuBar();
  for (size_t i = 0; i < bar.size(); ++i)
    if (bar[i]->name() == name) return int(i);
  return -1;
}

}  // namespace

TEST(AddPxaMenu, TheFirstRunAddsTheSecondRemovesTheThirdPutsBack) {
  PxaHostMenus& menus = pxaHostMenus();
  const int entries = int(menus.menuBar().size());
  ASSERT_GE(entries, 2);  // the installation's host.mnu
  EXPECT_EQ(menus.group(0)->popup(L"快捷"), nullptr);

  layer_test::runCommand(&layer::AddPxaMenuCmd, {});
  PxaPopupMenu* quick = menus.group(0)->popup(L"快捷");
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(barIndexOf(L"快捷"), entries - 2);
  EXPECT_EQ(int(menus.menuBar().size()), entries + 1);
  ASSERT_EQ(quick->items().size(), 3u);
  EXPECT_EQ(quick->items()[0].caption, L"&LLL");
  EXPECT_EQ(quick->items()[0].macro, L"_LLL ");
  EXPECT_TRUE(quick->items()[1].caption.empty());
  EXPECT_EQ(quick->items()[2].caption, L"Auto&LISP Example");
  EXPECT_EQ(quick->items()[2].macro, L"(prin1 \"Hello\") ");

  layer_test::runCommand(&layer::AddPxaMenuCmd, {});
  EXPECT_EQ(barIndexOf(L"快捷"), -1);
  EXPECT_EQ(int(menus.menuBar().size()), entries);
  EXPECT_EQ(menus.group(0)->popup(L"快捷"), quick);

  layer_test::runCommand(&layer::AddPxaMenuCmd, {});
  EXPECT_EQ(barIndexOf(L"快捷"), entries - 2);
  EXPECT_EQ(quick->items().size(), 3u);
  layer_test::runCommand(&layer::AddPxaMenuCmd, {});  // leaves the bar as it was
}
