// EpsPlot and its dialog played: one dialog however often it is asked for, BACKGROUNDPLOT while
// it is open, corners picked either way, fit and scale, the empty-file message, an EPS raster
// file written, what is remembered after a plot and not after a preview, the plotter installed
// from the data folder's packages or not at all, a busy engine.
#include <cwchar>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/plot/plotengine.h"
#include "host/rx/print.h"
#include "host/win/controls_list.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/plot_package.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/plotting/dialogs/eps_plot_dlg.h"
#include "pxa/core/plotting/plotting_commands.h"

namespace {

using pxa::CEpsPlotDlg;

std::string contentOf(const CString& path) {
  std::string bytes;
  return readWholeFile(path, bytes) ? bytes : "";
}

// A drawing with a line, an installation whose data folder holds the plotter packages packed
// from the shipped plotter files, and a profile whose plotter folders are empty.
class EpsPlotting : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  TemporaryFolder folder{L"eps-plot"};
  CString config = path(L"profile/config"), desc = path(L"profile/desc");

  EpsPlotting() {
    pxa::forgetEpsPlotFields();
    makeFolders(config);
    makeFolders(desc);
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey());
    key.setString(L"PrinterConfigDir", config);
    key.setString(L"PrinterDescDir", desc);
    writePackage(L"plotsty.dat", L"EPS光栅图像.pc3");
    writePackage(L"plotpmp.dat", L"EPS光栅图像.pmp");
    auto* line = new AcDbLine({0, 0, 0}, {100, 50, 0});
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, line);
    line->close();
  }
  ~EpsPlotting() override { pxa::CloseEpsPlotDlg(); }

  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  // The package of the shipped plotter file, less its last `cut` bytes.
  void writePackage(const wchar_t* package, const wchar_t* source, std::size_t cut = 0) {
    plandb::PlotPackageEntry entry{source, {}};
    ASSERT_TRUE(
        readWholeFile(joinPath(CString(PXA_SOURCE_DIR "/rgix/data/plot"), source), entry.bytes));
    std::vector<BYTE> bytes = plandb::plotPackageBytes({entry});
    bytes.resize(bytes.size() - cut);
    dist.write((std::wstring(L"data/Code2011/") + package).c_str(), bytes);
  }
  void writePackageEntries(const wchar_t* package,
                           const std::vector<plandb::PlotPackageEntry>& entries) {
    dist.write((std::wstring(L"data/Code2011/") + package).c_str(),
               plandb::plotPackageBytes(entries));
  }
  CEpsPlotDlg* open() {
    pxa::EpsPlot();
    return pxa::epsPlotDialog();
  }
  void act(CEpsPlotDlg* dialog, const CString& action) {
    ASSERT_TRUE(runner.play(*dialog, action)) << transcript();
  }
  // Picks the plot window through M_EpsPlotParm with the two answers.
  void pickWindow(CEpsPlotDlg* dialog, const std::wstring& first, const std::wstring& second) {
    act(dialog, L"click 22205");
    std::wstring posted;
    for (const std::wstring& line : pxaTakePostedLines()) posted += line;
    EXPECT_EQ(posted, std::wstring(L"\x1b\x1b") + L"M_EpsPlotParm");
    ScriptedAnswers answers{first, second};
    pxa::M_EpsPlotParm();
  }
  static CString textOf(CEpsPlotDlg* dialog, int id) {
    CString text;
    dialog->GetDlgItem(id)->GetWindowText(text);
    return text;
  }
  static std::vector<double> windowOf(const pxa::EpsPlotFields& fields) {
    return {fields.window[0], fields.window[1], fields.window[2], fields.window[3]};
  }
};

TEST_F(EpsPlotting, ASecondEpsPlotKeepsTheOneDialogAndBackgroundPlotIsZeroWhileItIsOpen) {
  PxaShortVarScope background(L"BACKGROUNDPLOT", 2);
  CEpsPlotDlg* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetWindowText(), L"图像编辑输出（EPS格式文件）");
  EXPECT_EQ(pxaShortVar(L"BACKGROUNDPLOT", -1), 0);
  EXPECT_EQ(open(), dialog);
  act(dialog, L"click 2");
  EXPECT_TRUE(shown(L"keep-focus 22201 yes")) << transcript();
  EXPECT_EQ(pxa::epsPlotDialog(), nullptr);
  EXPECT_EQ(pxaShortVar(L"BACKGROUNDPLOT", -1), 2);
  // The close box closes it as well.
  act(open(), L"close");
  EXPECT_EQ(pxa::epsPlotDialog(), nullptr);
  EXPECT_EQ(pxaShortVar(L"BACKGROUNDPLOT", -1), 2);
  // Without a dialog the posted command does nothing.
  pxa::M_EpsPlotParm();
}

TEST_F(EpsPlotting, CornersPickedEitherWayGiveTheSameWindowAndACancelKeepsIt) {
  CEpsPlotDlg* dialog = open();
  const struct {
    const wchar_t* first;
    const wchar_t* second;
  } cases[] = {{L"10,20", L"110,70"}, {L"110,70", L"10,20"}, {L"10,70", L"110,20"}};
  for (const auto& c : cases) {
    pickWindow(dialog, c.first, c.second);
    EXPECT_EQ(windowOf(dialog->m_fields), (std::vector<double>{10, 20, 110, 70})) << c.first;
    EXPECT_TRUE(dialog->IsWindowVisible());
  }
  for (const wchar_t* second : {L"\x1b", L""}) {
    pickWindow(dialog, L"0,0", second);
    EXPECT_EQ(windowOf(dialog->m_fields), (std::vector<double>{10, 20, 110, 70}));
  }
}

// The packages go into the profile's folders once, and the paper list is the device's.
TEST_F(EpsPlotting, TheDeviceIsInstalledFromThePackagesAndOffersItsPapers) {
  CEpsPlotDlg* dialog = open();
  EXPECT_EQ(contentOf(joinPath(config, L"EPS光栅图像.pc3")),
            contentOf(CString(PXA_SOURCE_DIR "/rgix/data/plot/EPS光栅图像.pc3")));
  EXPECT_TRUE(fileExists(joinPath(desc, L"EPS光栅图像.pmp")));
  auto* papers = static_cast<CComboBox*>(dialog->GetDlgItem(CEpsPlotDlg::kPaper));
  ASSERT_EQ(papers->GetCount(), 10);
  CString first;
  papers->GetLBText(0, first);
  EXPECT_EQ(first, L"ISO_A0_(1189.00_x_841.00_MM)");
  EXPECT_EQ(dialog->m_fields.paperName, first);
  EXPECT_FALSE(dialog->GetDlgItem(CEpsPlotDlg::kLayered)->IsWindowEnabled());
}

// Packages that cannot be installed whole leave the profile as it was and the paper list empty
// after the attempts; the dialog says why, and still answers.
TEST_F(EpsPlotting, WithoutAnInstallableDeviceThePaperListStaysEmptyAndTheReasonIsTold) {
  const struct {
    const char* what;
    std::function<void()> damage;
    const wchar_t* named;  // the file the reason names
  } cases[] = {
      {"no packages",
       [this] {
         removeFile(joinPath(dist.path(), L"data/Code2011/plotsty.dat"));
         removeFile(joinPath(dist.path(), L"data/Code2011/plotpmp.dat"));
       },
       L"plotsty.dat"},
      {"the paper package is cut short: the device is not installed without its papers",
       [this] {
         writePackage(L"plotsty.dat", L"EPS光栅图像.pc3");
         writePackage(L"plotpmp.dat", L"EPS光栅图像.pmp", 3);
       },
       L"plotpmp.dat"},
      {"the device package is cut short",
       [this] {
         writePackage(L"plotsty.dat", L"EPS光栅图像.pc3", 3);
         writePackage(L"plotpmp.dat", L"EPS光栅图像.pmp");
       },
       L"plotsty.dat"},
      {"the first target cannot be created",
       [this] {
         std::string device;
         readWholeFile(CString(PXA_SOURCE_DIR "/rgix/data/plot/EPS光栅图像.pc3"), device);
         writePackageEntries(L"plotsty.dat", {{L"blocked.pc3", "x"}, {L"EPS光栅图像.pc3", device}});
         makeFolders(joinPath(config, L"blocked.pc3"));
       },
       L"blocked.pc3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    CapturedOutput out;
    CEpsPlotDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(static_cast<CComboBox*>(dialog->GetDlgItem(CEpsPlotDlg::kPaper))->GetCount(), 0);
    EXPECT_FALSE(fileExists(joinPath(config, L"EPS光栅图像.pc3")));
    EXPECT_FALSE(fileExists(joinPath(desc, L"EPS光栅图像.pmp")));
    const CString status = textOf(dialog, CEpsPlotDlg::kStatus);
    EXPECT_EQ(status.Find(L"EPS光栅图像.pc3 未能安装: "), 0) << status;
    EXPECT_NE(status.Find(c.named), -1) << status;
    EXPECT_NE(out.text().find(status.str()), std::wstring::npos) << out.text();
    pickWindow(dialog, L"0,0", L"10,10");
    EXPECT_EQ(windowOf(dialog->m_fields), (std::vector<double>{0, 0, 10, 10}));
    act(dialog, L"click 2");
  }
}

TEST_F(EpsPlotting, FitToPaperShowsTheFittedScaleInADisabledEditAndOffKeepsIt) {
  CEpsPlotDlg* dialog = open();
  pickWindow(dialog, L"0,0", L"100,50");
  // A3 across: 420 x 297 mm for 100 x 50 units, the width deciding.
  act(dialog, L"choose 22200 ISO_A3_(420.00_x_297.00_MM)");
  act(dialog, L"check 22202 0");
  act(dialog, L"check 22202 1");
  EXPECT_FALSE(dialog->GetDlgItem(CEpsPlotDlg::kScale)->IsWindowEnabled());
  EXPECT_NEAR(dialog->m_fields.scale, 4.2, 1e-9);
  EXPECT_EQ(std::wcstod(textOf(dialog, CEpsPlotDlg::kScale).GetString(), nullptr),
            dialog->m_fields.scale);
  act(dialog, L"check 22202 0");
  EXPECT_TRUE(dialog->GetDlgItem(CEpsPlotDlg::kScale)->IsWindowEnabled());
  EXPECT_NEAR(std::wcstod(textOf(dialog, CEpsPlotDlg::kScale).GetString(), nullptr), 4.2, 1e-9);
  // Portrait turns the paper: 297 mm across for the 100 units.
  act(dialog, L"check 22202 1");
  act(dialog, L"check 22201 1");
  EXPECT_NEAR(dialog->m_fields.scale, 2.97, 1e-9);
}

TEST_F(EpsPlotting, PlottingWithoutAFileNameSaysSoAndRemembersNothing) {
  CEpsPlotDlg* dialog = open();
  pickWindow(dialog, L"0,0", L"100,50");
  play({L"click ok"});
  act(dialog, L"click 3");
  EXPECT_NE(transcript().find("没有填写打印输出文件名称!"), std::string::npos) << transcript();
  EXPECT_EQ(windowOf(pxa::rememberedEpsPlotFields()), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_TRUE(listFolder(folder.path(), L"*.eps").empty());
}

TEST_F(EpsPlotting, APlotWritesAnEpsRasterFileAndIsRememberedAPreviewIsNot) {
  CEpsPlotDlg* dialog = open();
  pickWindow(dialog, L"0,0", L"100,50");
  act(dialog, L"choose 22200 ISO_A4_(297.00_x_210.00_MM)");
  act(dialog, L"check 22202 0");
  act(dialog, L"set 161 2");
  const CString file = path(L"plan.eps");
  act(dialog, L"set 22204 " + quoted(file));
  act(dialog, L"click 3");
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kStatus), L"打印完成!");
  const std::string eps = contentOf(file);
  EXPECT_EQ(eps.compare(0, 23, "%!PS-Adobe-3.0 EPSF-3.0"), 0);
  // A4 across at the device's 200 dots per inch: 2339 x 1654 pixels on 842 x 595 points.
  EXPECT_NE(eps.find("%%BoundingBox: 0 0 842 595"), std::string::npos) << eps.substr(0, 300);
  EXPECT_NE(eps.find("/Width 2339"), std::string::npos);
  EXPECT_NE(eps.find("/Height 1654"), std::string::npos);
  EXPECT_NE(eps.find(" image"), std::string::npos);
  EXPECT_TRUE(shown(L"progress \"正在打印，请稍候\" 0..100")) << transcript();

  // A preview with other values leaves the plot's values to the next dialog.
  act(dialog, L"set 22204 " + quoted(path(L"other.eps")));
  act(dialog, L"check 22201 1");
  act(dialog, L"click 1");
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_FALSE(fileExists(path(L"other.eps")));
  act(dialog, L"click 2");
  dialog = open();
  EXPECT_EQ(dialog->m_fields.outputFile, file);
  EXPECT_EQ(dialog->m_fields.paperName, L"ISO_A4_(297.00_x_210.00_MM)");
  EXPECT_EQ(dialog->m_fields.portrait, 0);
  EXPECT_EQ(dialog->m_fields.fitToPaper, 0);
  EXPECT_EQ(dialog->m_fields.scale, 2);
  EXPECT_EQ(windowOf(dialog->m_fields), (std::vector<double>{0, 0, 100, 50}));
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kOutputFile), file);
}

TEST_F(EpsPlotting, ABusyEngineIsToldInTheStatusLineAndNothingIsWritten) {
  CEpsPlotDlg* dialog = open();
  pickWindow(dialog, L"0,0", L"100,50");
  act(dialog, L"set 22204 " + quoted(path(L"plan.eps")));
  AcPlPlotEngine* busy = nullptr;
  ASSERT_EQ(AcPlPlotFactory::createPublishEngine(busy), Acad::eOk);
  act(dialog, L"click 3");
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kStatus), L"打印机忙!");
  act(dialog, L"click 1");
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kStatus), L"打印机忙!");
  busy->destroy();
  EXPECT_FALSE(fileExists(path(L"plan.eps")));
}

// A file that cannot be written is told as a failure, never as done.
TEST_F(EpsPlotting, APlotThatWritesNothingIsNotReportedDone) {
  CEpsPlotDlg* dialog = open();
  pickWindow(dialog, L"0,0", L"100,50");
  act(dialog, L"set 22204 " + quoted(path(L"missing/plan.eps")));
  act(dialog, L"click 3");
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kStatus), L"打印失败!");
  EXPECT_FALSE(fileExists(path(L"missing/plan.eps")));
}

TEST_F(EpsPlotting, BrowseTakesTheChosenFile) {
  CEpsPlotDlg* dialog = open();
  play({(L"file " + quoted(path(L"chosen.eps"))).GetString()});
  act(dialog, L"click 22203");
  EXPECT_EQ(dialog->m_fields.outputFile, path(L"chosen.eps"));
  EXPECT_EQ(textOf(dialog, CEpsPlotDlg::kOutputFile), path(L"chosen.eps"));
}

}  // namespace
