// TODO(Bench): benchmarks join here.
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
