// htchins, htchdel, addhtchtxt and CodeScale: land-use code labels made, removed, given a
// facility character and resized.
#include "host/db/hatch.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "object/tools/land_use/code_labels.h"
#include "object/tools/land_use/land_use_commands.h"
#include "object/tools/land_use/land_use_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr const wchar_t* kCodeKey = L"YD-CODE";

// The replies addhtchtxt maps to a facility character; any other is used as typed.
struct FacilityReply {
  const wchar_t* reply;
  const wchar_t* text;
};
constexpr FacilityReply kFacilityReplies[] = {{L"0", L""},   {L"1", L"小"}, {L"2", L"中"},
                                              {L"3", L"幼"}, {L"4", L"电"}, {L"5", L"油"},
                                              {L"6", L"消"}};

// The whole reply has to match: 3 gives 幼 and 0 gives an empty text, while 33 matches no row and
// is returned as it is.
CString facilityText(const CString& reply) {
  for (const FacilityReply& r : kFacilityReplies)
    if (reply == r.reply) return r.text;
  return reply;
}

double drawingTextHeightOr35() {
  double height = 3.5;
  // The 3.5 set above is what remains when M_GetTextHgt does not change it; code labels then come
  // out 7 high.
  M_GetTextHgt(height);
  return height;
}

// Twice the drawing's text height on the layer of YD-CODE, in DIMHT (made current).
LabelStyle labelStyle(int hollow) {
  LabelStyle style;
  style.height = 2 * drawingTextHeightOr35();
  style.layer = M_GetLayerText(kCodeKey, 1);
  style.hollow = hollow;
  M_MakePxaStyle(1, style.style);
  return style;
}

// Picked, or on an empty reply every entity of the filter in the drawing; false on cancel.
bool pickLabelsOrAll(const wchar_t* prompt, const resbuf* filter, AcDbObjectIdArray& ids) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard picked;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter, picked.name());
  // Cancel has to be told apart from an empty reply, because the code below widens every other
  // result to the whole drawing.
  if (rc == RTCAN) return false;
  if (rc == RTNORM) {
    ids = pxaSelectionSetIds(picked.name());
    return true;
  }
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter, all.name()) == RTNORM)
    ids = pxaSelectionSetIds(all.name());
  // Finding nothing in the whole drawing is still a success with an empty list, so callers simply
  // loop over no ids.
  return true;
}

// kMissed sends labelByHand round again, kNone ends it, and the hatch id is set only with kHatch.
enum class Pick { kNone, kMissed, kHatch };

// One hatch picked; a pick of nothing (ERRNO 0) asks again, anything else ends.
Pick PickOneHatch(AcDbObjectId& hatch) {
  ResbufChain filter(acutBuildList(RTDXF0, L"hatch", 0));
  const wchar_t* prompts[2] = {kPickHatch, L""};
  SelectionSetGuard picked;
  // The S in the mode ends the selection after a single pick, and the dollar sign makes the host
  // show the prompts given here.
  const int rc = acedSSGet(L":$:S", prompts, nullptr, filter.get(), picked.name());
  if (rc == RTNORM) {
    const AcDbObjectIdArray ids = pxaSelectionSetIds(picked.name());
    if (ids.isEmpty()) return Pick::kNone;
    hatch = ids[0];
    return Pick::kHatch;
  }
  if (rc == RTERROR && pxaShortVar(L"ERRNO", -1) == 0) return Pick::kMissed;
  return Pick::kNone;
}

void labelByHand(const LabelStyle& style) {
  for (;;) {
    AcDbObjectId hatch;
    const Pick pick = PickOneHatch(hatch);
    if (pick == Pick::kNone) return;
    if (pick == Pick::kMissed) continue;
    {
      // The block closes the hatch again before labelling starts, since LabelLandUseHatch may have
      // to open it for write.
      Opened<AcDbEntity> shown(hatch, AcDb::kForRead);
      if (shown) shown->highlight();
    }
    // The label is built at the origin and then dragged into place by the user, so the origin is
    // only the base point of the drag.
    LabelLandUseHatch(hatch, style, AcGePoint3d::kOrigin, true);
    Opened<AcDbEntity> shown(hatch, AcDb::kForRead);
    if (shown) shown->unhighlight();
  }
}

void AutoLabelHatches(const LabelStyle& style) {
  ResbufChain filter(acutBuildList(RTDXF0, L"HATCH", 0));
  AcDbObjectIdArray hatches;
  if (!pickLabelsOrAll(kSelectParcelHatchesOrAll, filter.get(), hatches)) return;
  for (AcDbObjectId hatch : hatches) AutoLabelHatch(hatch, style);
}

}  // namespace

// Answers 0 and 1 only switch between solid and hollow and ask again, now offering 3; 2 labels
// automatically, 3 by hand, and any other number ends the command. Answering 1 and then 2
// therefore labels automatically with hollow circles. The hollow setting is kept in landUseMemory
// for the next run.
void htchins() {
  LandUseMemory& memory = landUseMemory();
  int option = 0;
  for (;;) {
    if (!M_GetInt(kLabelMode, memory.htchinsOption, option, 0)) return;
    if (option != 0 && option != 1) break;
    memory.hollow = option;
    acutPrintf(option ? L"\n采用空心模式!" : L"\n采用实心模式!");
    memory.htchinsOption = 3;
  }
  if (option != 2 && option != 3) return;
  // Made only after the loop, so that it carries the mode chosen last.
  const LabelStyle style = labelStyle(memory.hollow);
  if (option == 2)
    AutoLabelHatches(style);
  else
    labelByHand(style);
}

void htchdel() {
  ResbufChain filter(acutBuildList(RTDXF0, L"hatch", 0));
  const wchar_t* prompts[2] = {kSelectLandUseHatches, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name()) != RTNORM) return;
  for (AcDbObjectId hatch : pxaSelectionSetIds(picked.name())) {
    // Goes first because it also decides whether the hatch has a linked label at all. A label made
    // in solid mode has no loop in the hatch, so such a hatch is passed over and its label stays.
    if (!RemoveLabelLoop(hatch)) continue;
    DetachCodeReactor(hatch);
    DeleteHatchLabel(hatch);
  }
}

void addhtchtxt() {
  LandUseMemory& memory = landUseMemory();
  ads_name picked;
  ads_point at;
  // Any result other than a pick ends the command, a click on empty space included.
  while (acedEntSel(kPickHatch, picked, at) == RTNORM) {
    CString reply;
    if (!M_GetStr(kFacilityCharacter, memory.facilityAnswer, reply, 0)) return;
    memory.facilityAnswer = reply;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    // The text is stored on the hatch, where labelTextOf reads it in place of the layer's code; a
    // label already drawn does not change. A picked entity that is not a hatch is ignored, though
    // the reply is still remembered.
    if (hatch) M_AddXdata(hatch.get(), L"YD-TXT", facilityText(reply));
  }
}

void CodeScale() {
  LandUseMemory& memory = landUseMemory();
  // Zero stands for not yet set. With a drawing text height of 3.5 the first height offered is 7,
  // the size htchins gives its labels.
  if (memory.codeHeight == 0) memory.codeHeight = 2 * drawingTextHeightOr35();
  double height = 0;
  if (!M_GetDist(kCodeHeight, memory.codeHeight, height, 0)) return;
  memory.codeHeight = height;
  const CString layer = M_GetLayerText(kCodeKey, 1);
  // The -4 groups bracket the conditions: on the label layer, and either a TEXT or an LWPOLYLINE,
  // which are the two parts of a label.
  ResbufChain filter(acutBuildList(-4, L"<AND", 8, layer.GetString(), -4, L"<OR", RTDXF0, L"TEXT",
                                   RTDXF0, L"LWPOLYLINE", -4, L"OR>", -4, L"AND>", 0));
  AcDbObjectIdArray labels;
  if (!pickLabelsOrAll(kSelectCodeLabelsOrAll, filter.get(), labels)) return;
  for (AcDbObjectId label : labels) ScaleCodeLabel(label, height);
}

}  // namespace object
