/*
 * Derives the module's bitmap folder from the installation's images directory.
 */
#include "text/common/module_resources.h"

#include "plandb/helpers/registry_folders.h"

namespace text {

CString moduleResourceFolder() {
  CString folder;
  if (!M_GetPxaImagesDir(folder)) return CString();
  return folder + L"text/";
}

}  // namespace text
