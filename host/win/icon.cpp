/*
 * Turns picture files into icons on the heap and icons back into PNG files, with AcGiPicture as
 * the form between the two. The caller owns a loaded icon until DestroyIcon.
 */
#include "host/win/icon.h"

#include <memory>

#include "host/gi/picture_file.h"

HICON pxaLoadIconFile(const CString& path) {
  AcGiPicture picture;
  if (!acgiReadPicture(path.GetString(), picture)) return nullptr;
  auto icon = std::make_unique<PxaIconImage>();
  icon->width = static_cast<int>(picture.width);
  icon->height = static_cast<int>(picture.height);
  icon->pixels = std::move(picture.pixels);
  // Ownership leaves the unique_ptr here; from now on only DestroyIcon frees the icon.
  return icon.release();
}

// Null is accepted: nothing is deleted and the answer is FALSE.
BOOL DestroyIcon(HICON icon) {
  delete icon;
  return icon ? TRUE : FALSE;
}

bool pxaWriteIconFile(const PxaIconImage& image, const CString& path) {
  // The pixel count has to match the size, so a 16 x 16 image needs exactly 256.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
    return false;
  AcGiPicture picture;
  picture.width = static_cast<std::uint32_t>(image.width);
  picture.height = static_cast<std::uint32_t>(image.height);
  picture.pixels = image.pixels;
  return acgiWritePicture(path.GetString(), picture, {AcGiPictureFormat::kPng});
}
