/*
 * Sets up the land-use code dialog and answers the events of its tree. When the dialog opens, the
 * tree control is bound to its member, the picture strip is cut into an image list and the list is
 * attached to the tree. After that the message map routes clicks and drags to small handlers, and
 * a right click brings up a menu.
 */
#include "text/tools/code_tree/dialogs/set_yd_code_dlg.h"

#include "host/win/bitmap.h"
#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "plandb/helpers/registration.h"

namespace text {
namespace {

constexpr UINT kPictures = 114;
constexpr COLORREF kPictureMask = RGB(0, 128, 128);

// The first submenu of menu 106, whose commands the dialog leaves unhandled.
const MenuTemplate kTreeMenu{
    106,
    {{0,
      L"文件(&F)",
      {{40002, L"打开DWG文件(&O)"}, {40001, L"保存DWG文件(&S)"}, {}, {40005, L"退出(&X)"}}}}};

}  // namespace

const DialogTemplate CSetYdCodeDlg::kTemplate{
    134,
    L"用地代码设置",
    {
        {kTree, ControlKind::TreeCtrl},
        {IDOK, ControlKind::Button, L"保存", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"关闭"},
        {kDefaults, ControlKind::Button, L"缺省值"},
    }};

const MessageMap& CSetYdCodeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kDefaults, &CSetYdCodeDlg::OnDefaults),
      onEvent(Event::RightClick, kTree, &CSetYdCodeDlg::OnRightClick),
      onEvent(Event::BeginDrag, kTree, &CSetYdCodeDlg::OnAnswerZero),
      onEvent(Event::DblClick, kTree, &CSetYdCodeDlg::OnAnswerZero),
  };
  return map;
}

void CSetYdCodeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_tree);
}

BOOL CSetYdCodeDlg::OnInitDialog() {
  // The base call runs the data exchange that binds m_tree, so it must come before the tree is
  // given its images.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  m_dropTarget.m_owner = this;
  m_images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 0, 1);
  // The pictures of bitmap 114, 16 pixels wide each, when the resources hold it.
  if (auto strip = pxaLoadResourceBitmap(kPictures, kPictureMask)) {
    // A remainder narrower than 16 pixels is dropped: a strip 70 wide gives four pictures,
    // starting at 0, 16, 32 and 48.
    for (int left = 0; left + 16 <= strip->width; left += 16) {
      PxaIconImage picture{16, strip->height, {}};
      for (int y = 0; y < strip->height; ++y)
        for (int x = 0; x < 16; ++x)
          picture.pixels.push_back(strip->pixels[std::size_t(y) * strip->width + left + x]);
      m_images.Add(&picture);
    }
  }
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  return TRUE;
}

void CSetYdCodeDlg::OnRightClick(Notification& n) {
  // A right click beside the items keeps the item hit before; the menu opens either way.
  if (n.treeItem) m_lastHit = n.treeItem;
  CMenu menu;
  menu.LoadMenu(kTreeMenu);
  menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

}  // namespace text
