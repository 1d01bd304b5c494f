/*
 * Builds tweens that drive a node's transform. The plain moves hand Tween a getter and a setter
 * that hold a Ref to the node; the relative ones hand it an OffsetDriver, which notes the node's
 * state in Begin and then writes that base plus an offset at each step. Begin must therefore run
 * before Apply, which the tween state sees to. Shakes draw from one random stream shared by the
 * whole process.
 */
#include "engine/tween/node_tweens.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/scene/node.h"

namespace vh {
namespace detail {
namespace {

// Starts from a fixed seed, so shakes begun in the same order come out the same in every run
// unless SeedShakeStream is called.
std::minstd_rand& ShakeStream() {
    static std::minstd_rand stream(1);
    return stream;
}

float Uniform(float low, float high) {
    std::uniform_real_distribution<float> dist(low, high);
    return dist(ShakeStream());
}

// Uses the enum's number as a vector index, so Axis must stay in the order X, Y, Z.
glm::vec3 WithAxis(glm::vec3 v, Axis axis, float value) {
    v[static_cast<int>(axis)] = value;
    return v;
}

/// Offsets a node's local position, scale or rotation from where it stood when the tween began.
class OffsetDriver : public TweenDriver {
public:
    enum class Channel : uint8_t { Position, Scale, EulerRotation };
    OffsetDriver(Node& node, Channel channel) : _node(&node), _channel(channel) {}

    void Begin() override {
        switch (_channel) {
            case Channel::Position:
                _base = _node->LocalPosition();
                break;
            case Channel::Scale:
                _base = _node->LocalScale();
                break;
            case Channel::EulerRotation:
                _baseRotation = _node->LocalRotation();
                break;
        }
    }

protected:
    // Writes base plus offset rather than adding to the present value, so rounding errors don't
    // pile up and an offset of 0 restores the start. Anything else that writes the same channel
    // meanwhile is overwritten.
    void Set(const glm::vec3& offset) {
        switch (_channel) {
            case Channel::Position:
                _node->SetLocalPosition(_base + offset);
                break;
            case Channel::Scale:
                _node->SetLocalScale(_base + offset);
                break;
            case Channel::EulerRotation:
                // The offset stands on the right of the product, so it turns about the node's own
                // axes, not its parent's.
                _node->SetLocalRotation(_baseRotation * glm::quat(glm::radians(offset)));
                break;
        }
    }

private:
    Ref<Node> _node;
    Channel _channel;
    glm::vec3 _base{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class RotateByDriver final : public OffsetDriver {
public:
    RotateByDriver(Node& node, glm::vec3 degrees) : OffsetDriver(node, Channel::EulerRotation), _degrees(degrees) {}
    // Scales the angles instead of blending two rotations, so 540 degrees passes through 270
    // halfway and makes the full turn and a half.
    void Apply(float eased, float) override { Set(_degrees * eased); }
    [[nodiscard]] float Distance() const override { return glm::length(_degrees); }

private:
    glm::vec3 _degrees;
};

class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(Node& node, Channel channel, glm::vec3 punch, int vibrato, float elasticity)
        : OffsetDriver(node, channel),
          _punch(punch),
          _vibrato(static_cast<float>(std::max(1, vibrato))),
          _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

    void Apply(float eased, float) override {
        // Ends exactly on the base, also when a curve overshoots 1, where 1 - eased would turn
        // negative and swing again.
        if (eased >= 1.0f) {
            Set(glm::vec3(0.0f));
            return;
        }
        // Swings decay linearly; a back-swing past the start is shortened by the elasticity.
        const float swing = std::sin(std::numbers::pi_v<float> * _vibrato * eased);
        // With vibrato 10 the first peak comes at eased 0.05 and reaches 0.95 of the punch; the
        // next, at 0.15, goes to -0.85, or to -0.425 with elasticity 0.5. Elasticity 0 removes the
        // back-swings.
        const float shaped = swing >= 0.0f ? swing : swing * _elasticity;
        Set(_punch * (shaped * (1.0f - eased)));
    }

private:
    glm::vec3 _punch;
    float _vibrato;
    float _elasticity;
};

class ShakeDriver final : public OffsetDriver {
public:
    ShakeDriver(Node& node, float seconds, const NodeTweens::ShakeSettings& settings)
        : OffsetDriver(node, Channel::Position), _seconds(seconds), _settings(settings) {}

    // Draws the whole path up front: from the base through shakes - 1 random points and back.
    // Loops of one tween replay this path, while a rewound tween draws a new one.
    void Begin() override {
        OffsetDriver::Begin();
        // At least 2, so there is a displaced point between the zeros at the two ends.
        const int shakes = std::max(2, static_cast<int>(std::lround(_settings.vibrato * _seconds)));
        const float spread = std::clamp(_settings.randomness, 0.0f, 180.0f);
        _points.assign(1, glm::vec3(0.0f));
        float angle = Uniform(0.0f, 360.0f);
        for (int i = 1; i < shakes; ++i) {
            if (i > 1) {
                angle += 180.0f + Uniform(-spread, spread);  // roughly back the way it came
            }
            // Half a second at vibrato 10 makes 5 shakes, so the 4 points are scaled by 0.8, 0.6,
            // 0.4 and 0.2.
            const float fade = _settings.fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
            const float radians = glm::radians(angle);
            const glm::vec3 direction{std::cos(radians), std::sin(radians), Uniform(-1.0f, 1.0f)};
            _points.push_back(_settings.strength * direction * fade);
        }
        _points.emplace_back(0.0f);
    }

    void Apply(float eased, float) override {
        const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
        // At eased 1 along equals the last index; the cap keeps index + 1 inside the list and
        // gives the last leg with within = 1. With 6 points, 0.5 falls halfway along the third
        // leg.
        const auto index = std::min(static_cast<std::size_t>(along), _points.size() - 2);
        const float within = along - static_cast<float>(index);
        Set(_points[index] + (_points[index + 1] - _points[index]) * within);
    }

private:
    float _seconds;
    NodeTweens::ShakeSettings _settings;
    std::vector<glm::vec3> _points;
};

}  // namespace

// Affects shakes that begin later; a running one has already drawn its points.
void SeedShakeStream(uint32_t seed) {
    ShakeStream().seed(seed);
}

}  // namespace detail

namespace NodeTweens {

Tween MoveLocal(Node& node, glm::vec3 to, float seconds) {
    Ref<Node> ref = node;
    return Tween::Vec3(
        node, [ref] { return ref->LocalPosition(); }, [ref](glm::vec3 v) { ref->SetLocalPosition(v); }, to, seconds);
}

Tween MoveWorld(Node& node, glm::vec3 to, float seconds) {
    Ref<Node> ref = node;
    return Tween::Vec3(
        node, [ref] { return ref->WorldPosition(); }, [ref](glm::vec3 v) { ref->SetWorldPosition(v); }, to, seconds);
}

Tween MoveLocalAxis(Node& node, Axis axis, float to, float seconds) {
    Ref<Node> ref = node;
    const int i = static_cast<int>(axis);
    // Each step reads the position afresh and changes one component, so tweens on different axes
    // can run together.
    return Tween::Float(
        node, [ref, i] { return ref->LocalPosition()[i]; },
        [ref, axis](float v) { ref->SetLocalPosition(detail::WithAxis(ref->LocalPosition(), axis, v)); }, to, seconds);
}

Tween MoveWorldAxis(Node& node, Axis axis, float to, float seconds) {
    Ref<Node> ref = node;
    const int i = static_cast<int>(axis);
    return Tween::Float(
        node, [ref, i] { return ref->WorldPosition()[i]; },
        [ref, axis](float v) { ref->SetWorldPosition(detail::WithAxis(ref->WorldPosition(), axis, v)); }, to, seconds);
}

Tween ScaleTo(Node& node, glm::vec3 to, float seconds) {
    Ref<Node> ref = node;
    return Tween::Vec3(
        node, [ref] { return ref->LocalScale(); }, [ref](glm::vec3 v) { ref->SetLocalScale(v); }, to, seconds);
}

Tween RotateTo(Node& node, glm::quat to, float seconds) {
    Ref<Node> ref = node;
    return Tween::Quat(
        node, [ref] { return ref->LocalRotation(); }, [ref](glm::quat q) { ref->SetLocalRotation(q); }, to, seconds);
}

Tween RotateTo(Node& node, glm::vec3 eulerDegrees, float seconds) {
    // A quaternion keeps no count of turns: 270 degrees arrives as 90 the other way and 360 as no
    // turn. RotateLocalBy keeps the full angle.
    return RotateTo(node, glm::quat(glm::radians(eulerDegrees)), seconds);
}

Tween RotateLocalBy(Node& node, glm::vec3 eulerDegrees, float seconds) {
    return Tween::Custom(node, std::make_unique<detail::RotateByDriver>(node, eulerDegrees), seconds);
}

Tween PunchPosition(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    using Channel = detail::OffsetDriver::Channel;
    // Linear, because PunchDriver shapes the motion itself; an ease on top would space the swings
    // unevenly.
    return Tween::Custom(node,
                         std::make_unique<detail::PunchDriver>(node, Channel::Position, punch, vibrato, elasticity),
                         seconds)
        .SetEase(Ease::Linear);
}

Tween PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    using Channel = detail::OffsetDriver::Channel;
    return Tween::Custom(node, std::make_unique<detail::PunchDriver>(node, Channel::Scale, punch, vibrato, elasticity),
                         seconds)
        .SetEase(Ease::Linear);
}

Tween PunchRotation(Node& node, glm::vec3 punch, float seconds, int vibrato, float elasticity) {
    using Channel = detail::OffsetDriver::Channel;
    return Tween::Custom(
               node, std::make_unique<detail::PunchDriver>(node, Channel::EulerRotation, punch, vibrato, elasticity),
               seconds)
        .SetEase(Ease::Linear);
}

Tween ShakePosition(Node& node, float seconds, const ShakeSettings& settings) {
    // The driver needs seconds to count the shakes, the tween to time them.
    return Tween::Custom(node, std::make_unique<detail::ShakeDriver>(node, seconds, settings), seconds)
        .SetEase(Ease::Linear);
}

Tween ShakePosition(Node& node, float seconds, float strength, float vibrato, float randomness, bool fadeOut) {
    return ShakePosition(node, seconds,
                         ShakeSettings{glm::vec3(strength, strength, 0.0f), vibrato, randomness, fadeOut});
}

}  // namespace NodeTweens
}  // namespace vh
