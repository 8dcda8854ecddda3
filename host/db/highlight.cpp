/*
 * Keeps one process-wide list of highlighted paths and a counter that rises only when a call
 * really alters the list. Highlighting and unhighlighting first bring the path to the same
 * recorded form, so both look for the same entry, and repeating either call changes nothing.
 */
#include "host/db/highlight.h"

#include <algorithm>

#include "host/db/entity.h"

const AcDbFullSubentPath kNullSubent;

namespace {

std::vector<AcDbFullSubentPath>& highlighted() {
  static std::vector<AcDbFullSubentPath> paths;
  return paths;
}

std::uint64_t changes = 0;

// A path without ids does not tell which entity it means, so the entity's own id is put in; the
// subentity id is kept.
AcDbFullSubentPath recordedPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  if (!path.objectIds().isEmpty()) return path;
  return AcDbFullSubentPath(AcDbObjectIdArray{entity.objectId()}, path.subentId());
}

}  // namespace

Acad::ErrorStatus pxaHighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  const AcDbFullSubentPath recorded = recordedPath(entity, path);
  auto& paths = highlighted();
  if (std::find(paths.begin(), paths.end(), recorded) != paths.end()) return Acad::eOk;
  paths.push_back(recorded);
  ++changes;
  return Acad::eOk;
}

Acad::ErrorStatus pxaUnhighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path) {
  const AcDbFullSubentPath recorded = recordedPath(entity, path);
  auto& paths = highlighted();
  if (std::erase(paths, recorded) > 0) ++changes;
  return Acad::eOk;
}

const std::vector<AcDbFullSubentPath>& pxaHighlightedPaths() { return highlighted(); }

void pxaClearHighlights() {
  if (highlighted().empty()) return;
  highlighted().clear();
  ++changes;
}

std::uint64_t pxaHighlightChanges() { return changes; }
