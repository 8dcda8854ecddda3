// Image lists: pictures fitted to the list's size, and the small images setting a report list's
// row height.
#include "host/win/image_list.h"

#include <gtest/gtest.h>

#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"

namespace {

// Four different pixels, row by row, so that a fitted picture shows which source pixel each of its
// own came from.
PxaIconImage twoByTwo() {
  PxaIconImage icon;
  icon.width = icon.height = 2;
  icon.pixels = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
  return icon;
}

TEST(ImageListTest, PicturesAreFittedToTheListsSize) {
  CImageList list;
  PxaIconImage icon = twoByTwo();
  EXPECT_EQ(list.Add(&icon), -1);  // not made yet
  ASSERT_TRUE(list.Create(4, 4, ILC_COLOR8 | ILC_MASK, 1, 1));
  // A list that is already made refuses a second Create until DeleteImageList, as the last check
  // shows.
  EXPECT_FALSE(list.Create(4, 4, ILC_COLOR8, 1, 1));
  EXPECT_EQ(list.Add(&icon), 0);
  EXPECT_EQ(list.Add(&icon), 1);
  const PxaIconImage* got = list.image(0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width, 4);
  EXPECT_EQ(got->height, 4);
  // Each source pixel fills a 2 by 2 block. Pixel 3, at the right end of the top row, comes from
  // the second; pixel 15, at the bottom right, from the fourth.
  EXPECT_EQ(got->pixels[0], 0xFF000001u);
  EXPECT_EQ(got->pixels[3], 0xFF000002u);
  EXPECT_EQ(got->pixels[15], 0xFF000004u);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.GetImageCount(), 1);
  EXPECT_FALSE(list.Remove(5));
  // An index of -1 removes all pictures, while 5, past the end, is refused.
  EXPECT_TRUE(list.Remove(-1));
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_TRUE(list.DeleteImageList());
  EXPECT_TRUE(list.Create(1, 20, ILC_COLOR8, 1, 1));  // made again after deletion
}

TEST(ImageListTest, ASmallImageListOfTwentyPixelsMakesRowsTwentyPixelsHigh) {
  const DialogTemplate kTemplate{701, L"列表", {{100, ControlKind::ListCtrl}}};
  struct ListDialog : CDialog {
    explicit ListDialog(const DialogTemplate& t) : CDialog(t) {}
    CListCtrl list;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 100, list); }
  } dlg(kTemplate);
  dlg.createWindow();
  dlg.UpdateData(FALSE);
  dlg.list.InsertColumn(0, L"名称", LVCFMT_LEFT, 60);
  dlg.list.InsertItem(0, L"甲");
  dlg.list.InsertItem(1, L"乙");
  CRect before, after;
  ASSERT_TRUE(dlg.list.GetItemRect(1, &before, LVIR_BOUNDS));
  CImageList rows;
  // A list one pixel wide and without pictures is enough, since only its height matters to the
  // rows.
  rows.Create(1, 20, ILC_COLOR8 | ILC_MASK, 1, 1);
  EXPECT_EQ(dlg.list.SetImageList(&rows, LVSIL_SMALL), nullptr);
  ASSERT_TRUE(dlg.list.GetItemRect(1, &after, LVIR_BOUNDS));
  // Rows start out lower than 20 pixels, so the height found afterwards must come from the image
  // list.
  EXPECT_LT(before.Height(), 20);
  // Row 1 begins at 20 because row 0 has grown to 20 as well.
  EXPECT_EQ(after.top, 20);
  EXPECT_EQ(after.Height(), 20);
  EXPECT_EQ(dlg.list.GetImageList(LVSIL_SMALL), &rows);
  // Two items went in, so index 2 names no row.
  EXPECT_FALSE(dlg.list.GetItemRect(2, &after, LVIR_BOUNDS));
}

}  // namespace
