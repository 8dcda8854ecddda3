// The id by which the drawing contexts carry layers, linetypes and materials.
#pragma once

#include <compare>
#include <cstdint>

// A database object id as the traits and display lists keep it: its plain number. Database ids
// convert to it; the drawing layer itself never opens them.
class AcGiObjectId {
 public:
  AcGiObjectId() = default;
  explicit AcGiObjectId(std::uintptr_t value) : value_(value) {}
  bool isNull() const { return value_ == 0; }
  std::uintptr_t value() const { return value_; }
  auto operator<=>(const AcGiObjectId&) const = default;

 private:
  std::uintptr_t value_ = 0;
};
