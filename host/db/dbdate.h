// A date and time as drawings keep them: the Julian day and the milliseconds past midnight.
#pragma once

#include <cstdint>

class AcDbDate {
 public:
  enum InitialValue { kInitZero = 1, kInitUniversalTime = 3 };
  explicit AcDbDate(InitialValue initial = kInitZero);

  std::int32_t julianDay() const { return julianDay_; }
  std::int32_t msecsPastMidnight() const { return msecs_; }
  void setJulianDate(std::int32_t day, std::int32_t msecs);
  // The day and its fraction as one number.
  double julianFraction() const;

  bool operator==(const AcDbDate&) const = default;
  bool operator<(const AcDbDate& other) const;

 private:
  std::int32_t julianDay_ = 0;
  std::int32_t msecs_ = 0;
};
