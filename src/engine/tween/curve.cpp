/*
 * Turns key text into a sorted list of keys and reads a smooth value from it. Parse cuts the text
 * at semicolons, has Numbers read each piece, and hands the keys to the constructor, whose sort
 * Evaluate depends on for its binary search. Text that is not a curve comes back as an empty
 * optional, with a reason if the caller asked for one.
 */
#include "engine/tween/curve.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "base/reflection.h"

namespace vh {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// Takes numbers parted by blanks, one comma, or both: "0, 1" gives 0 and 1, while "0,,1" fails at
// the second comma. On failure the numbers read so far still come back, so test ok first.
std::vector<float> Numbers(std::string_view text, bool& ok) {
    std::vector<float> numbers;
    ok = true;
    text = Trim(text);
    while (!text.empty()) {
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc{}) {
            ok = false;
            return numbers;
        }
        numbers.push_back(value);
        text = Trim(text.substr(static_cast<std::size_t>(end - text.data())));
        if (!text.empty() && text.front() == ',') {
            text = Trim(text.substr(1));
        }
    }
    return numbers;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their written order, which makes a jump: with keys at
    // 0, 1, 1 and 2 the value runs up to the first key at 1 and goes on from the second.
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::EaseInOut() {
    return Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

Curve Curve::Linear() {
    return Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

std::optional<Curve> Curve::Parse(std::string_view text, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<Curve> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    text = Trim(text);
    if (detail::EqualsIgnoringAsciiCase(text, "EaseInOut")) {
        return EaseInOut();
    }
    if (detail::EqualsIgnoringAsciiCase(text, "Linear")) {
        return Linear();
    }
    std::vector<CurveKey> keys;
    while (!text.empty()) {
        const auto semicolon = text.find(';');
        const std::string_view part = Trim(text.substr(0, semicolon));
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        // Blank pieces are skipped, so a trailing ';' is accepted.
        if (part.empty()) {
            continue;
        }
        bool ok = false;
        const auto numbers = Numbers(part, ok);
        if (!ok || (numbers.size() != 2 && numbers.size() != 4)) {
            return fail(fmt::format("a curve key is 'time value' or 'time value in out', not '{}'", part));
        }
        // With two numbers both tangents stay 0, so the curve is flat at that key.
        CurveKey key{numbers[0], numbers[1]};
        if (numbers.size() == 4) {
            key.inTangent = numbers[2];
            key.outTangent = numbers[3];
        }
        keys.push_back(key);
    }
    if (keys.empty()) {
        return fail("a curve needs at least one key");
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The checks above leave a time between the first and last key, so a later key exists and so
    // does one before it.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs 0 to 1 over the span, hence the factor
    // span. EaseInOut at 0.25 has only the h01 term left: 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace vh
