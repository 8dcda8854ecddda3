// HatchToLand: the selected hatches become land parcels.
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/hatch_to_land.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/codes/old_code_map.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"
#include "rgix/parcels/parcel_tools/parcel_tools_memory.h"

namespace rgix {
namespace {

// Whether old codes are kept: asked under the default code standard only.
bool askKeepOldCodes(int& keep) {
  // A reference into the shared memory, so an accepted answer becomes the default offered next
  // time.
  int& last = parcelToolsMemory().hatchKeepOldCodes;
  // Under the other standards nothing is asked and the remembered value is used as it stands. A
  // cancelled question returns before last is changed.
  if (M_GetLandCodeType() == 0) {
    int answer = last;
    if (!M_GetInt(kKeepOldCodes, last, answer, 0)) return false;
    last = answer;
  }
  keep = last;
  return true;
}

bool contains(const CStringArray& texts, const CString& text) {
  for (int i = 0; i < texts.GetSize(); ++i)
    if (texts[i] == text) return true;
  return false;
}

}  // namespace

void HatchToLand() {
  AcDbObjectIdArray hatches;
  const int picked = pickEntities(kPickHatches, false, acutBuildList(RTDXF0, L"HATCH", 0), hatches);
  // Only a cancel ends here; an empty selection goes on through the question and the set-up and
  // stops further down.
  if (picked == RTCAN) return;
  int keepOldCodes = 1;
  if (!askKeepOldCodes(keepOldCodes)) return;
  double textHeight = 3.5;
  M_GetTextHgt(textHeight);
  AcDbObjectId textStyleId;
  M_MakePxaStyle(1, textStyleId);
  AcDbObjectIdArray indexBlocks;
  M_LoadIndexBlocks(indexBlocks);
  // By now the text style has been made and the index blocks loaded, even when no hatch was
  // picked.
  if (hatches.isEmpty()) return;
  plandb::LandCodeTable codes;
  if (!codes.read()) return M_ReportFailure(L"", codes.error);
  CStringArray oldNewMap;
  GetOldCodeMap(oldNewMap);
  const HatchConversion conversion(textStyleId, textHeight, indexBlocks, codes, oldNewMap,
                                   keepOldCodes);
  CStringArray reasons;  // each told once
  int left = 0;
  for (int position = 0; position < hatches.length(); ++position) {
    Opened<AcDbHatch> hatch(hatches[position], AcDb::kForWrite);
    // Stands as the reason when the hatch does not open, since convert is then not called.
    CString why = L"the hatch cannot be opened";
    if (hatch && conversion.convert(hatch.get(), position, &why)) {
      // Erased only after its parcel was made, so a hatch that failed stays in the drawing.
      hatch->erase();
      continue;
    }
    ++left;
    if (!contains(reasons, why)) reasons.Add(why);
  }
  if (left == 0) return;
  CString told;
  // Two failures among five hatches with different reasons a and b read: 2 of the 5 hatches became
  // no parcel: a; b.
  told.Format(L"%d of the %d hatches became no parcel: ", left, hatches.length());
  for (int i = 0; i < reasons.GetSize(); ++i) told += (i ? CString(L"; ") : CString()) + reasons[i];
  M_ReportFailure(L"", told);
}

}  // namespace rgix
