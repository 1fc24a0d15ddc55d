// Cost of drawing the pictures at the size shown: the sea scene and the pirate's sheets at factors 1,
// 2.4 and 4, each drawn afresh from its drawing code.
#include "assets/drawings/Drawings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double factors[] = {1.0, 2.4, 4.0};

// Google Benchmark takes whole arguments: the factor rides in tenths.
double factorOf(const benchmark::State &state) { return double(state.range(0)) / 10.0; }

void RenderSeaScene(benchmark::State &state)
{
    const double factor = factorOf(state);
    for (auto _ : state) {
        QImage picture = drawings::render(drawings::Picture::seaScene, factor);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel(std::to_string(drawings::sizeAt(drawings::Picture::seaScene, factor).width()) + " x " +
                   std::to_string(drawings::sizeAt(drawings::Picture::seaScene, factor).height()));
}

void RenderCertificate(benchmark::State &state)
{
    const double factor = factorOf(state);
    for (auto _ : state) {
        QImage picture = drawings::render(drawings::Picture::certificate, factor);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

void PirateSheets(benchmark::State &state)
{
    const double factor = factorOf(state);
    for (auto _ : state) {
        drawings::PirateSheets sheets = drawings::pirateSheets(factor);
        benchmark::DoNotOptimize(sheets.mask.constBits());
    }
    state.SetLabel(std::to_string(drawings::sheetSizeAt(factor).width()) + " x " +
                   std::to_string(drawings::sheetSizeAt(factor).height()));
}

void factorArguments(benchmark::internal::Benchmark *benchmark)
{
    for (double factor : factors)
        benchmark->Arg(int(factor * 10 + 0.5));
    benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(RenderSeaScene)->Apply(factorArguments);
BENCHMARK(RenderCertificate)->Apply(factorArguments);
BENCHMARK(PirateSheets)->Apply(factorArguments);
BENCHMARK_MAIN();
