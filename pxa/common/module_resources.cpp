/*
 * Appends pxa/ to the images folder, or returns an empty string without one.
 */
#include "pxa/common/module_resources.h"

#include "plandb/helpers/registry_folders.h"

namespace pxa {

CString moduleResourceFolder() {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return CString();
  return folder + L"pxa/";
}

}  // namespace pxa
