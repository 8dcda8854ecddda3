// What the draw context tells an entity about the output: a plot (PLOT) and PostScript output
// (a plot to EPS), or neither (PNGOUT).
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/view.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"

namespace {

// A square that notes what its last drawing was for.
class FlagProbe : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(FlagProbe);
  // Static, so the test can read what the last draw noted without a pointer to the probe in the
  // drawing. Each draw overwrites the flags.
  static inline int draws = 0;
  static inline bool plotGeneration = false, postScript = false;

 protected:
  bool subWorldDraw(AcGiWorldDraw* draw) override {
    ++draws;
    plotGeneration = draw->context()->isPlotGeneration();
    postScript = draw->context()->isPsOut();
    const AcGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    draw->geometry().polygon(4, corners);
    return true;
  }
  // Gives the drawing the same 10 x 10 extents as the square drawn, for the PLOT cases that answer
  // Extents.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
    extents = AcDbExtents({0, 0, 0}, {10, 10, 0});
    return Acad::eOk;
  }
};

}  // namespace

PXA_RX_DEFINE_MEMBERS(FlagProbe, AcDbEntity, 29, 63, 0, L"TEST_FLAGPROBE", L"TESTAPP")

namespace {

class OutputFlags : public ::testing::Test {
 protected:
  void SetUp() override {
    // The local static registers the class once for the process, before the first probe is made,
    // however often the fixture is set up.
    static const bool registered = [] {
      FlagProbe::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
    savedView_ = pxaCurrentView();
    // Centre (5,5) and height 20 show -5 to 15 both ways, so the whole square lies in the view
    // PNGOUT takes.
    pxaCurrentView() = PxaView(5, 5, 20, 100, 100);
    Opened<AcDbBlockTableRecord> space(db_.modelSpaceId(), AcDb::kForWrite);
    auto* probe = new FlagProbe;
    space->appendAcDbEntity(probe);
    // The space owns the probe once it is appended; closing it lets the commands open it.
    probe->close();
    folder_ =
        std::filesystem::temp_directory_path() / ("pxa_output_flags_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The host gets its old drawing back before db_ is destroyed with the fixture, so it keeps no
    // pointer to a dead one.
    acdbHostApplicationServices()->setWorkingDatabase(previous_);
    pxaCurrentView() = savedView_;
    std::filesystem::remove_all(folder_);
  }
  // Runs the script, "@" standing for the test's folder; the probe must have been drawn.
  void run(std::wstring script) {
    const std::wstring folder = folder_.wstring();
    // The search goes on behind the folder just put in, so an "@" in the folder's own path is not
    // replaced again.
    for (std::size_t at = script.find(L'@'); at != std::wstring::npos;
         at = script.find(L'@', at + folder.size()))
      script.replace(at, 1, folder);
    FlagProbe::draws = 0;
    // With FILEDIA 0 the file name is asked on the command line, where the script can answer it.
    pxaPushInput(ScriptInput::fromText(L"FILEDIA\n0\n" + script, L"flags.scr"));
    EXPECT_EQ(pxaRunCommandLoop(true).errors, 0) << std::string(script.begin(), script.end());
    pxaPopInput();
    // Without a draw in this run the flags would still be those of the run before.
    EXPECT_GT(FlagProbe::draws, 0);
  }

  AcDbDatabase db_;
  AcDbDatabase* previous_ = nullptr;
  PxaView savedView_;
  std::filesystem::path folder_;
  CapturedOutput out_;
};

// The file's ending decides the PostScript flag, while PLOT itself sets the other. PNGOUT runs
// after a plot, so its row shows plotGeneration going from true back to false.
TEST_F(OutputFlags, PlotSetsThemAndPngoutClearsThem) {
  struct Case {
    const wchar_t* script;
    bool plotGeneration, postScript;
  };
  const Case cases[] = {
      {L"PLOT\n@/plan.png\nExtents\n\n\n\n", true, false},
      {L"PLOT\n@/plan.eps\nExtents\n\n\n\n", true, true},
      {L"PLOT\n@/plan.pdf\nExtents\n\n\n\n", true, false},
      {L"PNGOUT\n@/view.png\n\n", false, false},
  };
  for (const Case& c : cases) {
    run(c.script);
    EXPECT_EQ(FlagProbe::plotGeneration, c.plotGeneration) << int(c.script[8]);
    EXPECT_EQ(FlagProbe::postScript, c.postScript) << int(c.script[8]);
  }
}

}  // namespace
