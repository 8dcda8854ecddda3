// The host's entity-level highlighting: the entities and sub-entity paths shown highlighted, each
// path as the ids from the outermost reference down to the entity picked inside it.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/status.h"
#include "host/db/subent.h"

class AcDbEntity;

// Records the path among the highlighted ones (once); the entity itself for a path without ids.
Acad::ErrorStatus pxaHighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path);
// Takes the path out again.
Acad::ErrorStatus pxaUnhighlightPath(const AcDbEntity& entity, const AcDbFullSubentPath& path);
// The highlighted paths in the order they were highlighted.
const std::vector<AcDbFullSubentPath>& pxaHighlightedPaths();
void pxaClearHighlights();
// Counts the changes of the highlighted paths, so that a picture kept knows when it is stale.
std::uint64_t pxaHighlightChanges();
