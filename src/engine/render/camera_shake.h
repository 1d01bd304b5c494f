#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// How one camera shake moves: authored by name in settings XML.
struct ShakePreset {
    std::string name;
    float duration = 0.5f;
    glm::vec2 strength{0.3f, 0.3f};  ///< largest offset in world units, x and y
    float vibrato = 20.0f;           ///< changes of direction a second
    float randomness = 90.0f;        ///< degrees by which each new direction may stray from the opposite one
    float initialAngle = -1.0f;      ///< degrees from +x; negative: random
    float rotation = 0.0f;           ///< largest roll in degrees
    float smoothness = 0.5f;         ///< 0: straight between turning points, 1: eased into each
    bool ignoreTimeScale = false;    ///< shake on real time (goes on while the game is paused)
};

/// The named shake presets, read from settings XML:
///
///     <ShakePresets>
///       <Preset name="Hit" duration="0.4" strength="0.3 0.2" vibrato="25" randomness="90" initialAngle="-1"
///               rotation="2" smoothness="0.5" ignoreTimeScale="false"/>
///     </ShakePresets>
class ShakePresets final {
public:
    /// Loads a file; every fault is one error with file and line, and the sound presets still load. Returns the
    /// number of presets added.
    int LoadFile(const std::string& path);
    int LoadText(std::string_view xml, const std::string& fileName);
    void Add(ShakePreset preset);
    [[nodiscard]] std::optional<ShakePreset> Find(std::string_view name) const;
    [[nodiscard]] std::size_t Size() const { return _presets.size(); }

private:
    std::vector<ShakePreset> _presets;
};

/// One running shake: an offset (and roll) that fades out over its duration, from its own random stream so that
/// shaking never changes a rule's roll.
class CameraShake final {
public:
    explicit CameraShake(uint32_t seed = 0x5eedu) : _random(seed) {}

    void Start(const ShakePreset& preset);
    void Stop();
    [[nodiscard]] bool IsShaking() const { return _active; }
    [[nodiscard]] bool IgnoresTimeScale() const { return _preset.ignoreTimeScale; }

    /// Advances by seconds; returns the offset (x, y in world units) and the roll in degrees as z.
    glm::vec3 Advance(float seconds);
    [[nodiscard]] const glm::vec3& Current() const { return _current; }

private:
    glm::vec2 NextPoint();

    std::mt19937 _random;
    ShakePreset _preset;
    bool _active = false;
    float _elapsed = 0.0f;
    float _angle = 0.0f;  // degrees of the last turning point
    glm::vec2 _from{0.0f};
    glm::vec2 _to{0.0f};
    float _segment = 0.0f;  // seconds into the current segment
    glm::vec3 _current{0.0f};
};

}  // namespace vh
