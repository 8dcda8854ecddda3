/*
 * Builds slope labels and later rewrites, scales or re-prefixes them. For a centre line, the
 * sorted junctions are cut into stretches, each stretch looks up the mark at both ends, and
 * M_MakeSlopeLabel draws the texts and the arrow. The texts store what they were made from: Id1
 * and Id2 the mark handles, Id3 the length, Id4 the mode, Id5 the slope on the first text. The
 * editing functions rely on these values, so a change to the keys, the text patterns or the
 * offsets has to be made on both the drawing and the editing side.
 */
#include "object/road/slopes/slope_labels.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ge/matrix3d.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/tools/annotations/radius_arrow.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Search distance around a junction, in drawing units, within which exactly one mark must lie.
constexpr double kMarkNear = 10;
// Stretches of this length or less get no label.
constexpr double kShortestStretch = 10;
constexpr double kAnchorShare = 0.7;

CString format(const wchar_t* pattern, double a) {
  CString text;
  text.Format(pattern, a);
  return text;
}

CString format(const wchar_t* pattern, double a, double b) {
  CString text;
  text.Format(pattern, a, b);
  return text;
}

// A slope text holds "%" after its first character; a length text does not.
bool showsSlope(const CString& text) { return text.Find(L'%') > 0; }

bool xdata(const AcDbEntity* entity, const wchar_t* key, CString& value) {
  return M_GetXdata(entity, key, value) == 1;
}

// The one elevation mark of the DM-BG layer near the point: its position, value and handle.
bool markAt(const AcGePoint3d& p, AcGePoint3d& at, double& value, CString& handle) {
  SelectionSetGuard near;
  // Marks are searched on their own layer, DM-BG, while the labels go on the layer the caller
  // passes in.
  if (!M_SelectNearPoint(M_GetLayerText(L"DM-BG", 0), L"INSERT", p, kMarkNear, near.name()))
    return false;
  const AcDbObjectIdArray found = pxaSelectionSetIds(near.name());
  CString text;
  // Two marks within reach are as useless as none, because nothing tells which one belongs to the
  // junction.
  if (found.length() != 1 || !M_ElevMarkText(found.first(), L"", at, text, handle, 0)) return false;
  value = leadingNumber(text);
  return true;
}

// The value of the mark of the handle text; false when it names no mark.
bool markValue(const CString& handle, double& value) {
  AcDbObjectId id;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // The handle is resolved in the working database; false as the second argument keeps a missing
  // handle from being created.
  if (!db || db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk)
    return false;
  AcGePoint3d at;
  CString text, same;
  if (!M_ElevMarkText(id, L"", at, text, same, 0)) return false;
  value = leadingNumber(text);
  return true;
}

}  // namespace

AcGePoint3d SlopePlace::below(double along, double h) const {
  // A quarter turn clockwise from the reading direction. At angle 0 that is straight down, so
  // along 0.5 with h 3.5 moves the point 1.75 below the anchor.
  const double d = angle - M_PI / 2;
  return anchor + AcGeVector3d(std::cos(d), std::sin(d), 0) * (along * h);
}

SlopePlace slopePlace(const AcGePoint3d& p1, const AcGePoint3d& p2, double share) {
  const AcGePoint3d a(p1.x, p1.y, 0), b(p2.x, p2.y, 0);
  double angle = (b - a).convert2d().angle();
  // Keeps texts from standing upside down: a line at 200 degrees reads at 20, one at 120 goes to
  // -60 and the next line makes it 300. Exactly 90 and 270 stay as they are.
  if (angle > M_PI / 2 && angle < 3 * M_PI / 2) angle -= M_PI;
  if (angle < 0) angle += 2 * M_PI;
  // The share is measured from p1 even when the reading angle was turned, so 0.7 stays nearer to
  // p2.
  return {a + (b - a) * share, angle};
}

double slopeOf(double h1, double h2, double length) {
  // Heights 10 and 11.5 over 60 give 2.5. The sign is dropped; the arrow alone shows which way is
  // down.
  return length == 0 ? 0 : std::fabs(h1 - h2) * 100 / length;
}

// The text with the slope comes first in each mode. M_MakeSlopeLabel stores Id5 on it and
// M_UpdateSlopeLabels rewrites slope texts from front(), so this order must hold.
std::vector<CString> slopeTexts(int mode, double length, double slope) {
  switch (mode) {
    case 1: return {format(L"%.2f%%", slope), format(L"%.2f", length)};
    case 2: return {format(L"L=%.2f i=%.2f%%", length, slope)};
    case 3: return {format(L"i=%.2f%%", slope), format(L"L=%.2f", length)};
    default: return {format(L"%.2f %.2f%%", length, slope)};
  }
}

int M_MakeLabelText(const AcGePoint3d& point, const CString& text, AcDbObjectId style,
                    const CString& layer, double h, double angle, ads_name made) {
  // The pointer owns the text until it is in the drawing: if M_Append fails, the text is freed on
  // return.
  auto label = std::make_unique<AcDbText>();
  label->setDatabaseDefaults();
  label->setTextStyle(style);
  label->setTextString(text.GetString());
  label->setHeight(h);
  label->setRotation(angle);
  label->setWidthFactor(0.8);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextBottom);
  label->setPosition(point);
  // With a centred, bottom-based text the alignment point governs the placement, and
  // M_ScaleSlopeText reads it back as the base.
  label->setAlignmentPoint(point);
  label->setLayer(layer.GetString());
  if (!M_Append(label.get(), made)) return 0;
  // The database owns the text once it is appended, so it is released and closed, not deleted.
  label.release()->close();
  return 1;
}

void M_MakeSlopeLabel(const CString& layer, AcDbObjectId style, const AcGePoint3d& p1,
                      const AcGePoint3d& p2, double h1, double h2, double h, double length,
                      const CString& handle1, const CString& handle2, int askSlope, int mode) {
  double slope = slopeOf(h1, h2, length);
  if (askSlope && !M_GetReal(kSlopePercent, slope, slope, 0)) return;
  // Checked after the slope prompt; slopeOf has already turned a length of 0 into slope 0 without
  // dividing.
  if (length <= 0) return;
  const SlopePlace place = slopePlace(p1, p2, kAnchorShare);
  const std::vector<CString> texts = slopeTexts(mode, length, slope);
  CString modeText;
  modeText.Format(L"%d", mode);
  for (size_t i = 0; i < texts.size(); ++i) {
    ads_name made;
    // Offsets of 0.5 and 2.5 times h leave room for the arrow at 1.0. M_ScaleSlopeText depends on
    // these three numbers.
    if (!M_MakeLabelText(place.below(i == 0 ? 0.5 : 2.5, h), texts[i], style, layer, h, place.angle,
                         made))
      continue;
    // Both texts carry Id1 to Id4, so each can be edited without the other.
    M_AddEntXdata(made, L"Id1", handle1);
    M_AddEntXdata(made, L"Id2", handle2);
    M_AddEntXdata(made, L"Id3", format(L"%.2f", length));
    M_AddEntXdata(made, L"Id4", modeText);
    if (i == 0) M_AddEntXdata(made, L"Id5", format(L"%.2f", slope));
  }
  // Uses the real direction between the marks, not the reading angle. Equal heights point towards
  // p2.
  const AcGeVector3d downhill = h1 >= h2 ? p2 - p1 : p1 - p2;
  ads_name arrow;
  M_InsertArrowBlock(place.below(1.0, h), downhill.convert2d().angle(), layer, h, arrow);
}

void M_SlopeLabelByMarks(const AcGePoint3d& p1, const AcGePoint3d& p2, double length, double h,
                         AcDbObjectId style, const CString& layer, int mode) {
  AcGePoint3d at1, at2;
  double h1 = 0, h2 = 0;
  CString handle1, handle2;
  if (!markAt(p1, at1, h1, handle1) || !markAt(p2, at2, h2, handle2)) return;
  // The label is placed between the marks' own positions, while the length stays the one the
  // caller measured along the curve.
  M_MakeSlopeLabel(layer, style, at1, at2, h1, h2, h, length, handle1, handle2, 0, mode);
}

void M_SlopeLabelsAlongCurve(AcDbObjectId line, const AcGePoint3dArray& junctions, double h,
                             AcDbObjectId style, const CString& layer, int mode) {
  struct Stretch {
    AcGePoint3d from, to;
    double length;
  };
  // Collected first so that the centre line is closed again before labels are drawn.
  std::vector<Stretch> stretches;
  {
    Opened<AcDbCurve> curve(line, AcDb::kForRead);
    AcGePoint3dArray sorted;
    // Sorting along the curve makes neighbours in the array neighbours on the road, which the
    // differences below need.
    if (!curve || !M_SortPtsbyCur(curve.get(), junctions, sorted)) return;
    for (int k = 0; k + 1 < sorted.length(); ++k) {
      double d1 = 0, d2 = 0;
      if (!M_GetCurveDist(curve.get(), sorted[k], d1) ||
          !M_GetCurveDist(curve.get(), sorted[k + 1], d2))
        continue;
      // Junctions at 0, 8 and 50 along the line give stretches of 8 and 42; only the second is
      // kept.
      if (d2 - d1 > kShortestStretch) stretches.push_back({sorted[k], sorted[k + 1], d2 - d1});
    }
  }
  for (const Stretch& s : stretches)
    M_SlopeLabelByMarks(s.from, s.to, s.length, h, style, layer, mode);
}

void M_UpdateSlopeLabels(const CString& layer, const CString& handle) {
  SelectionSetGuard texts;
  if (!M_SelectAllByGroups(0, L"TEXT", 8, layer, texts.name())) return;
  for (AcDbObjectId id : pxaSelectionSetIds(texts.name())) {
    Opened<AcDbText> text(id, AcDb::kForWrite);
    CString id1, id2, id3, id4;
    // Texts lacking one of the four values, such as those DimPodu draws, are left alone.
    if (!text || !xdata(text.get(), L"Id1", id1) || !xdata(text.get(), L"Id2", id2) ||
        !xdata(text.get(), L"Id3", id3) || !xdata(text.get(), L"Id4", id4))
      continue;
    // Handles are hexadecimal texts, so upper and lower case mean the same mark.
    if (id1.CompareNoCase(handle) != 0 && id2.CompareNoCase(handle) != 0) continue;
    double h1 = 0, h2 = 0;
    const double length = leadingNumber(id3);
    // If either mark can no longer be read, the label keeps its old text.
    if (!markValue(id1, h1) || !markValue(id2, h2) || length <= 0) continue;
    // A separate length text does not depend on the heights and needs no rewriting.
    if (!showsSlope(text->textStringConst())) continue;
    // Uses the stored length, which may have been typed or measured along curves. A slope typed by
    // hand when the label was made is replaced by the computed one.
    const double slope = slopeOf(h1, h2, length);
    const int mode = static_cast<int>(leadingNumber(id4));
    if (mode < 0 || mode > 3) continue;
    text->setTextString(slopeTexts(mode, length, slope).front().GetString());
    // Keeps the stored slope in step with the text, as M_SetSlopePrefix writes from Id5.
    M_AddXdata(text.get(), L"Id5", format(L"%.2f", slope));
  }
}

void M_ScaleSlopeText(AcDbText* text, double factor) {
  AcGePoint3d base = text->alignmentPoint();
  // An alignment point at the origin is taken as not set, and the position serves instead.
  if (base.distanceTo(AcGePoint3d::kOrigin) < 0.001) base = text->position();
  const bool slope = showsSlope(text->textStringConst());
  // Leads back to the arrow at 1.0 times h: a slope text at 0.5 goes 0.5 further down, a length
  // text at 2.5 goes 1.5 up. The text's present height is used, so the pivot also fits after an
  // earlier scaling.
  const double along = slope ? 0.5 : 1.5;
  const double direction = text->rotation() + (slope ? -M_PI / 2 : M_PI / 2);
  const AcGePoint3d pivot =
      base + AcGeVector3d(std::cos(direction), std::sin(direction), 0) * (along * text->height());
  text->transformBy(AcGeMatrix3d::scaling(factor, pivot));
}

void M_SetSlopePrefix(AcDbText* text, const CString& lengthPrefix, const CString& slopePrefix) {
  CString id3, id4, id5;
  if (!xdata(text, L"Id3", id3) || !xdata(text, L"Id4", id4)) return;
  const double length = leadingNumber(id3);
  // The length prefix alone decides between the modes with and without prefixes.
  const bool prefixed = !lengthPrefix.IsEmpty();
  CString newText, newMode;
  if (!showsSlope(text->textStringConst())) {
    newText.Format(L"%ls%.2f", lengthPrefix.GetString(), length);
    newMode = prefixed ? L"3" : L"0";
  } else {
    // Only the first text of a label was given Id5, so it is asked for here and not for length
    // texts.
    if (!xdata(text, L"Id5", id5)) return;
    const double slope = leadingNumber(id5);
    const int mode = static_cast<int>(leadingNumber(id4));
    // Single-line modes: with "L=" and "i=", length 50 and slope 1.2 become "L=50.00 i=1.20%" and
    // the mode becomes 2.
    if (mode == 0 || mode == 2) {
      newText.Format(L"%ls%.2f %ls%.2f%%", lengthPrefix.GetString(), length,
                     slopePrefix.GetString(), slope);
      newMode = prefixed ? L"2" : L"0";
    } else if (mode == 1 || mode == 3) {
      newText.Format(L"%ls%.2f%%", slopePrefix.GetString(), slope);
      newMode = prefixed ? L"3" : L"1";
    } else {
      // An unknown mode is set back to 0 and the text itself stays unchanged.
      M_AddXdata(text, L"Id4", L"0");
      return;
    }
  }
  text->setTextString(newText.GetString());
  // For slope texts the stored mode selects the pattern M_UpdateSlopeLabels uses next time.
  M_AddXdata(text, L"Id4", newMode);
}

}  // namespace object
