/*
 * Stores a sun's settings, its date and time and its sky, and works out where the sun stands. The
 * binary form passes through one shared field list for both directions, behind a version number,
 * while the DXF form pairs each field with a group code in separate write and read methods. The
 * direction is a free function that takes date, time and place as arguments and touches no sun
 * object.
 */
#include "host/db/sun.h"

#include <cmath>
#include <numbers>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"

PXA_RX_DEFINE_MEMBERS(AcDbSun, AcDbObject, 0, 0, 0, L"SUN", nullptr)

namespace {

constexpr Adesk::UInt16 kSunVersion = 1;
constexpr int kDayMs = 24 * 3600 * 1000;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

// Calls the item on each field in turn, with a const sun for writing and a mutable one for
// reading. The order of the calls is the binary layout, so moving or inserting a field changes how
// stored data is read.
template <class Item, class Sun>
void AcDbSun::fileFields(Item&& item, Sun& sun) {
  item(sun.on_);
  item(sun.daylightSaving_);
  item(sun.intensity_);
  item(sun.julianDay_);
  item(sun.timeMs_);
  item(sun.sky_.illumination);
  item(sun.sky_.intensityFactor);
  item(sun.sky_.haze);
  item(sun.sky_.horizonBlur);
  item(sun.sky_.groundColor);
  item(sun.sky_.nightColor);
  item(sun.sky_.aerialPerspective);
  item(sun.sky_.redBlueShift);
  item(sun.sky_.saturation);
}

Acad::ErrorStatus AcDbSun::setDateTime(int julianDay, int timeMs) {
  // The day's end is exclusive: 86399999 is the last time accepted. Both values are checked before
  // either is written, so bad input changes nothing.
  if (julianDay <= 0 || timeMs < 0 || timeMs >= kDayMs) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = writeField(julianDay_, julianDay); es != Acad::eOk) return es;
  return writeField(timeMs_, timeMs);
}

Acad::ErrorStatus AcDbSun::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kSunVersion);
  fileFields([filer](const auto& field) { filer->writeItem(field); }, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSun::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A newer layout is refused before any of the sun's own fields is read.
  if (version > kSunVersion) return Acad::eMakeMeProxy;
  fileFields([filer](auto& field) { filer->readItem(&field); }, *this);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSun::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSun");
  filer->writeInt32(90, 1);
  filer->writeBool(290, on_);
  filer->writeDouble(40, intensity_);
  filer->writeInt32(91, julianDay_);
  filer->writeInt32(92, timeMs_);
  filer->writeBool(292, daylightSaving_);
  // The sky the sun lights, in groups of its own.
  filer->writeBool(293, sky_.illumination);
  filer->writeDouble(41, sky_.intensityFactor);
  filer->writeDouble(42, sky_.haze);
  filer->writeDouble(43, sky_.horizonBlur);
  filer->writeInt32(421, Adesk::Int32(sky_.groundColor));
  filer->writeInt32(422, Adesk::Int32(sky_.nightColor));
  filer->writeBool(294, sky_.aerialPerspective);
  filer->writeDouble(44, sky_.redBlueShift);
  filer->writeDouble(45, sky_.saturation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSun::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups may come in any order; a field whose group is absent keeps its value, and unknown codes
  // are passed over.
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 290: on_ = group.resval.rint != 0; break;
      case 40: intensity_ = group.resval.rreal; break;
      case 91:
        // A day or time out of range is skipped rather than reported, leaving the earlier value;
        // the two are judged separately, unlike in setDateTime.
        if (group.resval.rlong > 0) julianDay_ = group.resval.rlong;
        break;
      case 92:
        if (group.resval.rlong >= 0 && group.resval.rlong < kDayMs) timeMs_ = group.resval.rlong;
        break;
      case 292: daylightSaving_ = group.resval.rint != 0; break;
      case 293: sky_.illumination = group.resval.rint != 0; break;
      case 41: sky_.intensityFactor = group.resval.rreal; break;
      case 42: sky_.haze = group.resval.rreal; break;
      case 43: sky_.horizonBlur = group.resval.rreal; break;
      // Keeps the low 24 bits, so a group value of -1 becomes 0xFFFFFF.
      case 421: sky_.groundColor = std::uint32_t(group.resval.rlong) & 0xFFFFFF; break;
      case 422: sky_.nightColor = std::uint32_t(group.resval.rlong) & 0xFFFFFF; break;
      case 294: sky_.aerialPerspective = group.resval.rint != 0; break;
      case 44: sky_.redBlueShift = group.resval.rreal; break;
      case 45: sky_.saturation = group.resval.rreal; break;
      default: break;
    }
    return Acad::eOk;
  });
}

AcGeVector3d acdbSunDirection(int julianDay, int timeMs, bool daylightSaving,
                              const AcDbGeoLocation& place) {
  // Day of the year, counted from 1 January of the date's year (close enough: within a day).
  const double daysSince2000 = julianDay - 2451545;
  // The second fmod brings days before 2000 into range: day number 2451544 gives -1, then
  // 364.2425, and so 365.2425 after the final 1 is added.
  const double dayOfYear = std::fmod(std::fmod(daysSince2000, 365.2425) + 365.2425, 365.2425) + 1;
  const double declination =
      radians(23.44) * std::sin(2 * std::numbers::pi * (284 + dayOfYear) / 365);
  const double b = 2 * std::numbers::pi * (dayOfYear - 81) / 364;
  const double equationMinutes = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
  const double clockHours = timeMs / 3.6e6 - (daylightSaving ? 1 : 0);
  // Each 15 degrees of longitude is one hour. At longitude 7.5 in zone 1, clock noon is 11.5 solar
  // hours before the equation of time is added.
  const double solarHours =
      clockHours + (place.longitude / 15 - place.timeZone) + equationMinutes / 60;
  const double hourAngle = radians(15 * (solarHours - 12));
  const double latitude = radians(place.latitude);
  // The hour angle is negative before solar noon, so the minus sign puts the morning sun in the
  // east. The vector points towards the sun, and its up part is negative when the sun is below the
  // horizon.
  const double east = -std::cos(declination) * std::sin(hourAngle);
  const double north = std::sin(declination) * std::cos(latitude) -
                       std::cos(declination) * std::cos(hourAngle) * std::sin(latitude);
  const double up = std::sin(declination) * std::sin(latitude) +
                    std::cos(declination) * std::cos(hourAngle) * std::cos(latitude);
  return AcGeVector3d(east, north, up).normal();
}
