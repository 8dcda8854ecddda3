/*
 * Draws a section kind as a row of strips with fixed sketch sizes, independent of the widths typed
 * in the dialog. stripsOf gives the order of the strips, lookOf the size of each, and
 * sectionPicture walks them from left to right while Sketch records lines and circles into a
 * display list. The list is returned for the page to show, next to a short name for the picture.
 */
#include "object/road/cross_sections/dialogs/section_pictures.h"

#include <cstdint>
#include <vector>

#include "host/gi/capture.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

namespace object {
namespace {

// What a strip is, by its place in the section.
enum class Strip { kGreen, kSidewalk, kSlowLane, kSeparator, kCarriageway };

struct StripLook {
  double width;   // in the sketch
  double height;  // of its surface above the carriageway
};

// The carriageway surface is height 0. Sidewalks rise by 1, green belts and separators by 1.5,
// while slow lanes lie level with the carriageway.
StripLook lookOf(Strip s) {
  switch (s) {
    case Strip::kGreen: return {3, 1.5};
    case Strip::kSidewalk: return {4, 1};
    case Strip::kSlowLane: return {6, 0};
    case Strip::kSeparator: return {2, 1.5};
    default: return {12, 0};
  }
}

// The strips of each kind, left to right.
std::vector<Strip> stripsOf(int kind) {
  using S = Strip;
  // A kind other than 0, 1 or 2 gets the strips of the four-carriageway form. sectionPictureName
  // falls back to the first name instead, so callers should keep to 0 to 3.
  switch (kind) {
    case 0: return {S::kGreen, S::kSidewalk, S::kCarriageway, S::kSidewalk, S::kGreen};
    case 1:
      return {S::kGreen,       S::kSidewalk, S::kCarriageway, S::kSeparator,
              S::kCarriageway, S::kSidewalk, S::kGreen};
    case 2:
      return {S::kGreen,     S::kSidewalk, S::kSlowLane, S::kSeparator, S::kCarriageway,
              S::kSeparator, S::kSlowLane, S::kSidewalk, S::kGreen};
    default:
      return {S::kGreen,       S::kSidewalk,  S::kSlowLane,    S::kSeparator,
              S::kCarriageway, S::kSeparator, S::kCarriageway, S::kSeparator,
              S::kSlowLane,    S::kSidewalk,  S::kGreen};
  }
}

constexpr int kGroundColour = 7, kGreenColour = 3, kRedColour = 1, kMarkColour = 8;
constexpr double kTreeRadius = 1.2, kRedLineHeight = 5, kMarkLength = 1.5;

// Keeps recording into the list given to the constructor, so that list must outlive the sketch.
class Sketch {
 public:
  explicit Sketch(AcGiDisplayList& list) : capture_(list) {}
  void line(const AcGePoint3d& a, const AcGePoint3d& b, int colour) {
    capture_.worldDraw().subEntityTraits().setColor(static_cast<std::uint16_t>(colour));
    const AcGePoint3d points[2] = {a, b};
    capture_.worldDraw().geometry().polyline(2, points);
  }
  void tree(double x, double ground) {
    capture_.worldDraw().subEntityTraits().setColor(kGreenColour);
    // The crown's centre lies two radii above the ground, so its lowest point is one radius up,
    // where the trunk ends. On a green belt at 1.5 the trunk runs from 1.5 to 2.7 and the crown
    // from 2.7 to 5.1.
    capture_.worldDraw().geometry().circle({x, ground + 2 * kTreeRadius, 0}, kTreeRadius,
                                           AcGeVector3d::kZAxis);
    line({x, ground, 0}, {x, ground + kTreeRadius, 0}, kGreenColour);
  }

 private:
  AcGiCapture capture_;
};

}  // namespace

std::shared_ptr<const AcGiDisplayList> sectionPicture(int kind) {
  auto list = std::make_shared<AcGiDisplayList>();
  Sketch sketch(*list);
  const std::vector<Strip> strips = stripsOf(kind);
  double x = 0, lastHeight = 0;
  for (size_t i = 0; i < strips.size(); ++i) {
    const StripLook look = lookOf(strips[i]);
    // The step joins the previous strip's surface to this one, so the first strip has none. In
    // kind 0 the first step is at x = 3, from 1.5 down to 1.
    if (i > 0) sketch.line({x, lastHeight, 0}, {x, look.height, 0}, kGroundColour);  // a kerb
    sketch.line({x, look.height, 0}, {x + look.width, look.height, 0}, kGroundColour);
    const double middle = x + look.width / 2;
    if (strips[i] == Strip::kGreen || strips[i] == Strip::kSeparator)
      sketch.tree(middle, look.height);
    // The mark is centred on the lane: for the carriageway of kind 0, from x = 7 to 19, it runs
    // from 12.25 to 13.75.
    if (strips[i] == Strip::kCarriageway || strips[i] == Strip::kSlowLane)
      sketch.line({middle - kMarkLength / 2, 0.2, 0}, {middle + kMarkLength / 2, 0.2, 0},
                  kMarkColour);
    // The red lines stand at the left edge of the second strip and the right edge of the last but
    // one. With widths 3, 4, 12, 4, 3 that is x = 3 and x = 23, which is why the right one is
    // drawn after x has moved on.
    const bool redLineLeft = i == 1, redLineRight = i + 2 == strips.size();
    if (redLineLeft) sketch.line({x, look.height, 0}, {x, kRedLineHeight, 0}, kRedColour);
    x += look.width;
    if (redLineRight) sketch.line({x, look.height, 0}, {x, kRedLineHeight, 0}, kRedColour);
    lastHeight = look.height;
  }
  return list;
}

CString sectionPictureName(int kind) {
  static const wchar_t* const kNames[] = {L"一块板断面", L"二块板断面", L"三块板断面",
                                          L"四块板断面"};
  return kNames[kind >= 0 && kind < 4 ? kind : 0];
}

}  // namespace object
