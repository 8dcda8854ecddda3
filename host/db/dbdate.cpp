/*
 * Reads the system clock or takes given parts, and keeps a moment as a whole day plus
 * milliseconds, which the comparison and the one-number form both combine.
 */
#include "host/db/dbdate.h"

#include <chrono>

namespace {
// The Julian day of 1970-01-01.
constexpr std::int64_t kUnixEpochDay = 2440588;
constexpr std::int64_t kMsecsPerDay = 86400000;
}  // namespace

AcDbDate::AcDbDate(InitialValue initial) {
  if (initial != kInitUniversalTime) return;
  const std::int64_t msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
  // A reading of 90000000 ms gives day 2440589 here and 3600000 ms below, one hour past midnight
  // UTC.
  julianDay_ = static_cast<std::int32_t>(kUnixEpochDay + msecs / kMsecsPerDay);
  msecs_ = static_cast<std::int32_t>(msecs % kMsecsPerDay);
}

void AcDbDate::setJulianDate(std::int32_t day, std::int32_t msecs) {
  julianDay_ = day;
  msecs_ = msecs;
}

// The fraction counts from midnight: 43200000 ms adds 0.5.
double AcDbDate::julianFraction() const {
  return julianDay_ + static_cast<double>(msecs_) / kMsecsPerDay;
}

bool AcDbDate::operator<(const AcDbDate& other) const {
  return julianDay_ != other.julianDay_ ? julianDay_ < other.julianDay_ : msecs_ < other.msecs_;
}
