// The window's redraw over drawings of 100,000 and 1,000,000 entities: a full redraw of the
// drawing seen whole, and a pan of a view that the drawing fills. Aims: a pan of 100,000 under
// 50 ms, of 1,000,000 under 500 ms. The canvas captures what the view holds through the spatial
// index, as the window does.
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/view.h"
#include "host/gui/view_picture.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
// A pan as one step of a mouse drag moves the view: a twentieth of its width.
constexpr int kPanPixels = kWidth / 20;

// Small lines, circles and polylines spread evenly over a square whose side grows with the count.
struct Drawing {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
  double side = 0;
};

// The drawings stay to the end of the program: destroyed at exit, they would outlive the host's
// own table of live databases.
Drawing& drawingOf(int count) {
  static auto* drawings = new std::map<int, Drawing>;
  Drawing& d = (*drawings)[count];
  if (d.side > 0) return d;
  d.side = 10.0 * std::sqrt(static_cast<double>(count));
  std::mt19937 random(17);
  std::uniform_real_distribution<double> place(0, d.side), size(0.5, 4), unit(0, 1);
  Opened<AcDbBlockTableRecord> space(d.db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    const double x = place(random), y = place(random), s = size(random);
    AcDbEntity* e = nullptr;
    switch (i % 3) {
      case 0:
        e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + s, y + s * unit(random), 0));
        break;
      case 1: e = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d(0, 0, 1), s / 2); break;
      default: {
        auto* p = new AcDbPolyline;
        for (int v = 0; v < 4; ++v)
          p->addVertexAt(v, AcGePoint2d(x + s * unit(random), y + s * unit(random)));
        p->setClosed(true);
        e = p;
      }
    }
    e->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
    space->appendAcDbEntity(e);
    e->close();
  }
  return d;
}

// The drawing seen whole (it fills the view's height).
PxaView wholeView(const Drawing& d) {
  return PxaView(d.side / 2, d.side / 2, d.side, kWidth, kHeight);
}

// A view that the drawing fills edge to edge, so that every strip a pan brings in is full.
PxaView filledView(const Drawing& d) {
  return PxaView(d.side / 2, d.side / 2, 0.6 * d.side, kWidth, kHeight);
}

void FullRedraw(benchmark::State& state) {
  Drawing& d = drawingOf(static_cast<int>(state.range(0)));
  PxaViewPicture picture;
  const PxaView view = wholeView(d);
  for (auto _ : state) {
    picture.markStale();
    picture.show(d.db.get(), view);
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["captured"] = picture.lastCaptured();
}

void Pan(benchmark::State& state) {
  Drawing& d = drawingOf(static_cast<int>(state.range(0)));
  PxaViewPicture picture;
  PxaView view = filledView(d);
  picture.show(d.db.get(), view);
  double step = kPanPixels * view.pixelSize();
  double captured = 0;
  for (auto _ : state) {
    view.pan(step, 0);
    step = -step;  // back and forth over the drawing
    picture.show(d.db.get(), view);
    captured += picture.lastCaptured();
    benchmark::DoNotOptimize(picture.image().constBits());
  }
  state.counters["captured"] = benchmark::Counter(captured, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(FullRedraw)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Pan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10);
