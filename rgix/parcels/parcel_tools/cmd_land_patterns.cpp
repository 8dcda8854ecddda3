// ChgLandPat: the hatch pattern name, scale and angle of parcels.
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/common/dialogs/get_hatch_dlg.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/parcel_edits.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace rgix {
namespace {

// The values are the numbers shown in kChoosePatternChange, 0 for the name up to 4 for the reset,
// so the order here must follow that prompt.
enum Choice { kName, kScale, kAngle, kScaling, kReset };

// The first parcel's value of a getter, or `fallback` when it cannot be opened.
template <class T>
T firstValue(const AcDbObjectIdArray& ids, Acad::ErrorStatus (AcdbPxaLand::*get)(T&) const,
             T fallback) {
  // Reads ids[0] directly, so the selection must hold at least one parcel.
  Opened<AcdbPxaLand> land(ids[0], AcDb::kForRead);
  // The getter writes into the by-value parameter, which is then returned; if the parcel does not
  // open, it still holds the caller's fallback.
  if (land) (land.get()->*get)(fallback);
  return fallback;
}

// The dialog starts from the first parcel's pattern, but OK gives the chosen name to the whole
// selection, including parcels that had another.
void changeName(const AcDbObjectIdArray& ids) {
  CGetHatchDlg dialog;
  dialog.m_pattern = firstValue(ids, &AcdbPxaLand::htchPatnm, CString());
  if (dialog.DoModal() != IDOK) return;
  changeEachLand(ids, [&](AcdbPxaLand& land, int) { land.setHtchPatnm(dialog.m_pattern); });
}

// Serves scale and angle alike through a getter and setter pair. The value is absolute: parcels at
// 2 and 4 given 3 both end at 3, unlike in scaleEach.
void changeReal(const AcDbObjectIdArray& ids, const wchar_t* question,
                Acad::ErrorStatus (AcdbPxaLand::*get)(double&) const,
                Acad::ErrorStatus (AcdbPxaLand::*set)(double)) {
  double value = firstValue(ids, get, 0.0);
  if (!M_GetReal(question, value, value, 0)) return;
  changeEachLand(ids, [&](AcdbPxaLand& land, int) { (land.*set)(value); });
}

void scaleEach(const AcDbObjectIdArray& ids) {
  double factor = 1.0;
  // Zero and negative factors are refused, since zero would wipe out the scales and no later
  // factor could bring them back.
  if (!M_GetReal(kPatternScaling, 1.0, factor, 0) || factor <= 0) return;
  // Multiplies each parcel's own scale, so differences between parcels survive: factor 0.5 turns 2
  // and 4 into 1 and 2.
  changeEachLand(ids, [&](AcdbPxaLand& land, int) {
    double scale = 0;
    land.patScale(scale);
    land.setPatScale(scale * factor);
  });
}

// Each parcel takes the pattern of its code's row; a code without a row keeps its own.
void resetEach(const AcDbObjectIdArray& ids) {
  plandb::LandCodeTable codes;
  // An unreadable or empty table is reported before any parcel is changed.
  if (!codes.read() || codes.rows() == 0) return M_ReportFailure(L"", codes.error);
  changeEachLand(ids, [&](AcdbPxaLand& land, int) {
    CString code;
    land.landCode(code);
    const int row = codes.find(code);
    // This return leaves only the lambda for the current parcel; it does not end the command.
    if (row < 0) return;
    land.setHtchPatnm(codes.text(row, plandb::kPatternColumn));
    land.setPatScale(codes.number(row, plandb::kPatternScaleColumn));
    land.setPatAngle(codes.number(row, plandb::kPatternAngleColumn));
  });
}

}  // namespace

void ChgLandPat() {
  AcDbObjectIdArray ids;
  // The parcels are picked before the kind of change is asked, so all the branches below share one
  // selection.
  if (!M_SelectLands(ids)) return;
  int& choice = parcelToolsMemory().patternChoice;
  if (!M_GetInt(kChoosePatternChange, choice, choice, 0)) return;
  switch (choice) {
    case kName: return changeName(ids);
    case kScale:
      return changeReal(ids, kNewPatternScale, &AcdbPxaLand::patScale, &AcdbPxaLand::setPatScale);
    case kAngle:
      return changeReal(ids, kNewPatternAngle, &AcdbPxaLand::patAngle, &AcdbPxaLand::setPatAngle);
    case kScaling: return scaleEach(ids);
    case kReset: return resetEach(ids);
    default: return;
  }
}

}  // namespace rgix
