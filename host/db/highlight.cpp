#include "host/db/highlight.h"

#include <algorithm>

#include "host/db/entity.h"

const AcDbFullSubentPath kNullSubent;

namespace {

std::vector<AcDbFullSubentPath>& highlighted() {
  static std::vector<AcDbFullSubentPath> paths;
  return paths;
}

AcDbFullSubentPath recordedPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  if (!path.objectIds().isEmpty()) return path;
  return AcDbFullSubentPath(AcDbObjectIdArray{entity.objectId()}, path.subentId());
}

}  // namespace

Acad::ErrorStatus pxaHighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  const AcDbFullSubentPath recorded = recordedPath(entity, path);
  auto& paths = highlighted();
  if (std::find(paths.begin(), paths.end(), recorded) == paths.end()) paths.push_back(recorded);
  return Acad::eOk;
}

Acad::ErrorStatus pxaUnhighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  const AcDbFullSubentPath recorded = recordedPath(entity, path);
  auto& paths = highlighted();
  paths.erase(std::remove(paths.begin(), paths.end(), recorded), paths.end());
  return Acad::eOk;
}

const std::vector<AcDbFullSubentPath>& pxaHighlightedPaths() { return highlighted(); }

void pxaClearHighlights() { highlighted().clear(); }
