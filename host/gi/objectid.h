// The id by which the drawing contexts carry layers, linetypes and materials.
#pragma once

#include "host/db/objectid.h"

#include <compare>
#include <cstdint>

// A database object id as the traits and display lists keep it: its plain number.
class AcGiObjectId {
public:
  AcGiObjectId() = default;
  AcGiObjectId(const AcDbObjectId& id) : value_(id.asOldId()) {}
  explicit AcGiObjectId(std::uintptr_t value) : value_(value) {}
  bool isNull() const { return value_ == 0; }
  std::uintptr_t value() const { return value_; }
  auto operator<=>(const AcGiObjectId&) const = default;

private:
  std::uintptr_t value_ = 0;
};
