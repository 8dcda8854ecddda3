// YDDataInfo: the values of a picked index block onto the parcel's hatches.
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/index_block_tools/hatch_fields.h"
#include "rgix/lines/index_block_tools/index_block_tools_commands.h"

namespace rgix {

// Position is the link to the values: values[0] goes under "RPPlotID", values[1] under "LandCode".
// The order must therefore follow the captions.
const wchar_t* const kHatchFieldNames[kIndexCaptions] = {
    L"RPPlotID",  L"LandCode",  L"LandName",  L"Capable",  L"BudDenst",  L"GreenRat",  L"BudLmtHht",
    L"TULandAra", L"NULandAra", L"RoadArea",  L"GrenArea", L"TBudArea",  L"MainPass",  L"TotDoor",
    L"TotPeople", L"EastBack",  L"SouthBck",  L"WestBack", L"NorthBack", L"BikePlace", L"MotorPlac",
    L"Compatbl1", L"Compatbl2", L"ComEstabl", L"BikeParm", L"MotorParm", L"DoorParm",  L"PeoDense",
    L"RPName",    L"RPType",    L"RPScale",   L"Remark",   L"other"};

int M_WriteHatchFields(AcDbObjectId entity, const IndexValues& values) {
  Opened<AcDbEntity> hatch(entity, AcDb::kForWrite);
  if (!hatch) return 0;
  const CString key = M_GetOldLayerText(M_GetEntLayer(hatch.get()));
  // Checked before anything is written, so hatches picked by mistake on other layers are neither
  // changed nor hidden.
  if (key.Left(3).CompareNoCase(L"YD-") != 0) return 0;
  int written = 0;
  for (int i = 0; i < kIndexCaptions; ++i)
    written |= M_AddXdata(hatch.get(), kHatchFieldNames[i], values[i]);
  // Hides the hatch only if at least one field was written; the message at the end of YDDataInfo
  // names the command that shows it again.
  if (written) hatch->setVisibility(AcDb::kInvisible);
  return written;
}

void YDDataInfo() {
  for (;;) {
    ads_name picked;
    ads_point at;
    // The loop has no other regular end: a pick that returns no entity, such as a cancel, finishes
    // the command.
    if (acedEntSel(kPickIndexBlocks, picked, at) != RTNORM) break;
    AcDbObjectId block;
    if (acdbGetObjectId(block, picked) != Acad::eOk) break;
    {
      // The scope closes the block again before its values are read and the hatches are picked.
      Opened<AcDbEntity> shown(block, AcDb::kForRead);
      if (shown) shown->highlight();
    }
    IndexValues values;  // empty for every block
    AcDbObjectIdArray hatches;
    if (M_ReadIndexBlockValues(block, values) &&
        pickEntities(kPickParcelHatches, false, acutBuildList(RTDXF0, L"hatch", 0), hatches) ==
            RTNORM)
      for (AcDbObjectId hatch : hatches) M_WriteHatchFields(hatch, values);
    // Reached whether or not the reading and the selection succeeded, so the highlight does not
    // stay on after a cancelled pick.
    Opened<AcDbEntity> shown(block, AcDb::kForRead);
    if (shown) shown->unhighlight();
  }
  acutPrintf(L"\n请用\"SHOWALL\"命令显示地块，\"DDD\"命令调整显示顺序!");
}

}  // namespace rgix
