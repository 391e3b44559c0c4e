// What the splash screen waits for: reading, checking and building all static data.
#include <benchmark/benchmark.h>

#include "base/support/RecordingLogger.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/static_data/SharedInitializer.h"
#include "shared/static_data/SharedLayer.h"

namespace Shared {
namespace {

void LoadStaticData(benchmark::State& state) {
    RecordingLogger logger;
    DataTableFileReader reader(ShippedSheetDataFolder());
    for (auto _ : state) {
        SharedLayer layer;
        SharedInitializer::Initialize(logger, SheetDataServiceInfoList::Read(reader), reader, LanguageType::English);
    }
}
BENCHMARK(LoadStaticData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Shared
