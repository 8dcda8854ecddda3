// The menu commands: a numbered choice, remembered as the next default, runs its sub-command,
// which selects the buildings itself; a number that picks nothing does nothing.
#include "building/common/building_selection.h"
#include "building/editing/editing_commands.h"
#include "building/editing/editing_memory.h"
#include "building/editing/true_color.h"
#include "building/editing/value_edits.h"
#include "host/db/opened.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/select_material_dialog.h"

namespace building {

namespace {

void editColour(const ColourEdit& edit) {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  Adesk::UInt32 colour = currentOf(edit, ids[0]);
  if (PickTrueColor(colour)) applyTo(edit, ids, colour);
}

void editGradientAngle() { editReal(kGradientAngleEdit); }
void editGradientKind() { editInteger(kGradientKindEdit); }
void editShadowAngle() { editReal(kShadowAngleEdit); }
void editShadowLength() { editReal(kShadowLengthEdit); }
void editStartColour() { editColour(kStartColourEdit); }
void editEndColour() { editColour(kEndColourEdit); }
void editShadowColour() { editColour(kShadowColourEdit); }

// Asks the menu with its remembered choice as default and runs the sub-command chosen.
template <std::size_t N>
void runMenu(const wchar_t* prompt, int& remembered, void (*const (&choices)[N])()) {
  if (!M_GetInt(prompt, remembered, remembered, 0)) return;
  if (remembered >= 0 && remembered < int(N)) choices[remembered]();
}

// The material of walls (kind 0) or of the flat roof (kind 1), as the material picker
// changes it.
struct MaterialKind {
  const wchar_t* label;
  AcDbHardPointerId (*current)(const AcDbPxaBuild&);
  void (*apply)(AcDbPxaBuild&, AcDbHardPointerId);
};
const MaterialKind kMaterialKinds[] = {
    {L"墙面", [](const AcDbPxaBuild& b) { return b.materialId(); },
     [](AcDbPxaBuild& b, AcDbHardPointerId id) { b.setMaterialId(id); }},
    {L"平屋顶", [](const AcDbPxaBuild& b) { return b.roofMatId(); },
     [](AcDbPxaBuild& b, AcDbHardPointerId id) { b.setRoofMatId(id); }},
};

void ChangeMaterial(const MaterialKind& kind) {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  CSelectMatDlg picker;
  picker.m_label = kind.label;
  if (Opened<AcDbPxaBuild> first(ids[0], AcDb::kForRead); first)
    picker.m_currentId = kind.current(*first.get());
  if (picker.DoModal() != IDOK) return;
  for (AcDbObjectId id : ids)
    if (Opened<AcDbPxaBuild> b(id, AcDb::kForWrite); b) kind.apply(*b.get(), picker.m_chosenId);
}

void ChangeViewFlag(const SwitchEdit& edit) {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  int value = currentOf(edit, ids[0]);
  CString prompt;
  prompt.Format(L"选择是否%s[否(0)/是(1)]", edit.label);
  // The answer is stored as given, even one other than 0 and 1.
  if (M_GetInt(prompt, value, value, 0)) applyTo(edit, ids, value);
}

template <int Choice>
void switchChoice() {
  ChangeViewFlag(kSwitchEdits[Choice]);
}
template <int Kind>
void materialChoice() {
  ChangeMaterial(kMaterialKinds[Kind]);
}

void (*const kColourMenu[])() = {&editStartColour, &editEndColour, &editGradientAngle,
                                 &editGradientKind};
void (*const kShadowMenu[])() = {&editShadowColour, &editShadowAngle, &editShadowLength};
void (*const kSwitchMenu[])() = {&switchChoice<0>, &switchChoice<1>, &switchChoice<2>,
                                 &switchChoice<3>, &switchChoice<4>};
void (*const kMaterialMenu[])() = {&materialChoice<0>, &materialChoice<1>};

}  // namespace

void ChgBudColor() { runMenu(kColourMenuPrompt, editingMemory().colourChoice, kColourMenu); }

void ChgBudShadow() { runMenu(kShadowMenuPrompt, editingMemory().shadowChoice, kShadowMenu); }

void ChgBugViewFlg() { runMenu(kSwitchMenuPrompt, editingMemory().switchChoice, kSwitchMenu); }

void ChgMatName() { runMenu(kMaterialMenuPrompt, editingMemory().materialChoice, kMaterialMenu); }

}  // namespace building
