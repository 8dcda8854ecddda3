/*
 * Finds the library drawing and lists the facilities it offers to the dialog. The list is read
 * from a side database, so the current drawing gains nothing by it.
 */
#include "pxa/checks/facilities/facility_library.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "plandb/helpers/registry_folders.h"

namespace pxa {

CString facilityLibraryPath() {
  CString folder;
  return M_GetPxaDataDir(folder) ? folder + kFacilityLibraryFile : CString();
}

std::vector<CString> facilityNames(const CString& libraryPath) {
  std::vector<CString> names;
  // Built without default contents, as readDwgFile needs, and tied to no document.
  AcDbDatabase library(false, true);
  if (libraryPath.IsEmpty() || library.readDwgFile(libraryPath.GetString()) != Acad::eOk)
    return names;
  Opened<AcDbBlockTable> blocks(library.blockTableId(), AcDb::kForRead);
  if (!blocks) return names;
  for (AcDbObjectId id : blocks->recordIds()) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    const wchar_t* name = nullptr;
    if (!block || block->getName(name) != Acad::eOk) continue;
    // Names starting with "*" belong to model space, the layouts and anonymous blocks.
    if (name[0] != L'\0' && name[0] != L'*') names.emplace_back(name);
  }
  return names;
}

}  // namespace pxa
