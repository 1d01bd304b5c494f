// Feeds arbitrary bytes to every byte reader: scalars, dates, texts, maps and containers. A reader may refuse its
// input with SerializationError; anything else (a crash, a read past the end, undefined behaviour) is a fault.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "base/logging/debug.h"
#include "core/serialization/game_serializer.h"

namespace {

class QuietSink final : public vh::LogSink {
public:
    void Write(std::string_view) override {}
};

// A container element whose reading runs through a string, an int and a date, so damaged bytes
// reach those readers from inside a container too.
struct Probe final : vh::ISerializableData {
    explicit Probe(uint8_t type) : type(type) {}
    uint8_t type;
    [[nodiscard]] uint8_t SerializedDataType() const override { return type; }
    vh::Bytes Serialize() override { return {type}; }
    int Deserialize(vh::ByteView bytes, int pointer, int) override {
        // Steps over one byte, matching the type byte that Serialize writes.
        ++pointer;
        (void)vh::GameSerializer::ToString(bytes, pointer);
        (void)vh::GameSerializer::ToInt(bytes, pointer);
        (void)vh::GameSerializer::ToDateTime(bytes, pointer);
        return pointer;
    }
};

struct Probes final : vh::ISerializedDataContainer<Probe> {
    [[nodiscard]] uint8_t SerializedDataType() const override { return 1; }
    [[nodiscard]] const std::map<uint8_t, Factory>& DataTypes() const override {
        // Static because the map is returned by reference and must outlive the call.
        static const std::map<uint8_t, Factory> types{{1, [] { return std::make_shared<Probe>(1); }},
                                                      {2, [] { return std::make_shared<Probe>(2); }}};
        return types;
    }
    vh::Bytes Serialize() override { return vh::GameSerializer::SerializeContainer(*this); }
    int Deserialize(vh::ByteView bytes, int pointer, int version) override {
        return vh::GameSerializer::DeserializeContainer(*this, bytes, pointer, version);
    }
};

// Each reader gets its own Try, so a refusal by one does not keep the next from running. Any other
// exception escapes and ends the run.
template <typename Read>
void Try(Read read) {
    try {
        read();
    } catch (const vh::SerializationError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        vh::Debug::SetSink(std::make_shared<QuietSink>());
        return true;
    }();
    (void)quiet;
    const vh::ByteView bytes(data, size);
    // Offsets 0 to 7, so a first byte of 10 starts at 2. A short input may start past its end,
    // which the readers have to refuse. The size check keeps empty input from being indexed.
    const int start = size > 0 ? data[0] % 8 : 0;

    Try([&] {
        int index = start;
        // Ends only by a throw, so each successful read has to move index forward.
        while (true) {
            (void)vh::GameSerializer::ToString(bytes, index);
        }
    });
    // One shared index: a refusal skips the reads after it.
    Try([&] {
        int index = start;
        (void)vh::GameSerializer::ToInt(bytes, index);
        (void)vh::GameSerializer::ToFloat(bytes, index);
        (void)vh::GameSerializer::ToUlong(bytes, index);
        (void)vh::GameSerializer::ToDateTime(bytes, index);
    });
    Try([&] { (void)vh::GameSerializer::DeserializeToDict(bytes); });
    Try([&] {
        Probes probes;
        const int next = probes.Deserialize(bytes, start, 3);
        (void)next;
        // Whatever was read writes back.
        (void)probes.Serialize();
    });
    Try([&] {
        int index = 0;
        const std::string text = vh::GameSerializer::ToString(bytes, index);
        (void)vh::GameSerializer::GetBytes(text);
    });
    return 0;
}
