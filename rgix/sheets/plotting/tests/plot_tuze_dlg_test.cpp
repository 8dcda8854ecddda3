// The batch-plotting dialog over a sheet layout of marked frames: which frames it finds and in
// what order it plots them, to files per frame or as pages of one document, the devices' file
// capability, the fit scale, the preview, and BACKGROUNDPLOT.
#include "rgix/sheets/plotting/dialogs/plot_tuze_dlg.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/win/controls_list.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/plotting/plot_jobs.h"
#include "rgix/sheets/plotting/plot_styles.h"
#include "rgix/sheets/plotting/plotting_commands.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using rgix::CPlotTuzeDlg;
using sheettest::addRectangle;

std::string contentOf(const CString& path) {
  std::string bytes;
  return readWholeFile(path, bytes) ? bytes : "";
}
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
int pdfPages(const CString& file) {
  const std::string bytes = contentOf(file);
  return count(bytes, "/Type /Page") - count(bytes, "/Type /Pages");
}

// A paper layout with frames of 420 x 297 side by side; a frame holds ten short lines a unit of
// its number, so that its page tells which frame it is.
class BatchPlot : public sheettest::SheetToolsTest {
 protected:
  TestDist dist;
  TemporaryFolder out{L"batch-plot"};

  void SetUp() override {
    SheetToolsTest::SetUp();
    landtest::setLayout(L"图则");
    frameLayer = M_GetLayerText(L"TX-TUZ", 1);
  }
  void TearDown() override {
    rgix::M_DestroyPlotTuzeDlg();
    SheetToolsTest::TearDown();
  }
  CString frameLayer;
  // A frame at place `slot` with its marks; its number as the sheet number.
  AcDbObjectId frame(int slot, int lines,
                     std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
    const double x = slot * 500;
    for (int i = 0; i < lines; ++i) {
      auto* line = new AcDbLine({x + 20 + 3 * i, 20, 0}, {x + 20 + 3 * i, 200, 0});
      AcDbObjectId id;
      M_AppendToPaper(line, id);
      line->close();
    }
    AcDbObjectId id = addRectangle(x, 0, x + 420, 297, L"0", xdata);
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    entity->setLayer(frameLayer);
    return id;
  }
  AcDbObjectId marked(int slot, int number) {
    const std::wstring text = std::to_wstring(number);
    AcDbObjectId id = frame(slot, 10 * number, {{L"UsePlot", L"1"}, {L"CodeName", text.c_str()}});
    return id;
  }
  // Opens the dialog taking every marked frame (Enter at the prompt).
  CPlotTuzeDlg* open() {
    ScriptedAnswers answers{L""};
    rgix::AutoPlotTuze();
    return rgix::plotTuzeDialog();
  }
  void act(CPlotTuzeDlg* dialog, const CString& action) {
    ASSERT_TRUE(runner.play(*dialog, action)) << transcript();
  }
  CString path(const wchar_t* name) const { return joinPath(out.path(), name); }
  // Opens the dialog and plots every frame as a page of one PDF; the pages it holds.
  int plotAsPages(const wchar_t* name) {
    CPlotTuzeDlg* dialog = open();
    act(dialog, L"choose 392 PDF.pc3");
    act(dialog, L"check 398");
    actions.lines.push_back(L"file " + quoted(path(name)));
    act(dialog, L"click 393");
    return pdfPages(path(name));
  }
  std::vector<std::wstring> written() const {
    std::vector<std::wstring> names;
    for (const FolderEntry& e : listFolder(out.path())) names.push_back(e.name.str());
    return names;
  }
};

TEST_F(BatchPlot, FramesNumberedThreeOneTwoArePlottedOneDocumentEachInTheirNumbersOrder) {
  // Drawn in the order 3, 1, 2, with a frame lacking its number and one not marked at all.
  marked(0, 3);
  marked(1, 1);
  marked(2, 2);
  frame(3, 5, {{L"UsePlot", L"1"}});
  frame(4, 6, {{L"CodeName", L"4"}});
  CPlotTuzeDlg* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_frameLayouts.length(), 3);
  act(dialog, L"choose 392 SVG.pc3");
  EXPECT_EQ(dialog->m_plotToFile, 1);
  actions.lines.push_back(L"file " + quoted(path(L"plan.svg")));
  act(dialog, L"click 393");
  ASSERT_EQ(written(), (std::vector<std::wstring>{L"plan-1.svg", L"plan-2.svg", L"plan-3.svg"}));
  // Each page holds the ten lines a number of its frame: ten moves more from page to page.
  const int moves[] = {count(contentOf(path(L"plan-1.svg")), "M "),
                       count(contentOf(path(L"plan-2.svg")), "M "),
                       count(contentOf(path(L"plan-3.svg")), "M ")};
  EXPECT_NEAR(moves[1] - moves[0], 10, 1);
  EXPECT_NEAR(moves[2] - moves[1], 10, 1);

  // While FILEDIA is 0 the dialog's chooser asks on the command line.
  act(dialog, L"choose 392 PDF.pc3");
  {
    PxaShortVarScope filedia(L"FILEDIA", 0);
    ScriptedAnswers typed{path(L"plan.pdf").GetString()};
    CapturedOutput out;
    act(dialog, L"click 393");
    EXPECT_NE(out.text().find(L"\nEnter name of PDF 文件 to save: "), std::wstring::npos)
        << wideToUtf8(out.text());
  }
  for (const wchar_t* name : {L"plan-1.pdf", L"plan-2.pdf", L"plan-3.pdf"})
    EXPECT_EQ(pdfPages(path(name)), 1) << name;
  EXPECT_TRUE(shown(L"progress \"正在打印，请稍候\" 0..300")) << transcript();
  EXPECT_TRUE(shown(L"progress done 300")) << transcript();
}

TEST_F(BatchPlot, PickedFramesAreTakenAloneEnterTakesEveryMarkedFrame) {
  const AcDbObjectId second = marked(0, 2);
  marked(1, 1);
  {
    ScriptedAnswers answers{second.handle().text(), L""};
    rgix::AutoPlotTuze();
  }
  ASSERT_NE(rgix::plotTuzeDialog(), nullptr);
  EXPECT_EQ(rgix::plotTuzeDialog()->m_frameLayouts.length(), 1);
  rgix::M_DestroyPlotTuzeDlg();
  EXPECT_EQ(open()->m_frameLayouts.length(), 2);
}

TEST_F(BatchPlot, MultiPagePlottingMakesOneDocumentOfPages) {
  marked(0, 2);
  marked(1, 1);
  EXPECT_EQ(plotAsPages(L"all.pdf"), 2);
  EXPECT_EQ(written(), std::vector<std::wstring>{L"all.pdf"});
}

TEST_F(BatchPlot, OneFrameMultiPageGivesADocumentOfOnePage) {
  marked(0, 7);
  EXPECT_EQ(plotAsPages(L"one.pdf"), 1);
}

TEST_F(BatchPlot, WithoutAMarkedFrameThePlotAndPreviewOnlySaySo) {
  frame(0, 1, {{L"CodeName", L"1"}});  // no UsePlot: never found
  CPlotTuzeDlg* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_frameLayouts.length(), 0);
  for (const wchar_t* button : {L"click 393", L"click 391"}) {
    actions.lines.push_back(L"click ok");
    act(dialog, button);
  }
  EXPECT_EQ(count(transcript(), "message \"信息\" \"没有找到有效的图框打印方框线\" ok"), 2)
      << transcript();
  EXPECT_TRUE(written().empty());
}

TEST_F(BatchPlot, TheDeviceDecidesWhetherItPlotsToFile) {
  // The shipped packages unpacked into the profile's folders give a device that may plot to file.
  TemporaryFolder profile{L"batch-plot-profile"};
  {
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey());
    key.setString(L"PrinterConfigDir", joinPath(profile.path(), L"config"));
    key.setString(L"PrinterDescDir", joinPath(profile.path(), L"desc"));
  }
  makeFolders(joinPath(profile.path(), L"config"));
  makeFolders(joinPath(profile.path(), L"desc"));
  makeFolders(joinPath(dist.path(), L"data/Code2011"));
  for (const wchar_t* name : {L"plotsty.dat", L"plotpmp.dat"})
    copyFile(CString(PXA_SOURCE_DIR "/dist/data/Code2011/") + name,
             joinPath(dist.path(), CString(L"data/Code2011/") + name), true);
  rgix::CopyPlotSty();
  marked(0, 1);
  CPlotTuzeDlg* dialog = open();
  const struct {
    const wchar_t* device;
    int plotToFile;
    bool enabled;
    const wchar_t* extension;
  } cases[] = {
      {L"PNG.pc3", 1, false, L".png"},      // must
      {L"None", 0, false, L".png"},         // cannot: the extension stays
      {L"图则-PDF.pc3", 0, true, L".pdf"},  // may: the tick stays as it was
  };
  for (const auto& c : cases) {
    act(dialog, L"choose 392 " + quoted(c.device));
    EXPECT_EQ(dialog->m_plotToFile, c.plotToFile) << c.device;
    EXPECT_EQ(dialog->IsDlgButtonChecked(CPlotTuzeDlg::kPlotToFile), UINT(c.plotToFile));
    EXPECT_EQ(dialog->GetDlgItem(CPlotTuzeDlg::kPlotToFile)->IsWindowEnabled(), c.enabled)
        << c.device;
    EXPECT_EQ(dialog->m_fileExtension, c.extension) << c.device;
  }
  // Its own papers, A0 to A4.
  auto* media = static_cast<CComboBox*>(dialog->GetDlgItem(CPlotTuzeDlg::kMedia));
  EXPECT_EQ(media->GetCount(), 10);
}

TEST_F(BatchPlot, FitToPaperShowsTheFitScaleGreyedAndCentringShowsTheOffset) {
  marked(0, 1);
  CPlotTuzeDlg* dialog = open();
  act(dialog, L"choose 392 PDF.pc3");
  act(dialog, L"choose 279 ISO_A3_(420.00_x_297.00_MM)");
  act(dialog, L"check 386");
  // 420 x 297 into A3's printable 410 x 287.
  EXPECT_NEAR(dialog->m_scale, 287 / (297 - 0.0002), 1e-9);
  EXPECT_FALSE(dialog->GetDlgItem(CPlotTuzeDlg::kScale)->IsWindowEnabled());
  act(dialog, L"check 386 0");
  EXPECT_TRUE(dialog->GetDlgItem(CPlotTuzeDlg::kScale)->IsWindowEnabled());

  EXPECT_FALSE(dialog->GetDlgItem(CPlotTuzeDlg::kOffsetX)->IsWindowEnabled());
  act(dialog, L"check 396 0");
  EXPECT_TRUE(dialog->GetDlgItem(CPlotTuzeDlg::kOffsetX)->IsWindowEnabled());
  act(dialog, L"check 396");
  EXPECT_NEAR(dialog->m_offsetX, (410 - (420 - 0.0002) * dialog->m_scale) / 2, 1e-6);
  EXPECT_FALSE(dialog->GetDlgItem(CPlotTuzeDlg::kOffsetY)->IsWindowEnabled());
}

TEST_F(BatchPlot, ThePreviewWritesNothingAndClosingPutsBackgroundPlotBack) {
  pxaSetShortVar(L"BACKGROUNDPLOT", 2);
  marked(0, 1);
  CPlotTuzeDlg* dialog = open();
  EXPECT_EQ(pxaShortVar(L"BACKGROUNDPLOT", -1), 0);
  EXPECT_EQ(dialog->m_savedBackgroundPlot, 2);
  act(dialog, L"choose 392 PDF.pc3");
  act(dialog, L"click 391");
  EXPECT_TRUE(written().empty());
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_EQ(open(), dialog);  // one dialog at a time
  act(dialog, L"close");
  EXPECT_EQ(rgix::plotTuzeDialog(), nullptr);
  EXPECT_EQ(pxaShortVar(L"BACKGROUNDPLOT", -1), 2);
}

TEST_F(BatchPlot, TheDialogWearsTheSystemsIconCentredOnTheDrawingView) {
  PxaView& view = pxaCurrentView();
  const PxaView before = view;
  ASSERT_TRUE(view.setPixelSize(1000, 800));
  std::string icon;
  ASSERT_TRUE(readWholeFile(CString(PXA_SOURCE_DIR L"/dist/image/pxa.png"), icon));
  dist.write(L"image/pxa.png", std::vector<std::uint8_t>(icon.begin(), icon.end()));
  marked(0, 1);
  CPlotTuzeDlg* dialog = open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(M_GetPxaIcon(), nullptr);
  EXPECT_EQ(dialog->GetIcon(FALSE), M_GetPxaIcon());
  EXPECT_EQ(dialog->GetIcon(TRUE), nullptr);
  CRect placed;
  dialog->GetWindowRect(&placed);
  EXPECT_NEAR((placed.left + placed.right) / 2.0, 500, 1);
  EXPECT_NEAR((placed.top + placed.bottom) / 2.0, 400, 1);
  view = before;
}

TEST(BatchPlotNames, OutputNamesSplitAtTheFileNamesLastDot) {
  EXPECT_EQ(rgix::numberedOutputName(L"/x/plan.plt", 2), L"/x/plan-2.plt");
  EXPECT_EQ(rgix::numberedOutputName(L"/x.y/plan", 1), L"/x.y/plan-1");
  EXPECT_EQ(rgix::numberedOutputName(L"plan.a.pdf", 3), L"plan.a-3.pdf");
  EXPECT_EQ(rgix::proposedOutputName(L"/d/图则.dwg", L".pdf"), L"/d/图则.pdf");
  EXPECT_EQ(rgix::proposedOutputName(L".dwg", L".pdf"), L".pdf");
  EXPECT_EQ(rgix::proposedOutputName(L"", L".pdf"), L".pdf");
}

}  // namespace
