/*
 * Restyles one dimension to a text height by writing overrides from a table. RestyleDimension
 * finds the kind, settles the height and lets applySettings walk the table, where the kind picks
 * the column and each rule yields a multiple of the height, a fixed number, the text style or a
 * cleared value. Radial and angular dimensions then get their text handled. The dimension block is
 * recomputed last, so that it is drawn from the finished settings.
 */
#include "pxa/checks/scale/restyle_dimension.h"

#include <iterator>

#include "host/db/dimension.h"
#include "host/db/dimvars.h"
#include "host/db/opened.h"

namespace pxa {
namespace {

// The values index Setting::byKind, so their order must match the columns of the table; kKinds is
// the number of columns.
enum Kind { kRadial, kRotated, kAligned, kAngular, kKinds };

// How a kind sets one variable.
enum class Set { kNot, kTimesT, kNumber, kStyle, kEmptyText, kNoBlock };

// value counts for kTimesT and kNumber alone; the other rules carry 0 there.
struct Rule {
  Set set;
  double value;
};

constexpr Rule kNot{Set::kNot, 0};
constexpr Rule kStyle{Set::kStyle, 0};
constexpr Rule kEmpty{Set::kEmptyText, 0};
constexpr Rule kNoBlock{Set::kNoBlock, 0};
// t is a share of the text height and n a number that ignores it: at height 3.5, t(0.25) gives
// 0.875 while n(3) stays 3.
constexpr Rule t(double factor) { return {Set::kTimesT, factor}; }
constexpr Rule n(double number) { return {Set::kNumber, number}; }
constexpr Rule kOff = n(0);
constexpr Rule kOn = n(1);
// The separator is stored as a character code in the number field.
constexpr Rule kDot = n(L'.');

struct Setting {
  AcDbDimVar var;
  Rule byKind[kKinds];  // radial, rotated, aligned, three-point angular
};

using V = AcDbDimVar;

// clang-format off
constexpr Setting kSettings[] = {
    {V::dimtxsty, {kStyle, kStyle, kStyle, kStyle}},
    {V::dimtxt, {t(1), t(1), t(1), t(1)}},
    {V::dimgap, {t(0.25), t(0.5), t(0.5), t(0.25)}},
    {V::dimdle, {t(0.01), t(0.25), t(0.25), t(0.01)}},
    {V::dimasz, {t(0.8), t(0.01), t(0.01), t(0.8)}},
    {V::dimblk, {kNoBlock, kNot, kNot, kNoBlock}},
    {V::dimcen, {n(0), n(0), n(0), n(0)}},
    {V::dimsah, {kOff, kOff, kOff, kOff}},
    {V::dimsd1, {kOff, kOff, kOff, kOff}},
    {V::dimsd2, {kOff, kOff, kOff, kOff}},
    {V::dimse1, {kNot, kOff, kOff, kNot}},
    {V::dimse2, {kNot, kOff, kOff, kNot}},
    {V::dimtol, {kNot, kOff, kOff, kNot}},
    {V::dimupt, {kNot, kOff, kOff, kNot}},
    {V::dimjust, {kNot, n(0), n(0), kNot}},
    {V::dimtsz, {kNot, n(0), n(0), kNot}},
    {V::dimtofl, {kNot, kOn, kOn, kNot}},
    {V::dimdsep, {kDot, kNot, kNot, kDot}},
    {V::dimscale, {n(1), n(1), n(1), n(1)}},
    {V::dimlfac, {n(1), n(1), n(1), n(1)}},
    {V::dimexe, {n(0), n(0), n(0), n(0)}},
    {V::dimexo, {n(0), n(0), n(3), n(0)}},
    {V::dimdec, {n(2), kNot, n(2), n(2)}},
    {V::dimtih, {kOff, kOff, kOff, kOff}},
    {V::dimtoh, {kOff, kOff, kOff, kOff}},
    {V::dimtix, {kOn, kOn, kOn, kOn}},
    {V::dimtad, {n(1), n(1), n(1), n(1)}},
    {V::dimatfit, {kNot, n(3), n(3), kNot}},
    {V::dimtmove, {n(1), n(2), n(2), n(0)}},
    {V::dimzin, {n(8), kNot, kNot, n(8)}},
    {V::dimlunit, {n(2), kNot, kNot, n(2)}},
    {V::dimpost, {kEmpty, kNot, kNot, kEmpty}},
    {V::dimalt, {kOff, kNot, kNot, kOff}},
};
// clang-format on

constexpr double kLongRadius = 50;
// The estimated width of one label character as a share of the text height.
constexpr double kCharacterShare = 0.8;

// kind is written only when the result is true, so callers must not read it after false.
bool kindOf(const AcDbDimension* dimension, Kind& kind) {
  if (AcDbRadialDimension::cast(dimension)) kind = kRadial;
  else if (AcDbRotatedDimension::cast(dimension)) kind = kRotated;
  else if (AcDbAlignedDimension::cast(dimension)) kind = kAligned;
  else if (AcDb3PointAngularDimension::cast(dimension)) kind = kAngular;
  else return false;
  return true;
}

void applySettings(AcDbDimension* dimension, Kind kind, double height, AcDbObjectId style) {
  for (const Setting& setting : kSettings) {
    const Rule& rule = setting.byKind[kind];
    // Fresh for each setting, so the fields a rule does not fill keep their defaults.
    AcDbDimValue value;
    switch (rule.set) {
      // Goes on to the next setting without a write, so the variable gets no override here and
      // keeps what the dimension already had.
      case Set::kNot: continue;
      case Set::kTimesT: value.number = rule.value * height; break;
      case Set::kNumber: value.number = rule.value; break;
      case Set::kStyle: value.id = style; break;
      // Both write the untouched default value, which clears the text or the block.
      case Set::kEmptyText:
      case Set::kNoBlock: break;
    }
    dimension->setDimValue(setting.var, value);
  }
}

// Beside the chord point for long radii (as far in as the label is long), else halfway in.
AcGePoint3d radialTextPosition(const AcDbRadialDimension* radial, double height) {
  // Points from the chord point to the centre, and its length is the radius.
  const AcGeVector3d d = radial->center() - radial->chordPoint();
  CString label;
  // Formatted only to count characters. Radius 60 gives "R60.00", 6 characters, so at height 3.5
  // the text sits 6 * 3.5 * 0.8 = 16.8 in from the chord point. Radius 40 takes the halfway branch
  // and sits 20 in; so does exactly 50.
  label.Format(L"R%.2f", d.length());
  if (d.length() > kLongRadius)
    return radial->chordPoint() + d.normal() * (label.GetLength() * height * kCharacterShare);
  return radial->chordPoint() + d * 0.5;
}

}  // namespace

void RestyleDimension(AcDbObjectId id, double s, AcDbObjectId textStyle, bool isHeight) {
  Opened<AcDbDimension> dimension(id, AcDb::kForWrite);
  Kind kind;
  if (!dimension || !kindOf(dimension.get(), kind)) return;
  // Must be read before applySettings, which overwrites DIMTXT. A DIMTXT of 3.5 with factor 2
  // gives 7.
  const double height = isHeight ? s : dimension->dimValue(AcDbDimVar::dimtxt).number * s;
  applySettings(dimension.get(), kind, height, textStyle);
  if (kind == kRadial || kind == kAngular) {
    dimension->setHorizontalRotation(0);
    if (const auto* radial = AcDbRadialDimension::cast(dimension.get()))
      dimension->setTextPosition(radialTextPosition(radial, height));
    // Makes the dimension keep its stored text position instead of the default one. For an angular
    // dimension that is the position it already had.
    dimension->useSetTextPosition();
  }
  if (kind != kAligned) dimension->setDatabaseDefaults();
  dimension->recomputeDimBlock();
}

}  // namespace pxa
