/*
 * Carries street-block values between the module's memory, the dialog and the entity, and works
 * out the next block number. The memory holds just the base part of StreetBlockValues, so pattern,
 * scales and switches start from their defaults in each new set. readStreetBlock and
 * writeStreetBlock mirror each other field by field; a field added to one belongs in the other, or
 * copying a block through the dialog loses it.
 */
#include "rgix/parcels/street_blocks/street_block_values.h"

#include <cwctype>

#include "plandb/entities/street_block/street_block.h"
#include "rgix/parcels/street_blocks/street_blocks_memory.h"

namespace rgix {
StreetBlockValues moduleStreetBlockValues() {
  StreetBlockValues values;
  // Assigns the remembered base part alone; the derived fields keep their initial values, such as
  // pattern NET and scale 500.
  static_cast<StreetBlockDialogMemory&>(values) = streetBlocksMemory().dialog;
  return values;
}

void keepStreetBlockValues(const StreetBlockValues& values) { streetBlocksMemory().dialog = values; }

void readStreetBlock(const AcdbPxaMLand& b, StreetBlockValues& v) {
  b.landIndex(v.number);
  b.landCode(v.code);
  b.minCaseRate(v.caseRate[0]);
  b.maxCaseRate(v.caseRate[1]);
  b.minBudRate(v.budRate[0]);
  b.maxBudRate(v.budRate[1]);
  b.minGrenRate(v.grenRate[0]);
  b.maxGrenRate(v.grenRate[1]);
  b.minZBudArea(v.zBudArea[0]);
  b.maxZBudArea(v.zBudArea[1]);
  b.minRBudArea(v.rBudArea[0]);
  b.maxRBudArea(v.rBudArea[1]);
  // The entity gives heights as 16-bit numbers while the dialog holds int, hence the detour
  // through two locals.
  Adesk::UInt16 low = 0, high = 0;
  b.minBudHeight(low);
  b.maxBudHeight(high);
  v.height[0] = low;
  v.height[1] = high;
  b.landColor(v.color);
  b.viewpatflg(v.showPattern);
  b.viewsolidflg(v.showSolid);
  b.viewoutlineflg(v.showOutline);
  b.viewrgixflg(v.showBlock);
  b.htchPatnm(v.pattern);
  b.patScale(v.patScale);
  b.patAngle(v.patAngle);
  b.blockScale(v.blockScale);
}

void writeStreetBlock(AcdbPxaMLand& b, const StreetBlockValues& v) {
  b.setLandIndex(v.number);
  b.setLandCode(v.code);
  b.setMinCaseRate(v.caseRate[0]);
  b.setMaxCaseRate(v.caseRate[1]);
  b.setMinBudRate(v.budRate[0]);
  b.setMaxBudRate(v.budRate[1]);
  b.setMinGrenRate(v.grenRate[0]);
  b.setMaxGrenRate(v.grenRate[1]);
  b.setMinZBudArea(v.zBudArea[0]);
  b.setMaxZBudArea(v.zBudArea[1]);
  b.setMinRBudArea(v.rBudArea[0]);
  b.setMaxRBudArea(v.rBudArea[1]);
  // Narrows to 16 bits; the palette's limit of 10000 fits.
  b.setMinBudHeight(Adesk::UInt16(v.height[0]));
  b.setMaxBudHeight(Adesk::UInt16(v.height[1]));
  b.setLandColor(v.color);
  b.setViewpatflg(v.showPattern);
  b.setViewsolidflg(v.showSolid);
  b.setViewoutlineflg(v.showOutline);
  b.setViewrgixflg(v.showBlock);
  b.setHtchPatnm(v.pattern);
  b.setPatScale(v.patScale);
  b.setPatAngle(v.patAngle);
  b.setBlockScale(v.blockScale);
}

CString nextStreetBlockNumber(const CString& number) {
  const int length = number.GetLength();
  // Also keeps the look at the last but one character below within the string.
  if (length <= 1) return number;
  auto digit = [&](int i) { return std::iswdigit(number[i]) != 0; };
  if (!digit(length - 1)) return number + L"01";
  // At most two digits count. "A5" splits into "A" and 5 and gives "A06"; "A-99" splits into "A-"
  // and 99 and gives "A-100", as %02d pads but doesn't cut.
  const int counterLength = digit(length - 2) ? 2 : 1;
  CString next;
  next.Format(L"%s%02d", number.Left(length - counterLength).GetString(),
              std::wcstol(number.Mid(length - counterLength).GetString(), nullptr, 10) + 1);
  return next;
}

}  // namespace rgix
