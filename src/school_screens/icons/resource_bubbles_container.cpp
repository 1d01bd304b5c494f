/*
 * Sends currency icons from a collection point to a counter on the HUD. The public `Show`
 * overloads differ in how they find the start point, and all end in the one taking a screen
 * position, which picks the currency's setup, pauses the HUD and launches the icons. `TakeBubble`
 * pops an icon from the pool, aims it and lists it in `_bubbles`; the landing callback leads to
 * `RemoveBubble`, which returns it and switches the object off after the last one. `Init` has to
 * run first, because it collects the setups the launches look up. `ConnectScreens` lets the rest
 * of the school reach all this through plain function hooks.
 */
#include "school_screens/icons/resource_bubbles_container.h"

#include <algorithm>
#include <string>

#include "core/framework/models.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/pool.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "school_client/components/collision_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/hud/meta_hud.h"
#include "school_screens/icons/resource_bubble_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(ResourceBubbleSetup);
VH_REGISTER_COMPONENT(ResourceBubblesContainer);

// Copies the timings and the range only. The setup and icon lists refer to the other container's
// objects, so the copy fills its own in `Init`.
ResourceBubblesContainer::ResourceBubblesContainer(const ResourceBubblesContainer& other)
    : ComponentOf<ResourceBubblesContainer, BaseWindow>(other),
      _firstPhaseDuration(other._firstPhaseDuration),
      _secondPhaseDelay(other._secondPhaseDelay),
      _secondPhaseDuration(other._secondPhaseDuration),
      _animDelay(other._animDelay),
      _range(other._range) {}

void ResourceBubblesContainer::Init() {
    if (!IsNotInitialized()) {
        return;
    }
    // The icon placed in the template is there to be seen while authoring; the flights use pooled copies.
    if (ResourceBubbleUI* placed = GetNode().GetComponentInChildren<ResourceBubbleUI>(true)) {
        placed->GetNode().SetActive(false);
    }
    _setups.clear();
    for (ResourceBubbleSetup* setup : GetNode().GetComponentsInChildren<ResourceBubbleSetup>(true)) {
        _setups.emplace_back(setup);
    }
    Pool::Spawn<ResourceBubbleUI>(POOL_SIZE);
    BaseWindow::Init();
    GetNode().SetActive(true);
}

// Returns the first setup with this type, so a second one for the same currency is ignored. Null
// means the currency has no flying icons.
const ResourceBubbleSetup* ResourceBubblesContainer::Setup(CurrencyType type) const {
    for (const Ref<ResourceBubbleSetup>& setup : _setups) {
        if (setup && setup->Type == type) {
            return setup.Get();
        }
    }
    return nullptr;
}

// The division rounds down: with Conversion 10 and Max 10, a count of 25 gives 2 icons, 3 gives 0
// raised to 1, and 500 gives 50 cut to 10.
int ResourceBubblesContainer::IconsCount(const ResourceBubbleSetup& setup, int count) {
    // A Conversion of 0 would divide by zero; it counts as no icons, and the clamp makes that one.
    const int icons = setup.Conversion == 0 ? 0 : count / setup.Conversion;
    // The inner max keeps the upper bound at 1 or more; `std::clamp` is undefined when its upper
    // bound is below its lower one.
    return std::clamp(icons, 1, std::max(1, setup.Max));
}

// Goes the other way from `IconsCount`, without its Max and without the remainder lost in the
// division: with Conversion 10, a count of 25 flies as 2 icons, and 2 icons give back 20. An
// unknown currency gives 0.
int ResourceBubblesContainer::GetAmountForIconsCount(CurrencyType currencyType, int iconsCount) const {
    const ResourceBubbleSetup* setup = Setup(currencyType);
    return setup ? iconsCount * setup->Conversion : 0;
}

void ResourceBubblesContainer::Show(CurrencyType type, int count, bool forceTouchPos) {
    // The icon count is clamped to at least 1 further on, so a zero let through here would still
    // send an icon.
    if (count == 0) {
        return;
    }
    std::optional<glm::vec2> start;
    if (!forceTouchPos) {
        const UiSystem* ui = UiSystem::Of(GetWorld());
        const InputState* input = ui ? ui->InputSource() : nullptr;
        // Buttons are tested at the live pointer when the UI has an input source, while rooms are
        // tested at the last touch. A button wins over a room behind it.
        start = ButtonUnderPointer(input ? input->PointerPosition() : GameInput::TouchPos);
        if (!start) {
            start = RoomUnderTouch(GameInput::TouchPos);
        }
    }
    Show(start.value_or(GameInput::TouchPos), type, count);
}

void ResourceBubblesContainer::Show(const RoomModel& room, CurrencyType type, int count) {
    Show(ToScreen(room.CenterPosition).value_or(GameInput::TouchPos), type, count);
}

void ResourceBubblesContainer::Show(glm::vec2 startPos, CurrencyType type, int count) {
    const ResourceBubbleSetup* setup = Setup(type);
    if (count < 0 || !setup) {
        return;
    }
    GetNode().SetActive(true);
    MetaHUD* hud = GameGUI::Get<MetaHUD>();
    if (hud) {
        hud->SetPaused(true);  // the currency redraw that follows waits for the first icon
    }
    if (NotificationBubbleUI* bubble = GameGUI::ShowNotificationBubble(std::to_string(count), startPos)) {
        bubble->SetType(NotificationBubbleUI::GetTypeByCurrency(type));
    }
    const int icons = IconsCount(*setup, count);
    for (int i = 0; i < icons; ++i) {
        ResourceBubbleUI* bubble = TakeBubble(startPos, *setup);
        if (!bubble) {
            return;  // no icon template: the pool has said so
        }
        // These setters must follow `TakeBubble`: `SetPositions` resets the spread point and
        // `Play` starts without a delay, so a range or delay set earlier would be lost. With the
        // default delay of 0.08 the icons start at 0, 0.08, 0.16 seconds and so on.
        bubble->SetSprite(setup->Sprite).SetRange(_range).SetDelay(static_cast<float>(i) * _animDelay);
        if (i == 0) {
            // Only the first icon redraws the HUD. The HUD is looked up again on landing instead
            // of keeping the pointer from above for the length of the flight.
            bubble->AddCallback([] {
                if (MetaHUD* shown = GameGUI::Get<MetaHUD>()) {
                    shown->Redraw();
                }
            });
        }
    }
}

// The target is worked out once, at launch, so an icon doesn't follow a counter that moves during
// the flight. Returns null when the pool has no icon to give.
ResourceBubbleUI* ResourceBubblesContainer::TakeBubble(glm::vec2 startPos, const ResourceBubbleSetup& setup) {
    ResourceBubbleUI* bubble = Pool::Pop<ResourceBubbleUI>(&GetNode());
    if (!bubble) {
        return nullptr;
    }
    bubble->Init()
        .SetPositions(startPos, TargetOf(setup))
        .SetTimings(_firstPhaseDuration, _secondPhaseDuration, _secondPhaseDelay)
        .AddCallback([this, icon = Ref<ResourceBubbleUI>(bubble)] {
            if (ResourceBubbleUI* landed = icon.Get()) {
                RemoveBubble(*landed);
            }
        })
        .Play();
    _bubbles.emplace_back(bubble);
    return bubble;
}

// The icon is freed before it goes back to the pool, so it carries no callback or running flight
// into its next use.
void ResourceBubblesContainer::RemoveBubble(ResourceBubbleUI& bubble) {
    bubble.Free();
    // Dead references are swept out as well; one left behind would keep the list from ever
    // becoming empty, and the object would stay active.
    std::erase_if(_bubbles,
                  [&bubble](const Ref<ResourceBubbleUI>& flying) { return !flying || flying.Get() == &bubble; });
    Pool::PushToPool(&bubble);
    if (_bubbles.empty()) {
        GetNode().SetActive(false);
    }
}

// Tries the authored target, then a matching image inside the counter, then the counter's own
// centre, and last the touch position, so a flight has an end point even without a HUD.
glm::vec2 ResourceBubblesContainer::TargetOf(const ResourceBubbleSetup& setup) const {
    if (RectTransform* target = setup.Target.Get()) {
        return target->ScreenRect().Center();
    }
    // The counter of the currency, on the icon that looks like the flying one when it has it.
    const MetaHUD* hud = GameGUI::Get<MetaHUD>();
    MetaHUDCurrency* counter = hud ? hud->GetCurrencyView(setup.Type) : nullptr;
    if (!counter) {
        return GameInput::TouchPos;
    }
    for (UiImage* image : counter->GetNode().GetComponentsInChildren<UiImage>(true)) {
        RectTransform* rect = image->GetNode().GetComponent<RectTransform>();
        // The image on the counter's own node is passed over, because its centre is that of the
        // whole counter and not of an icon in it.
        if (rect && image->SpriteName() == setup.Sprite && &image->GetNode() != &counter->GetNode()) {
            return rect->ScreenRect().Center();
        }
    }
    RectTransform* rect = counter->GetNode().GetComponent<RectTransform>();
    return rect ? rect->ScreenRect().Center() : GameInput::TouchPos;
}

// Goes through the hits in the order the raycast gives them and takes the first graphic whose own
// node has a `BaseButton`. A label drawn over a button doesn't match, and the search goes on to
// the button's own graphic. The result is the button's centre, not the pointer.
std::optional<glm::vec2> ResourceBubblesContainer::ButtonUnderPointer(glm::vec2 pointer) {
    const MetaHUD* hud = GameGUI::Get<MetaHUD>();
    const UiSystem* ui = hud ? UiSystem::Of(hud->GetWorld()) : nullptr;
    if (!ui) {
        return std::nullopt;
    }
    for (const UiHit& hit : ui->RaycastAll(pointer)) {
        if (!hit.graphic) {
            continue;
        }
        Node& node = hit.graphic->GetNode();
        if (node.GetComponent<BaseButton>()) {
            if (RectTransform* rect = node.GetComponent<RectTransform>()) {
                return rect->ScreenRect().Center();
            }
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> ResourceBubblesContainer::RoomUnderTouch(glm::vec2 touch) {
    const auto meta = Models::Get<MetaModel>();
    const auto collision = meta ? meta->Get<CollisionComponent>() : nullptr;
    const RoomModel* room = collision ? collision->GetCollidedRoom(touch) : nullptr;
    return room ? ToScreen(room->CenterPosition) : std::nullopt;
}

// Gives no value without a camera or a screen size source, and the callers then fall back to the
// touch position.
std::optional<glm::vec2> ResourceBubblesContainer::ToScreen(const glm::vec3& world) {
    const Camera* camera = GameCamera::EngineCamera();
    if (!camera || !GameCamera::ScreenSize) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->View(GameCamera::ScreenSize()).WorldToScreen(world);
    if (screen.z <= 0.0f) {
        return std::nullopt;  // behind the camera: no place on the screen
    }
    return glm::vec2(screen);
}

// The hooks capture nothing and look the container up on each call, so they don't depend on one
// instance living on. With no container the call does nothing.
void ResourceBubblesContainer::ConnectScreens() {
    MetaScreens& screens = MetaScreens::Current();
    screens.showResourceBubbles = [](CurrencyType type, int amount, bool forceTouchPos) {
        if (ResourceBubblesContainer* container = GameGUI::Get<ResourceBubblesContainer>()) {
            container->Show(type, amount, forceTouchPos);
        }
    };
    screens.showResourceBubblesAt = [](const RoomModel& room, CurrencyType type, int amount) {
        if (ResourceBubblesContainer* container = GameGUI::Get<ResourceBubblesContainer>()) {
            container->Show(room, type, amount);
        }
    };
}

}  // namespace vh
