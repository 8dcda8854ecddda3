// The map exported as a picture: the format by the file's extension (case ignored), drawn at four
// times the window's size and 384 dots per inch.
#pragma once

#include "host/base/cstring.h"

class MapControl;

enum class PictureExport {
  kNotAFormat,  // the extension is none of the ten: nothing is written, nothing said
  kWritten,
  kFailed,  // nothing written (an existing file is left as it was); the reason is given
};

constexpr int kExportFactor = 4;
constexpr double kExportDotsPerInch = 384;

// The save filter of the export.
extern const wchar_t* const kPictureExportFilter;

// True when the extension names one of the export formats.
bool IsPictureExportExtension(const CString& extension);
PictureExport ExportMapPicture(const MapControl& map, const CString& path, CString& why);
