// ReplaceTree, TreeScale, BHDim and hzsb: trees given another kind or scaled to a radius, and
// tree-number labels placed and listed.
#include <memory>
#include <string>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "text/common/append_entity.h"
#include "text/common/entity_picks.h"
#include "text/common/module_resources.h"
#include "text/landscape/trees/dialogs/zc_name.h"
#include "text/landscape/trees/tree_blocks.h"
#include "text/landscape/trees/tree_labels.h"
#include "text/landscape/trees/trees_commands.h"
#include "text/landscape/trees/trees_memory.h"

namespace text {
namespace {

// The block name a tree shows; empty for anything but a block reference.
CString kindOf(AcDbObjectId tree) {
  Opened<AcDbBlockReference> reference(tree, AcDb::kForRead);
  if (!reference) return CString();
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block ? M_GetTableName(block.get()) : CString();
}

// Gives a null id for anything but a block reference, which ReplaceTree takes as no tree picked.
AcDbObjectId blockOf(AcDbObjectId tree) {
  Opened<AcDbBlockReference> reference(tree, AcDb::kForRead);
  return reference ? reference->blockTableRecord() : AcDbObjectId();
}

// A text of the label's (or list entry's) style, height and layer at the point.
std::unique_ptr<AcDbText> labelText(const AcGePoint3d& at, const CString& string,
                                    AcDbObjectId style, double height, const CString& layer) {
  auto text = std::make_unique<AcDbText>();
  // Comes before the setters, because it puts the drawing's current properties on the text and
  // would overwrite the layer set below.
  text->setDatabaseDefaults();
  text->setPosition(at);
  text->setTextString(string);
  text->setTextStyle(style);
  text->setHeight(height);
  text->setWidthFactor(1);
  text->setRotation(0);
  text->setLayer(layer);
  return text;
}

// The scaling of one picked tree so that its radius becomes what the user enters, through the
// host's SCALE by reference; then, in mode 1, every tree of its kind by the same ratio.
void scalePickedTree(AcDbObjectId tree, const ads_name name, int mode) {
  // Measured before SCALE runs: size.xScale keeps the old scale, which the ratio for the other
  // trees is worked out from.
  TreeSize size;
  if (!GetTreeSize(tree, size)) return;
  {
    plandb::SavedModes modes;
    acutPrintf(L"\n输入树的半径值:");
    const ads_point base = {size.insertion.x, size.insertion.y, size.insertion.z};
    // The reference length is the present radius, half the larger side, and PAUSE leaves the new
    // length to the user. A tree of 4 by 3 has reference 2, so entering 3 scales it by 1.5.
    acedCommand(RTSTR, L"_.scale", RTENAME, name, RTSTR, L"", RTPOINT, base, RTSTR, L"R", RTREAL,
                size.size / 2, RTSTR, PAUSE, RTNONE);
  }
  if (mode != 1) return;
  double now = 0;
  CString kind;
  {
    Opened<AcDbBlockReference> reference(tree, AcDb::kForWrite);
    if (!reference) return;
    now = reference->scaleFactors().sx;
    // The picked tree is put back to its old scale because ApplyToTrees will scale it again with
    // its kind. Without this a tree taken from 1 to 1.5 would end at 2.25. The block closes the
    // reference before ApplyToTrees opens it for writing.
    reference->setScaleFactors(AcGeScale3d(size.xScale, size.xScale, size.xScale));
  }
  kind = kindOf(tree);
  // A cancelled pause leaves now equal to size.xScale, which gives ratio 1; an old scale of 0 also
  // gives 1 and avoids the division.
  if (!kind.IsEmpty() || size.xScale != 0)
    ApplyToTrees(kind, AcDbObjectId(), size.xScale != 0 ? now / size.xScale : 1,
                 TreeScope::kWholeDrawing, TreeAction::kScale);
}

// Drags the label from the origin to where the user puts it.
void placeLabel(AcDbObjectId label) {
  ads_name name;
  if (acdbGetAdsName(name, label) != Acad::eOk) return;
  SelectionSetGuard set;
  acedSSAdd(name, nullptr, set.name());
  // The label was created at the origin, so dragging from there makes the displacement equal to
  // the point picked. A cancelled drag leaves it at the origin.
  const ads_point origin = {0, 0, 0};
  ads_point placed;
  M_Drag(origin, set.name(), placed, 0);
}

}  // namespace

// The first pick supplies the new block, the second the kind to be replaced. The first tree stays
// highlighted during the second question, and the highlight is taken off on both ways out after it
// was set.
void ReplaceTree() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickTargetTree, picked, at) != RTNORM) return;
  const AcDbObjectId targetTree = idOfName(picked);
  setHighlighted(targetTree, true);
  const AcDbObjectId target = blockOf(targetTree);
  if (target.isNull()) {
    setHighlighted(targetTree, false);
    return;
  }
  const int rc = acedEntSel(kPickTreeOfKind, picked, at);
  setHighlighted(targetTree, false);
  if (rc == RTNORM) {
    const CString kind = kindOf(idOfName(picked));
    // A second pick that is no block reference has an empty kind and changes nothing.
    if (!kind.IsEmpty())
      ApplyToTrees(kind, target, 1.0, TreeScope::kWholeDrawing, TreeAction::kReplace);
  } else if (rc == RTERROR) {
    // Enter at the second question arrives as RTERROR and leads to a selection by hand; a cancel
    // matches neither branch and changes nothing.
    ApplyToTrees(CString(), target, 1.0, TreeScope::kSelected, TreeAction::kReplace);
  }
}

// Repeats until a pick is cancelled or fails. S changes the remembered mode and asks for a tree
// again, so the mode holds for later picks and later runs.
void TreeScale() {
  TreesMemory& memory = treesMemory();
  for (;;) {
    AcDbObjectId tree;
    ads_point at;
    std::wstring keyword;
    const int rc = pxaAskForEntityOrKeyword(kPickTreeOrMode, L"S s", tree, at, nullptr, keyword);
    if (rc == RTKWORD) {
      if (!M_GetInt(kScaleMode, memory.scaleMode, memory.scaleMode, 0)) return;
      continue;
    }
    if (rc != RTNORM) return;
    ads_name name;
    if (acdbGetAdsName(name, tree) != Acad::eOk) return;
    scalePickedTree(tree, name, memory.scaleMode);
  }
}

void BHDim() {
  ModuleResources resources;
  TreesMemory& memory = treesMemory();
  CZcName dialog;
  dialog.m_number = memory.nextLabelNumber;
  if (dialog.DoModal() != IDOK) return;
  const CString layer = M_GetLayerText(L"TX-COD", 1);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  double height = 3.5;
  M_GetTextHgt(height);
  // Moved on as soon as the dialog is confirmed, so a cancelled placement still uses up the
  // number: after 9 the next offer is 10.
  memory.nextLabelNumber = dialog.m_number + 1;

  CString number;
  number.Format(L"%d", dialog.m_number);
  std::unique_ptr<AcDbText> label =
      labelText(AcGePoint3d::kOrigin, number, style, height, layer);
  // The name does not show in the text, which holds the number alone; it travels with the label as
  // extended data for hzsb to list.
  M_AddXdata(label.get(), kLabelApplication, dialog.m_name);
  AcDbObjectId id;
  // If the append fails, the unique_ptr still owns the label and deletes it; after success the
  // label must be released and closed before the drag.
  if (!M_Append(label.get(), id)) return;
  label.release()->close();
  placeLabel(id);
}

// Collects and sorts the labels before asking anything, so without labels it ends with no
// question. Enter at the column question gives one column, and a count below 1 ends it with
// nothing written.
void hzsb() {
  const CString layer = M_GetLayerText(L"TX-COD", 1);
  std::vector<TreeLabel> labels = collectLabels(layer);
  if (labels.empty()) return;
  sortLabels(labels);
  int columns = 1;
  if (!M_GetInt(L"输入列数", 1, columns, 0) || columns < 1) return;
  const ads_point none = {0, 0, 0};
  ads_point q;
  if (!M_GetPt(L"插入点", none, q, 1)) return;
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  double height = 3.5;
  M_GetTextHgt(height);
  const AcGePoint3d insertion(q[0], q[1], 0);
  for (size_t i = 0; i < labels.size(); ++i) {
    const AcGePoint3d at = listEntryPosition(insertion, static_cast<int>(i), columns, height);
    // The entries share the labels' layer but get no extended data, so a later run does not take
    // them for labels. appendOrDelete takes over the released text.
    appendOrDelete(labelText(at, listEntryText(labels[i].number, labels[i].name), style, height,
                             layer)
                       .release());
  }
}

}  // namespace text
