/*
 * Keeps a combo box of colours whose items are identified by the packed colour in their item data,
 * not by their text. The standard colours are added on first use, because lookups and reads go
 * through fillStandardColors; the recent ones follow from position 7. A separate parser turns
 * typed answers into colours.
 */
#include "host/win/color_combo.h"

#include <cwchar>

namespace {

constexpr int kStandardColors = 7;
const wchar_t* const kStandardNames[kStandardColors] = {L"红", L"黄",   L"绿", L"青",
                                                        L"蓝", L"洋红", L"白"};

AcCmColor indexColor(int index) {
  AcCmColor color;
  color.setColorIndex(std::int16_t(index));
  return color;
}

}  // namespace

CString CAcUiTrueColorComboBox::colorName(const AcCmColor& color) {
  CString name;
  if (color.isByColor())
    name.Format(L"%d,%d,%d", color.red(), color.green(), color.blue());
  else if (color.isByACI() && color.colorIndex() >= 1 && color.colorIndex() <= kStandardColors)
    name = kStandardNames[color.colorIndex() - 1];
  else if (color.isByLayer())
    name = L"ByLayer";
  else if (color.isByBlock())
    name = L"ByBlock";
  else
    name.Format(L"颜色 %d", color.colorIndex());
  return name;
}

// Const so that findItemByColor and getColor can call it, hence the const_cast. Does nothing
// without a window or once the box has items.
void CAcUiTrueColorComboBox::fillStandardColors() const {
  auto* box = const_cast<CAcUiTrueColorComboBox*>(this);
  if (!m_hWnd || box->GetCount() > 0) return;
  for (int i = 1; i <= kStandardColors; ++i) {
    const int item = box->InsertString(-1, colorName(indexColor(i)));
    box->SetItemData(item, indexColor(i).color());
  }
}

int CAcUiTrueColorComboBox::findItemByColor(const AcCmColor& color) const {
  fillStandardColors();
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemData(i) == color.color()) return i;
  return -1;
}

int CAcUiTrueColorComboBox::addColorToMRU(const AcCmColor& color) {
  const int found = findItemByColor(color);
  if (found >= 0 || !m_hWnd) return found;
  // Position 7 is just after the standard colours at 0 to 6, so earlier recent colours move down
  // one.
  const int item = InsertString(kStandardColors, colorName(color));
  SetItemData(item, color.color());
  return item;
}

void CAcUiTrueColorComboBox::setColor(const AcCmColor& color) { SetCurSel(addColorToMRU(color)); }

AcCmColor CAcUiTrueColorComboBox::getColor() const {
  fillStandardColors();
  AcCmColor color;
  const int item = GetCurSel();
  if (item >= 0) color.setColor(std::uint32_t(GetItemData(item)));
  return color;
}

bool parseColorAnswer(const CString& text, int lowest, int highest, AcCmColor& color) {
  int r = 0, g = 0, b = 0, index = 0;
  wchar_t tail = 0;
  // The tail catches trailing text: "1,2,3" converts three values, "1,2,3x" four. The latter then
  // fails the index form too, where the comma is taken as the tail and the count is 2.
  if (std::swscanf(text, L"%d,%d,%d%lc", &r, &g, &b, &tail) == 3) {
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
    color = AcCmColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
    return true;
  }
  if (std::swscanf(text, L"%d%lc", &index, &tail) != 1 || index < lowest || index > highest)
    return false;
  color = indexColor(index);
  return true;
}
