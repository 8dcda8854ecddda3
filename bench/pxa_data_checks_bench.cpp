// The drawing checks of the main module on large drawings: AllDataChk in every category over
// 25,000 and 100,000 entities (aim below 2 s each at 100,000; 4 times the entities within 4.5
// times the time), mypageScale over 50,000 annotations (aim below 5 s) and
// RdDataInfo with 2,000 centre lines and 2,000 information lines (aim below 3 s).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/working_drawing.h"
#include "host/db/hostappservices.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/data_check.h"
#include "pxa/checks/road_info/road_info_commands.h"
#include "pxa/checks/scale/scale_commands.h"
#include "pxa/module_state.h"

namespace {

// The standard layer table of the installation in the source tree.
struct Installation {
  TestRegistry registry;
  Installation() {
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetLayerTable();
    pxa::resetModuleState();
  }
  ~Installation() { plandb::resetLayerTable(); }
};

AcDbObjectId append(AcDbEntity* entity, const wchar_t* key) {
  entity->setDatabaseDefaults();
  entity->setLayer(M_GetLayerText(key, 1));
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

AcDbPolyline* polyline(double x, double y, double length, int vertices = 2) {
  auto* line = new AcDbPolyline;
  for (int i = 0; i < vertices; ++i)
    line->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(x + length * i / (vertices - 1), y));
  return line;
}

AcDbObjectId block(const wchar_t* name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  if (blocks->getAt(name, id) == Acad::eOk) return id;
  auto* record = new AcDbBlockTableRecord;
  record->setName(name);
  blocks->add(id, record);
  auto* mark = new AcDbLine({-0.5, 0, 0}, {0.5, 0, 0});
  record->appendAcDbEntity(mark);
  mark->close();
  record->close();
  return id;
}

void insert(const wchar_t* name, const wchar_t* key, double x, double y,
            std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attributes = {}) {
  auto* reference = new AcDbBlockReference({x, y, 0}, block(name));
  reference->setDatabaseDefaults();
  reference->setLayer(M_GetLayerText(key, 1));
  M_Append(reference);
  for (auto [tag, text] : attributes) {
    auto* attribute = new AcDbAttribute({x, y, 0}, text, tag);
    reference->appendAttribute(attribute);
    attribute->close();
  }
  reference->close();
}

void text(const wchar_t* key, const wchar_t* value, double x, double y) {
  append(new AcDbText({x, y, 0}, value, AcDbObjectId::kNull, 2.5), key);
}

void dimension(const wchar_t* key, double x, double y) {
  append(new AcDbAlignedDimension({x, y, 0}, {x + 20, y, 0}, {x + 10, y + 5, 0}), key);
}

// One entity of a regulatory plan per call, cycling through the kinds the checks look at.
void planEntity(int i) {
  const double x = (i % 300) * 40.0, y = (i / 300) * 40.0;
  switch (i % 10) {
    case 0: {
      const AcDbObjectId id = append(polyline(x, y, 30), L"DL-ZX");
      Opened<AcDbEntity> line(id, AcDb::kForWrite);
      M_AddXdata(line.get(), L"RD-PRM", i % 20 ? L"1;3+7+3" : L"12;3+7+3");
      break;
    }
    case 1: append(polyline(x, y + 5, 30), L"DL-HX"); break;
    case 2: text(L"TX-DL", L"规划一路", x, y); break;
    case 3: text(L"DM-POD", i % 30 == 3 ? L"i=9%" : L"i=2.5%", x, y); break;
    case 4: append(polyline(x, y, 10), L"DM-ZB"); break;
    case 5: {
      auto* parcel = polyline(x, y, 20, 4);
      parcel->setClosed(true);
      append(parcel, L"HX-DKX");
      break;
    }
    case 6:
      insert(L"控制指标", L"KZ-KZB", x, y,
             {{L"地块编码", L"A-01"}, {L"容积率", L"2.0"}, {L"建筑密度", L"25"},
              {L"建筑限高", L"24"}});
      break;
    case 7: append(polyline(x, y + 10, 30), L"GX-GSX"); break;
    case 8: text(L"YD-CODE", L"R2", x, y); break;
    default: dimension(L"DM-DIM", x, y); break;
  }
}

// One annotation a scale change sizes per call.
void annotation(int i) {
  const double x = (i % 250) * 40.0, y = (i / 250) * 40.0;
  switch (i % 8) {
    case 0: text(L"TX-DL", L"规划一路", x, y); break;
    case 1: text(L"TX-TXT", L"说明", x, y); break;
    case 2: text(L"DM-BG", L"12.50", x, y); break;
    case 3: insert(L"室外标高", L"DM-BG", x, y, {{L"BG", L"12.50"}}); break;
    case 4: insert(L"箭头", L"DM-POD", x, y); break;
    case 5: dimension(L"DM-DIM", x, y); break;
    case 6: insert(L"公厕", L"KZ-ZBF", x, y); break;
    default: append(polyline(x, y, 30, 3), L"DL-ZX"); break;
  }
}

// A centre line along y and its information line a little beside it in the other order, so
// that each centre line's match is found among all the information lines.
void road(int i, int count) {
  const double x = (i % 50) * 200.0, y = (i / 50) * 200.0;
  append(polyline(x, y, 150, 3), L"DL-ZX");
  const int j = count - 1 - i;
  const double u = (j % 50) * 200.0, v = (j / 50) * 200.0;
  const AcDbObjectId id = append(polyline(u, v, 150, 2), L"DL-FZX");
  Opened<AcDbEntity> line(id, AcDb::kForWrite);
  M_AddXdata(line.get(), L"RD-NAME", L"规划一路");
  M_AddXdata(line.get(), L"RD-PRM", L"3+7+3");
}

// Runs `work` on a fresh drawing that `draw` fills with `count` entities; only the work is timed.
void timeOnDrawing(benchmark::State& state, int count, const std::function<void(int)>& draw,
                   const std::function<void()>& work) {
  Installation installation;
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    for (int i = 0; i < count; ++i) draw(i);
    state.ResumeTiming();
    work();
  }
}

// AllDataChk in one category over 25,000 and over 100,000 entities: the growth from the one to
// the other shows whether a check walks more than the drawing.
void BM_AllDataChk(benchmark::State& state) {
  const int category = static_cast<int>(state.range(0));
  timeOnDrawing(state, static_cast<int>(state.range(1)), planEntity, [category] {
    pxa::CAllDataChk checker;
    CString report;
    unsigned line = 1;
    checker.runChecks(category, report, line);
    benchmark::DoNotOptimize(report.GetLength());
  });
}
BENCHMARK(BM_AllDataChk)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {25000, 100000}})
    ->ArgNames({"category", "entities"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_MypageScaleOverFiftyThousandAnnotations(benchmark::State& state) {
  timeOnDrawing(state, 50000, annotation, [] {
    ScriptedAnswers answers({L"500"});
    pxa::mypageScale();
  });
}
BENCHMARK(BM_MypageScaleOverFiftyThousandAnnotations)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RdDataInfoOverTwoThousandRoads(benchmark::State& state) {
  timeOnDrawing(state, 2000, [](int i) { road(i, 2000); }, [] { pxa::RdDataInfo(); });
}
BENCHMARK(BM_RdDataInfoOverTwoThousandRoads)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
