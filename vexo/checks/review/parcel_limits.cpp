/*
 * Tests a parcel's indexes against a table of limits by land use and lists the parcels that break
 * one. FillLimitList hands the control-index blocks one by one to AddLimitRow, which reads the
 * attributes and calls CheckParcelLimits. That function finds the table row through rowFor and
 * gathers the messages; a parcel without messages gives no list row. LimitFindings later joins the
 * parcel codes from the finished rows.
 */
#include "vexo/checks/review/parcel_limits.h"

#include <cmath>
#include <limits>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "vexo/checks/audit/audit_reading.h"
#include "vexo/checks/review/index_blocks.h"

namespace vexo {
namespace {

// Least height in metres reckoned for one storey when the height limit is compared with the
// storeys.
constexpr double kLimitStoreyHeight = 2.8;
// No finite value lies beyond infinity, so a one-sided range needs no case of its own in
// outside().
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// A range: a message below `low` or above `high`; a value on a bound passes.
struct Range {
  double low = -kUnbounded, high = kUnbounded;
  // While this is false, outside() accepts any value whatever the bounds are; kNoCheck relies on
  // it.
  bool checked = false;
};
constexpr Range between(double low, double high) { return {low, high, true}; }
constexpr Range atMost(double high) { return {-kUnbounded, high, true}; }
constexpr Range atLeast(double low) { return {low, kUnbounded, true}; }
constexpr Range kNoCheck{};

// kAll takes any code of the class letter, kWhole compares the full code, and kFirstTwo compares
// the first two characters, so C21 is matched as C2.
enum class Pick { kAll, kWhole, kFirstTwo };  // how a row's codes are matched

// One row of the limit table.
struct LimitRow {
  wchar_t cls;
  Pick pick;
  std::vector<const wchar_t*> codes;  // none: any other code of the class
  // Whether the height limit is compared with the height that ratio and density call for.
  bool relation;
  Range sum, ratio, density, green, height;
  bool storeys;   // N > 6 is a fault
  bool landArea;  // A within 1200-6000
};

// clang-format off
const std::vector<LimitRow> kLimitTable = {
    {L'R', Pick::kWhole, {L"R1", L"R11"}, true, between(55, 85), between(0.1, 0.8), between(10, 30), between(28, 70), between(3, 24), false, false},
    {L'R', Pick::kWhole, {L"R2", L"R21"}, true, between(55, 85), between(0.8, 7.5), between(15, 40), between(25, 50), between(12, 100), false, false},
    {L'R', Pick::kWhole, {L"R3", L"R31", L"R4", L"R41"}, true, between(55, 85), between(0.8, 7.5), between(15, 60), between(10, 40), between(12, 100), false, false},
    {L'R', Pick::kWhole, {L"R12", L"R22", L"R32", L"R42"}, true, between(55, 85), between(0.3, 1), between(20, 35), between(28, 55), between(3, 24), true, false},
    {L'R', Pick::kWhole, {L"R13", L"R23", L"R33", L"R43"}, true, between(55, 85), atMost(0), atMost(0), kNoCheck, atMost(1), false, false},
    {L'R', Pick::kWhole, {L"R14", L"R24", L"R34", L"R44"}, true, between(55, 85), atMost(0), atMost(0), atLeast(80), atMost(1), false, false},
    {L'R', Pick::kAll, {}, true, between(55, 85), kNoCheck, kNoCheck, kNoCheck, kNoCheck, false, false},
    {L'C', Pick::kFirstTwo, {L"C1", L"C2", L"C3", L"C5", L"C6"}, true, between(55, 80), between(0.8, 15), between(15, 55), between(20, 50), between(12, 150), false, false},
    {L'C', Pick::kAll, {}, true, between(55, 80), between(0.05, 2.5), between(5, 50), between(15, 70), between(6, 40), false, false},
    {L'M', Pick::kAll, {}, true, between(55, 80), between(0.5, 3.5), between(15, 50), between(25, 55), between(12, 40), false, false},
    {L'W', Pick::kAll, {}, true, between(55, 80), between(0.25, 2.5), between(15, 50), between(15, 55), between(6, 40), false, false},
    {L'T', Pick::kAll, {}, true, kNoCheck, atMost(6.5), atMost(50), atMost(65), kNoCheck, false, false},
    {L'S', Pick::kAll, {}, false, kNoCheck, atMost(0.3), atMost(20), atMost(55), atMost(40), false, false},
    {L'U', Pick::kAll, {}, true, between(30, 85), between(0.3, 4), between(10, 50), between(20, 55), between(6, 40), false, true},
    {L'G', Pick::kAll, {}, true, kNoCheck, atMost(0.3), atMost(20), atLeast(65), atMost(40), false, false},
    {L'D', Pick::kAll, {}, true, between(55, 80), between(0.5, 2.5), between(15, 50), between(25, 55), between(12, 40), false, false},
    {L'E', Pick::kWhole, {L"E6"}, true, between(55, 80), between(0.3, 7.5), between(10, 40), between(25, 50), between(9, 100), false, false},
    {L'E', Pick::kAll, {}, true, kNoCheck, atMost(0.3), atMost(20), kNoCheck, atMost(40), false, false},
};
// clang-format on

bool outside(const Range& range, double value) {
  return range.checked && (value < range.low || value > range.high);
}

// Expects an upper-case code that is not empty, since it looks at the first character;
// CheckParcelLimits sees to both.
const LimitRow* rowFor(const CString& upper) {
  const CString firstTwo = upper.Left(2);
  // The first match wins, so the special rows of a class must stand before its kAll row. R21 stops
  // at the second R row, R5 falls through to the last one, and E6 is caught before the general E
  // row. A class letter that is not in the table gives null, and the parcel is not checked.
  for (const LimitRow& row : kLimitTable) {
    if (upper[0] != row.cls) continue;
    if (row.pick == Pick::kAll) return &row;
    const CString& compared = row.pick == Pick::kWhole ? upper : firstTwo;
    for (const wchar_t* code : row.codes)
      if (compared == code) return &row;
  }
  return nullptr;
}

CString limitText(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

int CheckParcelLimits(const CString& code, const CString& ratio, const CString& density,
                      const CString& green, const CString& height, const CString& area,
                      CString& messages) {
  // Texts of an earlier call are dropped here, so the result speaks of this parcel only.
  messages.Empty();
  if (code.IsEmpty()) return 0;
  const double f = AuditLeadingNumber(ratio), d = AuditLeadingNumber(density);
  const double g = AuditLeadingNumber(green), h = AuditLeadingNumber(height);
  const double a = AuditLeadingNumber(area);
  // Average storeys are floor area over footprint: ratio 1.8 at a density of 30 percent gives 1.8
  // * 100 / 30 = 6. A density of 0 would divide by zero and counts as 0 storeys.
  const double storeys = d > 0 ? f * 100 / d : 0;
  CString upper = code;
  upper.MakeUpper();
  const LimitRow* row = rowFor(upper);
  if (!row) return 0;
  // Six storeys need 6 * 2.8 = 16.8 metres, so a limit of 15 gets the message and one of 18 does
  // not.
  if (row->relation && h < storeys * kLimitStoreyHeight)
    messages += L"容积率、建筑密度与建筑限高关系错误;";
  // Density and green ratio are also judged together: in class R, 30 and 20 each lie within the
  // R21 limits, but their sum of 50 is below 55.
  if (outside(row->sum, d + g)) messages += L"建筑密度和绿地率之和超标;";
  if (outside(row->ratio, f)) messages += L"容积率超标;";
  if (outside(row->density, d)) messages += L"建筑密度超标;";
  if (outside(row->green, g)) messages += L"绿地率超标;";
  if (outside(row->height, h)) messages += L"建筑限高超标;";
  if (row->storeys && storeys > 6) messages += L"平均层数有错;";
  // The flag is set on the row of the whole class U, yet the area is tested for U29 alone.
  if (row->landArea && upper == L"U29" && outside(between(1200, 6000), a))
    messages += L"用地面积大小超标;";
  return messages.IsEmpty() ? 0 : 1;
}

int AddLimitRow(AcDbObjectId entity, ReviewRow& row) {
  CString names[plandb::kAttributeSlots], values[plandb::kAttributeSlots];
  GetIndexFieldNames(names);
  {
    // The inner scope ends the use of the block and its attributes once their texts are in values;
    // the checks below work on those texts alone.
    Opened<AcDbBlockReference> block(entity, AcDb::kForRead);
    if (!block) return 0;
    // An entity of another class leaves the values empty, and the empty land-use code then makes
    // CheckParcelLimits return 0.
    if (rxEqualNoCase(block->isA()->name(), L"AcDbBlockReference")) {
      std::unique_ptr<AcDbObjectIterator> it(block->attributeIterator());
      if (!it) return 0;
      for (; !it->done(); it->step()) {
        Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
        if (!attribute) continue;
        // Only the 33 named slots are compared. The slots after them hold empty names, which an
        // attribute with an empty tag would match.
        for (int i = 0; i < kIndexFieldCount; ++i)
          if (names[i] == attribute->tagConst()) values[i] = attribute->textStringConst();
      }
    }
  }
  CString messages;
  if (!CheckParcelLimits(values[kLandUse], values[kFloorAreaRatio], values[kDensity],
                         values[kGreenRatio], values[kHeightLimit], values[kLandArea], messages))
    return 0;
  const double f = AuditLeadingNumber(values[kFloorAreaRatio]);
  const double d = AuditLeadingNumber(values[kDensity]);
  // The cells follow the column order of kLimits. The parcel code has to stay first, as the window
  // sorts by cell 0 and LimitFindings reads it. The storeys are worked out again here for display,
  // so 1.8 and 30 show as 6.0.
  row = {values[kParcelCode],     values[kLandUse],
         values[kFloorAreaRatio], values[kDensity],
         values[kGreenRatio],     values[kHeightLimit],
         values[kLandArea],       limitText(L"%.1f", d > 0 ? f * 100 / d : 0),
         values[kLandUseName],    messages};
  return 1;
}

std::vector<ReviewRow> FillLimitList() {
  std::vector<ReviewRow> list;
  for (AcDbObjectId id : IndexBlockIds()) {
    ReviewRow row;
    if (AddLimitRow(id, row)) list.push_back(row);
  }
  return list;
}

CString LimitFindings(const std::vector<ReviewRow>& list) {
  CString codes;
  // The separator goes before each code but the first, as in A-1、A-2. An empty list gives an empty
  // text, and a code found in two rows appears twice.
  for (size_t i = 0; i < list.size(); ++i) codes += (i ? L"、" : L"") + list[i][0];
  return codes;
}

}  // namespace vexo
