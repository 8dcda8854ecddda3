// PlotStyToDat and CopyPlotSty: plotter files packed into one package and unpacked into the
// profile's folders.
#include <vector>

#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/plot_package.h"
#include "plandb/helpers/plotter_profile.h"
#include "rgix/sheets/plotting/plot_styles.h"
#include "rgix/sheets/plotting/plotting_commands.h"

namespace rgix {

void PlotStyToDat() {
  CFileDialog chooser(TRUE, L"pc3", nullptr,
                      OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                      L"所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return;
  std::vector<CString> files;
  for (POSITION pos = chooser.GetStartPosition(); pos;)
    files.push_back(chooser.GetNextPathName(pos));
  const plandb::PlotPackingResult packed = plandb::packPlotFiles(plotStylePackagePath(), files);
  if (packed.written)
    acutPrintf(L"\n输出成功！");
  else
    M_ReportFailure(L"", packed.why);
}

// The devices and their paper files go in together, or nothing does.
void CopyPlotSty() {
  CString why;
  if (plandb::installPlotterPackages(why))
    acutPrintf(L"\n配置成功!");
  else
    M_ReportFailure(L"\n配置失败!", why);
}

}  // namespace rgix
