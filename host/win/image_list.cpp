/*
 * Stores pictures that are all scaled to one size, so a control can draw any of them in the same
 * space. Create fixes the size, Add and Replace pass each icon through fitted, and DeleteImageList
 * returns the object to a state where Create works again.
 */
#include "host/win/image_list.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int) {
  if (made_ || cx < 1 || cy < 1) return FALSE;
  made_ = true;
  cx_ = cx;
  cy_ = cy;
  flags_ = flags;
  // A negative initial count is taken as 0, since converting it to size_t would ask for a huge
  // reserve.
  images_.reserve(size_t(initial > 0 ? initial : 0));
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!made_) return FALSE;
  made_ = false;
  cx_ = cy_ = 0;
  flags_ = 0;
  images_.clear();
  return TRUE;
}

// Nearest-pixel scaling to the list's size.
PxaIconImage CImageList::fitted(const PxaIconImage& icon) const {
  // Output pixel x takes source pixel x * width / cx_: from 32 wide to 16, x = 5 reads 10, and
  // from 16 to 32 it reads 2. Multiplying before dividing keeps the fraction, and the result stays
  // below the source width. The icon must hold width * height pixels.
  PxaIconImage out;
  out.width = cx_;
  out.height = cy_;
  out.pixels.assign(size_t(cx_) * size_t(cy_), 0);
  // An icon without a size gives a picture of zeros.
  if (icon.width < 1 || icon.height < 1) return out;
  for (int y = 0; y < cy_; ++y)
    for (int x = 0; x < cx_; ++x)
      out.pixels[size_t(y) * cx_ + x] =
          icon.pixels[size_t(y * icon.height / cy_) * icon.width + x * icon.width / cx_];
  return out;
}

int CImageList::Add(HICON icon) {
  if (!made_ || !icon) return -1;
  images_.push_back(fitted(*icon));
  return GetImageCount() - 1;
}

BOOL CImageList::Replace(int index, HICON icon) {
  if (!icon || index < 0 || index >= GetImageCount()) return FALSE;
  images_[size_t(index)] = fitted(*icon);
  return TRUE;
}

BOOL CImageList::Remove(int index) {
  if (!made_) return FALSE;
  if (index == -1) {
    images_.clear();
    return TRUE;
  }
  if (index < 0 || index >= GetImageCount()) return FALSE;
  // Later pictures move down by one, so indexes kept elsewhere for them change.
  images_.erase(images_.begin() + index);
  return TRUE;
}

BOOL CImageList::GetIconSize(int& cx, int& cy) const {
  if (!made_) return FALSE;
  cx = cx_;
  cy = cy_;
  return TRUE;
}

// The pointer goes into the vector and holds only until the list is next changed.
const PxaIconImage* CImageList::image(int index) const {
  return index >= 0 && index < GetImageCount() ? &images_[size_t(index)] : nullptr;
}
