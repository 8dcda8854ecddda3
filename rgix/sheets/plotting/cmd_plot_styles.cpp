// PlotStyToDat and CopyPlotSty: plotter files packed into one package and unpacked into the
// profile's folders.
#include <vector>

#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "rgix/sheets/plotting/plot_package.h"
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
  if (packPlotFiles(plotStylePackagePath(), files).written) acutPrintf(L"\n输出成功！");
}

void CopyPlotSty() {
  const bool done = M_UnpackPlotFiles(L"PrinterConfigDir", L"plotsty.dat") &&
                    M_UnpackPlotFiles(L"PrinterDescDir", L"plotpmp.dat");
  acutPrintf(done ? L"\n配置成功!" : L"\n配置失败!");
}

}  // namespace rgix
