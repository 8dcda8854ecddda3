// The distance dimension with its fixed overrides.
#include "rgix/lines/roads/distance_dim.h"

#include <memory>

#include "host/db/dimension.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/text_styles.h"

namespace rgix {
namespace {

// The overrides in the order they are set.
void setOverrides(AcDbRotatedDimension& dim, AcDbObjectId style, double h) {
  // The dimension files its overrides in the order of these calls, and the test compares that
  // order name by name.
  dim.setDimblk(L"_DOTSMALL");
  dim.setDimtxsty(style);
  dim.setDimtxt(h);
  // The sizes follow the text height: 2.0 gives a gap of 1.0, a line extension of 0.5 and an
  // arrowhead size of 2.5.
  dim.setDimgap(0.5 * h);
  dim.setDimdle(0.25 * h);
  dim.setDimasz(1.25 * h);
  dim.setDimsah(false);
  dim.setDimsd1(false);
  dim.setDimsd2(false);
  dim.setDimdsep(L'.');
  dim.setDimtol(false);
  dim.setDimtoh(false);
  dim.setDimzin(0);
  dim.setDimjust(0);
  dim.setDimtad(1);
  dim.setDimse1(false);
  dim.setDimcen(0.0);
  dim.setDimse2(false);
  dim.setDimtsz(0.0);
  dim.setDimtofl(true);
  dim.setDimtih(false);
  dim.setDimtix(false);
  dim.setDimexo(0.0);
  dim.setDimexe(0.0);
  dim.setDimlfac(1.0);
  dim.setDimscale(1.0);
  dim.setDimdec(1);
  dim.setDimatfit(2);
  dim.setDimtmove(2);
}

}  // namespace

int M_DrawDistanceDim(CString layer, double height, AcGePoint3d first, AcGePoint3d second,
                      double value) {
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  first.z = second.z = 0;
  const double angle = (second - first).convert2d().angle();
  CString text;
  text.Format(L"%.0f", value);
  // The second point also serves as the dimension line's position, so the line runs through the
  // measured points with no offset.
  auto dim = std::make_unique<AcDbRotatedDimension>(angle, first, second, second, text.GetString());
  setOverrides(*dim, style, height);
  // Resets layer, colour and linetype to the drawing's current ones, so it must run before they
  // are set.
  dim->setDatabaseDefaults();
  dim->setLayer(layer.GetString());
  dim->setColorIndex(7);
  dim->setLinetype(L"Continuous");
  AcDbObjectId id;
  // Until the append succeeds the pointer still owns the dimension and deletes it on return;
  // afterwards the drawing owns it and it is only closed.
  if (!M_Append(dim.get(), id)) return 0;
  dim.release()->close();
  return 1;
}

}  // namespace rgix
