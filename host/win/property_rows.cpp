/*
 * Builds the fixed table of properties that the host itself offers for a selected entity, and the
 * text conversions behind it. pxaPropertyRowsOf picks the rows whose type test accepts the entity;
 * the caller then reads, writes or lists choices through the function pointers of a row. Values
 * cross that boundary as text, so a write parses its text, checks the range where one applies and
 * reports false when the entity refuses it. The functions work on an entity that the caller has
 * already opened and leave closing it to the caller.
 */
#include "host/win/property_rows.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/base/format.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"

namespace {

// Four decimals are shown, so 2.34567 reads as 2.3457.
std::wstring number(double v) { return formatWide(L"%.4f", v); }

// The whole text must be a number: "12 mm" fails because end stops before the space, and empty
// text fails because end never moves. Leading blanks pass, since wcstod skips them. The finite
// test turns away "inf", "nan" and overflow such as 1e999. On failure v may still have been
// overwritten, so use it only after true.
bool parseNumber(const std::wstring& text, double& v) {
  wchar_t* end = nullptr;
  v = std::wcstod(text.c_str(), &end);
  return end != text.c_str() && *end == 0 && std::isfinite(v);
}

// Takes over a string that the entity allocated with new[]: copies it, then frees it. Null becomes
// empty text. Don't pass a pointer the entity still owns, such as the one from textStringConst.
std::wstring owned(wchar_t* text) {
  std::wstring s = text ? text : L"";
  delete[] text;
  return s;
}

// Names of a symbol table's live records, in table order.
template <class Table>
std::vector<std::wstring> recordNames() {
  // Without a database or a readable table the list is empty, which callers can't tell from a
  // table with no live records.
  std::vector<std::wstring> names;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Table* table = nullptr;
  if (!db || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return names;
  for (AcDbObjectId id : table->recordIds()) {
    AcDbSymbolTableRecord* record = nullptr;
    // The erased test comes first, so erased records are not opened at all; a record that fails to
    // open is skipped and needs no close.
    if (id.isErased() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
    std::wstring name;
    record->getName(name);
    record->close();
    names.push_back(name);
  }
  table->close();
  return names;
}

struct ColorName {
  int index;
  const wchar_t* name;
};
// Both directions of the colour row use this table, and its order is the order of the choices
// offered.
constexpr ColorName kColorNames[] = {
    {256, L"ByLayer"}, {0, L"ByBlock"}, {1, L"红"},   {2, L"黄"}, {3, L"绿"},
    {4, L"青"},        {5, L"蓝"},      {6, L"洋红"}, {7, L"白"},
};

// Index 1 reads as 红, while an index without a name, such as 30, reads as "30".
std::wstring colorText(const AcDbEntity* e) {
  const int index = e->colorIndex();
  for (const ColorName& c : kColorNames)
    if (c.index == index) return c.name;
  return formatWide(L"%d", index);
}

// Names are tried first and must match exactly; then a whole number from 0 to 256 is taken, so "1"
// and 红 set the same colour and "1.5" is refused. The range test stands before the casts because
// converting an out-of-range double to an integer is undefined.
bool writeColor(AcDbEntity* e, const std::wstring& text) {
  for (const ColorName& c : kColorNames)
    if (text == c.name) return e->setColorIndex(static_cast<Adesk::UInt16>(c.index)) == Acad::eOk;
  double v;
  return parseNumber(text, v) && v >= 0 && v <= 256 && v == static_cast<int>(v) &&
         e->setColorIndex(static_cast<Adesk::UInt16>(v)) == Acad::eOk;
}

std::vector<std::wstring> colorChoices() {
  std::vector<std::wstring> names;
  for (const ColorName& c : kColorNames) names.push_back(c.name);
  return names;
}

struct WeightName {
  AcDb::LineWeight weight;
  const wchar_t* name;
};
constexpr WeightName kWeights[] = {
    {AcDb::kLnWtByLayer, L"ByLayer"},  {AcDb::kLnWtByBlock, L"ByBlock"},
    {AcDb::kLnWtByLwDefault, L"默认"}, {AcDb::kLnWt000, L"0.00 mm"},
    {AcDb::kLnWt013, L"0.13 mm"},      {AcDb::kLnWt018, L"0.18 mm"},
    {AcDb::kLnWt025, L"0.25 mm"},      {AcDb::kLnWt035, L"0.35 mm"},
    {AcDb::kLnWt050, L"0.50 mm"},      {AcDb::kLnWt070, L"0.70 mm"},
    {AcDb::kLnWt100, L"1.00 mm"},      {AcDb::kLnWt200, L"2.00 mm"},
};

std::wstring weightText(const AcDbEntity* e) {
  for (const WeightName& w : kWeights)
    if (w.weight == e->lineWeight()) return w.name;
  // The enumeration counts hundredths of a millimetre, so a weight of 30, which has no entry in
  // the table, reads as "0.30 mm".
  return formatWide(L"%.2f mm", static_cast<int>(e->lineWeight()) / 100.0);
}

// Unlike colours, weights have no numeric fallback: the text must equal a name in kWeights.
bool writeWeight(AcDbEntity* e, const std::wstring& text) {
  for (const WeightName& w : kWeights)
    if (text == w.name) return e->setLineWeight(w.weight) == Acad::eOk;
  return false;
}

std::vector<std::wstring> weightChoices() {
  std::vector<std::wstring> names;
  for (const WeightName& w : kWeights) names.push_back(w.name);
  return names;
}

std::vector<std::wstring> linetypeChoices() {
  std::vector<std::wstring> names = recordNames<AcDbLinetypeTable>();
  return names;
}

// A coordinate or length of a kind: the getter and setter of one number.
template <class T, double (*Get)(const T*), bool (*Set)(T*, double)>
struct NumberField {
  // The static cast is unchecked. It holds because the row's applies test has already found the
  // entity to be a T; calling it for another kind is undefined behaviour.
  static std::wstring read(const AcDbEntity* e) { return number(Get(static_cast<const T*>(e))); }
  static bool write(AcDbEntity* e, const std::wstring& text) {
    double v;
    return parseNumber(text, v) && Set(static_cast<T*>(e), v);
  }
};

// One coordinate of a point an entity has, read and written through its own calls.
template <class T, AcGePoint3d (T::*Get)() const, Acad::ErrorStatus (T::*Set)(const AcGePoint3d&),
          int Axis>
struct Coordinate {
  static double get(const T* e) { return (e->*Get)()[Axis]; }
  // The entity takes whole points, so the current one is copied, one coordinate replaced and the
  // result written back. Setting axis 0 of (1, 2, 3) to 5 gives (5, 2, 3).
  static bool set(T* e, double v) {
    AcGePoint3d p = (e->*Get)();
    p[Axis] = v;
    return (e->*Set)(p) == Acad::eOk;
  }
};
template <int Axis>
using CentreCoordinate =
    Coordinate<AcDbCircularCurve, &AcDbCircularCurve::center, &AcDbCircularCurve::setCenter, Axis>;
template <int Axis>
using StartCoordinate = Coordinate<AcDbLine, &AcDbLine::startPoint, &AcDbLine::setStartPoint, Axis>;
template <int Axis>
using EndCoordinate = Coordinate<AcDbLine, &AcDbLine::endPoint, &AcDbLine::setEndPoint, Axis>;

double radiusOf(const AcDbCircularCurve* c) { return c->radius(); }
// Zero and negative values are refused before the entity is asked.
bool setRadius(AcDbCircularCurve* c, double v) { return v > 0 && c->setRadius(v) == Acad::eOk; }

double heightOf(const AcDbText* t) { return t->height(); }
bool setTextHeight(AcDbText* t, double v) { return v > 0 && t->setHeight(v) == Acad::eOk; }

// Which kinds a row applies to (circles and arcs share theirs, so C++ types decide).
template <class T>
bool isKind(const AcDbEntity* e) {
  // Null yields false, and classes derived from T match too.
  return dynamic_cast<const T*>(e) != nullptr;
}
constexpr auto entityKind = isKind<AcDbEntity>;
constexpr auto lineKind = isKind<AcDbLine>;
constexpr auto circularKind = isKind<AcDbCircularCurve>;
constexpr auto textKind = isKind<AcDbText>;

constexpr const wchar_t* kGeneral = L"常规";
constexpr const wchar_t* kGeometry = L"几何图形";
constexpr const wchar_t* kText = L"文字";

using CentreX = NumberField<AcDbCircularCurve, CentreCoordinate<0>::get, CentreCoordinate<0>::set>;
using CentreY = NumberField<AcDbCircularCurve, CentreCoordinate<1>::get, CentreCoordinate<1>::set>;
using Radius = NumberField<AcDbCircularCurve, radiusOf, setRadius>;
using StartX = NumberField<AcDbLine, StartCoordinate<0>::get, StartCoordinate<0>::set>;
using StartY = NumberField<AcDbLine, StartCoordinate<1>::get, StartCoordinate<1>::set>;
using EndX = NumberField<AcDbLine, EndCoordinate<0>::get, EndCoordinate<0>::set>;
using EndY = NumberField<AcDbLine, EndCoordinate<1>::get, EndCoordinate<1>::set>;
using TextHeight = NumberField<AcDbText, heightOf, setTextHeight>;

// Table order is the order in which rows are returned. The last member is null for a typed value.
// A new row's applies test must guarantee the type that its read and write functions cast to.
const PxaPropertyRow kRows[] = {
    {kGeneral, L"颜色", entityKind, colorText, writeColor, colorChoices},
    {kGeneral, L"图层", entityKind, [](const AcDbEntity* e) { return owned(e->layer()); },
     [](AcDbEntity* e, const std::wstring& t) { return e->setLayer(t.c_str()) == Acad::eOk; },
     recordNames<AcDbLayerTable>},
    {kGeneral, L"线型", entityKind, [](const AcDbEntity* e) { return owned(e->linetype()); },
     [](AcDbEntity* e, const std::wstring& t) { return e->setLinetype(t.c_str()) == Acad::eOk; },
     linetypeChoices},
    {kGeneral, L"线宽", entityKind, weightText, writeWeight, weightChoices},
    {kGeometry, L"起点 X 坐标", lineKind, StartX::read, StartX::write, nullptr},
    {kGeometry, L"起点 Y 坐标", lineKind, StartY::read, StartY::write, nullptr},
    {kGeometry, L"端点 X 坐标", lineKind, EndX::read, EndX::write, nullptr},
    {kGeometry, L"端点 Y 坐标", lineKind, EndY::read, EndY::write, nullptr},
    {kGeometry, L"圆心 X 坐标", circularKind, CentreX::read, CentreX::write, nullptr},
    {kGeometry, L"圆心 Y 坐标", circularKind, CentreY::read, CentreY::write, nullptr},
    {kGeometry, L"半径", circularKind, Radius::read, Radius::write, nullptr},
    {kText, L"内容", textKind,
     [](const AcDbEntity* e) {
       return std::wstring(static_cast<const AcDbText*>(e)->textStringConst());
     },
     [](AcDbEntity* e, const std::wstring& t) {
       return static_cast<AcDbText*>(e)->setTextString(t.c_str()) == Acad::eOk;
     },
     nullptr},
    {kText, L"高度", textKind, TextHeight::read, TextHeight::write, nullptr},
};

}  // namespace

// The pointers lead into kRows, so they stay valid for the life of the program, and two entities
// sharing a row get the same pointer. A line gets eight rows, the four general ones and its four
// coordinates; a null entity gets none.
std::vector<const PxaPropertyRow*> pxaPropertyRowsOf(const AcDbEntity* entity) {
  std::vector<const PxaPropertyRow*> rows;
  if (!entity) return rows;
  for (const PxaPropertyRow& row : kRows)
    if (row.applies(entity)) rows.push_back(&row);
  return rows;
}
