// Writing and reading a record the size of the largest player data record: a few hundred tagged entries of
// scalars, dates, names and a byte-to-float map, about 4 KB in all. The figure to hold is 0.2 ms for both ways.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "core/serialization/game_serializer.h"

namespace {

constexpr int kEntries = 300;

// Builds the record from fixed formulas, so each call writes the same values.
// ReadPlayerSizedRecord must mirror any change to the order or types here.
vh::Bytes WritePlayerSizedRecord() {
    vh::Bytes out;
    // Reserved up front so that growing the buffer stays out of the timing while the record fits
    // in 8 KB.
    out.reserve(8 * 1024);
    for (int i = 0; i < kEntries; ++i) {
        vh::GameSerializer::Append(out, static_cast<uint8_t>(i % 40));
        vh::GameSerializer::Append(out, int32_t{i * 37});
        vh::GameSerializer::Append(out, static_cast<float>(i) * 0.25f);
        if (i % 10 == 0) {
            // The remainder by 28 keeps the day within 1 to 28, valid in any month: entry 290
            // gives 11 January, 02:00.
            vh::GameSerializer::Append(out, vh::DateTime::FromCivil(2027, 1, 1 + i % 28, i % 24));
            vh::GameSerializer::Append(out, "Ученик номер " + std::to_string(i));
        }
    }
    std::map<uint8_t, float> specs;
    for (int key = 0; key < 50; ++key) {
        specs[static_cast<uint8_t>(key)] = static_cast<float>(key) * 1.5f;
    }
    // The map goes last because the reader hands everything after the entries to
    // DeserializeToDict.
    const vh::Bytes map = vh::GameSerializer::Serialize(specs);
    out.insert(out.end(), map.begin(), map.end());
    return out;
}

void ReadPlayerSizedRecord(const vh::Bytes& bytes) {
    // Shared by all the reads below: each one moves it past its value, so after the loop it marks
    // where the map begins.
    int index = 0;
    for (int i = 0; i < kEntries; ++i) {
        benchmark::DoNotOptimize(vh::GameSerializer::ToByte(bytes, index));
        benchmark::DoNotOptimize(vh::GameSerializer::ToInt(bytes, index));
        benchmark::DoNotOptimize(vh::GameSerializer::ToFloat(bytes, index));
        if (i % 10 == 0) {
            benchmark::DoNotOptimize(vh::GameSerializer::ToDateTime(bytes, index));
            benchmark::DoNotOptimize(vh::GameSerializer::ToString(bytes, index));
        }
    }
    const auto rest = vh::ByteView(bytes).subspan(static_cast<std::size_t>(index));
    benchmark::DoNotOptimize(vh::GameSerializer::DeserializeToDict(rest));
}

void SerializeAndReadPlayerSizedRecord(benchmark::State& state) {
    for (auto _ : state) {
        const vh::Bytes bytes = WritePlayerSizedRecord();
        ReadPlayerSizedRecord(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Written once more outside the timed loop, just to learn the size.
    state.SetLabel(std::to_string(WritePlayerSizedRecord().size()) + " bytes");
}
BENCHMARK(SerializeAndReadPlayerSizedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
