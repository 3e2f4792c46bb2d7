// Runs the benchmarks that the flags name, and ends in failure when any of them failed, so that a script can rely on
// the run's status: Google Benchmark's own main reports an error and ends in success.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

namespace {

class CountingReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failures += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }

    int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CountingReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                      : benchmark::ConsoleReporter::OO_None);
    const auto ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return ran > 0 && reporter.failures == 0 ? 0 : 1;
}
