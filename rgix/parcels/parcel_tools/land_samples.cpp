/*
 * Builds one sample parcel for a row of the code table, a square placed in a grid by its row
 * number. The look is taken once from a newly constructed parcel and shared by later calls, while
 * M_MakeCodeRowLand makes the parcel itself.
 */
#include "rgix/parcels/parcel_tools/land_samples.h"

#include "plandb/entities/land/land.h"
#include "rgix/common/hatch_to_land.h"

namespace rgix {
namespace {

constexpr double kSide = 100;
constexpr int kPerLine = 10;

// Name text, fill, code and index-block leader on; the share and circle flags and the line width
// as a new parcel has them.
struct SampleLook {
  AcArray<Adesk::UInt8> flags;
  double lineWidth = 0;
};

SampleLook sampleLook() {
  // This parcel is not added to a drawing; it exists only so that its constructor defaults can be
  // read.
  AcdbPxaLand fresh;
  int share = 0, circle = 0;
  fresh.viewshareflg(0, share);
  fresh.viewcirflg(circle);
  SampleLook look;
  fresh.lineWidth(look.lineWidth);
  for (int flag : {1, 1, 0, 0, share, 0, 1, 1, circle, 0})
    look.flags.append(static_cast<Adesk::UInt8>(flag));
  return look;
}

}  // namespace

int MakeSampleLand(AcDbObjectId textStyleId, double textHeight,
                   const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                   int row) {
  // Exactly five index blocks are required; with any other number nothing is made and the answer
  // is 0.
  if (codes.columnCount <= 0 || row < 0 || row >= codes.rows() || indexBlockIds.length() != 5)
    return 0;
  // Ten squares fill a line, then the next starts above: row 23 gives x = 300 and y = 200.
  const double x = (row % kPerLine) * kSide, y = (row / kPerLine) * kSide;
  AcGePoint2dArray square;
  AcGeDoubleArray bulges;
  // The fifth point repeats the first to close the square, and each point gets a bulge of 0 for
  // straight edges.
  for (const AcGePoint2d& p :
       {AcGePoint2d(x, y), AcGePoint2d(x + kSide, y), AcGePoint2d(x + kSide, y + kSide),
        AcGePoint2d(x, y + kSide), AcGePoint2d(x, y)}) {
    square.append(p);
    bulges.append(0);
  }
  CString number;
  // Rows count from 0 and numbers from 1: row 0 gives A-01 and row 99 gives A-100.
  number.Format(L"A-%02d", row + 1);
  static const SampleLook look = sampleLook();
  return M_MakeCodeRowLand(square, bulges, number, codes, row, textStyleId, textHeight,
                           indexBlockIds, look.flags, look.lineWidth);
}

}  // namespace rgix
