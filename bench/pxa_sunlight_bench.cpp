// The sun model's costs: one evaluation without (aim < 5 µs) and with rise, transit and set (aim
// < 25 µs), the solar term's day of a year (aim < 3 ms) and its instant (aim < 5 ms).
#include <benchmark/benchmark.h>

#include "pxa/sunlight/sun_model/sun_place.h"

namespace {

const pxa::SunPlace kPlace{113.0, 28.2, 35.0, 1013.0, 10.0};

void evaluate(benchmark::State& state, int mode) {
  int second = 0;
  for (auto _ : state) {
    pxa::SunPosRecord r =
        pxa::SunRecordAt(kPlace, {2020, 12, 21}, {9, 0, second++ % 60}, 0.4, mode);
    benchmark::DoNotOptimize(pxa::CalcSunPos(r));
    benchmark::DoNotOptimize(r.altitude);
  }
}

void BM_CalcSunPosPosition(benchmark::State& state) { evaluate(state, pxa::kSunPosition); }
void BM_CalcSunPosAll(benchmark::State& state) { evaluate(state, pxa::kSunAll); }

void BM_SolarTermDate(benchmark::State& state) {
  for (auto _ : state) {
    int month = 0, day = 0;
    pxa::SolarTermDateAt(kPlace, 2020, 18, month, day);
    benchmark::DoNotOptimize(day);
  }
}

void BM_FindInstant(benchmark::State& state) {
  for (auto _ : state) {
    pxa::SunDate date;
    pxa::SunTime time;
    pxa::SolarTermInstantAt(kPlace, 2020, 18, date, time);
    benchmark::DoNotOptimize(time.second);
  }
}

BENCHMARK(BM_CalcSunPosPosition);
BENCHMARK(BM_CalcSunPosAll);
BENCHMARK(BM_SolarTermDate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInstant)->Unit(benchmark::kMillisecond);

}  // namespace
