#include "school_model/meta/meta_byte_snapshot.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/serialization/serialization_error.h"
#include "school_model/meta/game_data.h"

namespace vh {

namespace {
nlohmann::ordered_json BytesToJson(const Bytes& bytes) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const uint8_t byte : bytes) {
        array.push_back(byte);
    }
    return array;
}

Bytes BytesFromJson(const nlohmann::ordered_json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_array()) {
        throw SerializationError(fmt::format("the save has no byte array {}", name));
    }
    Bytes bytes;
    bytes.reserve(found->size());
    for (const auto& value : *found) {
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 255) {
            throw SerializationError(fmt::format("the save's {} holds something other than bytes", name));
        }
        bytes.push_back(static_cast<uint8_t>(value.get<int64_t>()));
    }
    return bytes;
}

std::string TextFromJson(const nlohmann::ordered_json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        throw SerializationError(fmt::format("the save's {} is not a text", name));
    }
    return found->get<std::string>();
}
}  // namespace

std::string MetaByteSnapshot::ToJson() const {
    nlohmann::ordered_json json;
    json["AdditionalInfo"] = AdditionalInfo;
    json["Building"] = BytesToJson(Building);
    json["Units"] = BytesToJson(Units);
    json["Data"] = BytesToJson(Data);
    json["DateTimeStr"] = DateTimeStr;
    return json.dump();
}

MetaByteSnapshot MetaByteSnapshot::FromJson(std::string_view text) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationError(std::string("the save is not JSON: ") + error.what());
    }
    if (!json.is_object()) {
        throw SerializationError("the save is not a JSON object");
    }
    MetaByteSnapshot snapshot;
    snapshot.AdditionalInfo = TextFromJson(json, "AdditionalInfo");
    snapshot.Building = BytesFromJson(json, "Building");
    snapshot.Units = BytesFromJson(json, "Units");
    snapshot.Data = BytesFromJson(json, "Data");
    snapshot.DateTimeStr = TextFromJson(json, "DateTimeStr");
    return snapshot;
}

std::string MetaByteSnapshot::FormatDate(DateTime date) {
    const auto c = date.ToCivil();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

std::optional<DateTime> MetaByteSnapshot::ParseDate(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    if (!number(0, 2, month) || !number(3, 2, day) || !number(6, 4, year) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second) ||
        !DateTime::IsValidCivil(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}

const GameData& MetaByteSnapshot::PlayerData() const {
    if (_gameData == nullptr) {
        _gameData = std::make_shared<GameData>();
        int position = 0;
        _gameData->Deserialize(Data, position);
    }
    return *_gameData;
}

bool MetaByteSnapshot::IsCorrect() const { return PlayerData().TutorialIsFinished(); }

}  // namespace vh
