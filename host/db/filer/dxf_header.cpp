/*
 * Writes the database's settings as DXF header variables and takes them back when a file is read.
 * Two tables drive both ways: kNumbers for plain numbers and kRecords for current records, which
 * the file gives by name. In reading, take sets numbers at once but only notes names, since the
 * header comes before the tables that hold the records. resolveNames must therefore run after the
 * tables are read. The dimension variables are written from the current dimension style and have
 * no row for reading.
 */
#include "host/db/filer/dxf_header.h"

#include <cctype>
#include <limits>
#include <string>
#include <type_traits>

#include "host/db/database.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

namespace {

// A number the database keeps, read and written through its accessors as a double.
struct NumberRow {
  const char* name;
  // The group code the value is written under; it also decides whether the value goes out as a
  // real or an integer.
  int code;
  double (*get)(const AcDbDatabase&);
  Acad::ErrorStatus (*set)(AcDbDatabase&, double);
};

// Each accessor gets its own instance, so a row can hold a plain function pointer whatever type
// the accessor returns.
template <auto Get>
double numberOf(const AcDbDatabase& db) {
  return static_cast<double>((db.*Get)());
}

// Integers out of their type's range are refused rather than wrapped.
template <auto Get, auto Set>
Acad::ErrorStatus setNumber(AcDbDatabase& db, double value) {
  using T = std::remove_cvref_t<decltype((db.*Get)())>;
  if constexpr (std::is_floating_point_v<T>) {
    return (db.*Set)(value);
  } else {
    // The bounds are those of Int16 whatever the type T, so 70000 is refused. The test is negated
    // so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= std::numeric_limits<Adesk::Int16>::min() &&
          value <= std::numeric_limits<Adesk::Int16>::max()))
      return Acad::eInvalidInput;
    // The cast to int cuts a fraction off: 2.7 becomes 2.
    return (db.*Set)(static_cast<T>(static_cast<int>(value)));
  }
}

template <auto Get, auto Set>
constexpr NumberRow number(const char* name, int code) {
  return {name, code, &numberOf<Get>, &setNumber<Get, Set>};
}

double currentColorIndex(const AcDbDatabase& db) { return db.cecolor().colorIndex(); }

// The range is tested before the cast because converting a double that does not fit an int16_t is
// undefined. A NaN fails the test as well.
Acad::ErrorStatus setCurrentColorIndex(AcDbDatabase& db, double index) {
  if (!(index >= 0 && index <= 257)) return Acad::eInvalidInput;
  AcCmColor color;
  color.setColorIndex(static_cast<std::int16_t>(index));
  return db.setCecolor(color);
}

using Db = AcDbDatabase;
// Rows are written in this order. The current colour has functions of its own because the database
// keeps it as an AcCmColor, not as a number.
const NumberRow kNumbers[] = {
    number<&Db::ltscale, &Db::setLtscale>("$LTSCALE", 40),
    number<&Db::textsize, &Db::setTextsize>("$TEXTSIZE", 40),
    {"$CECOLOR", 62, &currentColorIndex, &setCurrentColorIndex},
    number<&Db::celtscale, &Db::setCeltscale>("$CELTSCALE", 40),
    number<&Db::celweight, &Db::setCelweight>("$CELWEIGHT", 370),
    number<&Db::plinewid, &Db::setPlinewid>("$PLINEWID", 40),
    number<&Db::plinegen, &Db::setPlinegen>("$PLINEGEN", 70),
    number<&Db::pdmode, &Db::setPdmode>("$PDMODE", 70),
    number<&Db::pdsize, &Db::setPdsize>("$PDSIZE", 40),
    number<&Db::tilemode, &Db::setTilemode>("$TILEMODE", 70),
    number<&Db::insunits, &Db::setInsunits>("$INSUNITS", 70),
    number<&Db::measurement, &Db::setMeasurement>("$MEASUREMENT", 70),
    number<&Db::lunits, &Db::setLunits>("$LUNITS", 70),
    number<&Db::luprec, &Db::setLuprec>("$LUPREC", 70),
    number<&Db::aunits, &Db::setAunits>("$AUNITS", 70),
    number<&Db::auprec, &Db::setAuprec>("$AUPREC", 70),
};

// A table record the database names as current; without a setter it is only written.
struct RecordRow {
  const char* name;
  int code;
  AcDbObjectId (Db::*get)() const;
  Acad::ErrorStatus (Db::*set)(AcDbObjectId);
  // The symbol table in which resolveNames looks up the name.
  AcDbObjectId (Db::*table)() const;
};

// DxfHeaderReader notes a row by its position in this array.
const RecordRow kRecords[] = {
    {"$TEXTSTYLE", 7, &Db::textstyle, &Db::setTextstyle, &Db::textStyleTableId},
    {"$CLAYER", 8, &Db::clayer, &Db::setClayer, &Db::layerTableId},
    {"$CELTYPE", 6, &Db::celtype, &Db::setCeltype, &Db::linetypeTableId},
    {"$DIMSTYLE", 2, &Db::dimstyle, &Db::setDimstyle, &Db::dimStyleTableId},
};

// The coordinates of a point are reals too, so point codes count as real.
bool isRealCode(int code) {
  ResbufValueKind kind = acutResbufValueKind(code);
  return kind == ResbufValueKind::Real || kind == ResbufValueKind::Point;
}

void writeName(AcDbDxfFiler* filer, const char* name) {
  filer->writeItem(9, std::wstring(name, name + std::char_traits<char>::length(name)).c_str());
}

void writeNumber(AcDbDxfFiler* filer, int code, double value) {
  if (isRealCode(code))
    filer->writeDouble(code, value);
  else
    filer->writeInt16(code, static_cast<Adesk::Int16>(value));
}

// The dimension variables of the current dimension style: reals in 40, names in 1 (blocks) and
// 7 (the text style), the others in 70.
void writeDimensionVariables(const AcDbDatabase* db, AcDbDxfFiler* filer) {
  // When the current style cannot be opened these initial values are written, so every variable
  // still appears.
  AcDbDimValues values;
  if (Opened<AcDbDimStyleTableRecord> style(db->dimstyle(), AcDb::kForRead); style)
    values = style->values();
  for (int at = 0; at < kAcDbDimVarCount; ++at) {
    // Relies on the AcDbDimVar values running from 0 without gaps.
    const auto var = static_cast<AcDbDimVar>(at);
    const AcDbDimVarRow& row = acdbDimVarRow(var);
    std::string name = "$";
    // The narrowing to char holds for ASCII names only; a row named "dimtxt" would be written as
    // $DIMTXT.
    for (const wchar_t* c = row.name; *c; ++c) name += static_cast<char>(std::toupper(*c));
    writeName(filer, name.c_str());
    switch (row.kind) {
      case AcDbDimVarKind::kReal: filer->writeDouble(40, values[var].number); break;
      case AcDbDimVarKind::kText: filer->writeItem(1, values[var].text.c_str()); break;
      case AcDbDimVarKind::kBlock:
        filer->writeItem(1, acdbSymbolName(values[var].id).c_str());
        break;
      case AcDbDimVarKind::kTextStyle: {
        std::wstring style = acdbSymbolName(values[var].id);
        // A text style without a name is written as Standard, whereas an empty block name goes out
        // empty.
        filer->writeItem(7, style.empty() ? L"Standard" : style.c_str());
        break;
      }
      default: filer->writeInt16(70, static_cast<Adesk::Int16>(values[var].number)); break;
    }
  }
}

}  // namespace

// Each variable is a group 9 with its name followed by its value, so the two writes of a row must
// stay together.
void acdbDxfOutHeaderVariables(const AcDbDatabase* db, AcDbDxfFiler* filer) {
  for (const NumberRow& row : kNumbers) {
    writeName(filer, row.name);
    writeNumber(filer, row.code, row.get(*db));
  }
  for (const RecordRow& row : kRecords) {
    writeName(filer, row.name);
    filer->writeItem(row.code, acdbSymbolName((db->*row.get)()).c_str());
  }
  writeDimensionVariables(db, filer);
}

void DxfHeaderReader::take(AcDbDatabase* db, const std::string& name,
                           const std::vector<DxfGroup>& values, const DxfTextCodec& codec) {
  // A variable without values changes nothing, nor does a name found in neither table. Only the
  // first group of a variable is used.
  if (values.empty()) return;
  const DxfGroup& value = values.front();
  for (const NumberRow& row : kNumbers)
    if (name == row.name) {
      // The code read from the file, not the row's, tells which member of the group holds the
      // value. A number that setNumber refuses leaves the database's own in place.
      row.set(*db, isRealCode(value.code) ? value.real : static_cast<double>(value.integer));
      return;
    }
  for (std::size_t at = 0; at < std::size(kRecords); ++at)
    if (name == kRecords[at].name && kRecords[at].set) {
      // The name is decoded now and looked up later. If a variable comes twice, both are kept and
      // the last one that resolves wins.
      names_.emplace_back(at, codec.decode(value.text));
      return;
    }
}

// A name its table lacks is passed over, and the database keeps its current record for that
// variable.
void DxfHeaderReader::resolveNames(AcDbDatabase* db) {
  for (const auto& [at, name] : names_) {
    const RecordRow& row = kRecords[at];
    AcDbObjectId id;
    if (Opened<AcDbSymbolTable> table((db->*row.table)(), AcDb::kForRead);
        !table || table->getAt(name.c_str(), id) != Acad::eOk)
      continue;
    (db->*row.set)(id);
  }
  // Emptied so that another call does not set the same records again.
  names_.clear();
}
