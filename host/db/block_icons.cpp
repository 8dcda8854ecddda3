#include "host/db/block_icons.h"

#include <map>

#include "host/db/blocktable.h"

namespace {

// Kept to the end of the run: records of drawings still open at exit may go after it.
std::map<const AcDbBlockTableRecord*, AcDbPreviewIcon>& icons() {
  static auto* kept = new std::map<const AcDbBlockTableRecord*, AcDbPreviewIcon>;
  return *kept;
}

}  // namespace

const AcDbPreviewIcon& acdbBlockPreviewIcon(const AcDbBlockTableRecord* block) {
  static const AcDbPreviewIcon none;
  const auto found = icons().find(block);
  return found == icons().end() ? none : found->second;
}

Acad::ErrorStatus acdbSetBlockPreviewIcon(AcDbBlockTableRecord* block, const AcDbPreviewIcon& icon) {
  if (!block) return Acad::eNullObjectPointer;
  // Recorded for undo before the change, as every field of the record is.
  if (Acad::ErrorStatus es = block->assertWriteEnabled(); es != Acad::eOk) return es;
  acdbFileBlockPreviewIcon(block, icon);
  return Acad::eOk;
}

void acdbFileBlockPreviewIcon(const AcDbBlockTableRecord* block, AcDbPreviewIcon icon) {
  if (icon.empty())
    icons().erase(block);
  else
    icons()[block] = std::move(icon);
}

void acdbForgetBlockPreviewIcon(const AcDbBlockTableRecord* block) { icons().erase(block); }
