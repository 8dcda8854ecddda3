// ShowPxaLand: one of four display presets applied to parcels in model space.
#include "plandb/helpers/command_input.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/parcel_edits.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace rgix {
namespace {

// The four numbers go unchanged to the matching view setters in ShowPxaLand, 1 for shown and 0 for
// hidden.
struct Preset {
  int fill, indexBlock, code, pattern;
  bool asksAboutCode;  // knock-out and circle of the code are asked for
};

// The index is the number typed at kChooseDisplayPreset, so rows and prompt must keep the same
// order.
constexpr Preset kPresets[] = {
    {1, 0, 1, 0, true},   // 色块及代码
    {0, 1, 0, 0, false},  // 指标
    {1, 1, 0, 0, false},  // 色块及指标
    {0, 0, 1, 1, true},   // 图案及代码
};

}  // namespace

void ShowPxaLand() {
  ParcelToolsMemory& state = parcelToolsMemory();
  if (!M_GetInt(kChooseDisplayPreset, state.showPreset, state.showPreset, 0)) return;
  // Guards the array access below: with four presets, 0 to 3 pass.
  if (state.showPreset < 0 || state.showPreset >= int(std::size(kPresets))) return;
  const Preset& preset = kPresets[state.showPreset];
  // Presets 0 and 3 show the code, so only they ask these two questions; cancelling either one
  // ends the command before parcels are picked.
  if (preset.asksAboutCode &&
      (!M_GetInt(kChooseCodeKnockOut, state.showKnockOut, state.showKnockOut, 0) ||
       !M_GetInt(kChooseCodeCircle, state.showCircle, state.showCircle, 0)))
    return;
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  changeEachLand(ids, [&](AcdbPxaLand& land, int) {
    land.setViewsolidflg(0, preset.fill);
    land.setViewrgixflg(0, preset.indexBlock);
    land.setViewcodflg(0, preset.code);
    land.setViewpatflg(preset.pattern);
    // For presets 1 and 2 nothing was asked, so the parcels keep their knock-out and circle
    // settings.
    if (preset.asksAboutCode) {
      land.setViewholeflg(state.showKnockOut);
      land.setViewcirflg(state.showCircle);
    }
    land.setViewType(0);
  });
}

}  // namespace rgix
