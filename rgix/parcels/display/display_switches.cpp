// The parcel display switches and their worker.
#include "rgix/parcels/display/display_switches.h"

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/display/display_commands.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {
namespace {

using ThemeGet = Acad::ErrorStatus (AcdbPxaLand::*)(int, int&) const;
using ThemeSet = Acad::ErrorStatus (AcdbPxaLand::*)(int, int);
using WholeGet = Acad::ErrorStatus (AcdbPxaLand::*)(int&) const;
using WholeSet = Acad::ErrorStatus (AcdbPxaLand::*)(int);

// One switch: its question and either the per-theme or the whole-parcel accessors.
struct DisplaySwitch {
  const wchar_t* prompt;
  // Either the two theme members or the two whole members are set; the other pair is null, and the
  // null test picks the call.
  ThemeGet themeGet;
  ThemeSet themeSet;
  WholeGet wholeGet;
  WholeSet wholeSet;
};

// The position in this table is the switch number that callers pass, so a row moved or inserted
// renumbers the rows after it.
constexpr DisplaySwitch kSwitches[kDisplaySwitchCount] = {
    {kShowFill, &AcdbPxaLand::viewsolidflg, &AcdbPxaLand::setViewsolidflg, nullptr, nullptr},
    {kShowCode, &AcdbPxaLand::viewcodflg, &AcdbPxaLand::setViewcodflg, nullptr, nullptr},
    {kShowOutline, &AcdbPxaLand::viewoutlineflg, &AcdbPxaLand::setViewoutlineflg, nullptr, nullptr},
    {kChooseCodeCircle, nullptr, nullptr, &AcdbPxaLand::viewcirflg, &AcdbPxaLand::setViewcirflg},
    {kShowHollowCircle, nullptr, nullptr, &AcdbPxaLand::viewholeflg, &AcdbPxaLand::setViewholeflg},
    {kShowFacilities, &AcdbPxaLand::viewshareflg, &AcdbPxaLand::setViewshareflg, nullptr, nullptr},
    {kShowPattern, nullptr, nullptr, &AcdbPxaLand::viewpatflg, &AcdbPxaLand::setViewpatflg},
    {kShowLeader, nullptr, nullptr, &AcdbPxaLand::viewlinklnflg, &AcdbPxaLand::setViewlinklnflg},
    {kMarkCurrentState, nullptr, nullptr, &AcdbPxaLand::oldflg, &AcdbPxaLand::setOldflg},
    {kShowIndexBlock, &AcdbPxaLand::viewrgixflg, &AcdbPxaLand::setViewrgixflg, nullptr, nullptr},
    {kShowUnitName, &AcdbPxaLand::viewnamtxtflg, &AcdbPxaLand::setViewnamtxtflg, nullptr, nullptr},
};

// Must stay the index of the kShowLeader row above.
constexpr int kLeaderSwitch = 7;

// Guards the table lookups, so a number outside 0..10 never indexes kSwitches.
bool known(int which) { return which >= 0 && which < kDisplaySwitchCount; }

}  // namespace

CString displaySwitchPrompt(int which) { return known(which) ? kSwitches[which].prompt : L""; }

int landDisplayFlag(const AcdbPxaLand& land, int which, int theme) {
  if (!known(which)) return 0;
  const DisplaySwitch& s = kSwitches[which];
  // Stays 0 if the getter writes nothing, since its status is not looked at.
  int value = 0;
  if (s.themeGet)
    (land.*s.themeGet)(theme, value);
  else
    (land.*s.wholeGet)(value);
  return value;
}

void setLandDisplayFlag(AcdbPxaLand& land, int which, int theme, int value) {
  if (!known(which)) return;
  const DisplaySwitch& s = kSwitches[which];
  // The measuring comes before the flag is set, and happens whether the leader is being turned on
  // or off.
  if (which == kLeaderSwitch) land.M_UpdateMinMaxPt();
  if (s.themeSet)
    (land.*s.themeSet)(theme, value);
  else
    (land.*s.wholeSet)(value);
}

int ShowLandFlag(int which) {
  if (!known(which)) return 0;
  AcDbObjectIdArray ids;
  // A true result has to mean at least one id, because ids[0] is read next.
  if (!M_SelectLandsOrAll(ids)) return 0;
  const int theme = M_GetCurViewType();
  int current = 0;
  {
    // The braces end this read access before the loop opens the same parcel for write.
    Opened<AcdbPxaLand> first(ids[0], AcDb::kForRead);
    if (first) current = landDisplayFlag(*first.get(), which, theme);
  }
  int answer = 0;
  // The offered answer flips the first parcel's state: a flag of 0 offers 1, any other value
  // offers 0. Leaving the prompt changes nothing.
  if (!M_GetInt(kSwitches[which].prompt, current == 0 ? 1 : 0, answer, 0)) return 0;
  const int flag = answer != 0 ? 1 : 0;
  // The parcels all get the same state, whatever each had before; one that cannot be opened is
  // passed over.
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) setLandDisplayFlag(*land.get(), which, theme, flag);
  }
  return 1;
}

}  // namespace rgix
