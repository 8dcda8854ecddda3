// Parcel selections: one prompt, mode and filter per helper.
#include "rgix/common/parcel_selection.h"

#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"

namespace rgix {
namespace {

// How a selection asks: its prompt (null for the whole drawing) and whether it takes one pick.
struct SelectionKind {
  const wchar_t* prompt;
  bool single;
};

resbuf* landFilter() { return acutBuildList(RTDXF0, L"PXA_LAND", 0); }

// RTNORM with the set's ids, else the selection's status with ids untouched.
int select(const SelectionKind& kind, resbuf* filter, AcDbObjectIdArray& ids) {
  // Takes charge of the filter, so every return below releases it; a caller must build a new one
  // for each call.
  ResbufChain chain(filter);
  SelectionSetGuard selection;
  int status;
  if (!kind.prompt) {
    // Mode X searches the whole drawing without asking the user.
    status = acedSSGet(L"X", nullptr, nullptr, chain.get(), selection.name());
  } else {
    // The pair holds the prompts for adding and for removing objects, the second left empty; the
    // :$ in the mode makes acedSSGet read them, and :S ends the selection after one pick.
    const wchar_t* prompts[2] = {kind.prompt, L""};
    status =
        acedSSGet(kind.single ? L":$:S" : L":$", prompts, nullptr, chain.get(), selection.name());
  }
  if (status != RTNORM) return status;
  AcDbObjectIdArray taken = pxaSelectionSetIds(selection.name());
  // Success therefore means at least one id, which lets callers take ids.first() unchecked.
  if (taken.isEmpty()) return RTERROR;
  ids = taken;
  return RTNORM;
}

// 1 when the selection took ids, else prints the failure message (when there is one) and 0.
int selectOrSay(const SelectionKind& kind, resbuf* filter, AcDbObjectIdArray& ids,
                const wchar_t* failure) {
  // A cancel and an empty selection end alike here; M_SelectLandsOrAll has to tell them apart and
  // so calls select itself.
  if (select(kind, filter, ids) == RTNORM) return 1;
  if (failure) acutPrintf(L"%s", failure);
  return 0;
}

constexpr SelectionKind kManyLands{kPickLands, false};
constexpr SelectionKind kOneLand{kPickLands, true};
constexpr SelectionKind kAllLands{nullptr, false};
constexpr SelectionKind kLandsOrAll{kPickLandsOrAll, false};
constexpr SelectionKind kDivideCurve{kPickDivideCurve, true};
constexpr SelectionKind kTexts{kPickTexts, false};

}  // namespace

int pickEntities(const wchar_t* prompt, bool single, resbuf* filter, AcDbObjectIdArray& ids) {
  return select({prompt, single}, filter, ids);
}

int M_SelectLands(AcDbObjectIdArray& ids) {
  return selectOrSay(kManyLands, landFilter(), ids, nullptr);
}

int M_SelectOneLand(AcDbObjectIdArray& ids) {
  return selectOrSay(kOneLand, landFilter(), ids, L"\n选定的对象不是地块对象(PXA_LAND)!");
}

int M_SelectAllLands(AcDbObjectIdArray& ids, int warn) {
  return selectOrSay(kAllLands, landFilter(), ids,
                     warn == 1 ? L"\n图中没有地块!请先使用\"绘制地块\"命令绘制地块。" : nullptr);
}

int M_SelectLandsOrAll(AcDbObjectIdArray& ids) {
  const int status = select(kLandsOrAll, landFilter(), ids);
  if (status == RTNORM) return 1;
  // Only a cancel stops here. Any other status, such as Enter with nothing picked, goes on to
  // every parcel of the drawing.
  if (status == RTCAN) return 0;
  return M_SelectAllLands(ids, 0);
}

int M_SelectDivideCurve(AcDbObjectIdArray& ids) {
  // Filter entries must normally all match; the -4 pair <OR and OR> lets an entity pass when it is
  // any one of the kinds between them. The final 0 ends the argument list.
  resbuf* curves = acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle",
                                 RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0,
                                 L"LWPOLYLINE", -4, L"OR>", 0);
  return selectOrSay(kDivideCurve, curves, ids, L"\n选定的对象不是直线、圆弧、多段线等曲线!");
}

int M_SelectTexts(AcDbObjectIdArray& ids) {
  resbuf* texts = acutBuildList(-4, L"<OR", RTDXF0, L"text", RTDXF0, L"mtext", -4, L"OR>", 0);
  return selectOrSay(kTexts, texts, ids, nullptr);
}

}  // namespace rgix
