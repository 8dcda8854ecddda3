// chgdimhgt: new values for elevation marks, and their slope labels rewritten when asked;
// ChgPoduDim: slope labels scaled, or their prefixes changed.
#include <algorithm>
#include <cwchar>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ge/matrix3d.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/slopes/slope_labels.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/slopes/slopes_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

constexpr int kMostHeightDecimals = 6;

// Answers to kSlopeLabelEdit, compared as plain integers with the remembered editChoice, so the
// values must match the digits in that prompt.
enum EditChoice { kScaleAll = 0, kScaleArrows = 1, kScaleTexts = 2, kPrefixes = 3 };

// The decimals a mark keeps: as many as its old text has after its first ".", at most 6.
int keptDecimals(const CString& old) {
  // "12.345" has 6 characters and its dot at index 2, so 3 decimals are kept; "12" has no dot and
  // gives 0, so a typed 12.6 would be written as "13".
  const int dot = old.Find(L'.');
  return dot < 0 ? 0 : std::min(old.GetLength() - dot - 1, kMostHeightDecimals);
}

// The mark picked, or the choice of the automatic update asked; false when the user ends.
bool askMark(AcDbObjectId& mark) {
  for (;;) {
    ads_point at;
    std::wstring keyword;
    const int rc =
        pxaAskForEntityOrKeyword(kPickMarkOrSettings, L"P p", mark, at, nullptr, keyword);
    if (rc == RTNORM) return true;
    if (rc != RTKWORD || (keyword != L"P" && keyword != L"p")) return false;
    // A reference into the remembered settings: chgdimhgt sees the new answer in the same pass,
    // and the loop then asks for the mark again.
    int& update = slopesMemory().autoUpdate;
    if (!M_GetInt(kAutoUpdateSlopes, update, update, 0)) return false;
  }
}

// The factor or the prefixes of the choice; false when the user ends.
bool askEdit(int choice) {
  SlopesMemory& memory = slopesMemory();
  if (choice == kPrefixes) {
    // Both answers wait in locals, so ending at the second prompt leaves the remembered pair
    // untouched.
    CString length, slope;
    if (!M_GetStr(kLengthPrefix, memory.lengthPrefix, length, 0) ||
        !M_GetStr(kSlopePrefix, memory.slopePrefix, slope, 0))
      return false;
    // A dot typed for either prefix empties both.
    if (length == L"." || slope == L".") length = slope = L"";
    memory.lengthPrefix = length;
    memory.slopePrefix = slope;
    return true;
  }
  // A factor of 1 would change nothing, so it ends the command before a selection is asked for.
  return M_GetReal(kSlopeLabelScale, memory.factor, memory.factor, 0) && memory.factor != 1;
}

}  // namespace

void chgdimhgt() {
  M_InitRoadLayers();
  const CString layer = M_GetLayerText(L"DM-POD", 1);
  // Lives outside the loop, so a pick that is not a mark leaves the last value in place for the
  // next prompt.
  double value = 0;
  for (;;) {
    AcDbObjectId mark;
    if (!askMark(mark)) return;
    AcGePoint3d at;
    CString old, handle;
    // With 0 as last argument the call reads the mark's text and handle; the later call with 1
    // writes the new text.
    const bool isMark = M_ElevMarkText(mark, L"", at, old, handle, 0) == 1;
    if (isMark) value = leadingNumber(old);
    if (!M_GetReal(kMarkValue, value, value, 0)) return;
    if (!isMark) continue;
    CString text;
    // An old text "12.50" and a typed 13 give "13.00".
    text.Format(L"%.*f", keptDecimals(old), value);
    M_ElevMarkText(mark, text, at, old, handle, 1);
    // Has to follow the rewriting of the mark, because M_UpdateSlopeLabels reads the heights back
    // from the marks through their handles.
    if (slopesMemory().autoUpdate == 1) M_UpdateSlopeLabels(layer, handle);
  }
}

void ChgPoduDim() {
  SlopesMemory& memory = slopesMemory();
  if (!M_GetInt(kSlopeLabelEdit, memory.editChoice, memory.editChoice, 0)) return;
  const int choice = memory.editChoice;
  if (choice >= kScaleAll && choice <= kPrefixes && !askEdit(choice)) return;
  const CString layer = M_GetLayerText(L"DM-POD", 0);
  // The -4 groups carry the logic: either an arrow block on the slope layer or a TEXT on it.
  // Groups 0, 2 and 8 test entity type, block name and layer.
  ResbufChain filter(roadFilter({{-4, L"<OR"},
                                 {-4, L"<AND"},
                                 {0, L"INSERT"},
                                 {2, L"箭头"},
                                 {8, layer},
                                 {-4, L"AND>"},
                                 {-4, L"<AND"},
                                 {0, L"TEXT"},
                                 {8, layer},
                                 {-4, L"AND>"},
                                 {-4, L"OR>"}}));
  const wchar_t* prompts[2] = {kSelectSlopeLabels, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (auto* text = AcDbText::cast(entity.get())) {
      if (choice == kScaleAll || choice == kScaleTexts) M_ScaleSlopeText(text, memory.factor);
      if (choice == kPrefixes) M_SetSlopePrefix(text, memory.lengthPrefix, memory.slopePrefix);
    } else if (auto* arrow = AcDbBlockReference::cast(entity.get())) {
      // The arrow grows about its own insertion point, which stays fixed. M_ScaleSlopeText works
      // out that same point for the texts, so a label scaled as a whole keeps its proportions.
      if (choice == kScaleAll || choice == kScaleArrows)
        arrow->transformBy(AcGeMatrix3d::scaling(memory.factor, arrow->position()));
    }
  }
}

}  // namespace object
