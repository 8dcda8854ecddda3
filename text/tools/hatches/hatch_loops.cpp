/*
 * Edits hatches by drawing their loops as separate outline entities and building loops again from
 * those. Making associative, merging and splitting share that path: outlinesOf draws the loops,
 * appendOutlineLoop feeds them back one by one, and evaluateHatch recomputes the fill. The
 * outlines are real entities in the drawing, so each routine has to erase them, except
 * MakeHatchAssoc, whose hatch goes on following them. Whether one outline holds another is decided
 * by the area of their union, both to hand holes to outer loops and to detect nested loops that
 * are all marked external.
 */
#include "text/tools/hatches/hatch_loops.h"

#include <cmath>
#include <memory>
#include <vector>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/region.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "text/common/box_overlap.h"
#include "text/common/entity_picks.h"
#include "text/common/hatch_outlines.h"
#include "text/common/text_selection.h"

namespace text {
namespace {

// The hatch of the id open for writing, or nothing when the object is not of the class
// "AcDbHatch" itself.
Opened<AcDbHatch> openHatchForWrite(const ads_name name) {
  // Closing on a class mismatch empties the holder, so one null test in the caller covers a failed
  // open and a wrong class.
  Opened<AcDbHatch> hatch(idOfName(name), AcDb::kForWrite);
  if (hatch && !isClassNamed(hatch.get(), L"AcDbHatch")) hatch.close();
  return hatch;
}

// The outlines of the hatch's loops, appended to the current space, with their loop types.
struct LoopOutlines {
  // Read in parallel: types[i] holds the flags of the loop drawn as ids[i].
  AcArray<AcDbObjectId> ids;
  AcArray<long> types;
};
// The caller takes over the new entities and must erase them or leave them to an associative
// hatch.
LoopOutlines outlinesOf(const AcDbHatch* hatch) {
  LoopOutlines outlines;
  closedHatchOutlines(hatch, outlines.ids, outlines.types);
  return outlines;
}

void removeAllLoops(AcDbHatch* hatch) {
  while (hatch->numLoops() > 0) hatch->removeLoopAt(hatch->numLoops() - 1);
}

void appendOutlineLoop(AcDbHatch* hatch, long type, AcDbObjectId outline) {
  AcDbObjectIdArray single;
  single.append(outline);
  hatch->appendLoop(type, single);
}

// The region of one closed curve, or null when it gives none or more than one.
std::unique_ptr<AcDbRegion> regionOf(AcDbObjectId id) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return nullptr;
  AcDbVoidPtrArray curves, regions;
  curves.append(curve.get());
  AcDbRegion::createFromCurves(curves, regions);
  // createFromCurves hands over raw regions that the caller must free. Wrapping them first frees
  // them also when the count is not one.
  std::vector<std::unique_ptr<AcDbRegion>> owned;
  for (void* region : regions) owned.emplace_back(static_cast<AcDbRegion*>(region));
  if (owned.size() != 1) return nullptr;
  return std::move(owned.front());
}

AcDbExtents boxOf(AcDbObjectId id) {
  AcDbExtents box;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity) entity->getGeomExtents(box);
  return box;
}

}  // namespace

namespace {

// True when one of the hatch's loops lies inside another (the host may mark both external).
bool hasNestedLoops(const AcDbHatch* hatch) {
  // The outlines exist only for this test and are erased on the single way out, so the drawing
  // keeps its entities.
  const LoopOutlines outlines = outlinesOf(hatch);
  bool nested = false;
  for (int i = 0; i < outlines.ids.length() && !nested; ++i)
    for (int j = i + 1; j < outlines.ids.length() && !nested; ++j)
      nested = OutlinesNested(outlines.ids[i], outlines.ids[j]) == 1;
  eraseEntities(outlines.ids);
  return nested;
}

}  // namespace

void RemoveHoles(const ads_name name) {
  Opened<AcDbHatch> hatch = openHatchForWrite(name);
  if (!hatch) return;
  bool removed = false;
  // Runs from the last loop down, because removing a loop shifts the indices of those after it.
  for (int i = hatch->numLoops() - 1; i >= 0; --i) {
    const Adesk::Int32 type = hatch->loopTypeAt(i);
    // The text-box flag wins: a loop marked both external and text box goes too.
    if ((type & AcDbHatch::kTextbox) || !(type & AcDbHatch::kExternal)) {
      hatch->removeLoopAt(i);
      hatch->evaluateHatch();
      removed = true;
    }
  }
  // The nesting test draws entities and builds regions, so it comes last, only when nothing was
  // removed and at least two loops remain.
  if (removed || hatch->numLoops() < 2 || !hasNestedLoops(hatch.get())) return;
  M_ReportFailure(L"", L"填充 " + CString(hatch->objectId().handle().text().c_str()) +
                           L": 一个边界在另一个之内, 但两者都标为外边界, 没有可删除的孔洞");
}

void PrintLoopTypes(const ads_name name) {
  Opened<AcDbHatch> hatch(idOfName(name), AcDb::kForRead);
  if (!hatch || !isClassNamed(hatch.get(), L"AcDbHatch")) return;
  struct Flag {
    Adesk::Int32 bit;
    const wchar_t* line;
  };
  // "kkDerived" is the system's own spelling.
  static constexpr Flag kFlags[] = {{AcDbHatch::kExternal, L"\nkExternal"},
                                    {AcDbHatch::kPolyline, L"\nkPolyline"},
                                    {AcDbHatch::kDerived, L"\nkkDerived"},
                                    {AcDbHatch::kTextbox, L"\nkTextbox"}};
  for (int i = 0; i < hatch->numLoops(); ++i) {
    const Adesk::Int32 type = hatch->loopTypeAt(i);
    acutPrintf(L"\n");
    // kDefault is the value with no flag set, so there is no bit to test and it heads every block.
    acutPrintf(L"\nkDefault");
    for (const Flag& flag : kFlags)
      if (type & flag.bit) acutPrintf(flag.line);
  }
}

void MakeHatchAssoc(const ads_name name) {
  // Kept outside the block, since the outlines are opened again after the hatch has been closed.
  LoopOutlines outlines;
  AcDbObjectId hatchId;
  {
    Opened<AcDbHatch> hatch = openHatchForWrite(name);
    if (!hatch) return;
    hatchId = hatch->objectId();
    outlines = outlinesOf(hatch.get());
    // Leaves before any loop is removed; otherwise a hatch that gave no outlines would end up
    // empty.
    if (outlines.ids.isEmpty()) return;
    removeAllLoops(hatch.get());
    // Must precede appendLoop, which records the outlines as the hatch's boundary only while the
    // flag is on.
    hatch->setAssociative(true);
    for (int i = 0; i < outlines.ids.length(); ++i)
      appendOutlineLoop(hatch.get(), outlines.types[i], outlines.ids[i]);
    hatch->evaluateHatch();
  }
  // The reactor makes each outline notify the hatch when it changes. Without it an edited outline
  // would leave the fill behind.
  for (AcDbObjectId outline : outlines.ids) {
    Opened<AcDbEntity> entity(outline, AcDb::kForWrite);
    if (entity) entity->addPersistentReactor(hatchId);
  }
}

// The target must be open for writing and must not be the named hatch itself, which is opened here
// for writing as well.
int MergeHatchInto(const ads_name name, AcDbHatch* target) {
  LoopOutlines outlines;
  {
    Opened<AcDbHatch> hatch = openHatchForWrite(name);
    if (hatch) {
      outlines = outlinesOf(hatch.get());
      // The source goes only once its loops have been drawn; with no outlines it stays in the
      // drawing.
      if (!outlines.ids.isEmpty()) hatch->erase();
    }
  }
  // The outlines are erased below, so the target must not depend on them.
  target->setAssociative(false);
  for (int i = 0; i < outlines.ids.length(); ++i)
    appendOutlineLoop(target, outlines.types[i], outlines.ids[i]);
  target->evaluateHatch();
  eraseEntities(outlines.ids);
  return outlines.ids.isEmpty() ? 0 : 1;
}

int OutlinesNested(AcDbObjectId a, AcDbObjectId b) {
  // A cheap test that spares building regions for outlines whose boxes are apart.
  if (!boxesMeet(boxOf(a), boxOf(b))) return 0;
  std::unique_ptr<AcDbRegion> first = regionOf(a);
  std::unique_ptr<AcDbRegion> second = regionOf(b);
  if (!first || !second) return 0;
  double areaA = 0, areaB = 0, united = 0;
  // Both areas are read before the union, because booleanOper turns the first region into the
  // result and uses up the second.
  first->getArea(areaA);
  second->getArea(areaB);
  const double larger = std::max(areaA, areaB);
  if (first->booleanOper(AcDb::kBoolUnite, second.get()) != Acad::eOk) return 0;
  first->getArea(united);
  // If one holds the other, the union is no bigger than the larger: 100 and an inner 4 unite to
  // 100, giving 1. Two squares of 100 that overlap by half unite to 150, giving 0. The result does
  // not tell which one is outside.
  return std::fabs(larger - united) < 1e-4 ? 1 : 0;
}

namespace {

// The holes assigned to each outer loop; false when the user pressed Esc.
bool assignHoles(const AcDbObjectIdArray& outer, const AcDbObjectIdArray& holes,
                 std::vector<AcDbObjectIdArray>& held) {
  // One list per outer loop, so held[j] belongs to outer[j] even when it has no holes.
  held.assign(outer.length(), AcDbObjectIdArray());
  const int count = outer.length();
  acedSetStatusBarProgressMeter(L"正在处理", 0, count * holes.length());
  bool stopped = false;
  for (int i = 0; i < holes.length() && !stopped; ++i) {
    for (int j = 0; j < count; ++j) {
      // Asked before each nesting test, the slow step, so Esc takes effect within a single hole.
      if (acedUsrBrk()) {
        stopped = true;
        break;
      }
      acedSetStatusBarProgressMeterPos(i * count + j);
      // The first outer loop that matches takes the hole, so no hole lands in two pieces.
      if (OutlinesNested(holes[i], outer[j])) {
        held[j].append(holes[i]);
        break;
      }
    }
  }
  acedRestoreStatusBar();
  return !stopped;
}

// A copy of the hatch on the outer loop and its holes, appended; false when it could not be.
bool appendPiece(const AcDbHatch* hatch, AcDbObjectId outer, const AcDbObjectIdArray& holes) {
  // The clone brings the pattern and scale along; only its loops are replaced.
  std::unique_ptr<AcDbHatch> piece(AcDbHatch::cast(hatch->clone()));
  if (!piece) return false;
  removeAllLoops(piece.get());
  piece->setAssociative(false);
  appendOutlineLoop(piece.get(), AcDbHatch::kExternal, outer);
  // The host takes one closed boundary a loop: each hole is a loop of its own.
  for (AcDbObjectId hole : holes) appendOutlineLoop(piece.get(), AcDbHatch::kDefault, hole);
  piece->evaluateHatch();
  if (!M_Append(piece.get())) return false;
  // Once appended, the piece belongs to the database, so ownership is given up and the object only
  // closed. If appending fails, the unique_ptr deletes it.
  piece.release()->close();
  return true;
}

}  // namespace

int SplitHatch(const ads_name name) {
  Opened<AcDbHatch> hatch = openHatchForWrite(name);
  if (!hatch) return 0;
  const LoopOutlines outlines = outlinesOf(hatch.get());
  AcDbObjectIdArray outer, holes;
  for (int i = 0; i < outlines.ids.length(); ++i)
    (outlines.types[i] & AcDbHatch::kExternal ? outer : holes).append(outlines.ids[i]);
  std::vector<AcDbObjectIdArray> held;
  int appended = 0;
  // Esc skips this loop, so nothing is appended, the outlines are still erased below and the
  // original stays.
  if (assignHoles(outer, holes, held))
    for (int j = 0; j < outer.length(); ++j)
      if (appendPiece(hatch.get(), outer[j], held[j])) ++appended;
  eraseEntities(outlines.ids);
  if (appended == 0) return 0;
  hatch->erase();
  return 1;
}

void ScaleHatchPattern(const ads_name name, double value, int mode) {
  Opened<AcDbHatch> hatch(idOfName(name), AcDb::kForWrite);
  if (!hatch) return;
  // A hatch at scale 3 with value 2 becomes 6 in mode 1 and 2 in any other mode.
  hatch->setPatternScale(mode == 1 ? hatch->patternScale() * value : value);
  const std::wstring pattern = hatch->patternName();
  // A new scale reaches the pattern lines only when the pattern is set again, so this follows
  // setPatternScale. The name is copied first, as setPattern replaces the hatch's own.
  hatch->setPattern(AcDbHatch::kPreDefined, pattern.c_str());
  hatch->evaluateHatch();
}

}  // namespace text
