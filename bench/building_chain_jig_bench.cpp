// One sample of ContDim's jig over a chain of 1,000 points: a cursor motion read, the moving
// point taken onto the chain's line and the whole chain handed to the entity (the aim is below
// 5 ms).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "building/dimensions/dimension_jig.h"
#include "host/ed/input.h"

namespace {

void BM_ChainJigSampleOver1000Points(benchmark::State& state) {
  WorkingDrawing drawing;
  building::CPxaDimJig jig(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0));
  jig.placePoint();
  while (jig.vertices().length() < 1000) jig.placePoint();
  int step = 0;
  for (auto _ : state) {
    const std::wstring motion = L">" + std::to_wstring(6000 + (++step % 50)) + L",7";
    ScriptedAnswers input{motion, L""};
    benchmark::DoNotOptimize(jig.sampler());
  }
  state.counters["points"] = jig.vertices().length();
}

}  // namespace

BENCHMARK(BM_ChainJigSampleOver1000Points)->Unit(benchmark::kMillisecond);
