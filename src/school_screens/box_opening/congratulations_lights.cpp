/*
 * Fans light rays out round a circle, grows them in one after another and then keeps them turning.
 * The group adopts the rays authored among its children, trims or clones them to the wanted count,
 * and hands each its slot when it opens. Rays hold no settings but their pictures: timing, colour,
 * speed and the random generator come from the group, so a ray does nothing until the group has
 * initialised it. The turning advances through the group's per-frame update, while the growing
 * runs on tweens.
 */
#include "school_screens/box_opening/congratulations_lights.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/art_lookup.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsLightItem);
VH_REGISTER_COMPONENT(CongratulationsLights);

namespace {

[[nodiscard]] glm::quat AboutViewAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

// The guard makes repeated calls harmless. A cloned ray starts with the flag unset, because
// copying carries over just the pictures, so it binds here to its own image and not to the
// original's.
void CongratulationsLightItem::Init(CongratulationsLights& ui) {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _ui = Ref<CongratulationsLights>(&ui);
    _image = Ref<UiImage>(GetNode().GetComponent<UiImage>());
}

void CongratulationsLightItem::Open(int index, int total) {
    CongratulationsLights* ui = _ui.Get();
    // The check on total also guards the division by it below.
    if (ui == nullptr || total <= 0) {
        return;
    }
    if (UiImage* image = _image.Get()) {
        if (!_sprites.empty()) {
            // The upper bound stays just under the count so that truncation gives a valid index:
            // with three pictures the draw runs from 0 to 2.999 and yields 0, 1 or 2.
            const auto pick = static_cast<std::size_t>(ui->Random(0.0f, static_cast<float>(_sprites.size()) - 0.001f));
            SpriteHandle sprite = FindArt(_sprites[std::min(pick, _sprites.size() - 1)]);
            if (sprite) {
                if (auto* rect = GetNode().GetComponent<RectTransform>()) {
                    rect->SetSizeDelta(sprite->size);  // the ray at its own size
                }
            }
            image->SetSprite(std::move(sprite));
        }
        const glm::vec4 color = ui->RandomColor();
        image->SetColor({color.r, color.g, color.b, color.a});
    }
    // With the defaults the factor lies between 0.95 and 1, so rays turn at 85.5 to 90 degrees a
    // second and slowly drift apart.
    _rotationSpeedRandom = ui->Random(ui->rotationSpeedRandom, 1.0f);
    // Five rays stand 72 degrees apart: index 2 gets 144, and a range of 5 spreads it over 139 to
    // 149.
    const float slot = 360.0f / static_cast<float>(total) * static_cast<float>(index);
    const float angle = ui->Random(slot - ui->rotationRandomRange, slot + ui->rotationRandomRange);
    GetNode().SetLocalRotation(AboutViewAxis(-angle));
    // Zeroed at once, so that a reopened ray does not stand at its old size while its tween waits
    // out the delay.
    GetNode().SetLocalScale(glm::vec3(0.0f));
    // A tween still running from an earlier opening would fight the new one over the scale.
    _appear.Kill();
    const Ref<Node> node(&GetNode());
    // Drawn once, outside the tween's step, so the ray grows steadily towards one size.
    const glm::vec3 target = ui->RandomScale();
    // The step holds a reference and not a bare pointer, since the ray may be destroyed while it
    // grows. With the defaults the fifth ray starts after 0.2 seconds and is full size at 0.6.
    _appear = Tween::Float(*this, 0.0f, 1.0f, ui->appearanceDuration,
                           [node, target](float t) {
                               if (Node* ray = node.Get()) {
                                   ray->SetLocalScale(target * t);
                               }
                           })
                  .SetEase(Ease::OutCubic)
                  .SetDelay(ui->appearanceDelay * static_cast<float>(index));
}

void CongratulationsLightItem::UpdateMe(float deltaTime) {
    const CongratulationsLights* ui = _ui.Get();
    if (ui == nullptr) {
        return;
    }
    const float degrees = ui->rotationSpeed * _rotationSpeedRandom * deltaTime;
    GetNode().SetLocalRotation(GetNode().LocalRotation() * AboutViewAxis(degrees));
}

// Copies the authored settings alone. The ray list and the initialised flag start fresh, so the
// copy gathers its own children instead of steering the original's rays.
CongratulationsLights::CongratulationsLights(const CongratulationsLights& other)
    : ComponentOf<CongratulationsLights, BaseGUIBehaviour>(other),
      _lightsCount(other._lightsCount),
      appearanceDuration(other.appearanceDuration),
      appearanceDelay(other.appearanceDelay),
      rotationSpeed(other.rotationSpeed),
      rotationRandomRange(other.rotationRandomRange),
      scale(other.scale),
      rotationSpeedRandom(other.rotationSpeedRandom),
      scaleRandom(other.scaleRandom),
      minAlpha(other.minAlpha),
      maxAlpha(other.maxAlpha) {}

void CongratulationsLights::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _lights.clear();
    for (Node* child : GetNode().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (auto* ray = child->GetComponent<CongratulationsLightItem>()) {
            ray->Init(*this);
            _lights.emplace_back(ray);
        }
    }
    // The base colour is read before any opening recolours the rays, and just once, so the
    // authored colour survives reopening. Its alpha is replaced on each draw.
    if (!_lights.empty()) {
        if (UiImage* image = _lights.front()->Image()) {
            const Color color = image->GetColor();
            lightColor = glm::vec4(color.r, color.g, color.b, color.a);
        }
    }
    UpdateLightsCount();
}

// Drops dead references first so that they do not count, then destroys surplus rays from the back
// or clones the front one. A group left without rays has nothing to clone and stays empty, even if
// the count is raised later.
void CongratulationsLights::UpdateLightsCount() {
    std::erase_if(_lights, [](const Ref<CongratulationsLightItem>& ray) { return !ray; });
    while (static_cast<int>(_lights.size()) > std::max(_lightsCount, 0)) {
        _lights.back()->GetNode().Destroy();
        _lights.pop_back();
    }
    while (!_lights.empty() && static_cast<int>(_lights.size()) < _lightsCount) {
        Node& copy = Instantiate(_lights.front()->GetNode(), &GetNode());
        copy.SetActive(true);
        auto* ray = copy.GetComponent<CongratulationsLightItem>();
        // The clone must know its group before it opens, or its opening returns at once.
        ray->Init(*this);
        _lights.emplace_back(ray);
    }
}

void CongratulationsLights::Open() {
    Init();
    GetNode().SetActive(true);
    // Repeated after the initialisation because the count may have been changed between two
    // openings.
    UpdateLightsCount();
    const int total = static_cast<int>(_lights.size());
    for (int i = 0; i < total; ++i) {
        _lights[static_cast<std::size_t>(i)]->Open(i, total);
    }
}

// The rays are kept, hidden with their group, for the next opening.
void CongratulationsLights::Close() { GetNode().SetActive(false); }

void CongratulationsLights::UpdateMe(float deltaTime) {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    for (const Ref<CongratulationsLightItem>& ray : _lights) {
        if (CongratulationsLightItem* found = ray.Get()) {
            found->UpdateMe(deltaTime);
        }
    }
}

glm::vec4 CongratulationsLights::RandomColor() {
    glm::vec4 color = lightColor;
    color.a = _random.Range(minAlpha, maxAlpha);
    return color;
}

// One factor serves both axes, so the ray keeps its proportions.
glm::vec3 CongratulationsLights::RandomScale() {
    const float factor = scale * _random.Range(scaleRandom, 1.0f);
    return glm::vec3(factor, factor, 1.0f);
}

}  // namespace vh
