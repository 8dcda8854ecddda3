// CImageList: a row of same-sized pictures that list and tree controls draw their items with; a
// report list's small images set its row height.
#pragma once
#include <vector>

#include "host/win/icon.h"

enum : UINT {
  ILC_MASK = 0x0001,
  ILC_COLOR = 0x0000,
  ILC_COLOR4 = 0x0004,
  ILC_COLOR8 = 0x0008,
  ILC_COLOR16 = 0x0010,
  ILC_COLOR24 = 0x0018,
  ILC_COLOR32 = 0x0020,
};

class CImageList {
 public:
  CImageList() = default;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // Makes an empty list of cx x cy pictures with room for `initial`, growing by `grow`; FALSE for
  // a size below 1 or when the list was made already.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL DeleteImageList();
  bool made() const { return made_; }

  // Appends a copy of the icon fitted to the list's size: its index, -1 without a list or icon.
  int Add(HICON icon);
  BOOL Replace(int index, HICON icon);
  BOOL Remove(int index);  // -1 removes every picture
  int GetImageCount() const { return int(images_.size()); }
  BOOL GetIconSize(int& cx, int& cy) const;
  UINT flags() const { return flags_; }
  const PxaIconImage* image(int index) const;

 private:
  PxaIconImage fitted(const PxaIconImage& icon) const;

  bool made_ = false;
  int cx_ = 0, cy_ = 0;
  UINT flags_ = 0;
  std::vector<PxaIconImage> images_;
};
