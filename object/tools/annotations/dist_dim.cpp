#include "object/tools/annotations/dist_dim.h"

#include <algorithm>
#include <memory>

#include "host/db/dimension.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// Arrowheads of the library block; the host's own stay when the block cannot be had.
void setArrows(AcDbRotatedDimension& dim, const CString& arrowBlock) {
  AcDbObjectId block;
  if (arrowBlock.IsEmpty() || !M_GetLibBlock(L"system", arrowBlock, block)) return;
  dim.setDimblk(arrowBlock.GetString());
}

void setOverrides(AcDbRotatedDimension& dim, double h) {
  AcDbObjectId style;
  if (M_MakePxaStyle(0, style)) dim.setDimtxsty(style);
  dim.setDimtxt(h);
  dim.setDimgap(h / 2);
  dim.setDimdle(h / 4);
  dim.setDimasz(h / 100);
  dim.setDimtad(1);  // above the line
  dim.setDimtix(true);
  dim.setDimtih(false);
  dim.setDimtoh(false);
}

}  // namespace

CString distanceText(double distance, int decimals, double divisor) {
  if (divisor != 0) distance /= divisor;
  int units = 1;
  if (M_GetPageUnit(units) && units > 0) distance /= units;
  CString text;
  text.Format(L"%.*f", std::max(decimals, 0), distance);
  return text;
}

int M_MakeDistDim(const CString& layer, const CString& arrowBlock, const AcGePoint3d& p1,
                  const AcGePoint3d& p2, int decimals, double h, double divisor, ads_name made) {
  if (p1.isEqualTo(p2)) return 0;
  const double rotation = (p2 - p1).convert2d().angle();
  const CString text = distanceText(p1.distanceTo(p2), decimals, divisor);
  auto dim = std::make_unique<AcDbRotatedDimension>(rotation, p1, p2, p2, text.GetString());
  setArrows(*dim, arrowBlock);
  setOverrides(*dim, h);
  dim->setDatabaseDefaults();
  dim->setLayer(layer.GetString());
  if (!M_Append(dim.get(), made)) return 0;
  dim.release()->close();
  return 1;
}

}  // namespace object
