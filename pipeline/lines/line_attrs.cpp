/*
 * Changes one attribute, chosen by index, on a whole selection of power or telecom lines. A table
 * row per index holds the prompt, the kind of input and a reader and writer, while a LineKind
 * supplies what differs between the two classes: selection, class check, the count of index 11 and
 * the rule for flags. changeLineAttr runs one path for both: select, read the first line's value,
 * ask with it as default, then write the answer to each line. The value travels in a local
 * LineValue, so nothing is remembered between calls.
 */
#include "pipeline/lines/line_attrs.h"

#include <iterator>

#include "host/db/opened.h"
#include "pipeline/lines/lines_commands.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

using plandb::PoleLine;

// The value of one attribute as asked and written.
struct LineValue {
  // Only the member that matches the attribute's input kind is used; the others keep their initial
  // values. Flags share integer with the whole numbers.
  CString text;
  double real = 0;
  int integer = 0;
};

// Picks the prompt function in changeLineAttr. kFlag is asked as an integer like kInteger, but its
// answer is then reduced to 0 or 1.
enum class LineInput { kText, kReal, kInteger, kFlag };

// How each kind reads and writes the 16-bit count of index 11 (circuits or duct holes).
struct LineKind {
  // A return of 0 ends the change before anything is asked.
  int (*select)(AcDbObjectIdArray&);
  AcRxClass* (*desc)();
  Acad::ErrorStatus (*count)(const PoleLine&, Adesk::UInt16&);
  Acad::ErrorStatus (*setCount)(PoleLine&, Adesk::UInt16);
  bool anyNonZeroSetsFlag;  // telecom: any number but 0 stores 1; power: only 1
};

const LineKind kPowerKind{
    &M_SelectPowers, &AcdbPxaxgPower::desc,
    [](const PoleLine& l, Adesk::UInt16& v) {
      // The downcast relies on asLineOfKind having checked the object against this kind's desc, so
      // desc and the two count functions must name the same class.
      return static_cast<const AcdbPxaxgPower&>(l).loopnum(v);
    },
    [](PoleLine& l, Adesk::UInt16 v) { return static_cast<AcdbPxaxgPower&>(l).setLoopnum(v); },
    false};
const LineKind kTelecKind{
    &M_SelectTelecs, &AcdbPxaxgTelec::desc,
    [](const PoleLine& l, Adesk::UInt16& v) {
      return static_cast<const AcdbPxaxgTelec&>(l).holenum(v);
    },
    [](PoleLine& l, Adesk::UInt16 v) { return static_cast<AcdbPxaxgTelec&>(l).setHolenum(v); },
    true};

struct LineAttr {
  const wchar_t* powerPrompt;
  const wchar_t* telecPrompt;  // null: the power prompt
  LineInput input;
  // Reads into / writes from the value; the kind gives the count of index 11.
  void (*read)(const PoleLine&, const LineKind&, LineValue&);
  void (*write)(PoleLine&, const LineKind&, const LineValue&);
};

// The getter and setter are template arguments, so the lambdas capture nothing and can convert to
// the plain function pointers of LineAttr.
template <Acad::ErrorStatus (PoleLine::*Get)(CString&) const,
          Acad::ErrorStatus (PoleLine::*Set)(CString)>
constexpr LineAttr textAttr(const wchar_t* power, const wchar_t* telec) {
  return {power, telec, LineInput::kText,
          [](const PoleLine& l, const LineKind&, LineValue& v) { (l.*Get)(v.text); },
          [](PoleLine& l, const LineKind&, const LineValue& v) { (l.*Set)(v.text); }};
}
template <Acad::ErrorStatus (PoleLine::*Get)(double&) const,
          Acad::ErrorStatus (PoleLine::*Set)(double)>
constexpr LineAttr realAttr(const wchar_t* power, const wchar_t* telec) {
  return {power, telec, LineInput::kReal,
          [](const PoleLine& l, const LineKind&, LineValue& v) { (l.*Get)(v.real); },
          [](PoleLine& l, const LineKind&, const LineValue& v) { (l.*Set)(v.real); }};
}
// A flag reads as its opposite, the default that Enter takes.
template <Acad::ErrorStatus (PoleLine::*Get)(int&) const, Acad::ErrorStatus (PoleLine::*Set)(int)>
constexpr LineAttr flagAttr(const wchar_t* power, const wchar_t* telec) {
  return {power, telec, LineInput::kFlag,
          [](const PoleLine& l, const LineKind&, LineValue& v) {
            // With a stored 1 the prompt offers 0, and with a stored 0 it offers 1.
            int flag = 0;
            (l.*Get)(flag);
            v.integer = flag == 0 ? 1 : 0;
          },
          [](PoleLine& l, const LineKind&, const LineValue& v) { (l.*Set)(v.integer); }};
}

// The position is the index callers pass, from 0 for the name to 16 for the existing-line flag.
// Inserting or moving a row would make the later indexes change other attributes.
const LineAttr kLineAttrs[] = {
    textAttr<&PoleLine::name, &PoleLine::setName>(kPowerName, kTelecName),
    textAttr<&PoleLine::dimtxt, &PoleLine::setDimtxt>(kPowerLabelText, kTelecLabelText),
    textAttr<&PoleLine::code, &PoleLine::setCode>(kPowerCode, kTelecCode),
    textAttr<&PoleLine::type, &PoleLine::setType>(kPowerType, kTelecType),
    textAttr<&PoleLine::remark, &PoleLine::setRemark>(kPowerRemark, kTelecRemark),
    realAttr<&PoleLine::linewith, &PoleLine::setLinewith>(kPowerLineWidth, kTelecLineWidth),
    realAttr<&PoleLine::lnscale, &PoleLine::setLnscale>(kPowerLinetypeScale, kTelecLinetypeScale),
    realAttr<&PoleLine::texthgt, &PoleLine::setTexthgt>(kLineTextHeight, nullptr),
    realAttr<&PoleLine::waywidth, &PoleLine::setWaywidth>(kCorridorWidth, kChannelWidth),
    realAttr<&PoleLine::cost, &PoleLine::setCost>(kLineCost, nullptr),
    {kLineVoltage, nullptr, LineInput::kInteger,
     [](const PoleLine& l, const LineKind&, LineValue& v) {
       // The property is 16 bits wide, so it is read into a variable of its own type and then
       // widened for the integer prompt.
       Adesk::UInt16 volts = 0;
       l.volrat(volts);
       v.integer = volts;
     },
     [](PoleLine& l, const LineKind&, const LineValue& v) {
       l.setVolrat(static_cast<Adesk::UInt16>(v.integer));
     }},
    {kLineCircuits, kDuctHoles, LineInput::kInteger,
     [](const PoleLine& l, const LineKind& k, LineValue& v) {
       Adesk::UInt16 count = 0;
       k.count(l, count);
       v.integer = count;
     },
     [](PoleLine& l, const LineKind& k, const LineValue& v) {
       k.setCount(l, static_cast<Adesk::UInt16>(v.integer));
     }},
    flagAttr<&PoleLine::viewtextflg, &PoleLine::setViewtextflg>(kShowLineLabel, nullptr),
    flagAttr<&PoleLine::viewsectflg, &PoleLine::setViewsectflg>(kShowProfile, nullptr),
    flagAttr<&PoleLine::viewWayflg, &PoleLine::setViewWayflg>(kShowCorridor, kShowChannel),
    flagAttr<&PoleLine::underflg, &PoleLine::setUnderflg>(kCableLine, nullptr),
    flagAttr<&PoleLine::isoldflg, &PoleLine::setIsoldflg>(kExistingLine, nullptr),
};

// Gives null for a null entity or one of another class, which lets both callers skip it; the class
// check is what makes the static_cast valid.
PoleLine* asLineOfKind(AcDbEntity* entity, const LineKind& kind) {
  return entity && entity->isKindOf(kind.desc()) ? static_cast<PoleLine*>(entity) : nullptr;
}

// Returns 1 once the answer has gone through the write loop, and 0 for an index outside the table,
// no selection or a cancelled prompt, in each case before any line is opened for writing.
int changeLineAttr(const LineKind& kind, bool telecom, int index) {
  if (index < 0 || index >= int(std::size(kLineAttrs))) return 0;
  const LineAttr& attr = kLineAttrs[index];
  AcDbObjectIdArray ids;
  if (!kind.select(ids) || ids.isEmpty()) return 0;
  LineValue value;
  {
    // The inner scope closes the first line before the prompt, and before the loop opens the same
    // object again for writing. If it is not a line of this kind, the prompt offers empty text or
    // 0.
    Opened<AcDbEntity> first(ids[0], AcDb::kForRead);
    if (const PoleLine* line = asLineOfKind(first.get(), kind)) attr.read(*line, kind, value);
  }
  const CString prompt = telecom && attr.telecPrompt ? attr.telecPrompt : attr.powerPrompt;
  int asked = 0;
  switch (attr.input) {
    case LineInput::kText: asked = M_GetStr(prompt, value.text, value.text, 0); break;
    case LineInput::kReal: asked = M_GetReal(prompt, value.real, value.real, 0); break;
    case LineInput::kInteger:
    case LineInput::kFlag: asked = M_GetInt(prompt, value.integer, value.integer, 0); break;
  }
  if (!asked) return 0;
  // An answer of 2 becomes 1 for telecom and 0 for power; 0 and 1 pass unchanged for both.
  if (attr.input == LineInput::kFlag)
    value.integer = kind.anyNonZeroSetsFlag ? value.integer != 0 : value.integer == 1;
  // Each line gets the same value, so a flag is not flipped line by line: lines that differed
  // before agree afterwards.
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (PoleLine* line = asLineOfKind(entity.get(), kind)) attr.write(*line, kind, value);
  }
  return 1;
}

}  // namespace

int M_ChgPowerAttr(int index) { return changeLineAttr(kPowerKind, false, index); }
int M_ChgTelecAttr(int index) { return changeLineAttr(kTelecKind, true, index); }

}  // namespace pipeline
