/*
 * Maps a kind number to the function that writes its entities, through one table in which kinds
 * drawn alike share a row. The writers themselves live with their subjects; small adapters here
 * give those with an extra argument the common signature.
 */
#include "gisexport/planning/classes/kind_writers.h"

#include <vector>

#include "gisexport/planning/areas/hatch_areas.h"
#include "gisexport/planning/areas/parcel_areas.h"
#include "gisexport/planning/blocks/axis_lines.h"
#include "gisexport/planning/blocks/facility_blocks.h"
#include "gisexport/planning/blocks/index_blocks.h"
#include "gisexport/planning/dimensions/dimension_writers.h"
#include "gisexport/planning/lines/line_writers.h"
#include "gisexport/planning/marks/mark_writers.h"
#include "gisexport/planning/texts/text_writers.h"

namespace gisexport::planning {
namespace {

// A KindWriter is a plain function pointer taking target and entity alone, so the third argument
// of OutHatchArea is fixed here; the two curve adapters below do the same for OutCurve.
int outAnyHatch(const KindTarget& target, AcDbObjectId entity) {
  return OutHatchArea(target, entity, false);
}

int outCurveBySegments(const KindTarget& target, AcDbObjectId entity) {
  return OutCurve(target, entity, false);
}

int outCurveWhole(const KindTarget& target, AcDbObjectId entity) {
  return OutCurve(target, entity, true);
}

struct WriterRow {
  std::vector<int> kindIds;
  KindWriter writer;  // null: nothing is written
};

// clang-format off
const std::vector<WriterRow>& writerRows() {
  // Built on the first call and kept. A kind number belongs in one row only, since the search
  // stops at the first match.
  static const std::vector<WriterRow> rows = {
      {{1, 18}, &OutParcelArea},
      {{44, 47, 53, 60}, &outAnyHatch},
      {{2, 21, 28, 37}, &OutPolyline},
      {{4, 5, 6, 26, 27, 32, 33, 35, 40, 41}, &outCurveBySegments},
      {{24, 36, 43, 45, 51, 55, 56, 59}, &outCurveWhole},
      {{3, 15, 17, 19, 31, 39, 46, 50, 54, 58}, &OutTextEntity},
      {{7}, &OutCoordLine},
      {{8}, &OutCoordText},
      {{9}, &OutElevSymbol},
      {{10}, &OutElevText},
      {{11, 13}, &OutDimTexts},
      {{12, 14}, &OutDimLines},
      {{16}, &OutSlopeArrows},
      {{20, 25, 30, 34, 38, 42, 48, 52}, &OutFacility},
      {{22}, &OutIndexLines},
      {{23}, &OutIndexTexts},
      {{29}, &OutWell},
      {{57}, &OutAxisLine},
      {{49}, nullptr},  // never written
  };
  return rows;
}
// clang-format on

}  // namespace

KindWriter WriterOfKind(int kindId) {
  // Kind 49 and a kind in no row both give null, so callers test the pointer before calling it.
  for (const WriterRow& row : writerRows())
    for (int id : row.kindIds)
      if (id == kindId) return row.writer;
  return nullptr;
}

}  // namespace gisexport::planning
