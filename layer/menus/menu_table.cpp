/*
 * Holds the menu tree as a flat list of rows, in which a row's children are the deeper-level rows
 * that directly follow it. loadMenuTable fills the list, and the bars, the live check and the
 * popup builder walk it by row number. A menu item's id is its row number plus MENU_ID_BASE, so
 * ids stay valid just as long as the table is unchanged.
 */
#include "layer/menus/menu_table.h"

#include "host/ed/live_command.h"
#include "host/rx/print.h"
#include "layer/menus/menus_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/parameter_file.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr COLORREF kSilver = RGB(192, 192, 192);

// COLORREF keeps red in its low byte and the pixels keep it above green and blue, so the bytes are
// swapped: RGB(236, 235, 220) becomes 0xFFECEBDC.
std::uint32_t argb(COLORREF c) {
  return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
         std::uint32_t(GetBValue(c));
}

CString belowInstallation(const wchar_t* name) {
  CString folder;
  M_GetPxaStrFromFile(folder);
  return folder + name;
}

// A caption with its first "&0" marker made the accelerator letter.
CString withAccelerator(const CString& label, int counter) {
  CString caption = label;
  const int marker = caption.Find(L"&0");
  if (marker >= 0) {
    CString letter;
    letter.Format(L"&%c", wchar_t(counter));
    caption = caption.Left(marker) + letter + caption.Mid(marker + 2);
  }
  return caption;
}

}  // namespace

CString menuFilePath() { return belowInstallation(L"support/pxamenu.dat"); }
CString menuPictureFolder() { return belowInstallation(L"support/pxa/"); }

// A damaged file gives no rows: it is told (where it broke, and kept as pxamenu.dat.damaged).
bool loadMenuTable() {
  std::vector<PxaMenuRow>& rows = menusMemory().menuRows;
  CString rowWhy;
  const plandb::ParameterFileRead read = plandb::readParameterFile(
      menuFilePath(), [&](CArchive& ar) { return pxaLoadMenuRows(ar, rows, rowWhy); });
  if (read.complete()) return true;
  // Rows read before the failure are dropped, so callers meet a whole tree or none.
  rows.clear();
  const CString why = rowWhy.IsEmpty() ? read.why : read.why + L"; " + rowWhy;
  acutPrintf(L"\n菜单文件 %s 无法读取 (%s), 不建菜单栏.", menuFilePath().GetString(),
             why.GetString());
  return false;
}

void unloadMenuTable() { menusMemory().menuRows.clear(); }

int GetMenuRowCount() { return int(menusMemory().menuRows.size()); }
// The reference points into the table and ends with unloadMenuTable; a row out of range throws.
const MenuRow& MenuTable(int row) { return menusMemory().menuRows.at(size_t(row)); }

bool MenuRowRuns(int row) {
  const MenuRow& shown = MenuTable(row);
  if (shown.separator == 1 || shown.disabled == 1) return false;
  if (shown.popup != 1) return pxaSendsLiveCommand(shown.command.str());
  // Walks all rows below the popup, not just its children; nested popups are skipped because their
  // own command rows come up in the same walk.
  for (int r = row + 1; r < GetMenuRowCount() && MenuTable(r).level > shown.level; ++r)
    if (MenuTable(r).popup != 1 && MenuRowRuns(r)) return true;
  return false;
}

void SendMenuCommand(const CString& command) {
  if (command.IsEmpty()) return;
  acedGetAcadFrame()->focusCommandLine();
  M_SetMsgToCmd(command);
}

std::shared_ptr<PxaIconImage> LoadMenuIcon(const CString& name, COLORREF colour) {
  std::shared_ptr<PxaIconImage> icon(pxaLoadIconFile(menuPictureFolder() + name + L".png"),
                                     &DestroyIcon);
  if (!icon) return nullptr;
  for (std::uint32_t& pixel : icon->pixels)
    if (pixel == argb(kSilver)) pixel = argb(colour);
  return icon;
}

void BuildPopupMenu(CMenu& menu, COLORREF iconColour, int rowCount, int parent, int& consumed) {
  // One below 'A': the first entry raises it to 65, so "Line&0" becomes "Line&A". Each popup
  // starts over, and separators use up no letter.
  int counter = 64;
  int d = parent + 1;
  while (d < rowCount && MenuTable(d).level > MenuTable(parent).level) {
    const MenuRow& row = MenuTable(d);
    if (row.popup == 1) {
      CMenu popup;
      popup.CreatePopupMenu();
      int walked = 0;
      BuildPopupMenu(popup, iconColour, rowCount, d, walked);
      menu.AppendMenu(MF_POPUP, &popup, withAccelerator(row.label, ++counter));
      // Steps over the popup and all that the recursive call walked: a popup at row 5 with rows 6
      // to 8 below it gives walked 3, and d goes on at 9.
      d += walked + 1;
      continue;
    }
    if (row.separator == 1) {
      menu.AppendMenu(MF_SEPARATOR);
    } else {
      CString iconName;
      iconName.Format(L"PXA_%s_16", row.command.GetString());
      menu.AppendMenuItem(row.disabled ? MF_GRAYED : MF_STRING, UINT(MENU_ID_BASE + d),
                          withAccelerator(row.label, ++counter), row.help, row.command,
                          LoadMenuIcon(iconName, iconColour));
    }
    ++d;
  }
  consumed = d - parent - 1;
}

}  // namespace layer
