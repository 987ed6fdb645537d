/*
 * Measures how long one settings frame of about 100 KB takes to decode, and prints a single
 * figure. The message is built and encoded before the timed loop, then each iteration feeds the
 * whole frame to a new decoder and takes one result from it. FigureReporter stands in for the
 * library's own report.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/sfs/Codec.h"
#include "platform/sfs/Frames.h"
#include "platform/sfs/Protocol.h"

namespace {

using namespace tessel;

/// Shaped like the game settings: many small objects with short keys.
SFSObject SettingsOf100Kilobytes() {
    SFSArray products;
    SFSObject settings;
    for (int id = 0; sfs::EncodeObject(settings).size() < 100'000; ++id) {
        // Product types repeat after 24 ids, so id 25 gets type 1. The cast comes before the
        // multiplication, which in int would overflow from id 85,900.
        const SFSObject reward{{"productType", id % 24}, {"value", qint64(id) * 25'000}, {"isActive", true}};
        products.Add(SFSObject{{"id", id},
                               {"name", QString("Çip paketi %1").arg(id)},
                               {"price", id * 0.99},
                               {"places", std::vector<int>{1, 2, 5}},
                               {"reward", reward}});
        settings.Put("products", products);
    }
    return settings;
}

void Decode(benchmark::State& state) {
    const SFSObject push{{sfs::Key::command, "setgamesettings"}, {sfs::Key::parameters, SettingsOf100Kilobytes()}};
    const QByteArray frame = sfs::EncodeFrame({sfs::Controller::Extension, sfs::Action::CallExtension, push});
    for (auto _ : state) {
        sfs::FrameDecoder decoder;
        decoder.Feed(frame);
        benchmark::DoNotOptimize(decoder.Next());
    }
}
// GetAdjustedCPUTime answers in this unit, so the "ms" that the reporter prints depends on it.
BENCHMARK(Decode)->Unit(benchmark::kMillisecond);

class FigureReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        std::printf("decode_ms %.3f ms\n", runs.front().GetAdjustedCPUTime());
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
