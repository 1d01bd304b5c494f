#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/gui/colored_particles.h"
#include "school_screens/unit_window/figure_picture.h"

namespace vh {
class MetaUnitModelBase;
class MetaUnitModel;
class MetaUnitView;
}

namespace vh::battle_view {

class MultiLevelProgressBarUI;

/// One place of the battle team's row, standing for a field position: the unit there (or a placeholder), the add
/// and swap icons while a card waits for a place, coloured effects, and the press that either removes the unit (a
/// tap) or, held or moved, drags it over another place to swap the two. The team level-up shows its experience on
/// the same places.
class TeamUnitViewUI final : public ComponentOf<TeamUnitViewUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TeamUnitViewUI";
    static constexpr std::string_view UI_LAYER = "BattleUI";
    static constexpr int SKELETON_SORTING_ORDER = 1;
    /// The figure's size on the stage, before the place's own factor.
    static constexpr float FIGURE_SCALE = 8.5f;
    /// The side of the place's live picture, in pixels.
    static constexpr int PICTURE_SIZE = 384;

    enum class State : int32_t { None = 0, NotInitialized = 1, MouseDown = 2, Dragging = 3, DragFinished = 4 };
    VH_ENUM_MEMBER(State, None, NotInitialized, MouseDown, Dragging, DragFinished);

    using Handler = std::function<void(TeamUnitViewUI&)>;

    TeamUnitViewUI() = default;
    TeamUnitViewUI(const TeamUnitViewUI& other);
    ~TeamUnitViewUI() override;

    /// Shows the unit, or the placeholder without one; the first call also takes the place's button and effects.
    TeamUnitViewUI& Init(MetaUnitModelBase* unit);
    TeamUnitViewUI& SetListeners(Handler onClicked, Handler onRemove);
    TeamUnitViewUI& SetDragStartDelay(float seconds);
    TeamUnitViewUI& SetDragStartTolerance(float distance);

    void InstantiateUnit(MetaUnitModelBase& unit);
    void RemoveUnit();
    void Clear() { RemoveUnit(); }
    void ShowTeamIcon();
    void HideTeamIcon();
    void PlayParticles(ColoredParticles::ParticlesColor color);

    /// The press-and-drag machine, stepped by the window each frame while it is not waiting for a place.
    void UpdateDrag(float deltaTime);
    void UpdateDrag(float deltaTime, bool active) {
        if (active) {
            UpdateDrag(deltaTime);
        }
    }
    void OnClicked();
    [[nodiscard]] bool DragCanBeStarted() const;
    /// The place under the pointer: the first interface hit there, when it is a draggable place.
    [[nodiscard]] TeamUnitViewUI* GetTeamUnitViewUnderMouse() const;
    /// The pointer in the row's own plane (the place's parent), in canvas units.
    [[nodiscard]] glm::vec2 GetMousePos() const;
    void OnDragFinished();
    void ChangeStateTo(State state);
    /// Takes the unit out as a drop outside the row would; nothing calls it.
    void RemoveUnitFromTeam();

    [[nodiscard]] int Position() const { return _position; }
    [[nodiscard]] bool IsDraggable() const { return _isDraggable; }
    [[nodiscard]] State CurrentState() const { return _state; }
    [[nodiscard]] MetaUnitModelBase* Unit() const { return _unit.Get(); }
    [[nodiscard]] bool PlaceholderShown() const;
    [[nodiscard]] bool AddIconShown() const;
    [[nodiscard]] bool SwapIconShown() const;
    [[nodiscard]] MultiLevelProgressBarUI* ProgressBar() const;
    /// The unit's figure idling on the stage for this place's picture, or null.
    [[nodiscard]] MetaUnitView* Figure() const { return _figure != nullptr ? _figure->View() : nullptr; }

private:
    /// The unit's live figure in the place's picture; false where the scene has no stage for it.
    bool ShowFigure(const MetaUnitModel& unit, UiImage& image);
    [[nodiscard]] Node* RowNode() const;
    void SetLocalPlace(glm::vec2 position);
    [[nodiscard]] glm::vec2 LocalPlace();

    bool _isDraggable = true;
    int _position = 0;
    Ref<Node> _placeholder;
    float _scaleFactor = 1.0f;
    float _verticalOffset = 0.0f;
    Ref<Node> _progressBar;
    Ref<Node> _addUnitIcon;
    Ref<Node> _swapUnitIcon;
    Ref<UiImage> _back;
    Ref<UiImage> _unitImage;
    VH_FIELDS(TeamUnitViewUI, _isDraggable, _position, _placeholder, _scaleFactor,
                      _verticalOffset, _progressBar, _addUnitIcon, _swapUnitIcon, _back, _unitImage);

    Ref<BaseButton> _button;
    std::vector<Ref<ColoredParticles>> _particles;
    State _state = State::NotInitialized;
    float _stateTime = 0.0f;
    float _dragStartDelay = 0.5f;
    float _dragTolerance = 0.2f;
    glm::vec2 _originalPosition{0.0f};
    glm::vec2 _mouseStartPos{0.0f};
    Handler _onClicked;
    Handler _onRemove;
    Ref<MetaUnitModelBase> _unit;
    std::unique_ptr<FigurePicture> _figure;
};

}  // namespace vh::battle_view
