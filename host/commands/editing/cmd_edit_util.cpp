#include "host/commands/editing/cmd_edit_util.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"

void pxaDeleteCurves(AcDbVoidPtrArray& curves) {
  for (int i = 0; i < curves.length(); ++i) delete static_cast<AcDbEntity*>(curves[i]);
  curves.setLogicalLength(0);
}

bool pxaReplaceCurve(AcDbObjectId original, AcDbVoidPtrArray& pieces) {
  Opened<AcDbEntity> old(original, AcDb::kForWrite);
  Opened<AcDbBlockTableRecord> block(old ? old->blockId() : AcDbObjectId(), AcDb::kForWrite);
  if (!old || !block) {
    pxaDeleteCurves(pieces);
    return false;
  }
  // The original takes the shape of its first piece of its own class and stays itself.
  std::unique_ptr<AcDbEntity> shape;
  bool allIn = true;
  ResbufChain xdata(old->xData());
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    piece->setPropertiesFrom(old.get());
    if (!shape && piece->isA() == old->isA()) {
      shape.reset(piece);
      continue;
    }
    if (xdata) piece->setXData(xdata.get());
    allIn = !pxaAppendToBlock(block.get(), piece).isNull() && allIn;
  }
  pieces.setLogicalLength(0);
  // The original stays as it was unless every piece that replaces it is in.
  if (!allIn) return false;
  if (shape) return old->takeContentsOf(shape.get()) == Acad::eOk;
  old->erase();
  return true;
}

AcDbObjectId pxaAppendLike(const AcDbEntity* original, AcDbEntity* made) {
  made->setPropertiesFrom(original);
  return pxaAppendToBlock(original->blockId(), made);
}

bool pxaParamNear(const AcDbCurve* curve, const AcGePoint3d& point, double& param) {
  AcGePoint3d on;
  return curve->getClosestPointTo(point, on) == Acad::eOk &&
         curve->getParamAtPoint(on, param) == Acad::eOk;
}

namespace {

// The part of a closed curve that runs from its start to `to`, or from `from` to its end: the
// curve opened at the inner cut, then cut again where the start lies.
bool keepPartAtStart(const AcDbCurve* curve, double inner, bool startsAtStart,
                     AcDbVoidPtrArray& kept) {
  AcGePoint3d startPoint;
  AcGeDoubleArray cut;
  cut.append(inner);
  AcDbVoidPtrArray opened;
  if (curve->getStartPoint(startPoint) != Acad::eOk ||
      curve->getSplitCurves(cut, opened) != Acad::eOk || opened.length() != 1) {
    pxaDeleteCurves(opened);
    return false;
  }
  // Runs from the inner cut over the start back to the inner cut.
  std::unique_ptr<AcDbCurve> round(static_cast<AcDbCurve*>(opened[0]));
  double at = 0;
  if (round->getParamAtPoint(startPoint, at) != Acad::eOk) return false;
  cut[0] = at;
  AcDbVoidPtrArray halves;
  if (round->getSplitCurves(cut, halves) != Acad::eOk || halves.length() != 2) {
    pxaDeleteCurves(halves);
    return false;
  }
  const int keep = startsAtStart ? 1 : 0;
  kept.append(halves[keep]);
  delete static_cast<AcDbEntity*>(halves[1 - keep]);
  return true;
}

}  // namespace

bool pxaKeepClosedPart(const AcDbCurve* curve, double from, double to, AcDbVoidPtrArray& kept) {
  if (auto* circle = AcDbCircle::cast(curve)) {
    kept.append(new AcDbArc(circle->center(), circle->normal(), circle->radius(), from, to));
    return true;
  }
  double start = 0, end = 0;
  curve->getStartParam(start);
  curve->getEndParam(end);
  constexpr double kEps = 1e-9;
  auto atStart = [&](double t) { return t <= start + kEps || t >= end - kEps; };
  if (atStart(from) && atStart(to)) return false;
  if (atStart(from)) return keepPartAtStart(curve, to, true, kept);
  if (atStart(to)) return keepPartAtStart(curve, from, false, kept);
  AcGeDoubleArray cuts;
  cuts.append(std::min(from, to));
  cuts.append(std::max(from, to));
  AcDbVoidPtrArray pieces;
  if (curve->getSplitCurves(cuts, pieces) != Acad::eOk || pieces.length() != 2) {
    pxaDeleteCurves(pieces);
    return false;
  }
  // Piece 0 runs from the lower cut to the higher, piece 1 from the higher over the start.
  const int keep = from < to ? 0 : 1;
  kept.append(pieces[keep]);
  delete static_cast<AcDbEntity*>(pieces[1 - keep]);
  return true;
}

int pxaAskPointOnObject(ads_point pick) {
  // An object a program names by its entity name comes without a point.
  if (pxaLastAnswerNamedEntity()) return RTNONE;
  return acedGetPoint(nullptr, L"\nSpecify point on object: ", pick);
}

void pxaAskModeVariable(const wchar_t* variable, const wchar_t* keywords,
                        const wchar_t* promptWhenOn, const wchar_t* promptWhenOff) {
  wchar_t answer[32] = L"";
  acedInitGet(0, keywords);
  if (acedGetKword(pxaShortVar(variable, 0) == 1 ? promptWhenOn : promptWhenOff, answer) != RTNORM)
    return;
  const std::wstring first(keywords, std::wstring_view(keywords).find(L' '));
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = answer == first ? 1 : 0;
  acedSetVar(variable, &rb);
}
