// ChgMLandView, ChgMLandPrm, ChgMLandPat, ChgMLandOpt: one attribute of several street blocks,
// the first block's value offered.
#include <algorithm>

#include "host/db/opened.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/dialogs/get_hatch_dlg.h"
#include "rgix/common/dialogs/get_land_parm_dlg.h"
#include "rgix/parcels/street_blocks/street_block_values.h"
#include "rgix/parcels/street_blocks/street_blocks_commands.h"
#include "rgix/parcels/street_blocks/street_blocks_memory.h"

namespace rgix {
namespace {

// The range attributes 0-5: prompts and where the values stand.
struct RangeAttribute {
  const wchar_t* minimum;
  const wchar_t* maximum;
};
// Indexed by attribute number, so the order must match rangeOf and the switches below. Row 5, the
// height, is held in ints and is therefore asked apart from the others.
constexpr RangeAttribute kRanges[6] = {
    {kLeastFloorAreaRatio, kMostFloorAreaRatio}, {kLeastCoverage, kMostCoverage},
    {kLeastGreenRatio, kMostGreenRatio},         {kLeastFloorArea, kMostFloorArea},
    {kLeastHousingArea, kMostHousingArea},       {kLeastHeightLimit, kMostHeightLimit},
};

// Holds for attributes 0 to 4 only; 5 would read past the array. The pointer leads into v, so
// writing through it changes v.
double* rangeOf(StreetBlockValues& v, int attribute) {
  double* ranges[5] = {v.caseRate, v.budRate, v.grenRate, v.zBudArea, v.rBudArea};
  return ranges[attribute];
}

// Asks a range: a negative value becomes 0, a maximum below the minimum the minimum.
template <class T, class Ask>
bool askRange(const RangeAttribute& prompts, T* range, Ask ask) {
  // Both answers are gathered in locals, so cancelling the second question leaves the range
  // untouched. Answers 2.5 and 1.8 are stored as 2.5 and 2.5, and -1 and 2 as 0 and 2.
  T low = range[0], high = range[1];
  if (!ask(prompts.minimum, range[0], low)) return false;
  low = std::max(low, T(0));
  if (!ask(prompts.maximum, range[1], high)) return false;
  range[0] = low;
  range[1] = std::max(std::max(high, T(0)), low);
  return true;
}

// Gives M_GetReal the form askRange calls. Any result other than 1 counts as cancelled.
bool askReal(const wchar_t* question, double present, double& value) {
  return M_GetReal(question, present, value, 0) == 1;
}
bool askInt(const wchar_t* question, int present, int& value) {
  return M_GetInt(question, present, value, 0) == 1;
}

// The dialog opens with the present value, which is overwritten only on OK.
bool askText(const wchar_t* question, CString& value) {
  CGetLandParmDlg dialog;
  dialog.m_fieldName = question;
  dialog.m_value = value;
  if (dialog.DoModal() != IDOK) return false;
  value = dialog.m_value;
  return true;
}

// A pattern name from the hatch-pattern dialog.
bool askPattern(CString& value) {
  CGetHatchDlg dialog;
  dialog.m_pattern = value;
  if (dialog.DoModal() != IDOK) return false;
  value = dialog.m_pattern;
  return true;
}

// A real that may not be negative, or a switch set as given.
bool askScalar(const wchar_t* question, double& value) {
  double answer = value;
  if (!askReal(question, value, answer)) return false;
  value = std::max(answer, 0.0);
  return true;
}
// The present value is passed by copy, so one variable can be both default and target. The number
// is not limited to 0 and 1.
bool askSwitch(const wchar_t* question, int& value) { return askInt(question, value, value); }

// Asks attribute `attribute` starting from the values; false when cancelled.
bool askAttribute(int attribute, StreetBlockValues& v) {
  // These numbers are shared with setAttribute and the kAttributes lists of the commands, so a
  // change here must be made there too. An unknown number counts as cancelled, and no block is
  // written.
  switch (attribute) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: return askRange(kRanges[attribute], rangeOf(v, attribute), askReal);
    case 5: return askRange(kRanges[5], v.height, askInt);
    case 6: return askText(L"输入主导性质", v.code);
    case 7: return askScalar(kStreetBlockPatternScale, v.patScale);
    case 8: return askScalar(kStreetBlockPatternAngle, v.patAngle);
    case 9: return askScalar(kStreetBlockIndexScale, v.blockScale);
    case 10: return askSwitch(kShowStreetBlockPattern, v.showPattern);
    case 11: return askSwitch(kShowStreetBlockFill, v.showSolid);
    case 12: return askSwitch(kShowStreetBlockOutline, v.showOutline);
    case 13: return askSwitch(kShowStreetBlockIndex, v.showBlock);
    case 14: return askText(L"输入地块编号", v.number);
    case 15: return askPattern(v.pattern);
    default: return false;
  }
}

// Writes only what attribute `attribute` covers.
void setAttribute(int attribute, const StreetBlockValues& from, StreetBlockValues& to) {
  switch (attribute) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      // Copies minimum and maximum together. The cast is needed only because rangeOf takes a
      // non-const reference; from is just read.
      std::copy_n(rangeOf(const_cast<StreetBlockValues&>(from), attribute), 2,
                  rangeOf(to, attribute));
      break;
    case 5: std::copy_n(from.height, 2, to.height); break;
    case 6: to.code = from.code; break;
    case 7: to.patScale = from.patScale; break;
    case 8: to.patAngle = from.patAngle; break;
    case 9: to.blockScale = from.blockScale; break;
    case 10: to.showPattern = from.showPattern; break;
    case 11: to.showSolid = from.showSolid; break;
    case 12: to.showOutline = from.showOutline; break;
    case 13: to.showBlock = from.showBlock; break;
    case 14: to.number = from.number; break;
    case 15: to.pattern = from.pattern; break;
  }
}

// The attribute editor: several street blocks, the first one's value as the default.
void editAttribute(int attribute) {
  AcDbObjectIdArray ids;
  // ids[0] below needs at least one id, so a true result has to mean that something was selected.
  if (!selectStreetBlocks(ids)) return;
  StreetBlockValues answer;
  {
    // The read access ends with this block, before the user is asked and before the loop opens the
    // same street block for writing.
    Opened<AcdbPxaMLand> first(ids[0], AcDb::kForRead);
    if (!first) return;
    readStreetBlock(*first.get(), answer);
  }
  if (!askAttribute(attribute, answer)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaMLand> block(id, AcDb::kForWrite);
    // A block that cannot be opened is passed over, and the others are still changed.
    if (!block) continue;
    StreetBlockValues values;
    // Each block's own values are read first and only the asked attribute is replaced, so the rest
    // of the first block's values do not spread to the others.
    readStreetBlock(*block.get(), values);
    setAttribute(attribute, answer, values);
    writeStreetBlock(*block.get(), values);
  }
}

// Asks the question, remembers the answer and runs the attribute it maps to (-1: nothing).
template <size_t N>
int askChoice(const wchar_t* question, int& last, const int (&attributes)[N]) {
  int choice = last;
  // A cancelled question returns before last is changed, so the next call offers the earlier
  // choice again.
  if (!M_GetInt(question, last, choice, 0)) return -1;
  last = choice;
  // Turns the choice into an attribute number. With the list of ChgMLandView, 2 gives 10, the
  // pattern switch, while 4 lies outside the list and gives -1.
  return choice >= 0 && choice < int(N) ? attributes[choice] : -1;
}

void run(int attribute) {
  if (attribute >= 0) editAttribute(attribute);
}

}  // namespace

void ChgMLandView() {
  // Choices 0 to 3 stand for fill, outline, pattern and index block. The order must follow the
  // numbering in the question's text.
  static const int kAttributes[] = {11, 12, 10, 13};
  run(askChoice(kChooseStreetBlockView, streetBlocksMemory().streetBlockViewChoice, kAttributes));
}

void ChgMLandPrm() {
  static const int kAttributes[] = {0, 1, 2, 3, 4, 5};
  run(askChoice(kChooseStreetBlockRange, streetBlocksMemory().streetBlockPrmChoice, kAttributes));
}

void ChgMLandPat() {
  // Choice 0 is the pattern's name, 1 its angle and 2 its scale.
  static const int kAttributes[] = {15, 8, 7};
  run(askChoice(kChooseStreetBlockPattern, streetBlocksMemory().streetBlockPatChoice, kAttributes));
}

void ChgMLandOpt() {
  // Choice 0 is the block's number, 1 its code and 2 the scale of the index block.
  static const int kAttributes[] = {14, 6, 9};
  run(askChoice(kChooseStreetBlockOption, streetBlocksMemory().streetBlockOptChoice, kAttributes));
}

}  // namespace rgix
