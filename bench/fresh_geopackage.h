// A new GeoPackage for each round of an export benchmark.
#pragma once

#include <memory>

#include "host/base/paths.h"
#include "host/gis/workspace.h"

namespace fresh_geopackage {

// Makes "plan<round>.gpkg" in the folder and opens it; null when it cannot be made.
inline std::unique_ptr<GisWorkspace> make(const TemporaryFolder& folder, int round) {
  CString name, error;
  name.Format(L"plan%d.gpkg", round);
  GisWorkspace::CreateGeoPackage(folder.path(), name, error);
  return GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, joinPath(folder.path(), name),
                                    error);
}

}  // namespace fresh_geopackage
