// ChkYDRegion: the closed polylines selected stored as land ranges; the query does nothing.
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"
#include "text/tools/land_ranges/land_ranges_commands.h"
#include "text/tools/land_ranges/range_outlines.h"

namespace text {
namespace {

constexpr double kArcStep = 3;

// Ending the selection without a result returns before the path is looked up, so a file saved
// earlier stays as it is.
void saveRanges() {
  const wchar_t* prompts[2] = {kSelectClosedPolylines, L""};
  // The 0 at the end is what tells acutBuildList that its argument list is over.
  const ResbufChain filter(
      acutBuildList(-4, L"<AND", RTDXF0, L"LWPOLYLINE", 70, 1, -4, L"AND>", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  std::vector<AcGePoint2dArray> outlines;
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name()))
    for (const PxaSelectedEntity& member : *members) {
      // Declared inside the loop so that it starts empty for each member. A polyline that does not
      // open or yields no segment still adds an outline of 0 points, which keeps the outline count
      // equal to the member count.
      AcGePoint2dArray points;
      Opened<AcDbPolyline> polyline(member.id, AcDb::kForRead);
      if (polyline) SampleRangeOutline(polyline.get(), kArcStep, points);
      outlines.push_back(points);
    }
  const CString path = rangeFilePath();
  CString why = L"没有数据文件夹";
  // The empty path is tested first, so without a data folder nothing is written and the preset
  // reason is reported.
  if (path.IsEmpty() || !plandb::writeParameterFile(path, rangeFileBytes(outlines), why))
    M_ReportFailure(CString(), M_FileReason(path.IsEmpty() ? CString(L"checkregion.dat") : path, why));
}

}  // namespace

void ChkYDRegion() {
  int answer = 1;
  if (!M_GetInt(kRangeChoice, 1, answer, 0)) return;
  if (answer == 0) saveRanges();
}

}  // namespace text
