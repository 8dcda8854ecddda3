// exptukuan, mkpxatext and mkpxaline: the picks and questions, then the work of drafting.cpp.
#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/drafting/drafting.h"
#include "building/drafting/drafting_commands.h"
#include "building/drafting/drafting_memory.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"

namespace building {

namespace {

// One entity picked with the prompt: its id, or null when nothing was picked.
AcDbObjectId pickOne(const wchar_t* prompt, ads_name picked) {
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(prompt, picked, at) != RTNORM || acdbGetObjectId(id, picked) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

}  // namespace

// The outer line stays highlighted while the inner one is picked.
void exptukuan() {
  ads_name outerName, innerName;
  const AcDbObjectId outer = pickOne(kPickOuterFrame, outerName);
  if (outer.isNull()) return;
  acedRedraw(outerName, 3);
  const AcDbObjectId inner = pickOne(kPickInnerFrame, innerName);
  acedRedraw(outerName, 4);
  if (inner.isNull()) return;
  makeFrame(outer, inner);
}

void mkpxatext() {
  ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"TEXT", RTDXF0, L"PXA_TEXT", -4, L"OR>", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {kSelectTextEntities, L""};
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  int& choice = draftingMemory().borderChoice;
  if (!M_GetInt(kBorderChoice, choice, choice, 0)) return;
  makeBorderedTexts(pxaSelectionSetIds(selection.name()), choice);
}

void mkpxaline() { M_ShowMkPxalineDlg(); }

}  // namespace building
