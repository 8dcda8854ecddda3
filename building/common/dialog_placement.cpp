/*
 * Converts dialog units to pixels to place a window, and loads button pictures from numbered PNG
 * files.
 */
#include "building/common/dialog_placement.h"

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"

namespace building {

namespace {

constexpr std::uint32_t kTransparentGrey = 0xFFC0C0C0;  // RGB(192, 192, 192), opaque

}  // namespace

void placeModelessWindow(CWnd* window, int widthUnits, int heightUnits) {
  const CRect size = M_DialogUnitsToPixels(CRect{0, 0, widthUnits, heightUnits});
  M_MoveWindow(window, size.Width(), size.Height());
}

std::shared_ptr<PxaIconImage> buttonPicture(int bitmap) {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return nullptr;
  CString name;
  name.Format(L"building/%d.png", bitmap);
  // The deleter ties the icon to the shared pointer, so DestroyIcon runs when the last holder lets
  // go.
  std::shared_ptr<PxaIconImage> picture(pxaLoadIconFile(folder + name), &DestroyIcon);
  if (!picture) return nullptr;
  // Compares all 32 bits, so just fully opaque pixels of exactly this grey are cleared; 0xFFC0C0C1
  // stays.
  for (std::uint32_t& pixel : picture->pixels)
    if (pixel == kTransparentGrey) pixel = 0;
  return picture;
}

}  // namespace building
