// Bitmaps of a module's resources, and the resources that are current: a module's bitmaps are the
// PNG files of its resource folder, one a bitmap, named by the bitmap's number ("116.png").
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/win/framework_types.h"
#include "host/win/icon.h"

// The folder bitmaps are read from now (empty when no module made its resources current).
const CString& pxaResourceFolder();

// Makes a module's resource folder current for a scope and puts the previous one back on every
// exit, as a handler does around the windows it shows.
class PxaResourceScope {
 public:
  explicit PxaResourceScope(const CString& folder);
  ~PxaResourceScope();
  PxaResourceScope(const PxaResourceScope&) = delete;
  PxaResourceScope& operator=(const PxaResourceScope&) = delete;

 private:
  CString previous_;
};

struct BITMAP {
  int bmWidth = 0;
  int bmHeight = 0;
};

class CBitmap {
 public:
  // Reads bitmap `id` of the current resources; FALSE when it has none of that number.
  BOOL LoadBitmap(UINT id);
  BOOL DeleteObject();
  // The size of the bitmap (zero when none is loaded); answers the bytes of the size record.
  int GetBitmap(BITMAP* size) const;
  // The pixels, shared with what shows them; null when none is loaded.
  const std::shared_ptr<const PxaIconImage>& image() const { return image_; }
  UINT id() const { return id_; }

 private:
  std::shared_ptr<const PxaIconImage> image_;
  UINT id_ = 0;
};

// The bitmap of a module's resources with the pixels of one colour made transparent; null when
// the current resources have no bitmap of that number.
std::shared_ptr<const PxaIconImage> pxaLoadResourceBitmap(UINT id, COLORREF transparent);
