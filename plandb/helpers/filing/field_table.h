// The plain fields of a custom class, each declared once in a table: its member, how the drawing
// filer writes it, its DXF group, its listing label and its value text. Filing, DXF, listing and
// value texts walk the table; what a record does item by item that a table cannot say (counts,
// arrays, versions) stays code beside it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>
#include <variant>

#include "host/base/cstring.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"
#include "plandb/helpers/filing/string_filer.h"

namespace plandb::filing {

// How the drawing filer writes a field.
enum class Filer {
  kString,       // CString, one string item
  kUInt16,       // Adesk::UInt16
  kDouble,       // double
  kBoolean,      // int, filed as a boolean and read back as 1 or 0
  kPoint3d,      // AcGePoint3d
  kHardPointer,  // AcDbObjectId, null when its object is erased
  kUInt8,        // Adesk::UInt8
  kUInt32,       // Adesk::UInt32
};

// A member of one of the kinds above.
template <class Owner>
using Member = std::variant<CString Owner::*, Adesk::UInt16 Owner::*, double Owner::*, int Owner::*,
                            AcGePoint3d Owner::*, AcDbObjectId Owner::*, Adesk::UInt8 Owner::*,
                            Adesk::UInt32 Owner::*>;

// A field's value text: its name and unit, and whether it adds up in totals.
struct ValueText {
  constexpr ValueText(const wchar_t* name = nullptr, const wchar_t* unit = L"", bool total = false)
      : name(name), unit(unit), total(total) {}
  const wchar_t* name;  // null: not among the value texts
  const wchar_t* unit;
  bool total;
};

// One plain field.
template <class Owner>
struct Field {
  constexpr Field(Member<Owner> member, Filer filer, int dxfGroup = 0,
                  const wchar_t* label = nullptr, ValueText value = {})
      : member(member), filer(filer), dxfGroup(dxfGroup), label(label), value(value) {}
  Member<Owner> member;
  Filer filer;
  int dxfGroup;          // 0: not in the DXF record
  const wchar_t* label;  // listing label; null: listed by code, if at all
  ValueText value;
};

// The value of a value text: a text, a whole number or a real.
using Value = std::variant<CString, long, double>;

// True when every field's filer kind fits the type of its member, and no id has a DXF group
// (ids travel through DXF as handles, which the table does not translate).
template <class Owner>
constexpr bool isWellFormed(std::span<const Field<Owner>> fields) {
  constexpr Filer kByType[] = {Filer::kString,  Filer::kUInt16,  Filer::kDouble,
                               Filer::kBoolean, Filer::kPoint3d, Filer::kHardPointer,
                               Filer::kUInt8,   Filer::kUInt32};
  return std::all_of(fields.begin(), fields.end(), [&](const Field<Owner>& f) {
    return kByType[f.member.index()] == f.filer &&
           (f.dxfGroup == 0 || f.filer != Filer::kHardPointer);
  });
}

// The table's field of a member; a member missing from the table is a fault of the class.
template <class Owner, class T>
const Field<Owner>& fieldOf(std::span<const Field<Owner>> fields, T Owner::*member) {
  for (const Field<Owner>& f : fields)
    if (auto* m = std::get_if<T Owner::*>(&f.member); m && *m == member) return f;
  std::abort();
}

// --- the drawing filer ---

template <class Owner>
void writeFields(AcDbDwgFiler* filer, const Owner& owner, std::span<const Field<Owner>> fields) {
  for (const Field<Owner>& f : fields) {
    std::visit(
        [&](auto member) {
          const auto& v = owner.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, CString>)
            M_WriteStr(filer, v);
          else if constexpr (std::is_same_v<T, Adesk::UInt16>)
            filer->writeUInt16(v);
          else if constexpr (std::is_same_v<T, double>)
            filer->writeDouble(v);
          else if constexpr (std::is_same_v<T, int>)
            filer->writeBoolean(v != 0);
          else if constexpr (std::is_same_v<T, AcGePoint3d>)
            filer->writePoint3d(v);
          else if constexpr (std::is_same_v<T, Adesk::UInt8>)
            filer->writeUInt8(v);
          else if constexpr (std::is_same_v<T, Adesk::UInt32>)
            filer->writeUInt32(v);
          else
            writeHardId(filer, v);
        },
        f.member);
  }
}

template <class Owner>
void readFields(AcDbDwgFiler* filer, Owner& owner, std::span<const Field<Owner>> fields) {
  for (const Field<Owner>& f : fields) {
    std::visit(
        [&](auto member) {
          auto& v = owner.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, CString>) {
            M_ReadStr(filer, v);
          } else if constexpr (std::is_same_v<T, Adesk::UInt16>) {
            filer->readUInt16(&v);
          } else if constexpr (std::is_same_v<T, double>) {
            filer->readDouble(&v);
          } else if constexpr (std::is_same_v<T, int>) {
            bool on = v != 0;
            filer->readBoolean(&on);
            v = on ? 1 : 0;
          } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            filer->readPoint3d(&v);
          } else if constexpr (std::is_same_v<T, Adesk::UInt8>) {
            filer->readUInt8(&v);
          } else if constexpr (std::is_same_v<T, Adesk::UInt32>) {
            filer->readUInt32(&v);
          } else {
            AcDbHardPointerId id;
            filer->readHardPointerId(&id);
            v = id;
          }
        },
        f.member);
  }
}

// --- DXF ---

template <class Owner>
constexpr bool hasDxfFields(std::span<const Field<Owner>> fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const Field<Owner>& f) { return f.dxfGroup != 0; });
}

// Writes the fields that have a DXF group, in table order.
template <class Owner>
void writeDxfFields(AcDbDxfFiler* filer, const Owner& owner, std::span<const Field<Owner>> fields) {
  for (const Field<Owner>& f : fields) {
    if (f.dxfGroup == 0) continue;
    const int group = f.dxfGroup;
    std::visit(
        [&](auto member) {
          const auto& v = owner.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, CString>)
            filer->writeItem(group, v.GetString());
          else if constexpr (std::is_same_v<T, Adesk::UInt16>)
            filer->writeUInt16(group, v);
          else if constexpr (std::is_same_v<T, double>)
            filer->writeDouble(group, v);
          else if constexpr (std::is_same_v<T, int>)
            filer->writeInt16(group, v != 0 ? 1 : 0);
          else if constexpr (std::is_same_v<T, AcGePoint3d>)
            filer->writePoint3d(group, v);
          else if constexpr (std::is_same_v<T, Adesk::UInt8>)
            filer->writeInt16(group, v);
          else if constexpr (std::is_same_v<T, Adesk::UInt32>)
            filer->writeUInt32(group, v);
        },
        f.member);
  }
}

// Reads groups while they belong to fields of the table (the first other group is pushed back);
// the filer's status. A table without DXF groups reads nothing.
template <class Owner>
Acad::ErrorStatus readDxfFields(AcDbDxfFiler* filer, Owner& owner,
                                std::span<const Field<Owner>> fields) {
  if (!hasDxfFields(fields)) return filer->filerStatus();
  for (;;) {
    resbuf item{};
    if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
    auto f = std::find_if(fields.begin(), fields.end(), [&](const Field<Owner>& field) {
      return field.dxfGroup != 0 && field.dxfGroup == item.restype;
    });
    if (f == fields.end()) {
      AcDbDxfFiler::releaseValue(item);
      filer->pushBackItem();
      return filer->filerStatus();
    }
    std::visit(
        [&](auto member) {
          auto& v = owner.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, CString>)
            v = item.resval.rstring ? item.resval.rstring : L"";
          else if constexpr (std::is_same_v<T, Adesk::UInt16>)
            v = static_cast<Adesk::UInt16>(item.resval.rint);
          else if constexpr (std::is_same_v<T, double>)
            v = item.resval.rreal;
          else if constexpr (std::is_same_v<T, int>)
            v = item.resval.rint != 0 ? 1 : 0;
          else if constexpr (std::is_same_v<T, AcGePoint3d>)
            v = acdbDxfPoint(item);
          else if constexpr (std::is_same_v<T, Adesk::UInt8>)
            v = static_cast<Adesk::UInt8>(item.resval.rint);
          else if constexpr (std::is_same_v<T, Adesk::UInt32>)
            v = static_cast<Adesk::UInt32>(item.resval.rlong);
        },
        f->member);
    AcDbDxfFiler::releaseValue(item);
  }
}

// --- listing and value texts ---

// A field's text in a listing: a text in double quotes, a whole number, a real with three
// decimals, 是 or 否, a point as x,y,z; an id has none of its own (empty).
template <class Owner>
CString listText(const Owner& owner, const Field<Owner>& field) {
  return std::visit(
      [&](auto member) -> CString {
        const auto& v = owner.*member;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, CString>)
          return filing::quoted(v);
        else if constexpr (std::is_same_v<T, Adesk::UInt16> || std::is_same_v<T, Adesk::UInt8>)
          return integer(v);
        else if constexpr (std::is_same_v<T, Adesk::UInt32>)
          return integer(static_cast<int>(v));
        else if constexpr (std::is_same_v<T, double>)
          return real3(v);
        else if constexpr (std::is_same_v<T, int>)
          return yesNo(v);
        else if constexpr (std::is_same_v<T, AcGePoint3d>)
          return pointText(v);
        else
          return CString();
      },
      field.member);
}

// A field's value for its value text: texts as they are, whole numbers and reals.
template <class Owner>
Value valueOf(const Owner& owner, const Field<Owner>& field) {
  return std::visit(
      [&](auto member) -> Value {
        const auto& v = owner.*member;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, CString>)
          return v;
        else if constexpr (std::is_same_v<T, double>)
          return v;
        else if constexpr (std::is_same_v<T, Adesk::UInt16> || std::is_same_v<T, int> ||
                           std::is_same_v<T, Adesk::UInt8>)
          return long{v};
        else if constexpr (std::is_same_v<T, Adesk::UInt32>)
          return static_cast<long>(v);
        else
          return CString();
      },
      field.member);
}

}  // namespace plandb::filing
