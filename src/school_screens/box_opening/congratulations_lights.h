#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/particles/effect_random.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class CongratulationsLights;

/// One light ray behind a reward: it grows in at its slot round the circle and turns slowly.
class CongratulationsLightItem final : public ComponentOf<CongratulationsLightItem, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsLightItem";

    CongratulationsLightItem() = default;
    CongratulationsLightItem(const CongratulationsLightItem& other)
        : ComponentOf<CongratulationsLightItem, BaseGUIBehaviour>(other), _sprites(other._sprites) {}

    void Init(CongratulationsLights& ui);
    void Open(int index, int total);
    void UpdateMe(float deltaTime);

    [[nodiscard]] UiImage* Image() const { return _image.Get(); }

    // Authored in the template: the ray pictures one is drawn from.
    std::vector<std::string> _sprites;
    VH_FIELDS(CongratulationsLightItem, _sprites);

private:
    Ref<CongratulationsLights> _ui;
    Ref<UiImage> _image;
    bool _isInitialized = false;
    float _rotationSpeedRandom = 1.0f;
    Tween _appear;
};

/// The turning light rays behind a box being opened or a congratulation: a set number of rays, each with a
/// little randomness in angle, speed, size and brightness.
class CongratulationsLights final : public ComponentOf<CongratulationsLights, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsLights";

    CongratulationsLights() = default;
    CongratulationsLights(const CongratulationsLights& other);

    void Init();
    void Open();
    void Close();
    /// Turns the rays; the owning window calls it every frame.
    void UpdateMe(float deltaTime);
    void UpdateLightsCount();

    [[nodiscard]] glm::vec4 RandomColor();
    [[nodiscard]] glm::vec3 RandomScale();
    [[nodiscard]] float Random(float low, float high) { return _random.Range(low, high); }
    [[nodiscard]] const std::vector<Ref<CongratulationsLightItem>>& Lights() const { return _lights; }

    // Authored in the template.
    int _lightsCount = 5;
    float appearanceDuration = 0.4f;
    float appearanceDelay = 0.05f;
    float rotationSpeed = 90.0f;
    float rotationRandomRange = 5.0f;
    float scale = 1.0f;
    float rotationSpeedRandom = 0.95f;
    float scaleRandom = 0.95f;
    float minAlpha = 0.4f;
    float maxAlpha = 0.8f;
    VH_FIELDS(CongratulationsLights, _lightsCount, appearanceDuration, appearanceDelay, rotationSpeed,
              rotationRandomRange, scale, rotationSpeedRandom, scaleRandom, minAlpha, maxAlpha);

    glm::vec4 lightColor{1.0f};

private:
    std::vector<Ref<CongratulationsLightItem>> _lights;
    EffectGenerator _random{EffectRandom::NextSeed()};
    bool _isInitialized = false;
};

}  // namespace vh
