// cvtunblk and mkunblk: named block references and loose entities made anonymous blocks.
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/tools/copy_paste/block_content.h"
#include "object/tools/copy_paste/copy_paste_commands.h"
#include "object/tools/shared_helpers/anon_blocks.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// False when nothing was selected or the selection was cancelled. A null filter accepts every kind
// of entity.
bool selectWith(const wchar_t* prompt, resbuf* filter, SelectionSetGuard& set) {
  ResbufChain owned(filter);
  // The second string is the prompt for removing entities, left blank.
  const wchar_t* prompts[2] = {prompt, L""};
  return acedSSGet(L":$", prompts, nullptr, owned.get(), set.name()) == RTNORM;
}

// A copy of the reference's block in a new anonymous block, referenced in its place: true when
// the reference was replaced.
bool toAnonymousBlock(AcDbObjectId id) {
  AcDbObjectIdArray content;
  AcGePoint3d origin, at;
  AcGeScale3d scale;
  double rotation = 0;
  CString layer;
  {
    // The reference is open for reading only within this scope; it must be closed before it can be
    // opened for writing below.
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference) return false;
    // Anonymous and empty blocks are turned away here, before anything has been created.
    if (!M_BlockContent(reference->blockTableRecord(), content, origin)) return false;
    at = reference->position();
    scale = reference->scaleFactors();
    rotation = reference->rotation();
    layer = reference->layerName().c_str();
  }
  ads_name made;
  if (!M_MakeAnonBlock(content, origin, at, scale, rotation, layer, made)) return false;
  // Erased only after the replacement exists, so a failed copy leaves the original reference in
  // the drawing.
  Opened<AcDbEntity> reference(id, AcDb::kForWrite);
  return reference && reference->erase() == Acad::eOk;
}

}  // namespace

void cvtunblk() {
  SelectionSetGuard set;
  // The filter on type "insert" limits the selection to block references.
  if (!selectWith(kSelectBlocksToConvert, acutBuildList(RTDXF0, L"insert", 0), set)) return;
  int count = 0;
  // References that were refused stay as they are and are not counted.
  for (AcDbObjectId id : pxaSelectionSetIds(set.name()))
    if (toAnonymousBlock(id)) ++count;
  acutPrintf(L"\n成功转换个%d图块!", count);
}

void mkunblk() {
  SelectionSetGuard set;
  if (!selectWith(kSelectToBlock, nullptr, set)) return;
  ads_point picked;
  // Cancelling the point ends the command with the selected entities unchanged.
  if (acedGetPoint(nullptr, kBlockInsertionPoint, picked) != RTNORM) return;
  AcGePoint3d at;
  M_ads_pt(picked, at);
  ads_name made;
  if (M_EntsToAnonBlock(set.name(), at, made)) acutPrintf(L"\n转换成功!");
}

}  // namespace object
