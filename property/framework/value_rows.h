// How a set reads and writes one property: a row per index, made from the entity's getter and
// setter by the kind of value they exchange.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "host/win/dynamic_property.h"
#include "property/framework/value_conventions.h"

namespace property {

// What kind of incoming value a row that writes takes: a text row only a text, a number row
// anything else; a row that does not write takes anything.
enum class Accepts { kAnything, kText, kNumber };

// The numbers a row takes from the palette: those its setter keeps as they are, or its field can
// hold. An open side is -HUGE_VAL or HUGE_VAL.
struct ValueRange {
  double least = -HUGE_VAL, greatest = HUGE_VAL;
};

// Lists are the set's choice lists of the property object (an empty struct for sets without).
template <class Entity, class Lists>
struct ValueRow {
  Accepts accepts = Accepts::kAnything;
  std::function<void(const Entity&, Lists&, VARIANT&)> read;   // empty: nothing read
  std::function<void(Entity&, Lists&, const VARIANT&)> write;  // empty: nothing written
  std::optional<ValueRange> range;                             // none: any number

  bool takes(const VARIANT& in) const {
    switch (accepts) {
      case Accepts::kText: return in.vt == VT_BSTR;
      case Accepts::kNumber: return in.vt != VT_BSTR;
      default: return true;
    }
  }
};

// The row makers of one entity class.
template <class Entity, class Lists>
struct Rows {
  using Row = ValueRow<Entity, Lists>;
  using TextGet = Acad::ErrorStatus (Entity::*)(CString&) const;
  using TextSet = Acad::ErrorStatus (Entity::*)(CString);
  using RealGet = Acad::ErrorStatus (Entity::*)(double&) const;
  using RealSet = Acad::ErrorStatus (Entity::*)(double);
  using U16Get = Acad::ErrorStatus (Entity::*)(Adesk::UInt16&) const;
  using U16Set = Acad::ErrorStatus (Entity::*)(Adesk::UInt16);
  using U8Get = Acad::ErrorStatus (Entity::*)(Adesk::UInt8&) const;
  using U8Set = Acad::ErrorStatus (Entity::*)(Adesk::UInt8);
  using IntGet = Acad::ErrorStatus (Entity::*)(int&) const;
  using IntSet = Acad::ErrorStatus (Entity::*)(int);

  static Row text(TextGet get, TextSet set = nullptr) {
    return row(Accepts::kText, reader(get, &putText), set, &textOf);
  }
  static Row real(RealGet get, RealSet set = nullptr) {
    return row(Accepts::kNumber, reader(get, &putReal), set, &realOf);
  }
  // An angle kept in radians, shown in degrees.
  static Row degrees(RealGet get, RealSet set) {
    auto shown = [](VARIANT& out, double radians) { putReal(out, radians * kDegreesPerRadian); };
    auto kept = [](const VARIANT& in) { return realOf(in) * kRadiansPerDegree; };
    return row(Accepts::kNumber, reader(get, shown), set, kept);
  }
  // A number its setter changes outside [least, greatest].
  static Row real(RealGet get, RealSet set, double least, double greatest = HUGE_VAL) {
    return within(real(get, set), least, greatest);
  }
  static Row u16(U16Get get, U16Set set = nullptr) {
    return within(row(Accepts::kNumber, reader(get, &putWord), set, &low16Of), 0, 0xFFFF);
  }
  // An 8-bit code: read zero-extended, written as the low byte.
  static Row u8(U8Get get, U8Set set) {
    auto shown = [](VARIANT& out, Adesk::UInt8 value) { putInteger(out, value); };
    return within(row(Accepts::kNumber, reader(get, shown), set, &lowByteOf), 0, 0xFF);
  }
  // An integer flag: read as it is, written as the low byte.
  static Row flag(IntGet get, IntSet set) {
    return row(Accepts::kNumber, reader(get, &putInteger), set, &lowByteOf);
  }
  // A 32-bit integer, written whole; without a setter it cannot be written.
  static Row integer(IntGet get, IntSet set = nullptr) {
    return row(Accepts::kNumber, reader(get, &putInteger), set, &integerOf);
  }

  // Neither read nor written here (a dialog property's write, for instance).
  static Row none() { return {}; }

 private:
  static void putWord(VARIANT& out, Adesk::UInt16 value) { putInteger(out, value); }

  // The row taking only the numbers from least to greatest, when it writes.
  static Row within(Row made, double least, double greatest) {
    if (made.write) made.range = ValueRange{least, greatest};
    return made;
  }

  // Reads the getter's value into the palette's form.
  template <class T, class Put>
  static auto reader(Acad::ErrorStatus (Entity::*get)(T&) const, Put put) {
    return [get, put](const Entity& entity, Lists&, VARIANT& out) {
      T value{};
      (entity.*get)(value);
      put(out, value);
    };
  }

  // A row that writes through the setter with the incoming value converted; without a setter it
  // writes nothing and takes any value.
  template <class Read, class Set, class Convert>
  static Row row(Accepts accepts, Read read, Set set, Convert convert) {
    if (!set) return {Accepts::kAnything, read, nullptr};
    return {accepts, read, [set, convert](Entity& entity, Lists&, const VARIANT& in) {
              (entity.*set)(convert(in));
            }};
  }
};

}  // namespace property
