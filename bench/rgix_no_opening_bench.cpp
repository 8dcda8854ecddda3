// The automatic no-opening lines over 10,000 curb pieces (1,250 blocks, each a ring of four
// curbs and four junction arcs, the straight curbs added before the arcs so that every ring is
// joined from scattered pieces): aim below 2 s.
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/no_opening/no_opening_lines.h"

namespace {

void addPiece(AcDbEntity* piece, const CString& layer, const wchar_t* id1, const wchar_t* id2) {
  piece->setDatabaseDefaults();
  piece->setLayer(layer.GetString());
  M_AddXdata(piece, L"RD-ID1", id1);
  if (id2) M_AddXdata(piece, L"RD-ID2", id2);
  M_Append(piece);
  piece->close();
}

AcDbPolyline* twoVertices(double x0, double y0, double bulge, double x1, double y1) {
  auto* line = new AcDbPolyline;
  line->addVertexAt(0, AcGePoint2d(x0, y0), bulge);
  line->addVertexAt(1, AcGePoint2d(x1, y1));
  return line;
}

// Blocks of 100 by 100 with corner arcs of radius 10, between roads A01 (主干道, along x) and
// B01 (次干道, along y).
void addBlocks(int columns, int rows) {
  const CString curbs = M_GetLayerText(L"DL-BX", 1), centres = M_GetLayerText(L"DL-ZX", 1);
  for (const auto& [code, type] : {std::pair{L"A01", L"1"}, std::pair{L"B01", L"2"}}) {
    auto* centre = new AcDbLine(AcGePoint3d(0, -20, 0), AcGePoint3d(10, -20, 0));
    centre->setDatabaseDefaults();
    centre->setLayer(centres.GetString());
    M_AddXdata(centre, L"RD-COD", code);
    M_AddXdata(centre, L"RD-TYP", type);
    M_Append(centre);
    centre->close();
  }
  const double q = std::tan(M_PI / 8), step = 130;
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const double x = c * step, y = r * step;
        if (pass == 0) {
          addPiece(twoVertices(x + 10, y, 0, x + 90, y), curbs, L"A01xx", nullptr);
          addPiece(twoVertices(x + 100, y + 10, 0, x + 100, y + 90), curbs, L"B01xx", nullptr);
          addPiece(twoVertices(x + 90, y + 100, 0, x + 10, y + 100), curbs, L"A01xx", nullptr);
          addPiece(twoVertices(x, y + 90, 0, x, y + 10), curbs, L"B01xx", nullptr);
        } else {
          addPiece(twoVertices(x + 90, y, q, x + 100, y + 10), curbs, L"A01xx", L"B01xx");
          addPiece(twoVertices(x + 100, y + 90, q, x + 90, y + 100), curbs, L"B01xx", L"A01xx");
          addPiece(twoVertices(x + 10, y + 100, q, x, y + 90), curbs, L"A01xx", L"B01xx");
          addPiece(twoVertices(x, y + 10, q, x + 10, y), curbs, L"B01xx", L"A01xx");
        }
      }
}

void BM_AutomaticNoOpeningLines(benchmark::State& state) {
  WorkingDrawing drawing;
  addBlocks(50, 25);
  rgix::NoOpeningStyle style;
  for (double v : {60.0, 50.0, 40.0, 40.0, 50.0, 50.0, 40.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0,
                   30.0, 30.0, 30.0})
    style.distances.append(v);
  style.layer = M_GetLayerText(L"HX-FBL", 1);
  for (auto _ : state) rgix::NoOpeningLines(style).GenerateAuto();
}
BENCHMARK(BM_AutomaticNoOpeningLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
