/*
 * Draws, links, finds places for, removes and resizes the circled code labels of land-use hatches.
 * A label is a text and a circular polyline; in hollow mode the circle also becomes a text-box
 * loop of the hatch, and the handles of text, circle and hatch are stored in the hatch's extended
 * data. Automatic labelling finds a point from the hatch's outline and then takes the same path as
 * labelling by hand. Removal works back from the stored data: the loop must go first, and the text
 * and circle are then found by handle. Functions that open the hatch for write need it closed by
 * their caller.
 */
#include "object/tools/land_use/code_labels.h"

#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr double kHalfTurn = 3.14159265358979323846;
constexpr double kCircleRadius = 1.1;  // times the text height
constexpr double kCircleWidth = 0.0625;
constexpr double kSampleStep = 5;
constexpr double kChordLength = 1000;

// Loop types compared without the host's own flag for loops kept as polylines.
bool loopTypeIs(long type, long wanted) { return (type & ~long(AcDbHatch::kPolyline)) == wanted; }

CString handleTextOf(AcDbObjectId id) {
  wchar_t text[32] = {};
  id.handle().getIntoAsciiBuffer(text, 32);
  return text;
}

// The result is a null id when the text is empty or no object has the handle; the false argument
// keeps the lookup from creating one.
AcDbObjectId idOfHandle(const CString& text) {
  AcDbObjectId id;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db && !text.IsEmpty()) db->getAcDbObjectId(id, false, AcDbHandle(text.GetString()));
  return id;
}

AcDbObjectId idOfName(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

AcGePoint3d chordMiddle(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

// The mean of the curve's points every 5 units from its start, its end included; false for
// fewer than two points. A point that cannot be found is left out.
bool sampleCentre(const AcDbCurve* curve, double length, AcGePoint3d& centre) {
  double sumX = 0, sumY = 0;
  int samples = 0;
  // Running one step past the length, with the distance clamped below, brings in the end point.
  // Length 12 samples 0, 5, 10 and 12; length 10 samples 0, 5 and 10, without taking the end
  // twice.
  for (double at = 0; at < length + kSampleStep; at += kSampleStep) {
    AcGePoint3d point;
    if (curve->getPointAtDist(std::min(at, length), point) != Acad::eOk) continue;
    sumX += point.x;
    sumY += point.y;
    ++samples;
  }
  if (samples <= 1) return false;
  centre.set(sumX / samples, sumY / samples, 0);
  return true;
}

// Drags the two new entities into place from the point; false (and both erased) unless placed.
bool dragLabel(const ads_name circle, const ads_name text, const AcGePoint3d& point) {
  ads_name set;
  if (acedSSAdd(circle, nullptr, set) != RTNORM) return false;
  acedSSAdd(text, set, set);
  const ads_point base = {point.x, point.y, point.z};
  ads_point to;
  const int rc = M_Drag(base, set, to, 1);
  // Frees only the selection set; the two entities stay in the drawing.
  acedSSFree(set);
  return rc == RTNORM;
}

}  // namespace

// Dropping three characters turns YD-R21 into R21, and a name with nothing after them gives 0. A
// facility text on the hatch replaces the code altogether and is cut to two characters.
CString labelTextOf(const AcDbEntity* hatch) {
  CString code = M_GetOldLayerText(M_GetEntLayer(hatch)).Mid(3);
  if (code.IsEmpty()) code = L"0";
  CString facility;
  if (M_GetXdata(hatch, L"YD-TXT", facility)) code = facility.Left(2);
  code.MakeUpper();
  return code;
}

// Returns 1 only when a hollow label was linked to the hatch. A solid label that was drawn
// properly also returns 0, so 0 does not mean that nothing was made.
int LabelLandUseHatch(AcDbObjectId hatch, const LabelStyle& style, const AcGePoint3d& point,
                      bool drag) {
  CString code;
  {
    Opened<AcDbEntity> entity(hatch, AcDb::kForRead);
    if (!entity) return 0;
    code = labelTextOf(entity.get());
  }
  const double h = style.height;
  AcCmColor byLayer;
  byLayer.setColorIndex(256);
  ads_name circle, text;
  // The ends lie 1.1 text heights either side of the point: height 7 gives a radius of 7.7 and a
  // line width of 0.4375.
  if (!M_MakeArcPline(style.layer, byLayer, {point.x + kCircleRadius * h, point.y, 0},
                      {point.x - kCircleRadius * h, point.y, 0}, kHalfTurn, kCircleWidth * h, 1, circle))
    return 0;
  const ads_point at = {point.x, point.y, 0};
  if (!M_MakText(at, code, style.style, style.layer, h, text)) return 0;
  // Linking waits until the drag is over, so the loop is taken from the circle where it finally
  // lies.
  if (drag && !dragLabel(circle, text, point)) return 0;
  if (!style.hollow) return 0;
  CString textHandle, circleHandle;
  M_GetEntHandIdText(text, textHandle);
  M_GetEntHandIdText(circle, circleHandle);
  return LinkLabelToHatch(idOfName(circle), hatch, textHandle, circleHandle) ? 1 : 0;
}

bool LinkLabelToHatch(AcDbObjectId circle, AcDbObjectId hatchId, const CString& textHandle,
                      const CString& circleHandle) {
  Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
  if (!hatch) return false;
  const CString own = handleTextOf(hatchId);
  AcDbObjectIdArray loop;
  loop.append(circle);
  // The circle as a text-box loop is what keeps the fill out from behind the text, and
  // RemoveLabelLoop later finds it by this type.
  if (hatch->appendLoop(AcDbHatch::kTextbox, loop) != Acad::eOk) return false;
  hatch->setAssociative(false);
  // Writing stops at the first failure, and the hatch is evaluated either way because its loops
  // have already changed.
  const bool written = M_AddXdata(hatch.get(), L"YD-CODE", textHandle) &&
                       M_AddXdata(hatch.get(), L"YD-CIR", circleHandle) &&
                       M_AddXdata(hatch.get(), L"YD-OWN", own);
  hatch->evaluateHatch();
  return written;
}

// Takes the mean of points along the outline, runs a horizontal line through it, and returns the
// middle of a stretch between two crossings. In a concave shape the mean itself may lie outside,
// while the middle of such a stretch lies within.
bool FindLabelPoint(const AcDbCurve* curve, AcGePoint3d& point) {
  double end = 0, length = 0;
  if (!curve || curve->getEndParam(end) != Acad::eOk ||
      curve->getDistAtParam(end, length) != Acad::eOk || !(length + kSampleStep > 0))
    return false;
  AcGePoint3d centre;
  if (!sampleCentre(curve, length, centre)) return false;
  // The chord starts at the centre and is extended both ways when intersected, so its length of
  // 1000 does not limit the size of the outline.
  AcDbLine chord(centre, centre + AcGeVector3d(kChordLength, 0, 0));
  AcGePoint3dArray crossings;
  M_IntersectWith(&chord, curve, AcDb::kExtendThis, crossings);
  const int n = crossings.length();
  // Crossings are used in pairs, one entering and one leaving; an odd number, as when the line
  // touches a corner, leaves no reliable pairing.
  if (n < 2 || n % 2 != 0) return false;
  point = chordMiddle(crossings[0], crossings[1]);
  // With exactly four crossings the wider pair wins: at x = 0, 10, 30 and 60 the widths are 10 and
  // 30, so the point moves from 5 to 45. Six or more keep the first pair.
  if (n == 4 && crossings[0].distanceTo(crossings[1]) < crossings[2].distanceTo(crossings[3]))
    point = chordMiddle(crossings[2], crossings[3]);
  return true;
}

// The result tells whether a point was found, not whether the label was then drawn.
bool AutoLabelHatch(AcDbObjectId hatchId, const LabelStyle& style) {
  AcGePoint3d point;
  bool found = false;
  {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    if (!hatch) return false;
    if (M_GetOldLayerText(M_GetEntLayer(hatch.get())).Left(3).CompareNoCase(L"YD-") != 0)
      return false;
    AcArray<AcDbObjectId> bounds;
    AcArray<long> types;
    M_GetHatchBoundId(hatch.get(), bounds, types);
    bool asked = false;
    for (int i = 0; i < bounds.length(); ++i) {
      Opened<AcDbEntity> bound(bounds[i], AcDb::kForWrite);
      if (!bound) continue;
      // Only the first external loop that opens is tried; if it yields no point, later ones are
      // not asked.
      if (!asked && loopTypeIs(types[i], AcDbHatch::kExternal)) {
        asked = true;
        // A loop is closed whether or not its vertices repeat the first at the end.
        if (auto* outline = AcDbPolyline::cast(bound.get())) outline->setClosed(true);
        found = FindLabelPoint(AcDbCurve::cast(bound.get()), point);
      }
      // Every boundary entity that opens is erased, used or not, so none of them stays behind in
      // the drawing.
      bound->erase();
    }
  }
  // Called after the block has closed the hatch, because linking opens it for write and that would
  // fail while it is still open for read.
  if (found) LabelLandUseHatch(hatchId, style, point, false);
  return found;
}

bool RemoveLabelLoop(AcDbObjectId hatchId) {
  Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
  if (!hatch) return false;
  int textBox = -1, count = 0;
  for (int i = 0; i < hatch->numLoops(); ++i)
    if (loopTypeIs(hatch->loopTypeAt(i), AcDbHatch::kTextbox)) {
      textBox = i;
      ++count;
    }
  // Exactly one text-box loop is required: none means no linked label, and with several there is
  // no telling which belongs to it.
  if (count != 1 || hatch->removeLoopAt(textBox) != Acad::eOk) return false;
  hatch->evaluateHatch();
  return true;
}

// Finds the reactor through pxa_dict in the named objects dictionary, closing each dictionary
// before the next object is opened. A missing entry at either level ends the work quietly.
void DetachCodeReactor(AcDbObjectId hatchId) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  AcDbObjectId pxaDict, reactor;
  {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named || named->getAt(L"pxa_dict", pxaDict) != Acad::eOk) return;
  }
  {
    Opened<AcDbDictionary> dict(pxaDict, AcDb::kForRead);
    if (!dict || dict->getAt(L"YD-CODE", reactor) != Acad::eOk) return;
  }
  Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
  if (hatch) hatch->removePersistentReactor(reactor);
}

void DeleteHatchLabel(AcDbObjectId hatchId) {
  CString text, circle;
  {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    CString owner;
    // A copied hatch carries the same extended data but has a handle of its own, so this
    // comparison keeps it from deleting the label of the hatch it was copied from.
    if (!hatch || !M_GetXdata(hatch.get(), L"YD-OWN", owner) || owner != handleTextOf(hatchId))
      return;
    M_GetXdata(hatch.get(), L"YD-CODE", text);
    M_GetXdata(hatch.get(), L"YD-CIR", circle);
  }
  if (AcDbObjectId id = idOfHandle(text); !id.isNull()) M_DelEnt(id, L"AcDbText");
  if (AcDbObjectId id = idOfHandle(circle); !id.isNull()) M_DelEnt(id, L"AcDbPolyline");
}

// The height is the text height for both parts: a text takes it directly, while a circle is scaled
// to 1.1 times it. Other entities, and polylines that yield no arc centre, are refused.
bool ScaleCodeLabel(AcDbObjectId id, double height) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return false;
  if (auto* text = AcDbText::cast(entity.get())) return text->setHeight(height) == Acad::eOk;
  if (!AcDbPolyline::cast(entity.get())) return false;
  AcGePoint2d centre, middle;
  double radius = 0;
  if (!M_GetArcPlineCenPt(entity.get(), centre, middle, radius, 0)) return false;
  // For height 10.5 and a present radius of 7.7 the factor is 11.55 / 7.7 = 1.5; a zero radius
  // leaves the size alone instead of dividing by it.
  const double factor = radius == 0 ? 1 : kCircleRadius * height / radius;
  const AcGeVector3d toCentre(centre.x, centre.y, 0);
  // Applied from right to left: centre to the origin, scale, and back. Scaling alone by 1.5 would
  // also move a centre at x = 100 to 150, away from its text.
  const AcGeMatrix3d scaling = AcGeMatrix3d::translation(toCentre) *
                               AcGeMatrix3d::scaling(factor) *
                               AcGeMatrix3d::translation(-toCentre);
  return entity->transformBy(scaling) == Acad::eOk;
}

}  // namespace object
