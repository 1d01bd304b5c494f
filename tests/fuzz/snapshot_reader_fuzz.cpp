// Feeds arbitrary input to the school's save reader. Even first bytes send the rest as the JSON text of a save;
// odd ones cut the rest into the building, units and player data parts, so the byte readers are reached without
// first finding valid JSON. A load may refuse its input with SerializationError; anything else (a crash, a hang, a
// read past the end, undefined behaviour) is a fault.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "base/logging/debug.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/game_clock.h"
#include "school_model/meta/meta_model_base.h"

namespace {

class QuietSink final : public vh::LogSink {
public:
    void Write(std::string_view) override {}
};

vh::MetaByteSnapshot Parts(const uint8_t* data, std::size_t size) {
    vh::MetaByteSnapshot snapshot;
    if (size < 2) {
        return snapshot;
    }
    const std::size_t first = std::min<std::size_t>(data[0], size - 2);
    const std::size_t second = std::min<std::size_t>(data[1], size - 2 - first);
    const uint8_t* body = data + 2;
    snapshot.Building.assign(body, body + first);
    snapshot.Units.assign(body + first, body + first + second);
    snapshot.Data.assign(body + first + second, data + size);
    return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        vh::Debug::SetSink(std::make_shared<QuietSink>());
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    vh::ResetStaticState();
    vh::Debug::SetSink(std::make_shared<QuietSink>());
    vh::GameClock::SetFixed(vh::DateTime::FromCivil(2019, 1, 1));
    auto root = std::make_shared<vh::MetaModelBase>();
    try {
        const vh::MetaByteSnapshot snapshot =
            data[0] % 2 == 0
                ? vh::MetaByteSnapshot::FromJson(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))
                : Parts(data + 1, size - 1);
        root->Deserialize(snapshot);
        root->Start();
        vh::Models::Add<vh::MetaModelBase>(root);
        root->Update(1.0f, true);
        (void)root->Serialize().ToJson();
    } catch (const vh::SerializationError&) {
        // A refused save is the expected answer to damage.
    }
    vh::ResetStaticState();
    return 0;
}
