// The curve and drawing utilities: their selections and dialog, then the work.
#include "host/db/hostappservices.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/failures.h"
#include "text/common/entity_picks.h"
#include "text/tools/curves/curve_tools.h"
#include "text/tools/curves/curves_commands.h"
#include "text/tools/curves/plain_copy.h"

namespace text {

// Lets the user pick entities and toggles their linetype between HIDDEN and Continuous.
void hid2Cont() {
  AcDbObjectIdArray ids;
  if (selectIds(kSelectEntities, nullptr, ids) != RTNORM) return;
  // A linetype can be set by name only once the drawing has it, so the load comes before the
  // switch.
  loadHiddenLinetype();
  switchHiddenLinetype(ids);
}

void GetCurLen() {
  // The -4 codes bracket an OR group, so an entity passes the filter when its type is one of those
  // listed between them.
  const ResbufChain filter(acutBuildList(
      -4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle", RTDXF0, L"POLYLINE", RTDXF0,
      L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectCurveEntities, filter.get(), ids) != RTNORM) return;
  acutPrintf(L"\n总长度为:%.2f", totalCurveLength(ids));
}

void GetCurByBg() {
  AcDbObjectIdArray ids;
  if (selectIds(kSelectEntities, nullptr, ids) != RTNORM) return;
  eraseCurvesAtZero(ids);
}

void SaveOldVer() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  CString path;
  {
    // The block ends the dialog's life before the save starts; the chosen path is declared outside
    // so that it outlives it.
    CFileDialog chooser(FALSE, nullptr, L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        L"DWG文件(*.DWG)|*.dwg|所有文件(*.*)|*.*||");
    if (chooser.DoModal() != IDOK) return;
    path = chooser.GetPathName();
  }
  // Filled by savePlainCopy and read only when the returned status is not eOk.
  std::wstring why;
  if (savePlainCopy(*db, path, why) == Acad::eOk)
    acutPrintf(L"\n保存为%s格式成功!", L"R2000");
  else
    M_ReportFailure(CString(), M_FileReason(path, why.c_str()));
}

}  // namespace text
