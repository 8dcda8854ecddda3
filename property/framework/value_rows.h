// How a set reads and writes one property: a row per index, made from the entity's getter and
// setter by the kind of value they exchange.
#pragma once

#include <cstdint>
#include <functional>

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "host/win/dynamic_property.h"
#include "property/framework/value_conventions.h"

namespace property {

// What kind of incoming value a row that writes takes: a text row only a text, a number row
// anything else; a row that does not write takes anything.
enum class Accepts { kAnything, kText, kNumber };

// Lists are the set's choice lists of the property object (an empty struct for sets without).
template <class Entity, class Lists>
struct ValueRow {
  Accepts accepts = Accepts::kAnything;
  std::function<void(const Entity&, Lists&, VARIANT&)> read;   // empty: nothing read
  std::function<void(Entity&, Lists&, const VARIANT&)> write;  // empty: nothing written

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
  using IntGet = Acad::ErrorStatus (Entity::*)(int&) const;
  using IntSet = Acad::ErrorStatus (Entity::*)(int);

  static Row text(TextGet get, TextSet set = nullptr) {
    Row row{Accepts::kAnything, [get](const Entity& e, Lists&, VARIANT& out) {
              CString value;
              (e.*get)(value);
              putText(out, value);
            }, nullptr};
    if (!set) return row;
    row.accepts = Accepts::kText;
    row.write = [set](Entity& e, Lists&, const VARIANT& in) { (e.*set)(textOf(in)); };
    return row;
  }

  static Row real(RealGet get, RealSet set = nullptr) {
    Row row{Accepts::kAnything, [get](const Entity& e, Lists&, VARIANT& out) {
              double value = 0;
              (e.*get)(value);
              putReal(out, value);
            }, nullptr};
    if (!set) return row;
    row.accepts = Accepts::kNumber;
    row.write = [set](Entity& e, Lists&, const VARIANT& in) { (e.*set)(realOf(in)); };
    return row;
  }

  // An angle kept in radians, shown in degrees.
  static Row degrees(RealGet get, RealSet set) {
    return {Accepts::kNumber,
            [get](const Entity& e, Lists&, VARIANT& out) {
              double value = 0;
              (e.*get)(value);
              putReal(out, value * kDegreesPerRadian);
            },
            [set](Entity& e, Lists&, const VARIANT& in) {
              (e.*set)(realOf(in) * kRadiansPerDegree);
            }};
  }

  static Row u16(U16Get get, U16Set set = nullptr) {
    Row row{Accepts::kAnything, [get](const Entity& e, Lists&, VARIANT& out) {
              Adesk::UInt16 value = 0;
              (e.*get)(value);
              putInteger(out, value);
            }, nullptr};
    if (!set) return row;
    row.accepts = Accepts::kNumber;
    row.write = [set](Entity& e, Lists&, const VARIANT& in) { (e.*set)(low16Of(in)); };
    return row;
  }

  // An integer flag: read as it is, written as the low byte.
  static Row flag(IntGet get, IntSet set) {
    return {Accepts::kNumber,
            [get](const Entity& e, Lists&, VARIANT& out) {
              int value = 0;
              (e.*get)(value);
              putInteger(out, value);
            },
            [set](Entity& e, Lists&, const VARIANT& in) { (e.*set)(lowByteOf(in)); }};
  }

  // A 32-bit integer that cannot be written.
  static Row integer(IntGet get) {
    return {Accepts::kAnything,
            [get](const Entity& e, Lists&, VARIANT& out) {
              int value = 0;
              (e.*get)(value);
              putInteger(out, value);
            },
            nullptr};
  }

  // Neither read nor written here (a dialog property's write, for instance).
  static Row none() { return {}; }
};

}  // namespace property
