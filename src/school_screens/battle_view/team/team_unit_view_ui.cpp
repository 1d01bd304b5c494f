/*
 * Runs one place of the team row: what it displays, and the press that turns into either a tap or
 * a drag. Init has to come before any dragging, since it binds the button and leaves
 * NotInitialized, a state in which UpdateDrag does nothing. UpdateDrag then steps through None,
 * MouseDown, Dragging and DragFinished back to None, while the button's click arrives separately
 * through OnClicked and is judged against the same state. A drop on another place exchanges the
 * spots and position numbers of both, and the units' FieldPos follows.
 */
#include "school_screens/battle_view/team/team_unit_view_ui.h"

#include <glm/geometric.hpp>

#include "engine/input/input_state.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/levelup/multi_level_progress_bar_ui.h"
#include "school_screens/battle_view/team/team_building_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TeamUnitViewUI);

// Copies only the configured fields. The button, listeners, unit, figure and state keep their
// defaults, so a copy starts as NotInitialized and its own Init binds a click listener to the copy
// instead of the source.
TeamUnitViewUI::TeamUnitViewUI(const TeamUnitViewUI& other)
    : ComponentOf<TeamUnitViewUI, BaseGUIBehaviour>(other),
      _isDraggable(other._isDraggable),
      _position(other._position),
      _placeholder(other._placeholder),
      _scaleFactor(other._scaleFactor),
      _verticalOffset(other._verticalOffset),
      _progressBar(other._progressBar),
      _addUnitIcon(other._addUnitIcon),
      _swapUnitIcon(other._swapUnitIcon),
      _back(other._back),
      _unitImage(other._unitImage) {}

TeamUnitViewUI& TeamUnitViewUI::Init(MetaUnitModelBase* unit) {
    // Binding happens once; later calls only change the unit shown. `_back` has to be found before
    // ChangeStateTo, which turns the plate's input on.
    if (_state == State::NotInitialized) {
        if (_back.Get() == nullptr) {
            _back = Ref<UiImage>(GetNode().GetComponent<UiImage>());  // the place's own plate
        }
        _button = Ref<BaseButton>(GetNode().GetComponent<BaseButton>());
        if (BaseButton* button = _button.Get()) {
            button->SetListener([this] { OnClicked(); });
        }
        _particles.clear();
        for (ColoredParticles* particles : GetNode().GetComponentsInChildren<ColoredParticles>(true)) {
            _particles.emplace_back(particles);
        }
        ChangeStateTo(State::None);
    }
    if (unit != nullptr) {
        InstantiateUnit(*unit);
    } else {
        RemoveUnit();
    }
    return *this;
}

TeamUnitViewUI& TeamUnitViewUI::SetListeners(Handler onClicked, Handler onRemove) {
    _onClicked = std::move(onClicked);
    _onRemove = std::move(onRemove);
    return *this;
}

TeamUnitViewUI& TeamUnitViewUI::SetDragStartDelay(float seconds) {
    _dragStartDelay = seconds;
    return *this;
}

TeamUnitViewUI& TeamUnitViewUI::SetDragStartTolerance(float distance) {
    _dragTolerance = distance;
    return *this;
}

TeamUnitViewUI::~TeamUnitViewUI() = default;

// Clears the previous unit first, so a figure left on the stage is hidden before the new one is
// shown. This changes the display only: FieldPos and the listeners are not touched.
void TeamUnitViewUI::InstantiateUnit(MetaUnitModelBase& unit) {
    RemoveUnit();
    _unit = Ref<MetaUnitModelBase>(&unit);
    if (UiImage* image = _unitImage.Get()) {
        const auto* schoolUnit = dynamic_cast<const MetaUnitModel*>(&unit);
        // The place shows its unit's live figure idling; where the scene has no stage for it (or the unit no
        // figure), the unit's portrait stands in.
        const bool live = schoolUnit != nullptr && ShowFigure(*schoolUnit, *image);
        if (!live && schoolUnit != nullptr && GameResources::IsLoaded()) {
            if (const SpriteHandle avatar = presentation::AvatarsManager::Get(schoolUnit->ToAvatarUnit(), true)) {
                image->SetSprite(avatar);
            }
        }
        if (RectTransform* rect = image->GetNode().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({0.0f, _verticalOffset});
        }
        image->GetNode().SetLocalScale(glm::vec3(_scaleFactor, _scaleFactor, 1.0f));
        image->GetNode().SetActive(true);
    }
    if (Node* placeholder = _placeholder.Get()) {
        placeholder->SetActive(false);
    }
}

bool TeamUnitViewUI::ShowFigure(const MetaUnitModel& unit, UiImage& image) {
    // Made on the first unit that needs it and kept for later ones; RemoveUnit only hides it.
    if (_figure == nullptr) {
        _figure = std::make_unique<FigurePicture>("team place", PICTURE_SIZE, true);
    }
    MetaUnitView* copy = _figure->Show(unit, image, FIGURE_SCALE, SKELETON_SORTING_ORDER, Direction::Right);
    if (copy == nullptr) {
        return false;
    }
    // A figure without an animation still counts as shown, so the portrait does not replace it.
    if (const auto& animation = copy->Animation()) {
        animation->PlayAnimForUI(characters::AnimationType::Battle_idle);
    }
    return true;
}

void TeamUnitViewUI::RemoveUnit() {
    _unit = nullptr;
    if (_figure != nullptr) {
        _figure->Hide();
    }
    if (UiImage* image = _unitImage.Get()) {
        image->GetNode().SetActive(false);
    }
    if (Node* placeholder = _placeholder.Get()) {
        placeholder->SetActive(true);
    }
}

void TeamUnitViewUI::ShowTeamIcon() {
    // Occupancy picks the icon: a waiting card would swap with a unit already here, or be added to
    // an empty place.
    const bool occupied = _unit.Get() != nullptr;
    if (Node* swap = _swapUnitIcon.Get()) {
        swap->SetActive(occupied);
    }
    if (Node* add = _addUnitIcon.Get()) {
        add->SetActive(!occupied);
    }
}

void TeamUnitViewUI::HideTeamIcon() {
    for (Node* icon : {_swapUnitIcon.Get(), _addUnitIcon.Get()}) {
        if (icon != nullptr) {
            icon->SetActive(false);
        }
    }
}

// Plays the first effect of the given colour and stops there; with no match nothing happens.
void TeamUnitViewUI::PlayParticles(ColoredParticles::ParticlesColor color) {
    for (const Ref<ColoredParticles>& particles : _particles) {
        if (particles.Get() != nullptr && particles->Color() == color) {
            particles->Play();
            return;
        }
    }
}

namespace {

const InputState* InputOf(const World& world) {
    const UiSystem* system = UiSystem::Of(world);
    return system != nullptr ? system->InputSource() : nullptr;
}

}  // namespace

void TeamUnitViewUI::UpdateDrag(float deltaTime) {
    if (!_isDraggable) {
        return;
    }
    const InputState* input = InputOf(GetWorld());
    // Without an input source the step is skipped and the state stays where it was.
    if (input == nullptr) {
        return;
    }
    switch (_state) {
        case State::None:
            // An empty place never leaves None here, so it cannot be dragged, yet its tap still
            // passes the check in OnClicked.
            if (input->PrimaryDown() && GetTeamUnitViewUnderMouse() == this && _unit.Get() != nullptr) {
                _mouseStartPos = GetMousePos();
                ChangeStateTo(State::MouseDown);
            }
            break;
        case State::MouseDown:
            // Released before a drag began: back to None with the place unmoved. PrimaryDown is
            // tested too, so the frame of the press itself is not taken for a release.
            if (!input->PrimaryHeld() && !input->PrimaryDown()) {
                ChangeStateTo(State::None);
                break;
            }
            _stateTime += deltaTime;
            if (!DragCanBeStarted()) {
                break;
            }
            // The spot is remembered before the first move, because both a failed drop and a swap
            // need it after the place has been carried away.
            _originalPosition = LocalPlace();
            if (Node* parent = GetNode().Parent()) {
                GetNode().SetSiblingIndex(parent->Children().size() - 1);
            }
            ChangeStateTo(State::Dragging);
            break;
        case State::Dragging:
            // Offsets are taken from the press point, not from where the drag began. With the
            // place at (100, 0), the press at (110, 5) and the pointer now at (150, 5), it goes to
            // (140, 0).
            SetLocalPlace(_originalPosition + GetMousePos() - _mouseStartPos);
            if (!input->PrimaryHeld() || input->PrimaryUp()) {
                OnDragFinished();
            }
            break;
        // This state lasts until the next step, so a click delivered in between is ignored by
        // OnClicked.
        case State::DragFinished:
            ChangeStateTo(State::None);
            break;
        case State::NotInitialized:
            break;
    }
}

// Either holding long enough or moving far enough is sufficient. With the defaults of 0.5 and 0.2,
// a press held for 0.1 s starts dragging once moved by 0.3, and a motionless one starts at 0.5 s.
bool TeamUnitViewUI::DragCanBeStarted() const {
    return _stateTime >= _dragStartDelay || glm::distance(GetMousePos(), _mouseStartPos) > _dragTolerance;
}

// The click may arrive before or after UpdateDrag sees the release, so both None and a MouseDown
// that has barely moved count as a tap. The distance limit matches DragCanBeStarted: exactly at
// the tolerance it is still a tap.
void TeamUnitViewUI::OnClicked() {
    const bool still = _state == State::MouseDown && glm::distance(GetMousePos(), _mouseStartPos) <= _dragTolerance;
    if ((_state == State::None || still) && _onClicked) {
        _onClicked(*this);
    }
}

// Only the topmost hit counts, so anything else that takes input above a place hides it and the
// result is null.
TeamUnitViewUI* TeamUnitViewUI::GetTeamUnitViewUnderMouse() const {
    Node* hit = TeamBuildingUI::GetObjectUnderMouse(GetWorld());
    if (hit == nullptr || hit->Tag() != TeamBuildingUI::DRAGGABLE_TAG) {
        return nullptr;
    }
    return hit->GetComponent<TeamUnitViewUI>();
}

Node* TeamUnitViewUI::RowNode() const {
    return GetNode().Parent();
}

// Measured against the row because the place itself moves during a drag; its own space would shift
// along with it. Callers use only differences between two readings, so the row's origin does not
// matter. Falls back to zero without input or a canvas.
glm::vec2 TeamUnitViewUI::GetMousePos() const {
    const InputState* input = InputOf(GetWorld());
    const Node* row = RowNode();
    const auto* rect = row != nullptr ? row->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    if (input == nullptr || canvas == nullptr) {
        return glm::vec2(0.0f);
    }
    const auto local = canvas->ScreenToLocal(*row, input->PointerPosition());
    return local ? glm::vec2(local->point) : glm::vec2(0.0f);
}

glm::vec2 TeamUnitViewUI::LocalPlace() {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    return rect != nullptr ? rect->AnchoredPosition() : glm::vec2(0.0f);
}

void TeamUnitViewUI::SetLocalPlace(glm::vec2 position) {
    if (RectTransform* rect = GetNode().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    }
}

void TeamUnitViewUI::OnDragFinished() {
    // DragFinished keeps this place's plate out of the hit test, so the lookup below can find the
    // place underneath rather than this one.
    ChangeStateTo(State::DragFinished);
    TeamUnitViewUI* other = GetTeamUnitViewUnderMouse();
    if (other == nullptr || other == this) {
        SetLocalPlace(_originalPosition);
        return;
    }
    // The two places swap: this one takes the other's spot and number, the other comes to this one's old spot.
    SetLocalPlace(other->LocalPlace());
    // The other place gets the remembered spot, since this one's current position was the drop
    // point. If places 0 and 2 swap, each keeps its unit, and the unit that had FieldPos 0 now has
    // 2.
    other->SetLocalPlace(_originalPosition);
    std::swap(_position, other->_position);
    for (TeamUnitViewUI* place : {this, other}) {
        if (MetaUnitModelBase* unit = place->_unit.Get()) {
            // The narrowing needs positions within 0 to 255.
            unit->FieldPos = static_cast<uint8_t>(place->_position);
        }
    }
}

// Every state change goes through here, which restarts the hold timer that DragCanBeStarted reads.
// The plate takes input only in None and MouseDown; while dragged it must let the pointer through
// to the places below.
void TeamUnitViewUI::ChangeStateTo(State state) {
    _state = state;
    _stateTime = 0.0f;
    if (UiImage* back = _back.Get()) {
        back->SetTakesInput(state == State::None || state == State::MouseDown);
    }
    // Dragged, the place is drawn over its neighbours.
    if (state == State::Dragging) {
        if (Node* parent = GetNode().Parent()) {
            GetNode().SetSiblingIndex(parent->Children().size() - 1);
        }
    }
}

void TeamUnitViewUI::RemoveUnitFromTeam() {
    RemoveUnit();
    if (UiImage* back = _back.Get()) {
        back->SetTakesInput(true);
    }
    SetLocalPlace(_originalPosition);
    if (_onRemove) {
        _onRemove(*this);
    }
}

bool TeamUnitViewUI::PlaceholderShown() const {
    return _placeholder.Get() != nullptr && _placeholder->ActiveSelf();
}
bool TeamUnitViewUI::AddIconShown() const {
    return _addUnitIcon.Get() != nullptr && _addUnitIcon->ActiveSelf();
}
bool TeamUnitViewUI::SwapIconShown() const {
    return _swapUnitIcon.Get() != nullptr && _swapUnitIcon->ActiveSelf();
}

MultiLevelProgressBarUI* TeamUnitViewUI::ProgressBar() const {
    return _progressBar.Get() != nullptr ? _progressBar->GetComponent<MultiLevelProgressBarUI>() : nullptr;
}

}  // namespace vh::battle_view
