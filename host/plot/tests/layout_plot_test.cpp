// Paper layouts as their sheets show them, the plot-settings validator and the plot engine.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/db/spatialfilter.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/viewport.h"
#include "host/ed/usrbrk.h"
#include "host/gi/utf8.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/plotconfig.h"
#include "host/plot/plotengine.h"

namespace {

// A sheet of two viewports on one model: the left at 1:1, the right at 1:2 with the layer
// "ROAD" frozen in it.
class Sheet : public ::testing::Test {
 protected:
  // The layer comes first because the road line and the freezing in the right viewport both need
  // its id. The left viewport is added before the right, and the tests count on that order: clip
  // region 0 is the left one, 1 the right one.
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    road = addLayer(db, L"ROAD");
    auto* line = new AcDbLine({0, 0, 0}, {100, 0, 0});
    appendToBlock(db.modelSpaceId(), line);
    auto* roadLine = new AcDbLine({0, 50, 0}, {100, 50, 0});
    roadLine->setLayer(road);
    appendToBlock(db.modelSpaceId(), roadLine);
    left = addViewport({100, 100, 0}, 120, 120, {50, 25}, 1.0, false);
    right = addViewport({300, 100, 0}, 120, 120, {50, 25}, 0.5, true);
  }
  // Clears the global pointer while db still exists; the member is destroyed only after this.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addViewport(const AcGePoint3d& centre, double width, double height,
                           const AcGePoint2d& view, double scale, bool freezeRoad) {
    // The view point of the model lands on the centre of the viewport, and scale is sheet units
    // per model unit. A frame of 120 by 120 at scale 0.5 therefore shows 240 by 240 units of the
    // model.
    auto* viewport = new AcDbViewport;
    viewport->setCenterPoint(centre);
    viewport->setWidth(width);
    viewport->setHeight(height);
    viewport->setViewCenter(view);
    viewport->setCustomScale(scale);
    viewport->setNumber(acdbNextViewportNumber(db.paperSpaceId()));
    if (freezeRoad) {
      AcDbObjectIdArray layers;
      layers.append(road);
      viewport->freezeLayersInViewport(layers);
    }
    return appendToBlock(db.paperSpaceId(), viewport);
  }

  // A member because it needs the sheet's db, and void because the ASSERT macros return from the
  // function without a value.
  void validatedA3Pdf(AcDbPlotSettings& settings, AcPlPlotInfo& info);

  AcDbDatabase db;
  AcDbObjectId road, left, right;
};

TEST_F(Sheet, ViewportsShowTheModelAtTheirScaleClippedAndWithoutTheirFrozenLayers) {
  AcPlDrawingPicture picture(&db, db.paperSpaceId());
  AcGiDisplayList list;
  // The window is an A3 sheet in millimetres, lying on its long side, and holds both frames.
  ASSERT_EQ(picture.capture({0, 0}, {420, 297}, list), Acad::eOk);
  ASSERT_EQ(list.clips.size(), 2u);
  // The two end abscissas, the height and the clip region of a horizontal line on the sheet.
  struct Seen {
    double x0, x1, y;
    int clip;
  };
  std::vector<Seen> model;
  for (const AcGiPrimitive& p : list.primitives) {
    auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
    // Only polylines of two points are taken, which picks out the model's lines.
    if (line && line->points.size() == 2)
      model.push_back({line->points[0].x, line->points[1].x, line->points[0].y, p.clip});
  }
  // Left: both lines at 1:1 around (100, 100); right: the plain line only, at 1:2 around (300,
  // 100).
  ASSERT_EQ(model.size(), 3u);
  // Sheet position = centre + (model - view) * scale. On the left x is 100 + (0 - 50) * 1 = 50,
  // and y is 100 + (0 - 25) * 1 = 75 for the plain line and 100 + (50 - 25) * 1 = 125 for the
  // road.
  EXPECT_NEAR(model[0].x0, 50, 1e-9);
  EXPECT_NEAR(model[0].x1, 150, 1e-9);
  EXPECT_NEAR(model[0].y, 75, 1e-9);
  EXPECT_NEAR(model[1].y, 125, 1e-9);
  EXPECT_EQ(model[0].clip, 0);
  // On the right the ends are 300 - 50 * 0.5 = 275 and 300 + 50 * 0.5 = 325, at the height 100 -
  // 25 * 0.5 = 87.5.
  EXPECT_NEAR(model[2].x0, 275, 1e-9);
  EXPECT_NEAR(model[2].x1, 325, 1e-9);
  EXPECT_NEAR(model[2].y, 87.5, 1e-9);
  EXPECT_EQ(model[2].clip, 1);
  // Switched off, a viewport shows nothing of the model.
  {
    // The inner block closes the viewport again before the next capture reads it.
    Opened<AcDbViewport> viewport(right, AcDb::kForWrite);
    viewport->setOff();
  }
  AcPlDrawingPicture without(&db, db.paperSpaceId());
  ASSERT_EQ(without.capture({0, 0}, {420, 297}, list), Acad::eOk);
  // The same list is used again: capture replaces what it held, so only the left viewport's region
  // is there.
  EXPECT_EQ(list.clips.size(), 1u);
}

// A layout's extents are its own objects, each viewport as its frame: a model line running far
// beyond both frames leaves them as they are.
TEST_F(Sheet, ALayoutsExtentsAreItsOwnObjectsWithItsViewportsAsTheirFrames) {
  // Seen through the left viewport this line would start at 100 + (-1000 - 50) = -950, far outside
  // the frame.
  appendToBlock(db.modelSpaceId(), new AcDbLine({-1000, 25, 0}, {1000, 25, 0}));
  AcGePoint2d lo, hi;
  ASSERT_TRUE(AcPlDrawingPicture(&db, db.paperSpaceId()).extents(lo, hi));
  // The frames reach 60 units from their centres: from 100 - 60 = 40 to 300 + 60 = 360 across, and
  // from 40 to 160 in height.
  EXPECT_NEAR(lo.x, 40, 1e-6);
  EXPECT_NEAR(lo.y, 40, 1e-6);
  EXPECT_NEAR(hi.x, 360, 1e-6);
  EXPECT_NEAR(hi.y, 160, 1e-6);
}

// The colour of each model line the sheet shows, by the viewport it shows through, as a plot
// or a picture draws them (lines of two points only).
std::vector<std::pair<int, std::int16_t>> modelLines(const AcDbDatabase& db, bool plotting) {
  // The picture takes a database it could change, hence the cast.
  AcPlDrawingPicture picture(const_cast<AcDbDatabase*>(&db), db.paperSpaceId());
  AcPlPictureOptions options;
  options.plotGeneration = plotting;
  std::vector<std::pair<int, std::int16_t>> seen;
  picture.source(AcPlPictureView::fromWindow({0, 0}, {420, 297}, 420, 297),
                 options)([&](const AcGiDisplayList& list) {
    for (const AcGiPrimitive& p : list.primitives) {
      auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
      // A negative clip index marks a primitive of the sheet itself, seen through no viewport. 256
      // is the colour index that means by layer.
      if (line && line->points.size() == 2 && p.clip >= 0)
        seen.emplace_back(p.clip, p.traits->color.isByLayer() ? 256 : p.traits->color.colorIndex());
    }
  });
  return seen;
}

TEST_F(Sheet, ALayersColourInOneViewportAndPlotsWithoutUnplottableLayers) {
  AcCmColor grey;
  grey.setColorIndex(8);
  // With a viewport id the colour holds in that viewport alone. The temporary closes the record at
  // the end of the statement, before modelLines draws the sheet.
  Opened<AcDbLayerTableRecord>(road, AcDb::kForWrite)->setColor(grey, left);
  using Lines = std::vector<std::pair<int, std::int16_t>>;
  // Left: the plain line by layer, the road grey; right: the plain line only.
  EXPECT_EQ(modelLines(db, false), (Lines{{0, 256}, {0, 8}, {1, 256}}));
  // From here on the picture still shows the road and only the plot drops it.
  Opened<AcDbLayerTableRecord>(road, AcDb::kForWrite)->setIsPlottable(false);
  EXPECT_EQ(modelLines(db, false), (Lines{{0, 256}, {0, 8}, {1, 256}}));
  EXPECT_EQ(modelLines(db, true), (Lines{{0, 256}, {1, 256}}));
  // A viewport on a layer that does not plot still shows the model in a plot.
  Opened<AcDbEntity>(right, AcDb::kForWrite)->setLayer(road);
  EXPECT_EQ(modelLines(db, true), (Lines{{0, 256}, {1, 256}}));
}

TEST(PlotSettingsValidator, FitScaleCentringAndMedia) {
  AcDbPlotSettings settings(false);
  // The validator keeps nothing of the plot itself; each call checks a value and writes it into
  // the settings it is given.
  AcDbPlotSettingsValidator& validator = *acdbHostApplicationServices()->plotSettingsValidator();
  EXPECT_EQ(validator.setPlotCfgName(&settings, L"Plotter 9000"), Acad::eInvalidInput);
  ASSERT_EQ(validator.setPlotCfgName(&settings, L"pdf.pc3", L"ISO_A4_(297.00_x_210.00_MM)"),
            Acad::eOk);
  // A refused medium leaves the settings alone, so the paper below is still the A4 sheet.
  EXPECT_EQ(validator.setCanonicalMediaName(&settings, L"Letter"), Acad::eInvalidInput);
  double width = 0, height = 0;
  settings.getPlotPaperSize(width, height);
  EXPECT_EQ(width, 297);
  // The window is stored before the plot type that refers to it is chosen.
  ASSERT_EQ(validator.setPlotWindowArea(&settings, 0, 0, 1000, 500), Acad::eOk);
  ASSERT_EQ(validator.setPlotType(&settings, AcDbPlotSettings::kWindow), Acad::eOk);
  ASSERT_EQ(validator.setUseStandardScale(&settings, true), Acad::eOk);
  ASSERT_EQ(validator.setStdScaleType(&settings, AcDbPlotSettings::kScaleToFit), Acad::eOk);
  ASSERT_EQ(validator.setPlotCentered(&settings, true), Acad::eOk);
  double numerator = 0, denominator = 0, x = 0, y = 0;
  // Fit takes the smaller of the two ratios: 287 / 1000 = 0.287 across against 200 / 500 = 0.4 in
  // height.
  settings.getCustomPrintScale(numerator, denominator);
  // The printable area is 287 x 200 mm: the 1000 x 500 window fits its width.
  EXPECT_NEAR(numerator / denominator, 0.287, 1e-12);
  settings.getPlotOrigin(x, y);
  EXPECT_NEAR(x, 0, 1e-9);
  // The window takes 500 * 0.287 = 143.5 of the 200 mm, which leaves a margin of 28.25 on either
  // side.
  EXPECT_NEAR(y, (200 - 500 * 0.287) / 2, 1e-9);
  ASSERT_EQ(validator.setPlotRotation(&settings, AcDbPlotSettings::k90degrees), Acad::eOk);
  // Changing the rotation works out the fitted scale anew: 200 / 1000 = 0.2 is now smaller than
  // 287 / 500 = 0.574.
  settings.getCustomPrintScale(numerator, denominator);
  EXPECT_NEAR(numerator / denominator, 0.2, 1e-12);  // now 200 wide
  // A scale with the denominator 0 has no value, so it is refused.
  EXPECT_EQ(validator.setCustomPrintScale(&settings, 1, 0), Acad::eInvalidInput);
}

// The devices write files: a file device must plot to file, "None" cannot.
TEST(PlotConfig, DevicesTellTheirFileCapabilityAndExtension) {
  // What a device must answer: whether it writes files, and the extension to offer, empty for a
  // device that writes none.
  struct Case {
    const wchar_t* device;
    AcPlPlotConfig::PlotToFileCapability capability;
    const wchar_t* extension;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"pdf.pc3", AcPlPlotConfig::kMustPlotToFile, L".pdf"},
           {L"SVG.pc3", AcPlPlotConfig::kMustPlotToFile, L".svg"},
           {L"None", AcPlPlotConfig::kNoPlotToFile, L""},
       }) {
    AcPlPlotConfig* config = nullptr;
    ASSERT_EQ(acplPlotConfigManager()->setCurrentConfig(config, c.device), Acad::eOk);
    EXPECT_EQ(config->plotToFileCapability(), c.capability);
    EXPECT_EQ(config->getDefaultFileExtension(), c.extension);
  }
  AcPlPlotConfig* config = nullptr;
  EXPECT_EQ(acplPlotConfigManager()->setCurrentConfig(config, L"Plotter 9000"),
            Acad::eInvalidInput);
  // After a refused name there is no configuration to use.
  EXPECT_EQ(config, nullptr);
}

// Counts the page objects by searching the raw bytes, so it needs the page dictionaries
// uncompressed and spaced exactly like this. The search also finds the nodes of the page tree,
// "/Type /Pages"; comparing 12 characters leaves those out.
int pdfPages(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1))
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

// Plot info of the sheet's layout to the PDF device on A3, validated.
void Sheet::validatedA3Pdf(AcDbPlotSettings& settings, AcPlPlotInfo& info) {
  // Two checks follow each other: this validator fills the settings with a device and medium that
  // fit, and the info validator then approves layout and settings together for the engine. Both
  // objects belong to the caller, which keeps them for the whole plot.
  AcDbPlotSettingsValidator& validator = *acdbHostApplicationServices()->plotSettingsValidator();
  ASSERT_EQ(validator.setPlotCfgName(&settings, L"PDF.pc3", L"ISO_A3_(420.00_x_297.00_MM)"),
            Acad::eOk);
  ASSERT_EQ(validator.setPlotType(&settings, AcDbPlotSettings::kLayout), Acad::eOk);
  info.setLayout(acdbLayoutOfBlock(&db, db.paperSpaceId()));
  info.setOverrideSettings(&settings);
  AcPlPlotInfoValidator checker;
  checker.setMediaMatchingPolicy(AcPlPlotInfoValidator::kMatchEnabled);
  ASSERT_EQ(checker.validate(info), Acad::eOk);
}

TEST_F(Sheet, ThePlotEnginePlotsLayoutsPageByPageIntoOneDocument) {
  TempFolder folder;
  AcDbPlotSettings settings(false);
  AcPlPlotInfo info;
  // A fatal failure in the helper returns only from the helper, so this stops the test as well.
  ASSERT_NO_FATAL_FAILURE(validatedA3Pdf(settings, info));

  AcPlPlotEngine* engine = nullptr;
  ASSERT_EQ(AcPlPlotFactory::createPublishEngine(engine), Acad::eOk);
  AcPlPlotEngine* second = nullptr;
  // Only one publish engine can exist at a time; destroy() makes room for the next one.
  EXPECT_EQ(AcPlPlotFactory::createPublishEngine(second), Acad::eAlreadyActive);
  AcPlPlotProgressDialog* progress = acplCreatePlotProgressDialog(nullptr, false, 2);
  AcPlPlotPageInfo page;
  // Pages are accepted only inside a plot and a document, so this early call is refused without
  // spoiling the sequence that follows.
  EXPECT_EQ(engine->beginPage(page, info, false), Acad::eInvalidContext);
  ASSERT_EQ(engine->beginPlot(progress), Acad::eOk);
  const std::wstring file = (folder.path / "sheets.pdf").wstring();
  // The PDF device can only plot to file, so the call asks for that and names the path.
  ASSERT_EQ(engine->beginDocument(info, L"plan.dwg", nullptr, 1, true, file.c_str()), Acad::eOk);
  // Two pages from the same plot info; the flag tells the engine which one is the last.
  for (bool last : {false, true}) {
    ASSERT_EQ(engine->beginPage(page, info, last), Acad::eOk);
    ASSERT_EQ(engine->beginGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endGenerateGraphics(), Acad::eOk);
    ASSERT_EQ(engine->endPage(), Acad::eOk);
  }
  ASSERT_EQ(engine->endDocument(), Acad::eOk);
  ASSERT_EQ(engine->endPlot(), Acad::eOk);
  engine->destroy();
  progress->destroy();
  EXPECT_EQ(pdfPages(folder.path / "sheets.pdf"), 2);
}

// A progress that is cancelled from its nth question on.
class CancelledAt : public AcPlPlotProgress {
 public:
  explicit CancelledAt(int question) : question_(question) {}
  // Counts its own calls, which is why asked_ is mutable. With question_ 3 the first two answers
  // are false, and the third and all later ones are true.
  bool isPlotCancelled() const override { return ++asked_ >= question_; }

 private:
  int question_;
  mutable int asked_ = 0;
};

// A cancelled plot stops between pages or between the entities of the page it writes, answers
// eUserBreak and leaves the file it was writing as it was: nothing partial, no temporary file.
TEST_F(Sheet, ACancelledPlotStopsBetweenPagesOrEntitiesAndWritesNothing) {
  AcDbPlotSettings settings(false);
  AcPlPlotInfo info;
  ASSERT_NO_FATAL_FAILURE(validatedA3Pdf(settings, info));
  // Questions 1 and 2 come before the pages, 3 before the file is written, 4 on before each
  // entity of the first page.
  struct Case {
    // pagesTaken says whether both pages are accepted before the cancel is noticed; if so, it is
    // endDocument that reports it.
    int question;
    bool pagesTaken;
  };
  // At 2 the first page passes and the second is refused; at 3 the cancel comes just before
  // writing; at 4 and 6 it comes before the first and the third entity.
  for (const Case& c : {Case{2, false}, Case{3, true}, Case{4, true}, Case{6, true}}) {
    TempFolder folder;
    const std::filesystem::path target = folder.path / "sheets.pdf";
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the plot starts.
    std::ofstream(target) << "old";
    CancelledAt progress(c.question);
    AcPlPlotEngine* engine = nullptr;
    ASSERT_EQ(AcPlPlotFactory::createPublishEngine(engine), Acad::eOk);
    ASSERT_EQ(engine->beginPlot(&progress), Acad::eOk);
    ASSERT_EQ(engine->beginDocument(info, L"plan.dwg", nullptr, 1, true, target.wstring().c_str()),
              Acad::eOk);
    bool stopped = false;
    for (bool last : {false, true}) {
      AcPlPlotPageInfo page;
      const Acad::ErrorStatus es = engine->beginPage(page, info, last);
      // After a refused page the document is not ended; the engine is destroyed as it stands.
      if (es == Acad::eUserBreak) {
        stopped = true;
        break;
      }
      ASSERT_EQ(es, Acad::eOk) << c.question;
      ASSERT_EQ(engine->beginGenerateGraphics(), Acad::eOk);
      ASSERT_EQ(engine->endGenerateGraphics(), Acad::eOk);
      ASSERT_EQ(engine->endPage(), Acad::eOk);
    }
    EXPECT_EQ(stopped, !c.pagesTaken) << c.question;
    if (c.pagesTaken) {
      EXPECT_EQ(engine->endDocument(), Acad::eUserBreak) << c.question;
    }
    EXPECT_TRUE(engine->writtenFiles().empty());
    // Comes before the checks on the folder, so they also cover what the engine cleans up on its
    // way out, and before the next case, which needs an engine of its own.
    engine->destroy();
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old") << c.question;
    // One entry is the old file itself; a temporary file left behind would make two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path),
                            std::filesystem::directory_iterator()),
              1)
        << c.question;
  }
}

// The host's progress dialog answers a user break (Escape, Ctrl-C, the window's Cancel) as a
// cancelled plot, from then on.
TEST(PlotProgressDialog, AUserBreakCancelsThePlot) {
  AcPlPlotProgressDialog* progress = acplCreatePlotProgressDialog(nullptr, false, 2);
  EXPECT_FALSE(progress->isPlotCancelled());
  pxaRequestUserBreak();
  EXPECT_TRUE(progress->isPlotCancelled());
  EXPECT_TRUE(progress->isSheetCancelled());
  // Asked again because the break must last: the questions before must not have used it up.
  EXPECT_TRUE(progress->isPlotCancelled());
  progress->destroy();
}

// Every file of the shared data: its layouts, viewports and clipped references, each layout
// drawn through its viewports.
TEST(LayoutDxf, SheetsOfRealFilesAreReadDrawnAndCounted) {
  const std::filesystem::path folder = std::filesystem::path(PXA_TESTDATA_DIR) / "dxf";
  // Without the shared data the test counts as skipped, not failed.
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no test data";
  std::printf("%-34s %7s %9s %7s %8s  %s\n", "file", "layouts", "viewports", "clipped", "repaired",
              "refused");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".dxf" && ext != ".DXF") continue;
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    DxfReadReport report;
    if (acdbReadDxfFile(&db, entry.path().wstring(), report) != Acad::eOk) continue;
    int viewports = 0, clipped = 0, repaired = 0;
    std::string refused;
    // Flattens the refused kinds into one column, such as " 3 KIND;" for three objects of a kind.
    for (const auto& [kind, count] : report.refused)
      refused += " " + std::to_string(count) + " " + acgiToUtf8(kind) + ";";
    for (const auto& [kind, count] : report.repaired) repaired += count;
    const std::vector<std::wstring> names = acdbLayoutManager()->layoutNames(&db);
    for (const std::wstring& name : names) {
      Opened<AcDbLayout> layout(acdbLayoutNamed(&db, name.c_str()), AcDb::kForRead);
      ASSERT_TRUE(layout) << entry.path().filename();
      // The block id and the viewport count are read before the layout is closed, since its
      // pointer is of no use after that.
      const AcDbObjectId space = layout->getBlockTableRecordId();
      viewports += layout->getViewportArray().length();
      layout.close();
      Opened<AcDbBlockTableRecord> block(space, AcDb::kForRead);
      ASSERT_TRUE(block) << entry.path().filename();
      for (AcDbObjectId id : block->entityIds()) {
        // An entity of another class leaves this empty, and a reference without a clip gives no
        // filter; both are passed over.
        Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (AcDbSpatialFilter* filter =
                reference ? acdbOpenSpatialFilter(reference.get()) : nullptr) {
          ++clipped;
          // The filter comes back open and no wrapper holds it, so it is closed by hand.
          filter->close();
        }
      }
      block.close();
      AcGePoint2d lo, hi;
      AcPlDrawingPicture(&db, space).extents(lo, hi);  // drawn without a fault
    }
    std::printf("%-34s %7zu %9d %7d %8d %s\n", entry.path().filename().string().c_str(),
                names.size(), viewports, clipped, repaired, refused.c_str());
    // A drawing has its model layout and at least one paper layout.
    EXPECT_GE(names.size(), 2u) << entry.path().filename();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
}

}  // namespace
