/*
 * Reads named shake presets from XML and plays one as a fading zigzag around the rest position.
 * Loading passes file text to LoadText, which checks each element and hands the good ones to Add,
 * while Find returns a copy for CameraShake to run. Start must come before Advance has anything to
 * play; Advance then moves between turning points on the unit circle, drawing new ones from
 * NextPoint, and scales the result by strength and remaining time.
 */
#include "engine/render/camera_shake.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/logging/log.h"

namespace vh {
namespace {

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Succeeds only if the text holds exactly `count` numbers, so "0.3 0.2" fails for a count of 1. A
// failed call may already have written to `out`.
bool ParseFloats(const char* text, float* out, int count) {
    std::istringstream in(text);
    for (int i = 0; i < count; ++i) {
        if (!(in >> out[i])) {
            return false;
        }
    }
    std::string rest;
    return !(in >> rest);
}

}  // namespace

int ShakePresets::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot read the shake presets", path);
        return 0;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadText(text, path);
}

int ShakePresets::LoadText(std::string_view xml, const std::string& fileName) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        Log::Error("{}:{}: damaged XML: {}", fileName, LineOf(xml, parsed.offset), parsed.description());
        return 0;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "ShakePresets") {
        Log::Error("{}:{}: expected <ShakePresets>, found <{}>", fileName, LineOf(xml, root.offset_debug()),
                   root.name());
        return 0;
    }
    int added = 0;
    for (const pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        const int line = LineOf(xml, element.offset_debug());
        if (std::string_view(element.name()) != "Preset") {
            Log::Error("{}:{}: unknown element <{}>", fileName, line, element.name());
            continue;
        }
        ShakePreset preset;
        // A fault only marks the preset, so the remaining attributes are still checked and
        // reported before it is dropped.
        bool sound = true;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view key = attribute.name();
            float value[2] = {0, 0};
            bool ok = true;
            if (key == "name") {
                preset.name = attribute.value();
                ok = !preset.name.empty();
            } else if (key == "strength") {
                // Two numbers set x and y; a single one such as "0.3" fails the first attempt,
                // passes the second and is copied to both axes.
                ok = ParseFloats(attribute.value(), value, 2) ||
                     (ParseFloats(attribute.value(), value, 1) && (value[1] = value[0], true));
                preset.strength = {value[0], value[1]};
            } else if (key == "ignoreTimeScale") {
                const std::string_view v = attribute.value();
                ok = v == "true" || v == "false";
                preset.ignoreTimeScale = v == "true";
            } else {
                // Attributes left out keep the defaults of ShakePreset.
                float* target = key == "duration"       ? &preset.duration
                                : key == "vibrato"      ? &preset.vibrato
                                : key == "randomness"   ? &preset.randomness
                                : key == "initialAngle" ? &preset.initialAngle
                                : key == "rotation"     ? &preset.rotation
                                : key == "smoothness"   ? &preset.smoothness
                                                        : nullptr;
                if (!target) {
                    Log::Error("{}:{}: unknown attribute {} of <Preset>", fileName, line, key);
                    sound = false;
                    continue;
                }
                ok = ParseFloats(attribute.value(), target, 1);
            }
            if (!ok) {
                Log::Error("{}:{}: bad value \"{}\" for {}", fileName, line, attribute.value(), key);
                sound = false;
            }
        }
        if (preset.name.empty()) {
            Log::Error("{}:{}: a <Preset> needs a name", fileName, line);
            continue;
        }
        if (sound) {
            Add(std::move(preset));
            ++added;
        }
    }
    return added;
}

// Names stay unique: a later preset replaces an earlier one of the same name, and LoadText counts
// the replacement as added.
void ShakePresets::Add(ShakePreset preset) {
    auto same = std::find_if(_presets.begin(), _presets.end(), [&](const auto& p) { return p.name == preset.name; });
    if (same != _presets.end()) {
        *same = std::move(preset);
    } else {
        _presets.push_back(std::move(preset));
    }
}

std::optional<ShakePreset> ShakePresets::Find(std::string_view name) const {
    auto found = std::find_if(_presets.begin(), _presets.end(), [&](const auto& p) { return p.name == name; });
    if (found == _presets.end()) {
        return std::nullopt;
    }
    return *found;
}

void CameraShake::Start(const ShakePreset& preset) {
    _preset = preset;
    // A duration of zero or less never starts, which also keeps Advance from dividing by zero.
    _active = preset.duration > 0.0f;
    _elapsed = 0.0f;
    _segment = 0.0f;
    std::uniform_real_distribution<float> anyAngle(0.0f, 360.0f);
    _angle = preset.initialAngle < 0.0f ? anyAngle(_random) : preset.initialAngle;
    // Starting from the centre lets the first segment grow out of the rest position without a
    // jump.
    _from = glm::vec2(0.0f);
    const float radians = glm::radians(_angle);
    _to = glm::vec2(std::cos(radians), std::sin(radians));
    _current = glm::vec3(0.0f);
}

void CameraShake::Stop() {
    _active = false;
    _current = glm::vec3(0.0f);
}

glm::vec2 CameraShake::NextPoint() {
    // Each turn heads back roughly the way it came, straying by up to half the randomness either side.
    const float spread = std::clamp(_preset.randomness, 0.0f, 180.0f) * 0.5f;
    std::uniform_real_distribution<float> stray(-spread, spread);
    // From 30 degrees with randomness 90, the next angle lies between 165 and 255.
    _angle = std::fmod(_angle + 180.0f + stray(_random), 360.0f);
    const float radians = glm::radians(_angle);
    return {std::cos(radians), std::sin(radians)};
}

glm::vec3 CameraShake::Advance(float seconds) {
    if (!_active) {
        return _current;
    }
    _elapsed += seconds;
    if (_elapsed >= _preset.duration) {
        Stop();
        return _current;
    }
    // The floor of 1 avoids a division by zero and limits a segment to one second.
    const float segmentLength = 1.0f / std::max(_preset.vibrato, 1.0f);
    _segment += seconds;
    // A long step may pass several turning points: with vibrato 20 a segment lasts 0.05 s, so a
    // first step of 0.12 s takes two turns and leaves 0.02 s, making u 0.4.
    while (_segment >= segmentLength) {
        _segment -= segmentLength;
        _from = _to;
        _to = NextPoint();
    }
    const float u = _segment / segmentLength;
    const float eased = u * u * (3.0f - 2.0f * u);
    // Smoothness mixes linear and eased progress: at u 0.25 the eased value is about 0.156, and
    // smoothness 0.5 gives about 0.203.
    const float blend = u + (eased - u) * std::clamp(_preset.smoothness, 0.0f, 1.0f);
    const glm::vec2 direction = _from + (_to - _from) * blend;
    const float fade = 1.0f - _elapsed / _preset.duration;
    // The direction never exceeds length 1, so strength bounds the offset on each axis. Roll
    // follows the sideways part, and both shrink linearly to zero.
    _current = glm::vec3(direction * _preset.strength * fade, direction.x * _preset.rotation * fade);
    return _current;
}

}  // namespace vh
