// The dimension variables: one table that the dimension style records, the overrides of each
// dimension, their filing and the drawing header walk. Defaults are those of an ISO metric
// drawing (text and arrows 2.5 high).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/gi/color.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;

// How a variable's value is kept and filed.
enum class AcDbDimVarKind : std::uint8_t {
  kReal,
  kInt,
  kBool,
  kText,
  kTextStyle,
  kBlock,
  kColor,
  kLineWeight
};

// X(lower-case name, setter suffix, kind, DXF group of the style record, default number, default
// text)
#define PXA_DIMENSION_VARIABLES(X)                        \
  X(dimpost, Dimpost, kText, 3, 0, L"")                   \
  X(dimapost, Dimapost, kText, 4, 0, L"")                 \
  X(dimscale, Dimscale, kReal, 40, 1.0, nullptr)          \
  X(dimasz, Dimasz, kReal, 41, 2.5, nullptr)              \
  X(dimexo, Dimexo, kReal, 42, 0.625, nullptr)            \
  X(dimdli, Dimdli, kReal, 43, 3.75, nullptr)             \
  X(dimexe, Dimexe, kReal, 44, 1.25, nullptr)             \
  X(dimrnd, Dimrnd, kReal, 45, 0, nullptr)                \
  X(dimdle, Dimdle, kReal, 46, 0, nullptr)                \
  X(dimtp, Dimtp, kReal, 47, 0, nullptr)                  \
  X(dimtm, Dimtm, kReal, 48, 0, nullptr)                  \
  X(dimtxt, Dimtxt, kReal, 140, 2.5, nullptr)             \
  X(dimcen, Dimcen, kReal, 141, 2.5, nullptr)             \
  X(dimtsz, Dimtsz, kReal, 142, 0, nullptr)               \
  X(dimaltf, Dimaltf, kReal, 143, 0.03937007874, nullptr) \
  X(dimlfac, Dimlfac, kReal, 144, 1.0, nullptr)           \
  X(dimtvp, Dimtvp, kReal, 145, 0, nullptr)               \
  X(dimtfac, Dimtfac, kReal, 146, 1.0, nullptr)           \
  X(dimgap, Dimgap, kReal, 147, 0.625, nullptr)           \
  X(dimaltrnd, Dimaltrnd, kReal, 148, 0, nullptr)         \
  X(dimtol, Dimtol, kBool, 71, 0, nullptr)                \
  X(dimlim, Dimlim, kBool, 72, 0, nullptr)                \
  X(dimtih, Dimtih, kBool, 73, 0, nullptr)                \
  X(dimtoh, Dimtoh, kBool, 74, 0, nullptr)                \
  X(dimse1, Dimse1, kBool, 75, 0, nullptr)                \
  X(dimse2, Dimse2, kBool, 76, 0, nullptr)                \
  X(dimtad, Dimtad, kInt, 77, 1, nullptr)                 \
  X(dimzin, Dimzin, kInt, 78, 8, nullptr)                 \
  X(dimazin, Dimazin, kInt, 79, 0, nullptr)               \
  X(dimalt, Dimalt, kBool, 170, 0, nullptr)               \
  X(dimaltd, Dimaltd, kInt, 171, 3, nullptr)              \
  X(dimtofl, Dimtofl, kBool, 172, 1, nullptr)             \
  X(dimsah, Dimsah, kBool, 173, 0, nullptr)               \
  X(dimtix, Dimtix, kBool, 174, 0, nullptr)               \
  X(dimsoxd, Dimsoxd, kBool, 175, 0, nullptr)             \
  X(dimclrd, Dimclrd, kColor, 176, 0, nullptr)            \
  X(dimclre, Dimclre, kColor, 177, 0, nullptr)            \
  X(dimclrt, Dimclrt, kColor, 178, 0, nullptr)            \
  X(dimadec, Dimadec, kInt, 179, 0, nullptr)              \
  X(dimdec, Dimdec, kInt, 271, 2, nullptr)                \
  X(dimtdec, Dimtdec, kInt, 272, 2, nullptr)              \
  X(dimaltu, Dimaltu, kInt, 273, 2, nullptr)              \
  X(dimalttd, Dimalttd, kInt, 274, 3, nullptr)            \
  X(dimaunit, Dimaunit, kInt, 275, 0, nullptr)            \
  X(dimfrac, Dimfrac, kInt, 276, 0, nullptr)              \
  X(dimlunit, Dimlunit, kInt, 277, 2, nullptr)            \
  X(dimdsep, Dimdsep, kInt, 278, L'.', nullptr)           \
  X(dimtmove, Dimtmove, kInt, 279, 0, nullptr)            \
  X(dimjust, Dimjust, kInt, 280, 0, nullptr)              \
  X(dimsd1, Dimsd1, kBool, 281, 0, nullptr)               \
  X(dimsd2, Dimsd2, kBool, 282, 0, nullptr)               \
  X(dimtolj, Dimtolj, kInt, 283, 0, nullptr)              \
  X(dimtzin, Dimtzin, kInt, 284, 8, nullptr)              \
  X(dimaltz, Dimaltz, kInt, 285, 0, nullptr)              \
  X(dimalttz, Dimalttz, kInt, 286, 0, nullptr)            \
  X(dimupt, Dimupt, kBool, 288, 0, nullptr)               \
  X(dimatfit, Dimatfit, kInt, 289, 3, nullptr)            \
  X(dimtxsty, Dimtxsty, kTextStyle, 340, 0, nullptr)      \
  X(dimldrblk, Dimldrblk, kBlock, 341, 0, nullptr)        \
  X(dimblk, Dimblk, kBlock, 342, 0, nullptr)              \
  X(dimblk1, Dimblk1, kBlock, 343, 0, nullptr)            \
  X(dimblk2, Dimblk2, kBlock, 344, 0, nullptr)            \
  X(dimlwd, Dimlwd, kLineWeight, 371, -2, nullptr)        \
  X(dimlwe, Dimlwe, kLineWeight, 372, -2, nullptr)

// The variables by index, in the table's order.
enum class AcDbDimVar : std::uint8_t {
#define PXA_DIMVAR_ENUM(lower, Upper, kind, code, number, text) lower,
  PXA_DIMENSION_VARIABLES(PXA_DIMVAR_ENUM)
#undef PXA_DIMVAR_ENUM
      kCount
};
constexpr int kAcDbDimVarCount = static_cast<int>(AcDbDimVar::kCount);

struct AcDbDimVarRow {
  const wchar_t* name;  // "DIMTXT"
  AcDbDimVarKind kind;
  int code;  // group of the DIMSTYLE record, and of the overrides' xdata
  double number;
  const wchar_t* text;
};
const AcDbDimVarRow& acdbDimVarRow(AcDbDimVar var);
// The variable of a name ("DIMTXT", any case); false when there is none.
bool acdbDimVarNamed(const wchar_t* name, AcDbDimVar& var);
// The variable filed under a DXF group of the style record; false when none is.
bool acdbDimVarOfCode(int code, AcDbDimVar& var);

// One value: numbers (reals, integers, flags, colour indexes, lineweights) in `number`, texts in
// `text`, the text style and blocks in `id`.
struct AcDbDimValue {
  double number = 0;
  std::wstring text;
  AcDbObjectId id;
  bool operator==(const AcDbDimValue& other) const {
    return number == other.number && text == other.text && id == other.id;
  }
};

// A whole set of values, indexed by AcDbDimVar.
class AcDbDimValues {
 public:
  AcDbDimValues();  // the defaults
  const AcDbDimValue& operator[](AcDbDimVar var) const { return values_[static_cast<int>(var)]; }
  AcDbDimValue& operator[](AcDbDimVar var) { return values_[static_cast<int>(var)]; }
  double real(AcDbDimVar var) const { return (*this)[var].number; }
  int integer(AcDbDimVar var) const { return static_cast<int>((*this)[var].number); }
  bool flag(AcDbDimVar var) const { return (*this)[var].number != 0; }
  // A size scaled by DIMSCALE (0 counts as 1).
  double scaled(AcDbDimVar var) const;

 private:
  std::vector<AcDbDimValue> values_;
};

// Filing one value by its variable's kind.
void acdbDwgOutDimValue(AcDbDwgFiler* filer, AcDbDimVar var, const AcDbDimValue& value);
void acdbDwgInDimValue(AcDbDwgFiler* filer, AcDbDimVar var, AcDbDimValue& value);
// Group `code` (or, for overrides, the xdata group 1000, 1005, 1040 or 1070) of one value.
void acdbDxfOutDimValue(AcDbDxfFiler* filer, AcDbDimVar var, const AcDbDimValue& value,
                        bool asXdata);
// The value of a resbuf read for the variable (a handle text for ids is looked up in `db`).
bool acdbDimValueOfResbuf(AcDbDatabase* db, AcDbDimVar var, const struct resbuf& group,
                          AcDbDimValue& value);

// The C++ types of each kind's accessors.
template <AcDbDimVarKind K>
struct AcDbDimVarTraits;
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kReal> {
  using Get = double;
  using Set = double;
  static Get get(const AcDbDimValue& v) { return v.number; }
  static AcDbDimValue make(Set s) { return {s, {}, {}}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kInt> {
  using Get = int;
  using Set = int;
  static Get get(const AcDbDimValue& v) { return static_cast<int>(v.number); }
  static AcDbDimValue make(Set s) { return {static_cast<double>(s), {}, {}}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kBool> {
  using Get = bool;
  using Set = bool;
  static Get get(const AcDbDimValue& v) { return v.number != 0; }
  static AcDbDimValue make(Set s) { return {s ? 1.0 : 0.0, {}, {}}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kText> {
  using Get = std::wstring;
  using Set = const wchar_t*;
  static Get get(const AcDbDimValue& v) { return v.text; }
  static AcDbDimValue make(Set s) { return {0, s ? s : L"", {}}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kTextStyle> {
  using Get = AcDbObjectId;
  using Set = AcDbObjectId;
  static Get get(const AcDbDimValue& v) { return v.id; }
  static AcDbDimValue make(Set s) { return {0, {}, s}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kBlock> : AcDbDimVarTraits<AcDbDimVarKind::kTextStyle> {};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kColor> {
  using Get = AcCmColor;
  using Set = const AcCmColor&;
  static Get get(const AcDbDimValue& v) {
    AcCmColor color;
    color.setColorIndex(static_cast<std::int16_t>(v.number));
    return color;
  }
  static AcDbDimValue make(Set s) { return {static_cast<double>(s.colorIndex()), {}, {}}; }
};
template <>
struct AcDbDimVarTraits<AcDbDimVarKind::kLineWeight> {
  using Get = AcDb::LineWeight;
  using Set = AcDb::LineWeight;
  static Get get(const AcDbDimValue& v) {
    return static_cast<AcDb::LineWeight>(static_cast<int>(v.number));
  }
  static AcDbDimValue make(Set s) { return {static_cast<double>(s), {}, {}}; }
};

// Declares `lower()` and `setUpper(value)` for every variable of a class that has
// dimValue(AcDbDimVar) and setDimValue(AcDbDimVar, const AcDbDimValue&).
#define PXA_DIMVAR_ACCESSOR(lower, Upper, kind, code, number, text)                             \
  AcDbDimVarTraits<AcDbDimVarKind::kind>::Get lower() const {                                   \
    return AcDbDimVarTraits<AcDbDimVarKind::kind>::get(dimValue(AcDbDimVar::lower));            \
  }                                                                                             \
  Acad::ErrorStatus set##Upper(AcDbDimVarTraits<AcDbDimVarKind::kind>::Set value) {             \
    return setDimValue(AcDbDimVar::lower, AcDbDimVarTraits<AcDbDimVarKind::kind>::make(value)); \
  }
#define PXA_DIMVAR_ACCESSORS PXA_DIMENSION_VARIABLES(PXA_DIMVAR_ACCESSOR)

// The block of an arrowhead by name ("_DOTSMALL", "_OBLIQUE", or any block of the drawing),
// made in the database for a standard arrowhead that it lacks; "" and "_CLOSEDFILLED" give
// null (the default arrowhead). Null for a name that is neither.
AcDbObjectId acdbArrowheadBlock(AcDbDatabase* db, const wchar_t* name);
