/*
 * Decides whether required elements exist in the drawing by selecting entities by type, mostly on
 * a given layer, and counting them. The simple checks are rows of constants run through
 * checkPresence; the pipe and cable checks go through checkUtility, which adds up counts and
 * lengths from CountLines. CheckRoadLine stands apart, since it also inspects the data attached to
 * each line. Each check appends exactly one line, either the found or the not-found text.
 */
#include "vexo/checks/audit/presence_checks.h"

#include <initializer_list>

#include "host/db/opened.h"
#include "host/rx/rxobject.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/audit/audit_reading.h"

namespace vexo {
namespace {

// One presence check: what it selects and its two lines; `found` takes the count when it has
// "%d".
struct Presence {
  // Passed through AuditLayerOf to get the layer that the selection is limited to.
  const wchar_t* key;
  const wchar_t* type;
  // Null in every check but kRoadElev, which also asks for a block of this name.
  const wchar_t* blockName;
  const wchar_t* found;
  const wchar_t* none;
};

// clang-format off
constexpr Presence kSymbol{L"KZ-ZBF", L"INSERT", nullptr,
    L"图示符号：符合要求，总计有%d个图示符号。", L"图示符号：不符合要求，没有按标准生成图示符号。"};
constexpr Presence kLegend{L"TX-TUL", L"TEXT", nullptr,
    L"图例：图例符合标准。", L"图例：不符合要求，没有按标准生成图例。"};
constexpr Presence kLandLine{L"HX-DKX", L"LWPOLYLINE", nullptr,
    L"地块线：符合标准。", L"地块线：不符合要求，找不到地块线。"};
constexpr Presence kPlanLine{L"HX-GHX", L"LWPOLYLINE", nullptr,
    L"规划界线：符合标准。", L"规划界线：不符合要求，找不到规划界线。"};
constexpr Presence kRoadElev{L"DM-BG", L"INSERT", L"室外标高",
    L"道路标高：符合要求，总计标注了%d个道路标高。", L"道路标高：不符合要求，没有按标准标注道路标高。"};
constexpr Presence kCurveRadius{L"DM-ARC", L"DIMENSION", nullptr,
    L"弯道半径：符合要求，总计标注了%d个道路弯道半径。",
    L"弯道半径：不符合要求，没有按标准标注道路弯道半径。"};
constexpr Presence kRoadWidth{L"DM-DIM", L"DIMENSION", nullptr,
    L"道路宽度：符合要求，总计标注了%d个道路宽度。", L"道路宽度：不符合要求，没有按标准标注道路宽度。"};
constexpr Presence kSectSymbol{L"TX-DMF", L"TEXT", nullptr,
    L"道路横断面符号：符合要求。", L"道路横断面符号：不符合要求，没有按要求生成道路横断面符号。"};
constexpr Presence kSectDrawing{L"DL-HDM", L"DIMENSION", nullptr,
    L"道路横断面图：符合要求。", L"道路横断面图：不符合要求，没有按要求生成道路横断面图。"};
constexpr Presence kRoadInfo{L"DL-FZX", L"LWPOLYLINE", nullptr,
    L"道路信息线：符合要求，总计生成了%d条道路信息线。",
    L"道路信息线：不符合要求，没有按标准生成道路信息线。"};
// clang-format on

void checkPresence(const Presence& check, CStringArray& results) {
  const ResbufChain filter =
      AuditFilterOnLayer(check.type, AuditLayerOf(check.key), check.blockName);
  // One selected entity is enough to pass; the entities themselves are not opened.
  const int n = AuditSelectAll(filter.get()).length();
  if (n == 0) {
    results.Add(check.none);
    return;
  }
  CString line;
  // The count is passed to every format. Texts without "%d", such as the legend's, leave it
  // unused, as printf-style formatting permits.
  line.Format(check.found, n);
  results.Add(line);
}

// One utility check: the types it counts and its two lines.
void checkUtility(std::initializer_list<const wchar_t*> types, const wchar_t* found,
                  const wchar_t* none, CStringArray& results) {
  LineCount total;
  for (const wchar_t* type : types) {
    // Several types can share one finding, so their counts and lengths are added before the test
    // for zero.
    const LineCount one = CountLines(type);
    total.count += one.count;
    total.length += one.length;
  }
  if (total.count == 0) {
    results.Add(none);
    return;
  }
  CString line;
  // The found text must take the count first and the length second, as the "%d" and "%.1f" of the
  // callers do.
  line.Format(found, total.count, total.length);
  results.Add(line);
}

// Cast yields null for an entity of another class, so the result tells whether the type matched.
// On a mismatch the length is left untouched.
template <class Line>
bool lengthOf(const AcDbEntity* entity, double& length) {
  const Line* line = Line::cast(entity);
  if (!line) return false;
  line->M_GetLength(length);
  return true;
}

}  // namespace

// These wrappers give each constant the plain signature that the check lists of RunDrawingKind
// store as function pointers.
void CheckSymbol(CStringArray& results) { checkPresence(kSymbol, results); }
void CheckLegend(CStringArray& results) { checkPresence(kLegend, results); }
void CheckLandLine(CStringArray& results) { checkPresence(kLandLine, results); }
void CheckPlanLine(CStringArray& results) { checkPresence(kPlanLine, results); }
void CheckRoadElev(CStringArray& results) { checkPresence(kRoadElev, results); }
void CheckCurveRadius(CStringArray& results) { checkPresence(kCurveRadius, results); }
void CheckRoadWidth(CStringArray& results) { checkPresence(kRoadWidth, results); }
void CheckSectSymbol(CStringArray& results) { checkPresence(kSectSymbol, results); }
void CheckSectDrawing(CStringArray& results) { checkPresence(kSectDrawing, results); }
void CheckRoadInfo(CStringArray& results) { checkPresence(kRoadInfo, results); }

void CheckRoadLine(CStringArray& results) {
  const ResbufChain filter =
      AuditFilterOnLayer(L"line,arc,circle,LWPOLYLINE", AuditLayerOf(L"DL-ZX"));
  const AcDbObjectIdArray lines = AuditSelectAll(filter.get());
  long conforming = 0;
  for (AcDbObjectId id : lines) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    CString parameters;
    // A line conforms when its RD-PRM data has a semicolon as second character: "1;20" passes,
    // "12;0" does not. The length is tested first so that index 1 exists.
    if (line && M_GetXdata(line.get(), L"RD-PRM", parameters) && parameters.GetLength() > 1 &&
        parameters[1] == L';')
      ++conforming;
  }
  // Lines without conforming data count as no roads at all, so this text also appears when the
  // layer holds lines but none of them conforms.
  if (conforming == 0) {
    results.Add(L"道路线：不符合要求，没有按标准生成道路。");
    return;
  }
  const long total = lines.length();
  CString line;
  // The remainder includes lines that could not be opened: 10 selected with 7 conforming are
  // reported as 10, 7 and 3.
  line.Format(L"道路线：总计%ld条道路线，符合要求的共%ld条，不符合要求的共%ld条。", total,
              conforming, total - conforming);
  results.Add(line);
}

LineCount CountLines(const wchar_t* type) {
  const ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  const AcDbObjectIdArray ids = AuditSelectAll(filter.get());
  // The count covers everything selected, while the length grows only by entities that open and
  // are of a known line class.
  LineCount counted{ids.length(), 0};
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    double length = 0;
    if (entity && GetLineLength(entity.get(), length)) counted.length += length;
  }
  return counted;
}

int GetLineLength(const AcDbEntity* entity, double& length) {
  // Tries the six classes in turn and stops at the first match, which fills in the length. The
  // bool becomes 1 or 0; with 0 the length keeps the caller's value.
  return lengthOf<AcdbPxaxgSupwt>(entity, length) || lengthOf<AcdbPxaxgRain>(entity, length) ||
         lengthOf<AcdbPxaxgSewage>(entity, length) || lengthOf<AcdbPxaxgDrain>(entity, length) ||
         lengthOf<AcdbPxaxgPower>(entity, length) || lengthOf<AcdbPxaxgTelec>(entity, length);
}

void CheckSupwt(CStringArray& results) {
  checkUtility({L"PXAXGSUPWT"}, L"给水管线：符合要求，总计有%d条给水管线，总长度:%.1f米。",
               L"给水管线：不符合要求，没有按标准生成给水管线。", results);
}
void CheckDrain(CStringArray& results) {
  // Rain, sewage and drain lines are reported together as one drainage total; drawings with just
  // one of the three types still pass.
  checkUtility({L"PXAXGRAIN", L"PXAXGSEWAGE", L"PXAXGDRAIN"},
               L"排水管线：符合要求，总计有%d条排水管线，总长度:%.1f米。",
               L"排水管线：不符合要求，没有按标准生成排水管线。", results);
}
void CheckPower(CStringArray& results) {
  checkUtility({L"PXAXGPOWER"}, L"电力线：符合要求，总计有%d条电力线，总长度:%.1f米。",
               L"电力线：不符合要求，没有按标准生成电力线。", results);
}
void CheckTelec(CStringArray& results) {
  checkUtility({L"PXAXGTELEC"}, L"电讯线：符合要求，总计有%d条电讯线，总长度:%.1f米。",
               L"电讯线：不符合要求，没有按标准生成电讯线。", results);
}

}  // namespace vexo
