// Batch plotting: 20 marked frames of a sheet layout, each round a viewport over its part of a
// plan of 20,000 entities, plotted by the batch-plotting dialog as one PDF of 20 pages (aim below
// 10 s).
#include <benchmark/benchmark.h>
#include <filesystem>

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/viewport.h"
#include "host/ed/input.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/plotting/dialogs/plot_tuze_dlg.h"
#include "rgix/sheets/plotting/plotting_commands.h"
#include "rgix/sheets/sheet_tools/plot_frames.h"

namespace {

constexpr int kFrames = 20, kColumns = 5;
constexpr double kFrameWidth = 420, kFrameHeight = 297;
constexpr int kEntities = 20000;

// Frame i shows the model window of its place in a 5 x 4 grid of 400 x 277 at 1:1.
class FramedPlan {
 public:
  FramedPlan() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int i = 0; i < kEntities; ++i) {
      // Multiplying by 37 and 53 scatters the start points over the 2000 x 1108 area that the 5 x
      // 4 grid covers. The pair repeats only after 554,000 steps, so no two of the 20,000 lines
      // start at the same point.
      const double x = (i * 37) % 2000, y = (i * 53) % 1108;
      plantest::append(new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 5, y + 3, 0)));
    }
    AcDbObjectId layout, block;
    acdbLayoutManager()->createLayout(L"图则", layout, block);
    acdbLayoutManager()->setCurrentLayout(L"图则");
    const CString frameLayer = M_GetLayerText(L"TX-TUZ", 1);
    for (int i = 0; i < kFrames; ++i) {
      // i / kColumns divides two ints, so row is a whole number although it is stored as a double:
      // frame 7 gets column 2, row 1 and x = 3500.
      const double x = i * 500, column = i % kColumns, row = i / kColumns;
      auto* viewport = new AcDbViewport;
      viewport->setCenterPoint(AcGePoint3d(x + kFrameWidth / 2, kFrameHeight / 2, 0));
      viewport->setWidth(400);
      viewport->setHeight(277);
      // Frame 7 is centred on (1000, 415.5) and so shows x 800 to 1200, y 277 to 554; neighbouring
      // windows meet without overlapping.
      viewport->setViewCenter(AcGePoint2d(column * 400 + 200, row * 277 + 138.5));
      viewport->setCustomScale(1);
      AcDbObjectId id;
      M_AppendToPaper(viewport, id);
      viewport->close();
      auto* frame = plantest::rectangle(x, 0, x + kFrameWidth, kFrameHeight);
      frame->setLayer(frameLayer);
      // id now receives the frame in place of the viewport, so the mark set below goes on the
      // frame.
      M_AppendToPaper(frame, id);
      frame->close();
      // Marks fall from 20 on the leftmost frame to 1 on the rightmost, so order by mark is the
      // reverse of order by position.
      rgix::MarkPlotFrame(id, kFrames - i);
    }
  }
  // This body runs before the member db is destroyed, so the host is not left pointing at a dead
  // database.
  ~FramedPlan() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbDatabase db;
};

void BM_BatchPlotTwentyFramesToOnePdf(benchmark::State& state) {
  FramedPlan plan;
  QueuedActions actions;
  SilentOutput output;
  DialogRunner runner(actions, output);
  ScopedDialogRunner installed(runner);
  {
    ScriptedAnswers enter{L""};
    rgix::AutoPlotTuze();
  }
  rgix::CPlotTuzeDlg* dialog = rgix::plotTuzeDialog();
  // Checked before timing starts, because a time taken over fewer frames would say nothing about
  // 20 pages.
  if (!dialog || dialog->m_frameLayouts.length() != kFrames) {
    state.SkipWithError("the frames were not all found");
    return;
  }
  TemporaryFolder folder{L"batch-plot-bench"};
  for (const wchar_t* action : {L"choose 392 PDF.pc3", L"check 398"}) runner.play(*dialog, action);
  dialog->m_plotToFile = 1;
  dialog->m_outputPath = joinPath(folder.path(), L"sheets.pdf");
  for (auto _ : state) {
    dialog->PlotFramesAsPages();
    if (!fileExists(dialog->m_outputPath)) state.SkipWithError("no PDF written");
  }
  rgix::M_DestroyPlotTuzeDlg();
}
BENCHMARK(BM_BatchPlotTwentyFramesToOnePdf)->Unit(benchmark::kSecond);

}  // namespace
