// Converting one picture file into one of the five output formats.
#pragma once

#include "host/base/cstring.h"
#include "host/gi/image_codecs.h"

namespace pxa {

// The output formats in the order of the dialog's list.
struct ImageOutputFormat {
  const wchar_t* listText;
  const wchar_t* mimeType;
  const wchar_t* extension;
};
extern const ImageOutputFormat kImageOutputFormats[5];

// The class id of the first installed encoder of exactly that MIME type; false when none.
bool FindImageEncoder(const wchar_t* mimeType, CLSID& clsid);

// Writes the source picture as base + the format's extension (an existing file is replaced only
// once the new one is complete): true on success. A format index outside 0 to 4, a source that
// is no picture and a failed save are failures.
bool ConvertImageFile(const CString& source, const CString& base, int format);

// The output folder with all trailing separators (\ or /) replaced by one.
CString OutputFolderOf(const CString& typed);

}  // namespace pxa
