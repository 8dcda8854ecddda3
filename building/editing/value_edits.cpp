/*
 * Backs the building edit commands with tables of small functions, so that one generic reader and
 * one generic writer serve them all. A command takes its default from currentOf, tests the answer
 * with the edit's accepts where it has one, and hands it to applyTo, which opens the buildings one
 * after another for writing. applyTo does not test the value itself, so that must happen before
 * the call. Angles are radians inside the tables and degrees outside, converted only in currentOf
 * and applyTo.
 */
#include "building/editing/value_edits.h"

#include <numbers>

#include "building/editing/editing_commands.h"
#include "host/db/opened.h"
#include "plandb/entities/building/building.h"

namespace building {

namespace {

constexpr int kMostType = 13;        // 其它
constexpr int kMostChangedFloors = 100;     // what ChgFloor takes
constexpr int kMostGradient = 8;     // 反转曲线形
constexpr int kMostCount = 0xFFFF;   // a 16-bit count

// A field read through its accessor.
template <class T, class Getter>
T read(const AcDbPxaBuild& b, Getter getter) {
  // Value-initialised, so an accessor that leaves its argument alone yields zero rather than an
  // indeterminate number.
  T value{};
  (b.*getter)(value);
  return value;
}

// The count is the length of the height list, one entry a floor, so a building without heights
// counts 0.
int floorCount(const AcDbPxaBuild& b) {
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  return heights.length();
}

double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

// The test narrows to 16 bits just as the setter does, so both see the same number: -1 becomes
// 65535 and is refused, while 65541 becomes 5 and is taken as type 5.
const IntegerEdit kTypeEdit{
    kBuildingTypePrompt,
    [](const AcDbPxaBuild& b) { return int(read<Adesk::UInt16>(b, &AcDbPxaBuild::budtype)); },
    // Taken as a 16-bit number, as the entity stores it: -1 is no type.
    [](int v) { return Adesk::UInt16(v) <= kMostType; },
    [](AcDbPxaBuild& b, int v) { b.setBudtype(Adesk::UInt16(v)); }};

// Both bounds are inclusive: 1 and 100 pass, 0 and 101 do not.
const IntegerEdit kFloorEdit{kFloorsPrompt, floorCount,
                             [](int v) { return v >= 1 && v <= kMostChangedFloors; },
                             [](AcDbPxaBuild& b, int v) { b.setFloors(v); }};

// A negative count is refused rather than stored as a huge 16-bit one.
const IntegerEdit kPodiumEdit{
    kPodiumFloorsPrompt,
    [](const AcDbPxaBuild& b) { return int(read<Adesk::UInt16>(b, &AcDbPxaBuild::blankfloors)); },
    [](int v) { return v >= 0 && v <= kMostCount; },
    [](AcDbPxaBuild& b, int v) { b.setBlankfloors(Adesk::UInt16(v)); }};

// The upper limit keeps the narrowing cast lossless: 65535 is stored as it is, whereas 65536 would
// wrap to 0.
const IntegerEdit kUndergroundEdit{
    kUndergroundFloorsPrompt,
    [](const AcDbPxaBuild& b) { return int(read<Adesk::UInt16>(b, &AcDbPxaBuild::underfloors)); },
    [](int v) { return v >= 0 && v <= kMostCount; },
    [](AcDbPxaBuild& b, int v) { b.setUnderfloors(Adesk::UInt16(v)); }};

const IntegerEdit kGradientKindEdit{
    kGradientKindPrompt,
    [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::gradientnm); },
    [](int v) { return v >= 0 && v <= kMostGradient; },
    [](AcDbPxaBuild& b, int v) { b.setGradientnm(v); }};

// Zero and negative elevations are accepted too.
const RealEdit kElevationEdit{
    kElevationPrompt, [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::elev); },
    [](double) { return true; }, [](AcDbPxaBuild& b, double v) { b.setElev(v); }, false};

const RealEdit kTextHeightEdit{
    kTextHeightPrompt, [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::txthgt); },
    [](double v) { return v > 0; }, [](AcDbPxaBuild& b, double v) { b.setTxthgt(v); }, false};

// Zero is refused here, unlike the line width and the shadow length, which accept it.
const RealEdit kOffsetEdit{
    kOffsetPrompt, [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::offdist); },
    [](double v) { return v > 0; }, [](AcDbPxaBuild& b, double v) { b.setOffdist(v); }, false};

const RealEdit kLineWidthEdit{
    kLineWidthPrompt,
    [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::linewidth); },
    [](double v) { return v >= 0; }, [](AcDbPxaBuild& b, double v) { b.setLinewidth(v); }, false};

// The two accessors handle radians; the trailing true makes currentOf and applyTo convert. No
// angle is refused or wrapped into one turn, so 450 degrees is handed over as about 7.854 radians.
const RealEdit kGradientAngleEdit{
    kGradientAnglePrompt,
    [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::colorang); },
    [](double) { return true; }, [](AcDbPxaBuild& b, double v) { b.setColorang(v); }, true};

const RealEdit kShadowAngleEdit{
    kShadowAnglePrompt,
    [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::shdwang); },
    [](double) { return true; }, [](AcDbPxaBuild& b, double v) { b.setShdwang(v); }, true};

const RealEdit kShadowLengthEdit{
    kShadowLengthPrompt,
    [](const AcDbPxaBuild& b) { return read<double>(b, &AcDbPxaBuild::shdwdist); },
    [](double v) { return v >= 0; }, [](AcDbPxaBuild& b, double v) { b.setShdwdist(v); }, false};

const ColourEdit kStartColourEdit{
    [](const AcDbPxaBuild& b) { return read<Adesk::UInt32>(b, &AcDbPxaBuild::hatchColor1); },
    [](AcDbPxaBuild& b, Adesk::UInt32 v) { b.setHatchColor1(v); }};
const ColourEdit kEndColourEdit{
    [](const AcDbPxaBuild& b) { return read<Adesk::UInt32>(b, &AcDbPxaBuild::hatchColor2); },
    [](AcDbPxaBuild& b, Adesk::UInt32 v) { b.setHatchColor2(v); }};
const ColourEdit kShadowColourEdit{
    [](const AcDbPxaBuild& b) { return read<Adesk::UInt32>(b, &AcDbPxaBuild::shdwcolor); },
    [](AcDbPxaBuild& b, Adesk::UInt32 v) { b.setShdwcolor(v); }};

// Callers pick an entry by its place, so reordering the entries changes which switch a choice
// reaches. The first four also turn the detail lines off; the last, which marks an existing
// building, leaves them alone.
const SwitchEdit kSwitchEdits[5] = {
    {L"显示填充", [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::showSoildFlg); },
     [](AcDbPxaBuild& b, int v) { b.setShowSoildFlg(v); }, true},
    {L"显示层数", [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::showFloorFlg); },
     [](AcDbPxaBuild& b, int v) { b.setShowFloorFlg(v); }, true},
    {L"显示阴影", [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::showShadowFlg); },
     [](AcDbPxaBuild& b, int v) { b.setShowShadowFlg(v); }, true},
    {L"显示内线", [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::showInnerFlg); },
     [](AcDbPxaBuild& b, int v) { b.setShowInnerFlg(v); }, true},
    {L"为现状建筑", [](const AcDbPxaBuild& b) { return read<int>(b, &AcDbPxaBuild::isOldBuildFlg); },
     [](AcDbPxaBuild& b, int v) { b.setIsOldBuildFlg(v); }, false},
};

namespace {

// The first building's value, or the type's zero when it does not open.
template <class Value, class Edit>
Value firstValue(const Edit& edit, AcDbObjectId first) {
  // The building is held open only for this call, so that it is closed again before applyTo opens
  // it for writing.
  Opened<AcDbPxaBuild> b(first, AcDb::kForRead);
  return b ? edit.current(*b.get()) : Value{};
}

// Each building that opens for writing takes the change.
template <class Change>
int forEachBuilding(const AcDbObjectIdArray& ids, Change change) {
  // An id that does not open is skipped without stopping the loop, so the result can be lower than
  // the list length: three ids of which one fails give 2.
  int changed = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPxaBuild> b(id, AcDb::kForWrite);
    if (!b) continue;
    change(*b.get());
    ++changed;
  }
  return changed;
}

}  // namespace

int currentOf(const IntegerEdit& edit, AcDbObjectId first) { return firstValue<int>(edit, first); }

double currentOf(const RealEdit& edit, AcDbObjectId first) {
  // The 0 that stands for a building that does not open is still 0 after the conversion.
  const double value = firstValue<double>(edit, first);
  return edit.degrees ? toDegrees(value) : value;
}

Adesk::UInt32 currentOf(const ColourEdit& edit, AcDbObjectId first) {
  return firstValue<Adesk::UInt32>(edit, first);
}

int currentOf(const SwitchEdit& edit, AcDbObjectId first) { return firstValue<int>(edit, first); }

int applyTo(const IntegerEdit& edit, const AcDbObjectIdArray& ids, int value) {
  return forEachBuilding(ids, [&](AcDbPxaBuild& b) { edit.apply(b, value); });
}

int applyTo(const RealEdit& edit, const AcDbObjectIdArray& ids, double value) {
  // Converted once, before the loop, so that the buildings all receive the same number: 45 degrees
  // becomes about 0.7854.
  const double stored = edit.degrees ? toRadians(value) : value;
  return forEachBuilding(ids, [&](AcDbPxaBuild& b) { edit.apply(b, stored); });
}

int applyTo(const ColourEdit& edit, const AcDbObjectIdArray& ids, Adesk::UInt32 value) {
  return forEachBuilding(ids, [&](AcDbPxaBuild& b) { edit.apply(b, value); });
}

int applyTo(const SwitchEdit& edit, const AcDbObjectIdArray& ids, int value) {
  return forEachBuilding(ids, [&](AcDbPxaBuild& b) {
    edit.apply(b, value);
    // This does not depend on the value, so switching a display off clears the detail lines as
    // well.
    if (edit.clearsDetail) b.setShowXtlineFlg(0);
  });
}

}  // namespace building
