// Plot frames marked for batch plotting.
#include "rgix/sheets/sheet_tools/plot_frames.h"

#include "host/db/opened.h"
#include "plandb/helpers/xdata.h"

namespace rgix {

int MarkPlotFrame(AcDbObjectId frame, int number) {
  Opened<AcDbEntity> entity(frame, AcDb::kForWrite);
  // An entity that can't be opened for write gets neither mark.
  if (!entity) return 0;
  CString text;
  // The number is stored as decimal text, so 12 becomes "12".
  text.Format(L"%d", number);
  M_AddXdata(entity.get(), L"UsePlot", L"1");
  M_AddXdata(entity.get(), L"CodeName", text);
  return 1;
}

}  // namespace rgix
