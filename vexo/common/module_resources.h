// The module's resources and its two text style names. The module's bitmaps are the PNG files of
// "image/vexo/" in the installation folder, each named by its number; a handler that shows a
// dialog makes them current for the dialog's life with a CModuleResourceScope.
#pragma once

#include "host/win/bitmap.h"

namespace vexo {

// The text style of every earthwork text, and the module's second style name.
inline constexpr const wchar_t* kStandardStyle = L"STANDARD";
inline constexpr const wchar_t* kDimhtStyle = L"DIMHT";

// The folder of the module's bitmaps; empty while the installation folder is unknown.
CString moduleResourceFolder();

// Makes the module's resources current for a scope; the previous ones are current again on
// every exit, also when another module's were.
class CModuleResourceScope : public PxaResourceScope {
 public:
  CModuleResourceScope() : PxaResourceScope(moduleResourceFolder()) {}
};

}  // namespace vexo
