// The hatch tools: each asks its questions and hands each hatch to its routine.
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "text/common/entity_picks.h"
#include "text/common/text_selection.h"
#include "text/module_state.h"
#include "text/tools/hatches/hatch_loops.h"
#include "text/tools/hatches/hatch_pattern_text.h"
#include "text/tools/hatches/hatches_commands.h"
#include "text/tools/hatches/hatches_memory.h"

namespace text {
namespace {

// Asks for entities of the type (":$" with the prompt) into the set; the host's result code.
int selectOfType(const wchar_t* prompt, const wchar_t* type, SelectionSetGuard& selection) {
  // The host takes a pair of prompts, one for adding to the set and one for removing from it.
  const wchar_t* prompts[2] = {prompt, L""};
  const ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  return acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
}

// Each member of the set, in selection order. The work is a template parameter: a std::function
// holding a plain function would give the library type information of its own to export.
template <class Work>
void forEachMember(SelectionSetGuard& selection, const Work& work) {
  // The count starts at 0, so a failed acedSSLength means no work. It is read once, so hatches
  // appended by the work are not visited.
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    if (acedSSName(selection.name(), i, member) == RTNORM) work(member);
  }
}

template <class Work>
void eachSelected(const wchar_t* prompt, const wchar_t* type, const Work& work) {
  // The guard lives until the last member is done. A cancelled or empty selection ends the command
  // without a message.
  SelectionSetGuard selection;
  if (selectOfType(prompt, type, selection) == RTNORM) forEachMember(selection, work);
}

}  // namespace

void delhole() { eachSelected(kSelectEntities, L"hatch", RemoveHoles); }

void viewhtch() { eachSelected(kSelectEntities, L"hatch", PrintLoopTypes); }

void addhtchln() {
  AcDbObjectId boundaryId, hatchId;
  if (pickEntity(kPickBoundaryToAdd, boundaryId) != RTNORM) return;
  // From here on each path must reach the matching call at the end, or the boundary would stay
  // highlighted.
  setHighlighted(boundaryId, true);
  if (pickEntity(kSelectHatchEntities, hatchId) == RTNORM) {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
    if (hatch && isClassNamed(hatch.get(), L"AcDbHatch")) {
      AcDbObjectIdArray loop;
      loop.append(boundaryId);
      hatch->appendLoop(AcDbHatch::kDefault, loop);
      // The flag is cleared even when the host refuses the boundary as a loop; the fill is then
      // computed from whatever loops the hatch has.
      hatch->setAssociative(false);
      hatch->evaluateHatch();
    }
  }
  setHighlighted(boundaryId, false);
}

void htchAssoc() { eachSelected(kSelectHatchEntities, L"HATCH", MakeHatchAssoc); }

void merghtch() {
  SelectionSetGuard selection;
  if (selectOfType(kSelectHatchEntities, L"HATCH", selection) != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  ads_name first;
  // Member 0 is the target, so a merge needs at least one more. A single hatch is left as it was.
  if (count < 2 || acedSSName(selection.name(), 0, first) != RTNORM) return;
  Opened<AcDbHatch> target(idOfName(first), AcDb::kForWrite);
  if (!target || !isClassNamed(target.get(), L"AcDbHatch")) return;
  target->setAssociative(false);
  target->removeAssocObjIds();
  // The target stays open for writing through the whole loop. With three hatches selected, members
  // 1 and 2 go into member 0.
  for (Adesk::Int32 i = 1; i < count; ++i) {
    ads_name member;
    if (acedSSName(selection.name(), i, member) == RTNORM) MergeHatchInto(member, target.get());
  }
  target->evaluateHatch();
}

void divhatch() {
  // The 0 or 1 of SplitHatch is dropped, so a hatch that stays whole does not stop the ones after
  // it.
  eachSelected(kSelectEntities, L"hatch", [](ads_name hatch) { SplitHatch(hatch); });
}

void ChgHatch() {
  int mode = 1;
  if (!M_GetInt(kPatternScaleMode, 1, mode, 0)) return;
  double& remembered = text::remembered<HatchesMemory>().patternValue;
  // Each turn makes a new selection; the command ends when that fails or no positive value is
  // given.
  for (;;) {
    SelectionSetGuard selection;
    if (selectOfType(kSelectHatch, L"hatch", selection) != RTNORM) return;
    double value = remembered;
    // Any other mode asks nothing and applies the remembered value, which ScaleHatchPattern then
    // sets as the scale.
    if (mode == 0 || mode == 1) {
      const wchar_t* question = mode == 0 ? kPatternScale : kPatternFactor;
      if (!M_GetReal(question, remembered, value, 0) || value <= 0) return;
    }
    // Stored before the work, as the next turn's default: factor 2 takes scale 3 to 6, and Enter
    // on the next turn takes it to 12.
    remembered = value;
    forEachMember(selection, [&](ads_name hatch) { ScaleHatchPattern(hatch, value, mode); });
  }
}

void HtchData() {
  AcDbObjectId id;
  if (pickEntity(kSelectEntities, id) != RTNORM) return;
  Opened<AcDbHatch> hatch(id, AcDb::kForRead);
  if (!hatch) return;
  const std::vector<std::wstring> lines = patternFileLines(*hatch.get());
  // The header line is pushed unconditionally, so front() exists even for a hatch without pattern
  // lines.
  acutPrintf(L"\n%s", lines.front().c_str());
  for (size_t i = 1; i < lines.size(); ++i) acutPrintf(L"\n%s", lines[i].c_str());
}

}  // namespace text
