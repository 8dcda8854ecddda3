/*
 * Turns a selection, picked by the user or taken from the whole drawing, into an array of object
 * ids. The public functions differ in mode, prompt and filter, and all go through select(), which
 * runs the selection and copies the ids out before the set's guard ends. The result is 1 when at
 * least one entity was taken and 0 otherwise, so callers test it before using the ids.
 */
#include "rgix/themes/parcel_picks.h"

#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"

namespace rgix {
namespace {

// The ids of a selection made in `mode` with the prompt (none for "X") and the filter.
int select(const wchar_t* mode, const wchar_t* prompt, resbuf* filter, AcDbObjectIdArray& ids) {
  // Callers pass a freshly built list and keep no pointer to it, so this chain is its only holder.
  // A null filter, as pickEntities passes, lets entities of any type through.
  ResbufChain chain(filter);
  // With the ":$" mode the host reads two strings, the prompt for adding and the prompt for
  // removing; the second is left empty. The "X" mode asks nothing, so a null goes to the host
  // instead.
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  if (acedSSGet(mode, prompt ? prompts : nullptr, nullptr, chain.get(), selection.name()) != RTNORM)
    return 0;
  // Reached only when the host reports a selection. After a cancelled or empty one, ids keeps
  // whatever the caller had in it, so a 0 doesn't mean that the array is empty.
  ids = pxaSelectionSetIds(selection.name());
  return ids.isEmpty() ? 0 : 1;
}

// Filters on the entity type name in DXF group 0; the closing 0 ends the argument list and must
// stay.
resbuf* parcelFilter() { return acutBuildList(RTDXF0, L"PXA_LAND", 0); }

}  // namespace

int pickParcels(AcDbObjectIdArray& ids) {
  return select(L":$", L"\n选择地块对象:", parcelFilter(), ids);
}

// Searches the whole drawing without asking the user. The message appears only for a warn of
// exactly 1; any other value leaves an empty result silent.
int allParcels(AcDbObjectIdArray& ids, int warn) {
  if (select(L"X", nullptr, parcelFilter(), ids)) return 1;
  if (warn == 1) acutPrintf(L"\n图中没有地块!请先使用\"绘制地块\"命令绘制地块。");
  return 0;
}

int pickEntities(const wchar_t* prompt, AcDbObjectIdArray& ids) {
  return select(L":$", prompt, nullptr, ids);
}

// Conditions in a filter list are joined by "and" unless grouped. Without the OR pair an entity
// would have to be TEXT and MTEXT at once, and nothing would match.
int pickTexts(AcDbObjectIdArray& ids) {
  return select(L":$", L"\n选择文字:",
                acutBuildList(-4, L"<OR", RTDXF0, L"TEXT", RTDXF0, L"MTEXT", -4, L"OR>", 0), ids);
}

}  // namespace rgix
