/*
 * Runs the host's interactive selection under an entity filter and returns the ids; the selection
 * by type just builds a one-item filter for the general one.
 */
#include "rgix/indexes/tables/table_selection.h"

#include "host/ed/ssget.h"

namespace rgix {

AcDbObjectIdArray SelectFiltered(const wchar_t* prompt, const resbuf* filter, bool single) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  // ":$" takes the prompts from the array, the first for adding and the second for removing
  // objects; ":S" allows a single pick.
  if (acedSSGet(single ? L":$:S" : L":$", prompts, nullptr, filter, selection.name()) != RTNORM)
    return {};
  return pxaSelectionSetIds(selection.name());
}

AcDbObjectIdArray SelectOfType(const wchar_t* type, const wchar_t* prompt, bool single) {
  ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  return SelectFiltered(prompt, filter.get(), single);
}

}  // namespace rgix
