// The calculator's evaluator: 100,000 evaluations of its help example, aim below 0.5 s.
#include <benchmark/benchmark.h>

#include "text/tools/calculator/fun_calc.h"

namespace {

// Times whole batches of one fixed expression, with a fresh evaluator for each evaluation so that
// constructing it counts too; a nonzero return from Calculate ends the benchmark with an error
// instead of a time.
void BM_OneHundredThousandEvaluationsOfTheHelpExample(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
      text::CFunCalc calc;
      double result = 0;
      if (calc.Calculate(L"pow(3,5)+[6*2*sin(35)-cos(25)/5]*tan(45)", result) != 0) {
        state.SkipWithError("the help example failed");
        return;
      }
      sum += result;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_OneHundredThousandEvaluationsOfTheHelpExample)->Unit(benchmark::kMillisecond);

}  // namespace
