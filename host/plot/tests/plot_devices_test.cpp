// The devices of the profile's plotter files: read from the folders the profile names, offered by
// the validator with their own papers, configured by their capability, and plotted into their
// own folder; the progress dialog as a script's transcript records it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "host/base/paths.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/line.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/plot/plotconfig.h"
#include "host/plot/plotdevicefiles.h"
#include "host/plot/plotengine.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "host/win/tests/runner_fixture.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
// Binary mode keeps line ends as given, and the temporary stream closes at the end of the
// statement, so the file is complete before anything reads it.
void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The array holds bare pointers; copying them into strings makes the tests compare the names by
// their text and not by address.
std::vector<std::wstring> namesOf(const AcArray<const wchar_t*>& list) {
  std::vector<std::wstring> names;
  for (const wchar_t* name : list) names.push_back(name);
  return names;
}

// A registry of its own whose profile names two folders of plotter files, and HOME below it.
class ProfileDevices : public RunnerTest {
 protected:
  // Must stay declared before config and media: members are initialised in the order of their
  // declaration, and both paths are built from folder.path.
  TempFolder folder;
  fs::path config = folder.path / "config", media = folder.path / "media";
  // getenv gives null for an unset variable, and a std::string must not be built from null, hence
  // the empty string instead.
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  // Both variables are set before reloadRegistry(), and the profile's keys are written after it,
  // so that they land in this test's own registry.
  void SetUp() override {
    setenv("PXA_REGISTRY", (folder.path / "registry.reg").c_str(), 1);
    fs::create_directories(folder.path / "home");
    setenv("HOME", (folder.path / "home").c_str(), 1);
    reloadRegistry();
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey());
    // HOME is <folder>/home here, so this expands to <folder>/home/../config, the folder device()
    // writes to. The home folder has to exist for the step up through ".." to resolve.
    key.setString(L"PrinterConfigDir", L"%HOME%/../config");
    key.setString(L"PrinterDescDir", CString(media.wstring().c_str()));
    // Only the first two papers are usable. "broken" lacks its fourth field, and "too small" has
    // nothing left inside its margins: 10 - 2 * 5 = 0. The A4 line has blanks after its commas,
    // which must not matter.
    writeText(media / "sheets.pmp",
              "; two papers\nmedia=ISO_A3_(420.00_x_297.00_MM),420,297,5\n"
              "media=ISO_A4_(297.00_x_210.00_MM), 297, 210, 0\nmedia=broken,1,2\n"
              "media=too small,10,10,5\n");
    // A relative folder is taken below HOME, so plots of this device go to <folder>/home/plots.
    device("office.pc3", "name=Office PDF\nformat=pdf\nplot-to-file=may\nfolder=plots\n");
    // Without a name the device is listed by its file name, and without plot-to-file it must plot
    // to a file.
    device("picture.pc3", "format=PNG\nextension=PIC\n");
    device("screen.pc3", "name=Screen\nformat=SVG\nplot-to-file=never\nfolder=/x/y\n");
    // This file and the next two must not be offered: an unknown format, a media file that is not
    // there, and an unknown word for the capability.
    device("bad format.pc3", "format=DWF\n");
    device("no media.pc3", "format=PDF\nmedia=missing.pmp\n");
    device("bad capability.pc3", "format=PDF\nplot-to-file=sometimes\n");
  }
  void TearDown() override {
    unsetenv("PXA_REGISTRY");
    setenv("HOME", savedHome.c_str(), 1);
    reloadRegistry();
  }
  // Adds the common media file unless the text names one itself, as "no media.pc3" does. The text
  // has to end with a line break, or the added line would run into its last one.
  void device(const char* file, const std::string& text) {
    writeText(config / file,
              text + (text.find("media=") == std::string::npos ? "media=sheets.pmp\n" : ""));
  }
  AcDbPlotSettingsValidator& validator() {
    return *acdbHostApplicationServices()->plotSettingsValidator();
  }
  // A line in model space of db, made the working drawing, and a checked plot of the window round
  // it on the device (and paper).
  void windowOnDevice(AcDbDatabase& db, AcDbPlotSettings& settings, AcPlPlotInfo& info,
                      const wchar_t* device, const wchar_t* paper = nullptr) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    appendToBlock(db.modelSpaceId(), new AcDbLine({0, 0, 0}, {100, 50, 0}));
    // A failed ASSERT leaves only this helper, not the test that called it, which is why the
    // callers check HasFatalFailure() afterwards.
    ASSERT_EQ(validator().setPlotCfgName(&settings, device, paper), Acad::eOk);
    ASSERT_EQ(validator().setPlotWindowArea(&settings, 0, 0, 100, 50), Acad::eOk);
    ASSERT_EQ(validator().setPlotType(&settings, AcDbPlotSettings::kWindow), Acad::eOk);
    info.setLayout(acdbLayoutOfBlock(&db, db.modelSpaceId()));
    info.setOverrideSettings(&settings);
    AcPlPlotInfoValidator checker;
    ASSERT_EQ(checker.validate(info), Acad::eOk);
  }
};

TEST_F(ProfileDevices, TheValidatorOffersTheDeviceFilesAfterItsOwnWithTheirPapers) {
  AcArray<const wchar_t*> devices;
  validator().plotDeviceList(devices);
  EXPECT_EQ(namesOf(devices),
            (std::vector<std::wstring>{L"None", L"PDF.pc3", L"PNG.pc3", L"SVG.pc3", L"Office PDF",
                                       L"picture.pc3", L"Screen"}));
  AcDbPlotSettings settings(false);
  // The name is matched without regard to case, and the settings then hold it as the file spells
  // it. With no paper given, the first one of the media file is taken.
  ASSERT_EQ(validator().setPlotCfgName(&settings, L"office pdf"), Acad::eOk);
  EXPECT_EQ(settings.plotCfgName(), L"Office PDF");
  EXPECT_EQ(settings.canonicalMediaName(), L"ISO_A3_(420.00_x_297.00_MM)");
  AcArray<const wchar_t*> papers;
  validator().canonicalMediaNameList(&settings, papers);
  EXPECT_EQ(namesOf(papers), (std::vector<std::wstring>{L"ISO_A3_(420.00_x_297.00_MM)",
                                                        L"ISO_A4_(297.00_x_210.00_MM)"}));
  ASSERT_EQ(validator().setCanonicalMediaName(&settings, L"ISO_A4_(297.00_x_210.00_MM)"),
            Acad::eOk);
  double left = 0, bottom = 0, right = 0, top = 0;
  settings.getPlotPaperMargins(left, bottom, right, top);
  EXPECT_EQ(left, 0);  // the paper's own margin
  // A0 is not in sheets.pmp, so the device refuses it.
  EXPECT_EQ(validator().setCanonicalMediaName(&settings, L"ISO_A0_(841.00_x_1189.00_MM)"),
            Acad::eInvalidInput);
  std::wstring locale;
  validator().getLocaleMediaName(&settings, L"ISO_A4_(297.00_x_210.00_MM)", locale);
  EXPECT_EQ(locale, L"ISO A4 (297.00 x 210.00 mm)");

  // Seven devices less this one leave six; a list kept from the first call would still give seven.
  fs::remove(config / "screen.pc3");  // the folder is read again
  validator().plotDeviceList(devices);
  EXPECT_EQ(devices.length(), 6);
}

TEST_F(ProfileDevices, TheConfigurationTellsTheCapabilityAndExtensionOfTheFile) {
  struct Case {
    const wchar_t* device;
    AcPlPlotConfig::PlotToFileCapability capability;
    const wchar_t* extension;
  };
  // The list's type is spelled out because a range-for cannot deduce it from nested braces.
  for (const Case& c : std::initializer_list<Case>{
           {L"Office PDF", AcPlPlotConfig::kPlotToFileAllowed, L".pdf"},
           {L"picture.pc3", AcPlPlotConfig::kMustPlotToFile, L".PIC"},
           {L"Screen", AcPlPlotConfig::kNoPlotToFile, L".svg"},
       }) {
    // Hides the fixture's folder of the same name inside the loop.
    AcPlPlotConfig* config = nullptr;
    ASSERT_EQ(acplPlotConfigManager()->setCurrentConfig(config, c.device), Acad::eOk) << c.device;
    EXPECT_EQ(config->plotToFileCapability(), c.capability) << c.device;
    EXPECT_EQ(config->getDefaultFileExtension(), c.extension) << c.device;
  }
}

TEST_F(ProfileDevices, PlottingToTheDeviceWritesIntoItsFolderPdfPagesInOneFile) {
  AcDbDatabase db;
  AcDbPlotSettings settings(true);
  AcPlPlotInfo info;
  windowOnDevice(db, settings, info, L"Office PDF");
  ASSERT_FALSE(HasFatalFailure());

  AcPlPlotEngine* engine = nullptr;
  ASSERT_EQ(AcPlPlotFactory::createPublishEngine(engine), Acad::eOk);
  AcPlPlotProgressDialog* progress = acplCreatePlotProgressDialog(nullptr, false, 2);
  progress->setPlotMsgString(AcPlPlotProgress::kDialogTitle, L"正在打印");
  progress->setPlotProgressRange(0, 200);
  progress->onBeginPlot(false, 2);
  ASSERT_EQ(engine->beginPlot(progress), Acad::eOk);
  // No output name is passed: the file takes its name from the drawing, its extension from the
  // device and its place from the device's folder, which gives plots/plan.pdf.
  ASSERT_EQ(engine->beginDocument(info, L"/drawings/plan.dwg"), Acad::eOk);
  AcPlPlotPageInfo page;
  // Two pages within one document, the second marked as the last, must end up in a single file;
  // "/Count 2" in the PDF's page tree shows it.
  for (bool last : {false, true}) {
    ASSERT_EQ(engine->beginPage(page, info, last), Acad::eOk);
    ASSERT_EQ(engine->beginGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endPage(), Acad::eOk);
  }
  ASSERT_EQ(engine->endDocument(), Acad::eOk);
  progress->setPlotProgressPos(200);
  ASSERT_EQ(engine->endPlot(), Acad::eOk);
  progress->onEndPlot();
  const fs::path written = folder.path / "home" / "plots" / "plan.pdf";
  // Asked before destroy(), after which the engine may no longer be used.
  EXPECT_EQ(engine->writtenFiles(), std::vector<std::string>{written.string()});
  engine->destroy();
  progress->destroy();
  std::ifstream in(written, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
  EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
  EXPECT_TRUE(shown(L"progress \"正在打印\" 0..200")) << transcript();
  EXPECT_TRUE(shown(L"progress done 200")) << transcript();
  // The database is a local of this test, so the services must let go of it before it is
  // destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// An EPS device plots the page as one image of the paper at its resolution; a preview writes
// nothing.
TEST_F(ProfileDevices, AnEpsDeviceWritesThePageAsOneImageAtItsResolution) {
  // Written after SetUp and still found, since the folder is read again.
  device("raster.pc3", "name=Raster EPS\nformat=EPS\nresolution=50\n");
  AcDbDatabase db;
  AcDbPlotSettings settings(true);
  AcPlPlotInfo info;
  windowOnDevice(db, settings, info, L"Raster EPS", L"ISO_A4_(297.00_x_210.00_MM)");
  ASSERT_FALSE(HasFatalFailure());
  const fs::path target = folder.path / "out" / "plan.eps";
  fs::create_directories(target.parent_path());

  // The preview goes first, while the target does not exist yet; after the real plot its file
  // would be there, and the check that a preview writes nothing would fail.
  for (bool preview : {true, false}) {
    AcPlPlotEngine* engine = nullptr;
    ASSERT_EQ(preview ? AcPlPlotFactory::createPreviewEngine(engine)
                      : AcPlPlotFactory::createPublishEngine(engine),
              Acad::eOk);
    ASSERT_EQ(engine->beginPlot(nullptr), Acad::eOk);
    ASSERT_EQ(engine->beginDocument(info, L"/drawings/plan.dwg", nullptr, 1, !preview,
                                    preview ? nullptr : target.wstring().c_str()),
              Acad::eOk);
    AcPlPlotPageInfo page;
    ASSERT_EQ(engine->beginPage(page, info, true), Acad::eOk);
    ASSERT_EQ(engine->beginGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endPage(), Acad::eOk);
    ASSERT_EQ(engine->endDocument(), Acad::eOk);
    ASSERT_EQ(engine->endPlot(), Acad::eOk);
    EXPECT_EQ(engine->writtenFiles().empty(), preview);
    engine->destroy();
    EXPECT_EQ(fs::exists(target), !preview);
  }
  std::ifstream in(target, std::ios::binary);
  const std::string eps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(eps.compare(0, 23, "%!PS-Adobe-3.0 EPSF-3.0"), 0);
  // A4 across at 50 dots per inch: 585 x 413 pixels filling 842 x 595 points.
  EXPECT_NE(eps.find("%%BoundingBox: 0 0 842 595"), std::string::npos) << eps.substr(0, 400);
  // 297 / 25.4 * 50 = 584.6 and 210 / 25.4 * 50 = 413.4, rounded to whole pixels; with 72 in place
  // of 50 the same sums give the points of the bounding box.
  EXPECT_NE(eps.find("/Width 585"), std::string::npos);
  EXPECT_NE(eps.find("/Height 413"), std::string::npos);
  EXPECT_NE(eps.find(" image"), std::string::npos);
  // One image and no vector drawing: no line operators.
  EXPECT_EQ(eps.find(" l\n"), std::string::npos);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// Tests the parser on bare text. No a.pmp is written here, yet texts naming it are read: the
// parser wants a media file named, not present.
TEST(PlotterFiles, ADeviceFileNeedsAKnownFormatCapabilityAndMediaFile) {
  struct Case {
    const char* text;
    bool read;
  };
  // Blanks round keys and values, CRLF line ends, comments and the case of the format do not
  // matter. A resolution must be a whole number within limits: 300 passes, while 0, 72.5 and 9600
  // do not. An empty capability is refused, though a missing one is allowed.
  for (const Case& c : std::initializer_list<Case>{
           {"format=svg\nmedia=a.pmp", true},
           {"; comment\n  format = PDF \r\n media = a.pmp\r\n", true},
           {"format=PDF", false},
           {"format=DWF\nmedia=a.pmp", false},
           {"format=EPS\nresolution=300\nmedia=a.pmp", true},
           {"format=EPS\nresolution=0\nmedia=a.pmp", false},
           {"format=EPS\nresolution=72.5\nmedia=a.pmp", false},
           {"format=EPS\nresolution=9600\nmedia=a.pmp", false},
           {"format=PDF\nplot-to-file=\nmedia=a.pmp", false},
       }) {
    AcDbPlotDevice device;
    CString mediaFile;
    EXPECT_EQ(acplParseDeviceFile(c.text, L"f.pc3", device, mediaFile), c.read) << c.text;
  }
}

}  // namespace
