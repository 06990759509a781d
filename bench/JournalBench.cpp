// One usage record appended to a full journal (10,000 records: the oldest goes), the way every
// analytics event reaches it on the desktop; each append is one durable transaction on the main
// thread. Target: at most 1 ms a record (no disk sync per record).

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

void BM_JournalAppendAtTheCap(benchmark::State& state) {
  BenchApp app("terrella-bench-journal");
  AnalyticsManager::AnalyticsJournal journal(app.dir / AnalyticsManager::AnalyticsJournal::FILE_NAME);
  for (int i = 0; i < AnalyticsManager::AnalyticsJournal::MAX_RECORDS; ++i)
    journal.Append("logEventWithData", "Sight_chosen", R"({"id":"Eiffel Tower"})");
  for (auto _ : state) journal.Append("logEventWithData", "Sight_chosen", R"({"id":"Eiffel Tower"})");
}

BENCHMARK(BM_JournalAppendAtTheCap)->Unit(benchmark::kMillisecond);

}  // namespace
