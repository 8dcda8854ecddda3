// A Realistic picture, lit by the sun over a sky, of a hilly surface of 50,000 3D faces seen
// from the south-east in perspective, written to a 2000 x 1500 PNG (aim: under 3 s).
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>

#include "host/base/clock.h"
#include "host/db/active_view.h"
#include "host/db/background.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/face.h"
#include "host/db/hostappservices.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/sun.h"
#include "host/db/visualstyle.h"
#include "host/plot/drawingpicture.h"

namespace {

constexpr int kColumns = 250, kRows = 200;  // 50,000 faces

// Takes lattice indexes, not drawing coordinates. Faces that meet at a corner pass the same pair
// and get the same height, so the surface has no gaps. The last term tilts it: column 250 lies 5
// units higher than column 0 before the waves.
double height(int x, int y) { return 8 * std::sin(x * 0.05) * std::cos(y * 0.07) + 0.02 * x; }

void addSurface(AcDbDatabase& db) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x) {
      // Corners run round the square in order, two units to a side, so the surface covers 500 x
      // 400 units.
      auto* face =
          new AcDbFace({x * 2.0, y * 2.0, height(x, y)}, {x * 2.0 + 2, y * 2.0, height(x + 1, y)},
                       {x * 2.0 + 2, y * 2.0 + 2, height(x + 1, y + 1)},
                       {x * 2.0, y * 2.0 + 2, height(x, y + 1)});
      // Colours patches of 25 x 25 faces with indexes 1 to 7. Face (60, 30) gives 60 / 25 + 30 /
      // 25 = 3, so index 4.
      face->setColorIndex(static_cast<Adesk::UInt16>(1 + (x / 25 + y / 25) % 7));
      space->appendAcDbEntity(face);
      // Once appended, the face belongs to the database; it is closed here, not deleted.
      face->close();
    }
}

void lookRealisticUnderTheSun(AcDbDatabase& db) {
  AcDbActiveView view;
  view.direction = {1, -1, 0.6};
  // The middle of the 500 x 400 surface at height 0; it must move if the column count, row count
  // or face size changes.
  view.target = {250, 200, 0};
  view.perspective = true;
  acdbSetActiveView(&db, view);
  AcDbObjectId style;
  acdbVisualStyleOfType(&db, AcDbVisualStyle::kRealistic, style);
  acdbSetActiveVisualStyle(&db, style);
  auto* sun = new AcDbSun;
  // The time is in milliseconds: ten hours make 36,000,000.
  sun->setDateTime(pxaJulianDay(2026, 6, 21), 10 * 3600 * 1000);
  AcDbObjectId sunId, dictionaryId, skyId;
  // Must come before the sky is made, since this call fills in the sunId that the sky refers to.
  acdbSetActiveSun(&db, sun, sunId);
  sun->close();
  acdbNamedDictionary(&db, ACAD_BACKGROUND_DICTIONARY, true, dictionaryId);
  {
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    auto* sky = new AcDbSkyBackground;
    sky->setSunId(sunId);
    dictionary->setAt(L"SKY", sky, skyId);
    sky->close();
  }
  acdbSetActiveBackground(&db, skyId);
}

void BM_RealisticPictureOf50000Faces(benchmark::State& state) {
  AcDbDatabase db;
  // The database is local to this function, so the working database is set back to null before it
  // goes out of scope.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  addSurface(db);
  lookRealisticUnderTheSun(db);
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_view_picture_bench.png").string();
  for (auto _ : state) {
    // Made anew in each pass, so its construction and the extents are timed along with the
    // writing.
    AcPlDrawingPicture picture(&db);
    AcGePoint2d lo, hi;
    if (!picture.extents(lo, hi)) state.SkipWithError("the surface draws nothing");
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    if (picture.write(AcPlPictureView::fromWindow(lo, hi, 2000, 1500), path, options) != Acad::eOk)
      state.SkipWithError("the picture was not written");
  }
  std::filesystem::remove(path);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_RealisticPictureOf50000Faces)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
