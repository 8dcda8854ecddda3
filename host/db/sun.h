// AcDbSun: the sun of a view (date, time, intensity) with the sky it lights, owned by the
// viewport record that uses it.
#pragma once

#include <cstdint>

#include "host/db/object.h"
#include "host/ge/vector3d.h"

struct AcGiSkyParameters {
  bool illumination = true;
  double intensityFactor = 1.0;
  double haze = 0.0;
  double horizonBlur = 0.1;
  std::uint32_t groundColor = 0x808080;  // 0xRRGGBB
  std::uint32_t nightColor = 0x141414;
  bool aerialPerspective = false;
  double redBlueShift = 0.0;
  double saturation = 1.0;
  friend bool operator==(const AcGiSkyParameters&, const AcGiSkyParameters&) = default;
};

class AcDbSun : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbSun);

  bool isOn() const { return readField(on_, true); }
  Acad::ErrorStatus setOn(bool on) { return writeField(on_, on); }
  double intensity() const { return readField(intensity_, 1.0); }
  Acad::ErrorStatus setIntensity(double value) { return writeField(intensity_, value); }
  // The local date as a Julian day number and the time of day in milliseconds.
  int julianDay() const { return readField(julianDay_); }
  int timeMs() const { return readField(timeMs_); }
  Acad::ErrorStatus setDateTime(int julianDay, int timeMs);
  bool isDayLightSavingsOn() const { return readField(daylightSaving_); }
  Acad::ErrorStatus setDayLightSavingsOn(bool on) { return writeField(daylightSaving_, on); }
  AcGiSkyParameters skyParameters() const { return readField(sky_); }
  Acad::ErrorStatus setSkyParameters(const AcGiSkyParameters& sky) { return writeField(sky_, sky); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Hands every field to item in the one order both directions file them.
  template <class Item, class Sun>
  static void fileFields(Item&& item, Sun& sun);

  bool on_ = true, daylightSaving_ = false;
  double intensity_ = 1.0;
  int julianDay_ = 2451545, timeMs_ = 12 * 3600 * 1000;
  AcGiSkyParameters sky_;
};

// Where a place sees the sun, and the hours its clocks run ahead of universal time.
struct AcDbGeoLocation {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  double timeZone = 0;   // hours
};

// The unit vector from the ground toward the sun (x east, y north, z up) at the local date and
// time; below the horizon its z is negative.
AcGeVector3d acdbSunDirection(int julianDay, int timeMs, bool daylightSaving,
                              const AcDbGeoLocation& place);
