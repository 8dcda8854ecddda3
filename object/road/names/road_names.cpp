/*
 * Builds a road name text, turns it to read along the nearest road line and lets the user drag it
 * into place. M_PlaceRoadName drives the rest: the nearest curve gives an angle across the road,
 * roadNameRotation turns that into a readable text rotation, and spacedRoadName spreads out the
 * characters. The text is added to the drawing first and dragged afterwards. No state is kept
 * between calls.
 */
#include "object/road/names/road_names.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "host/base/codepage.h"
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/ssget.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"

namespace object {
namespace {

constexpr size_t kMostNameBytes = 1023;
constexpr int kSpacesAfter = 6;
constexpr double kVerticalTolerance = 0.0001;

size_t codePageBytes(wchar_t c) {
  std::string bytes;
  // A character that cannot be converted counts as one byte, and so gets no spaces after it.
  return wideToCodePage(CodePage::kGbk, std::wstring_view(&c, 1), bytes) ? bytes.size() : 1;
}

}  // namespace

CString spacedRoadName(const CString& name) {
  std::wstring kept;
  // Runs parallel to kept, one flag per kept character, so the second loop need not convert again.
  std::vector<bool> wide;
  size_t bytes = 0;
  for (int i = 0; i < name.GetLength(); ++i) {
    const wchar_t c = name[i];
    if (c < L' ') continue;
    const size_t size = codePageBytes(c);
    // Stops before a character that would only partly fit: after 511 double-byte characters 1022
    // bytes are used, and another two would make 1024.
    if (bytes + size > kMostNameBytes) break;
    bytes += size;
    kept += c;
    wide.push_back(size > 1);
  }
  std::wstring spaced;
  for (size_t i = 0; i < kept.size(); ++i) {
    spaced += kept[i];
    // The test for a following character is made on the cut text, so the last character that was
    // kept never trails spaces.
    if (wide[i] && i + 1 < kept.size()) spaced.append(kSpacesAfter, L'\u3000');
  }
  return spaced.c_str();
}

double roadNameRotation(double across) {
  double phi = across + M_PI / 2;
  if (phi > 2 * M_PI) phi -= 2 * M_PI;
  // Checked before the flip, because rounding could put a vertical name on either side of the
  // limit; both vertical directions become exactly pi/2.
  if (std::fabs(phi - M_PI / 2) < kVerticalTolerance ||
      std::fabs(phi - 3 * M_PI / 2) < kVerticalTolerance)
    return M_PI / 2;
  // The left half of the circle would read upside down: 3*pi/4 becomes 7*pi/4. The result may
  // exceed a full turn, as 5*pi/4 becomes 9*pi/4, so compare rotations modulo 2*pi.
  if (phi > M_PI / 2 && phi <= 3 * M_PI / 2) phi += M_PI;
  return phi;
}

// A point on the curve has no direction to it: across the curve there is its direction turned
// a right angle clockwise, which the name's rotation turns back along the curve.
double M_GetNearestCurveAngle(const AcDbObjectIdArray& curves, const AcGePoint3d& point) {
  double nearest = std::numeric_limits<double>::max(), angle = 0;
  for (AcDbObjectId id : curves) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d closest;
    if (!curve || !M_GetClosestPoint(curve.get(), point, closest)) continue;
    const double d = point.distanceTo(closest);
    // Skipping equal distances keeps the first curve found when two are equally near.
    if (d >= nearest) continue;
    nearest = d;
    AcGeVector3d along;
    // The offset from the point gives the direction only when it is longer than the tolerance. If
    // the derivative fails or is zero, the offset is used all the same.
    if (d > AcGeContext::gTol.equalPoint() ||
        curve->getFirstDeriv(closest, along) != Acad::eOk || along.isZeroLength())
      angle = (closest - point).convert2d().angle();
    else
      angle = AcGeVector2d(along.y, -along.x).angle();
  }
  return angle;
}

int M_MakeRoadNameText(const AcGePoint3d& point, double angle, const CString& text,
                       AcDbObjectId style, const CString& layer, double height, ads_name made) {
  auto name = std::make_unique<AcDbText>();
  name->setDatabaseDefaults();
  name->setTextStyle(style);
  name->setTextString(text.GetString());
  name->setHeight(height);
  name->setWidthFactor(1);
  name->setRotation(angle);
  name->setHorizontalMode(AcDb::kTextCenter);
  name->setVerticalMode(AcDb::kTextVertMid);
  name->setPosition(point);
  // A text that is not left-aligned on its baseline is placed by its alignment point, so this is
  // the call that centres it.
  name->setAlignmentPoint(point);
  name->setLayer(layer.GetString());
  // On failure the unique_ptr deletes the text. On success the drawing owns it, so the pointer is
  // released and the object closed, not deleted.
  if (!M_Append(name.get(), made)) return 0;
  name.release()->close();
  return 1;
}

void M_PlaceRoadName(const AcDbObjectIdArray& curves, const AcGePoint3d& point, const CString& name,
                     AcDbObjectId style, const CString& layer, double height) {
  // The rotation is worked out at the picked point, before the drag, and is not worked out again
  // for the final place.
  const double angle = roadNameRotation(M_GetNearestCurveAngle(curves, point));
  ads_name text;
  if (!M_MakeRoadNameText(point, angle, spacedRoadName(name), style, layer, height, text)) return;
  ads_name selection;
  // If no selection set can be made, the text stays at the picked point without a drag.
  if (acedSSAdd(text, nullptr, selection) != RTNORM) return;
  const ads_point base = {point.x, point.y, point.z};
  ads_point to;
  M_Drag(base, selection, to, 1);
  acedSSFree(selection);
}

}  // namespace object
