// Times a program's computation beside a twin that runs the same algorithm
// in int64_t, and prints how many times longer the program takes: the ratio
// of their median wall times. The repetitions of the two are interleaved in
// random order, so that machine load falls on both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace twin {

// Each body computes its answer once and hands it to benchmark::DoNotOptimize.
struct Pair {
    std::string name;
    std::function<void()> program;
    std::function<void()> twin;
};

// Ends the benchmark with a message when a body computed a wrong answer.
inline void check(bool right, const std::string& what) {
    if (right) return;
    std::fprintf(stderr, "%s: wrong answer\n", what.c_str());
    std::exit(EXIT_FAILURE);
}

// A body that computes its answer, hands it to DoNotOptimize and checks it.
template <class Compute, class Expected>
std::function<void()> answering(const std::string& what, Compute compute, Expected expected) {
    return [=] {
        const auto answer = compute();
        benchmark::DoNotOptimize(answer);
        check(answer == expected, what);
    };
}

// Prints as the console reporter does and keeps the median of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        const auto found = medians_.find(name);
        return found == medians_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians_;
};

inline void registerBody(const std::string& name, const std::function<void()>& body, int repetitions) {
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) {
        for (auto _ : state) body();
    })
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The benchmark's main: runs every pair, then prints one ratio line per pair.
// Command-line flags of Google Benchmark are passed on and override the defaults.
inline int run(int argc, char** argv, const std::vector<Pair>& pairs, int repetitions = 9) {
    for (const Pair& pair : pairs) {
        registerBody(pair.name + "/program", pair.program, repetitions);
        registerBody(pair.name + "/int64_t", pair.twin, repetitions);
    }
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], interleaving.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Pair& pair : pairs) {
        const double program = reporter.median(pair.name + "/program");
        const double twin = reporter.median(pair.name + "/int64_t");
        if (program > 0 && twin > 0)
            std::printf("%s: %.2fx its int64_t twin (median %.2f ms against %.2f ms)\n", pair.name.c_str(),
                        program / twin, program, twin);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace twin
