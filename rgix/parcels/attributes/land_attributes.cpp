/*
 * Changes one property of the selected parcels, chosen by a number that indexes a table of prompts
 * and member-function pointers. The typed and index commands share one path: select the parcels,
 * read the first one's value as the default, ask, then write the answer into each selected parcel
 * that opens. A cancelled selection or prompt returns before any write. The reset of an index
 * takes another path, matching each parcel's own land code against the code table. The facility
 * command only hands one parcel to a dialog.
 */
#include "rgix/parcels/attributes/land_attributes.h"

#include <cwchar>

#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/common/dialogs/get_land_parm_dlg.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/attributes/attributes_commands.h"
#include "rgix/parcels/facilities/dialogs/chg_share_dlg.h"

namespace rgix {
namespace {

using RealGet = Acad::ErrorStatus (AcdbPxaLand::*)(double&) const;
using RealSet = Acad::ErrorStatus (AcdbPxaLand::*)(double);
using TextGet = Acad::ErrorStatus (AcdbPxaLand::*)(CString&) const;
using TextSet = Acad::ErrorStatus (AcdbPxaLand::*)(CString);
using IntGet = Acad::ErrorStatus (AcdbPxaLand::*)(Adesk::UInt16&) const;
using IntSet = Acad::ErrorStatus (AcdbPxaLand::*)(Adesk::UInt16);

// What becomes of a negative answer.
enum class Negative { kKept, kOne, kZero };

// One attribute: its prompt, and the accessors of the one input kind it has.
struct Attribute {
  const wchar_t* prompt;
  Negative negative = Negative::kKept;
  // One get and set pair is filled per entry. ChgLandAttr tests realGet, then intGet, and treats
  // what is left as text, so an entry with neither must have both text accessors.
  RealGet realGet = nullptr;
  RealSet realSet = nullptr;
  TextGet textGet = nullptr;
  TextSet textSet = nullptr;
  IntGet intGet = nullptr;
  IntSet intSet = nullptr;
};

constexpr Attribute real(const wchar_t* prompt, RealGet get, RealSet set,
                         Negative negative = Negative::kKept) {
  return {prompt, negative, get, set};
}
constexpr Attribute text(const wchar_t* prompt, TextGet get, TextSet set) {
  return {prompt, Negative::kKept, nullptr, nullptr, get, set};
}
// A negative integer becomes 0.
constexpr Attribute integer(const wchar_t* prompt, IntGet get, IntSet set) {
  // The kKept here has no effect: ChgLandAttr clamps integers itself and reads negative only for
  // reals.
  return {prompt, Negative::kKept, nullptr, nullptr, nullptr, nullptr, get, set};
}

using L = AcdbPxaLand;
// The position is the attr number callers pass, so blockScale is 0, unitName 4 and trafficParm 21;
// an entry inserted in the middle renumbers those after it.
constexpr Attribute kAttributes[] = {
    real(kNewBlockScale, &L::blockScale, &L::setBlockScale, Negative::kOne),
    real(kNewLineWidth, &L::lineWidth, &L::setLineWidth, Negative::kZero),
    real(kNewVerticalScale, &L::zaxesScale, &L::setZaxesScale, Negative::kZero),
    real(kNewTextHeight, &L::textHeight, &L::setTextHeight),
    text(L"输入单位名称", &L::unitName, &L::setUnitName),
    text(L"输入单位类型", &L::unitType, &L::setUnitType),
    text(L"输入单位规模", &L::unitSize, &L::setUnitSize),
    text(L"输入控制信息", &L::contrlTxt, &L::setContrlTxt),
    text(L"输入备注信息", &L::remark, &L::setRemark),
    integer(kNewMinHeight, &L::minHeight, &L::setMinHeight),
    real(kNewMixedShare, &L::landScale, &L::setLandScale),
    text(L"输入用地类型", &L::landType, &L::setLandType),
    integer(kChooseRegionType, &L::regionType, &L::setRegionType),
    integer(kNewClassValue, &L::classValue, &L::setClassValue),
    real(kNewServiceRange, &L::serverRad, &L::setServerRad),
    real(kNewPrice, &L::price, &L::setPrice),
    real(kNewElevation, &L::landElev, &L::setLandElev),
    real(kNewRoadArea, &L::roadArea, &L::setRoadArea),
    real(kNewGreenArea, &L::greenArea, &L::setGreenArea),
    text(L"输入开闭所号", &L::powerCode, &L::setPowerCode),
    real(kNewGasRate, &L::gasfireParm, &L::setGasfireParm),
    real(kNewTrafficRate, &L::trafficParm, &L::setTrafficParm),
};

// A utility or household index: its prompt, accessors and code-table column.
struct LoadItem {
  const wchar_t* prompt;
  RealGet get;
  RealSet set;
  // Counted from 0, as LandCodeTable::text takes it.
  int column;
};
constexpr LoadItem kLoadItems[] = {
    {kWaterRate, &L::waterParm, &L::setWaterParm, 16},
    {kPowerRate, &L::powerParm, &L::setPowerParm, 17},
    {kTelecRate, &L::telecParm, &L::setTelecParm, 18},
    {kParkingRate, &L::perCar, &L::setPerCar, 11},
    {kFloorPerHome, &L::perHome, &L::setPerHome, 12},
    {kPersonsPerHome, &L::perPeop, &L::setPerPeop, 13},
};

// An answer of -2 gives 1 under kOne, 0 under kZero and stays -2 under kKept. Zero passes
// unchanged even under kOne.
double corrected(double value, Negative negative) {
  if (value >= 0) return value;
  return negative == Negative::kOne ? 1 : negative == Negative::kZero ? 0 : value;
}

// Calls the setter on every parcel that opens for writing.
template <class Value>
void writeAll(const AcDbObjectIdArray& ids, Acad::ErrorStatus (L::*set)(Value), Value value) {
  // A parcel that cannot be opened is skipped and the rest are still written.
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) (land.get()->*set)(value);
  }
}

// The first parcel's value, or the type's zero when it cannot be read.
template <class Value>
Value firstValue(const AcDbObjectIdArray& ids, Acad::ErrorStatus (L::*get)(Value&) const) {
  // The selection must hold at least one parcel, since first() is read without a length check.
  Value value{};
  Opened<AcdbPxaLand> land(ids.first(), AcDb::kForRead);
  if (land && (land.get()->*get)(value) != Acad::eOk) value = Value{};
  return value;
}

// Each parcel's index from the column of the last code-table row of its code.
void resetFromCodeTable(const AcDbObjectIdArray& ids, const LoadItem& item) {
  plandb::LandCodeTable table;
  // An unreadable or empty table is reported before any parcel is opened, so nothing changes.
  if (!table.read() || table.rows() == 0) return M_ReportFailure(L"", table.error);
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    CString code;
    land->landCode(code);
    // The loop runs on after a match, which lets a later row with the same code win. A code
    // without a row leaves the parcel's index as it was, while an empty cell in a matching row
    // parses to 0 and is written.
    for (int row = 0; row < table.rows(); ++row)
      if (table.text(row, plandb::kCodeColumn).CompareNoCase(code) == 0)
        (land.get()->*item.set)(std::wcstod(table.text(row, item.column).GetString(), nullptr));
  }
}

}  // namespace

void ChgLandAttr(int attr) {
  const Attribute& a = kAttributes[attr];
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  if (a.realGet) {
    double value = firstValue(ids, a.realGet);
    if (!M_GetReal(a.prompt, value, value, 0)) return;
    writeAll(ids, a.realSet, corrected(value, a.negative));
  } else if (a.intGet) {
    // Held as an int so that a negative answer can still be seen: -3 is stored as 0, where a
    // direct conversion to 16 bits would wrap to 65533.
    int value = firstValue(ids, a.intGet);
    if (!M_GetInt(a.prompt, value, value, 0)) return;
    writeAll(ids, a.intSet, Adesk::UInt16(value < 0 ? 0 : value));
  } else {
    CGetLandParmDlg dialog;
    dialog.m_fieldName = a.prompt;
    dialog.m_value = firstValue(ids, a.textGet);
    if (dialog.DoModal() != IDOK) return;
    writeAll(ids, a.textSet, dialog.m_value);
  }
}

void ChgLandShare(int kind) {
  AcDbObjectIdArray ids;
  // A window pick can catch several parcels, so the length is checked as well as the result.
  if (!M_SelectOneLand(ids) || ids.length() != 1) return;
  CChgShareDlg dialog;
  dialog.m_tableSelector = kind;
  dialog.m_landId = ids.first();
  dialog.DoModal();
}

void ChgLandLoad(int item) {
  const LoadItem& load = kLoadItems[item];
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  const double present = firstValue(ids, load.get);
  CString prompt;
  prompt.Format(L"%s<%.2f>:", load.prompt, present);
  // The flags of 0 let Enter through as RTNONE, and the keywords apply only to the next input
  // call, so this must stay directly before acedGetReal.
  acedInitGet(0, L"R r");
  double value = present;
  switch (acedGetReal(prompt.GetString(), &value)) {
    case RTNORM: writeAll(ids, load.set, value); return;
    // Enter writes the first parcel's value into all of them, at full precision: 3.456 is shown as
    // 3.46 but written as 3.456.
    case RTNONE: writeAll(ids, load.set, present); return;
    case RTKWORD: {
      wchar_t keyword[8] = {};
      acedGetInput(keyword);
      if (keyword[0] == L'R' || keyword[0] == L'r') resetFromCodeTable(ids, load);
      return;
    }
    default: return;
  }
}

}  // namespace rgix
