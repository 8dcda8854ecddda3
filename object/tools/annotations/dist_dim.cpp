/*
 * Creates distance dimensions and builds the strings they carry. M_MakeDistDimWith turns the two
 * points into an angle and a fixed text, passes the new entity through setVariables and appends it
 * last. Only distanceText applies the drawing unit. framedNumber and splitDimpost serve changes to
 * existing dimensions: one takes DIMPOST apart, the other puts a number between the pieces.
 */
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

// The dimension variables of a planning drawing's distance dimension of text height h.
void setVariables(AcDbRotatedDimension& dim, AcDbObjectId arrow, double h, int decimals,
                  const CString& post) {
  // A null id selects the host's own arrowheads.
  dim.setDimblk(arrow);
  AcDbObjectId style;
  if (M_MakePxaStyle(0, style)) dim.setDimtxsty(style);
  dim.setDimtxt(h);
  dim.setDimgap(0.5 * h);
  dim.setDimdle(0.25 * h);
  dim.setDimasz(0.01 * h);
  dim.setDimsah(false);
  dim.setDimsd1(false);
  dim.setDimsd2(false);
  dim.setDimdsep(L'.');
  dim.setDimtol(false);
  dim.setDimtoh(false);
  dim.setDimupt(false);
  dim.setDimjust(0);
  dim.setDimtad(1);
  dim.setDimse1(false);
  dim.setDimse2(false);
  dim.setDimcen(0);
  dim.setDimtsz(0);
  dim.setDimtofl(true);
  dim.setDimtih(false);
  dim.setDimtix(true);
  dim.setDimexo(0);
  dim.setDimexe(0);
  dim.setDimlfac(1);
  dim.setDimscale(1);
  dim.setDimdec(decimals);
  dim.setDimatfit(3);
  dim.setDimtmove(2);
  // Left alone without a prefix or suffix, so splitDimpost later finds no marker and gives two
  // empty strings.
  if (!post.IsEmpty()) dim.setDimpost(post.GetString());
}

}  // namespace

CString distanceText(double distance, int decimals, double divisor) {
  if (divisor != 0) distance /= divisor;
  int units = 1;
  // Without a usable unit setting the distance stays as it is; in a millimetre drawing 24 is
  // divided by 1000 and gives 0.024.
  if (M_GetPageUnit(units) && units > 0) distance /= units;
  CString text;
  // printf formatting treats a negative precision as none given and would write six decimals,
  // hence the lower limit of 0.
  text.Format(L"%.*f", std::max(decimals, 0), distance);
  return text;
}

CString framedNumber(const CString& prefix, double value, int decimals, const CString& suffix) {
  CString number;
  number.Format(L"%.*f", std::max(decimals, 0), value);
  return prefix + number + suffix;
}

void splitDimpost(const CString& post, CString& prefix, CString& suffix) {
  // The 2 is the length of the marker "<>".
  const int at = post.Find(L"<>");
  prefix = at < 0 ? CString() : post.Left(at);
  suffix = at < 0 ? CString() : post.Mid(at + 2);
}

int M_MakeDistDimWith(const CString& layer, const CString& prefix, const CString& suffix,
                      const CString& arrowBlock, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      int decimals, double h, double divisor, ads_name made) {
  AcDbObjectId arrow;
  if (!arrowBlock.IsEmpty()) M_GetLibBlock(L"system", arrowBlock, arrow);
  if (p1.isEqualTo(p2)) return 0;
  // The angle uses x and y only, while the text takes the full distance between the points.
  const double rotation = (p2 - p1).convert2d().angle();
  const CString text = prefix + distanceText(p1.distanceTo(p2), decimals, divisor) + suffix;
  const CString post = prefix.IsEmpty() && suffix.IsEmpty() ? CString() : prefix + L"<>" + suffix;
  auto dim = std::make_unique<AcDbRotatedDimension>(rotation, p1, p2, p2, text.GetString());
  dim->setXLine1Point(p1);
  dim->setXLine2Point(p2);
  dim->setDimLinePoint(p2);
  dim->setRotation(rotation);
  setVariables(*dim, arrow, h, std::max(decimals, 0), post);
  // This resets the layer to the database's current one, so setLayer has to come after it.
  dim->setDatabaseDefaults();
  dim->setLayer(layer.GetString());
  if (!M_Append(dim.get(), made)) return 0;
  dim.release()->close();
  return 1;
}

int M_MakeDistDim(const CString& layer, const CString& arrowBlock, const AcGePoint3d& p1,
                  const AcGePoint3d& p2, int decimals, double h, double divisor, ads_name made) {
  return M_MakeDistDimWith(layer, L"", L"", arrowBlock, p1, p2, decimals, h, divisor, made);
}

}  // namespace object
