/*
 * Loads numbered PNG images from one current folder, kept in a function-local static.
 * PxaResourceScope sets that folder and restores the one it found, so nested scopes must end in
 * reverse order. LoadBitmap fails while the folder is empty.
 */
#include "host/win/bitmap.h"

namespace {
CString& currentFolder() {
  static CString folder;
  return folder;
}

CString bitmapPath(UINT id) {
  CString path;
  path.Format(L"%s%u.png", currentFolder().GetString(), id);
  return path;
}
}  // namespace

const CString& pxaResourceFolder() { return currentFolder(); }

PxaResourceScope::PxaResourceScope(const CString& folder) : previous_(currentFolder()) {
  currentFolder() = folder;
  if (!folder.IsEmpty() && folder.Right(1) != L"/" && folder.Right(1) != L"\\")
    currentFolder() += L"/";
}

PxaResourceScope::~PxaResourceScope() { currentFolder() = previous_; }

BOOL CBitmap::LoadBitmap(UINT id) {
  if (currentFolder().IsEmpty()) return FALSE;
  std::shared_ptr<PxaIconImage> image(pxaLoadIconFile(bitmapPath(id)));
  if (!image) return FALSE;
  // Reached only after a successful read, so a failed load keeps the earlier image and number.
  image_ = std::move(image);
  id_ = id;
  return TRUE;
}

BOOL CBitmap::DeleteObject() {
  BOOL had = image_ ? TRUE : FALSE;
  image_.reset();
  id_ = 0;
  return had;
}

int CBitmap::GetBitmap(BITMAP* size) const {
  if (!size) return 0;
  size->bmWidth = image_ ? image_->width : 0;
  size->bmHeight = image_ ? image_->height : 0;
  return int(sizeof(BITMAP));
}

std::shared_ptr<const PxaIconImage> pxaLoadResourceBitmap(UINT id, COLORREF transparent) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(id)) return nullptr;
  auto image = std::make_shared<PxaIconImage>(*bitmap.image());
  // Pixels are compared as 0xAARRGGBB with full alpha: RGB(255, 0, 128) gives 0xFFFF0080. A partly
  // transparent pixel of that colour does not match and stays.
  const std::uint32_t key = 0xFF000000u | std::uint32_t(GetRValue(transparent)) << 16 |
                            std::uint32_t(GetGValue(transparent)) << 8 |
                            std::uint32_t(GetBValue(transparent));
  for (std::uint32_t& pixel : image->pixels)
    if (pixel == key) pixel = 0;
  return image;
}
