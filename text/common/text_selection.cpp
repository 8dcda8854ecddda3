/*
 * Runs host selections limited to text entities and hands back their ids. selectTexts asks the
 * user, while selectAllTexts searches the drawing with mode "X"; both take their filter from
 * filterOf and copy the members through idsOf. On a result other than RTNORM the caller's array is
 * left unchanged.
 */
#include "text/common/text_selection.h"

#include "host/db/object.h"
#include "host/ed/ssget.h"
#include "host/rx/nocase.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"

namespace text {
namespace {

// The filter of the kinds: one type alone, or an OR of two.
ResbufChain filterOf(TextKinds kinds) {
  switch (kinds) {
    case TextKinds::kTexts: return ResbufChain(acutBuildList(RTDXF0, L"text", 0));
    case TextKinds::kTextsAndAttdefs:
      return ResbufChain(acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"attdef", -4,
                                       L"OR>", 0));
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case TextKinds::kTextsAndMTexts: break;
  }
  return ResbufChain(
      acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"mtext", -4, L"OR>", 0));
}

// The ids of the selection's members in order.
void idsOf(const ads_name selection, AcDbObjectIdArray& ids) {
  // Old ids are dropped, so the array holds this selection alone.
  ids.removeAll();
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection))
    for (const PxaSelectedEntity& member : *members) ids.append(member.id);
}

}  // namespace

int selectTexts(const wchar_t* prompt, TextKinds kinds, AcDbObjectIdArray& ids) {
  const wchar_t* prompts[2] = {prompt, L""};
  // Kept in a local because acedSSGet receives only the raw chain pointer.
  const ResbufChain filter = filterOf(kinds);
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (rc == RTNORM) idsOf(selection.name(), ids);
  return rc;
}

int selectAllTexts(AcDbObjectIdArray& ids) {
  const ResbufChain filter = filterOf(TextKinds::kTextsAndMTexts);
  SelectionSetGuard selection;
  const int rc = acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name());
  if (rc == RTNORM) idsOf(selection.name(), ids);
  return rc;
}

bool isClassNamed(const AcDbObject* object, const wchar_t* className) {
  // Compares the object's own class, so a derived class does not match its base's name; null gives
  // false.
  return object && rxEqualNoCase(object->isA()->name(), className);
}

}  // namespace text
