/*
 * Converts a saved game between its JSON text and a snapshot of three byte blocks and two texts,
 * and answers questions about the player data inside it. Writing appends the members by hand;
 * reading streams the text through a SAX handler, and the snapshot is filled only once the whole
 * text has parsed. The Data block is not decoded during reading: PlayerData does that on first use
 * and keeps the result for the correctness, currency and date queries.
 */
#include "school_model/meta/meta_byte_snapshot.h"

#include <fmt/format.h>

#include <iterator>
#include <nlohmann/json.hpp>

#include "core/serialization/serialization_error.h"
#include "school_model/meta/game_data.h"

namespace vh {

namespace {
// Starts with a comma, so it can only follow a member already written. Bytes 1 and 255 under Units
// become ,"Units":[1,255], and an empty block becomes an empty array, which reads back as an empty
// block. The name is written unescaped and must need no escaping.
void AppendBytes(std::string& out, const char* name, const Bytes& bytes) {
    out += ",\"";
    out += name;
    out += "\":[";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        fmt::format_to(std::back_inserter(out), "{}", bytes[i]);
    }
    out += ']';
}

/// Reads a save text in one pass, keeping only the five members: a whole document of the byte arrays would cost
/// a node per byte. A member given twice counts by its last value, as in a document; anything else at the top is
/// read and dropped.
class SnapshotReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    /// What the text held for one member: nothing, a text, null, a byte array, or something else.
    struct Member {
        enum class Kind { Missing, Text, Null, Bytes, Other } kind = Kind::Missing;
        std::string text;
        Bytes bytes;
        bool bytesOnly = true;  ///< an array holding nothing but numbers 0..255
    };

    Member additionalInfo, building, units, data, dateTime;
    bool topIsObject = false;
    std::string parseError;

    bool null() override { return Value(Member::Kind::Null); }
    bool boolean(bool) override { return Value(Member::Kind::Other); }
    // The library reports integers without a minus sign through number_unsigned, so from a text
    // this receives the signed ones, and of those only -0 passes the range test.
    bool number_integer(number_integer_t value) override { return Number(value >= 0 && value <= 255, value); }
    bool number_unsigned(number_unsigned_t value) override {
        // A value above 255 is replaced by 0 merely to keep the cast in range; the false flag
        // beside it means the number is never stored.
        return Number(value <= 255, static_cast<int64_t>(value <= 255 ? value : 0));
    }
    // Even a whole number written as 1.0 arrives here and disqualifies the array as bytes.
    bool number_float(number_float_t, const string_t&) override { return Number(false, 0); }
    bool string(string_t& value) override {
        if (_depth == 1 && _member != nullptr) {
            _member->kind = Member::Kind::Text;
            // The handler may move from the string the parser hands over, which spares copying a
            // long text.
            _member->text = std::move(value);
            return true;
        }
        return Value(Member::Kind::Other);
    }
    bool binary(binary_t&) override { return Value(Member::Kind::Other); }
    bool start_object(std::size_t) override {
        if (_depth == 0) {
            topIsObject = true;
        } else {
            // An object where a member's value belongs makes it Other; one inside a byte array
            // spoils that array. Its own contents lie deeper and are ignored.
            Value(Member::Kind::Other);
        }
        ++_depth;
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool key(string_t& name) override {
        // Only keys of the top object count, so a nested key spelled Data changes nothing. An
        // unknown name sets _member to null, and its value is then dropped.
        if (_depth == 1) {
            _member = Find(name);
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (_depth == 1 && _member != nullptr) {
            *_member = Member{};
            _member->kind = Member::Kind::Bytes;
            // From here numbers at depth 2 are collected. In [7,[1]] the 7 is stored, the inner
            // array clears bytesOnly, and the 1 at depth 3 is ignored.
            _bytes = _member;
        } else if (_depth == 2 && _bytes != nullptr) {
            _bytes->bytesOnly = false;  // an array inside the bytes
        }
        ++_depth;
        return true;
    }
    bool end_array() override {
        --_depth;
        // Back at depth 1 the member's own array has closed; the end of an array nested in it
        // leaves a greater depth and collecting goes on.
        if (_depth == 1) {
            _bytes = nullptr;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        parseError = error.what();
        // Returning false stops the parser and makes sax_parse return false, so FromJson can
        // report the kept message.
        return false;
    }

private:
    Member* Find(const std::string& name) {
        if (name == "AdditionalInfo") return &additionalInfo;
        if (name == "Building") return &building;
        if (name == "Units") return &units;
        if (name == "Data") return &data;
        if (name == "DateTimeStr") return &dateTime;
        return nullptr;
    }
    /// A value that is neither a text nor a byte: the member it stands for, or the byte array it sits in.
    bool Value(Member::Kind kind) {
        if (_depth == 1 && _member != nullptr) {
            *_member = Member{};
            _member->kind = kind;
        } else if (_depth == 2 && _bytes != nullptr) {
            _bytes->bytesOnly = false;
        }
        return true;
    }
    // A number is a byte only directly inside a member's array; as the member's own value it makes
    // the member Other, and deeper down it is ignored.
    bool Number(bool isByte, int64_t value) {
        if (_depth == 2 && _bytes != nullptr) {
            if (isByte) {
                _bytes->bytes.push_back(static_cast<uint8_t>(value));
            } else {
                _bytes->bytesOnly = false;
            }
            return true;
        }
        return Value(Member::Kind::Other);
    }

    // 0 outside the document's value, 1 inside the top object, 2 directly inside a member's array
    // or object. The callbacks decide by it what a value belongs to, so each start must be matched
    // by its end.
    int _depth = 0;
    Member* _member = nullptr;  ///< the top-level member whose value comes next
    Member* _bytes = nullptr;   ///< the member whose byte array is being read
};

// Strict, unlike TextOf: an absent or null block is an error, while an empty array is accepted.
// The bytes are moved out, so a member can be taken only once.
Bytes BytesOf(SnapshotReader::Member& member, const char* name) {
    if (member.kind != SnapshotReader::Member::Kind::Bytes) {
        throw SerializationError(fmt::format("the save has no byte array {}", name));
    }
    if (!member.bytesOnly) {
        throw SerializationError(fmt::format("the save's {} holds something other than bytes", name));
    }
    return std::move(member.bytes);
}

// An absent or null text counts as empty, but a value of another type is refused.
std::string TextOf(SnapshotReader::Member& member, const char* name) {
    using Kind = SnapshotReader::Member::Kind;
    if (member.kind == Kind::Missing || member.kind == Kind::Null) {
        return {};
    }
    if (member.kind != Kind::Text) {
        throw SerializationError(fmt::format("the save's {} is not a text", name));
    }
    return std::move(member.text);
}
}  // namespace

std::string MetaByteSnapshot::ToJson() const {
    // Written by hand in the document's own compact form (texts escaped by the library), without a node per byte.
    std::string out;
    // A byte takes at most four characters, three digits and a comma, so 1000 bytes reserve 4000.
    // This is an estimate to avoid regrowth, not a limit.
    out.reserve(32 + 4 * (Building.size() + Units.size() + Data.size()) + AdditionalInfo.size() + DateTimeStr.size());
    out += "{\"AdditionalInfo\":";
    // dump adds the quotes and escapes, and it throws the library's own exception when the text is
    // not valid UTF-8.
    out += nlohmann::json(AdditionalInfo).dump();
    AppendBytes(out, "Building", Building);
    AppendBytes(out, "Units", Units);
    AppendBytes(out, "Data", Data);
    out += ",\"DateTimeStr\":";
    out += nlohmann::json(DateTimeStr).dump();
    out += '}';
    return out;
}

// Every failure is thrown as SerializationError and no partly filled snapshot is returned. A text
// such as [1] parses but fails the object check, and the members are judged after that.
MetaByteSnapshot MetaByteSnapshot::FromJson(std::string_view text) {
    SnapshotReader reader;
    if (!nlohmann::json::sax_parse(text, &reader)) {
        throw SerializationError("the save is not JSON: " + reader.parseError);
    }
    if (!reader.topIsObject) {
        throw SerializationError("the save is not a JSON object");
    }
    MetaByteSnapshot snapshot;
    snapshot.AdditionalInfo = TextOf(reader.additionalInfo, "AdditionalInfo");
    snapshot.Building = BytesOf(reader.building, "Building");
    snapshot.Units = BytesOf(reader.units, "Units");
    snapshot.Data = BytesOf(reader.data, "Data");
    snapshot.DateTimeStr = TextOf(reader.dateTime, "DateTimeStr");
    return snapshot;
}

// Month first, each field padded with zeros, so a four-digit year gives the 19 characters that
// ParseDate expects.
std::string MetaByteSnapshot::FormatDate(DateTime date) {
    const auto c = date.ToCivil();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

std::optional<DateTime> MetaByteSnapshot::ParseDate(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The length is tested first, which keeps every index used below within the text. It also
    // rejects unpadded fields and trailing characters.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // Accepts digits only, so a sign or a blank fails. "07" is built as 0, then 0 * 10 + 7 = 7.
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

// Decodes Data once and returns the same object afterwards, so changing Data after the first call
// does not alter the answers.
const GameData& MetaByteSnapshot::PlayerData() const {
    if (_gameData == nullptr) {
        _gameData = std::make_shared<GameData>();
        int position = 0;
        _gameData->Deserialize(Data, position);
    }
    return *_gameData;
}

// Judges the save by its content alone: one whose tutorial is unfinished does not count.
bool MetaByteSnapshot::IsCorrect() const { return PlayerData().TutorialIsFinished(); }

int MetaByteSnapshot::Soft() const {
    // Removing const is well defined here, because PlayerData created the object as a non-const
    // GameData.
    return const_cast<GameData&>(PlayerData()).GetCurrency(CurrencyType::Soft);
}

// The result is in minutes and positive when this save is the later one: 90 seconds later gives
// 1.5. A missing snapshot or an unset date gives 0, which a caller cannot tell from equal dates.
float MetaByteSnapshot::CompareDate(const MetaByteSnapshot* otherSnapshot) const {
    if (otherSnapshot == nullptr) {
        return 0.0f;
    }
    const DateTime mine = PlayerData().SaveDate;
    const DateTime theirs = otherSnapshot->PlayerData().SaveDate;
    if (mine == DateTime{} || theirs == DateTime{}) {
        return 0.0f;
    }
    return static_cast<float>((mine.TotalSeconds() - theirs.TotalSeconds()) / 60.0);
}

}  // namespace vh
