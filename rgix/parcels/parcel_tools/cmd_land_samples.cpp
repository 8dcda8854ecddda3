// aaa1: a sample parcel of every row of the land-use code table.
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/data_folder.h"
#include "rgix/parcels/parcel_tools/land_editing_commands.h"
#include "rgix/parcels/parcel_tools/land_samples.h"

namespace rgix {

void aaa1() {
  plandb::LandCodeTable codes;
  if (!codes.read() || codes.rows() == 0) return M_ReportFailure(L"", codes.error);
  double textHeight = 3.5;
  M_GetTextHgt(textHeight);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  AcDbObjectIdArray blocks;
  M_LoadIndexBlocks(blocks);
  for (int row = 0; row < codes.rows(); ++row)
    MakeSampleLand(style, textHeight, blocks, codes, row);
}

}  // namespace rgix
