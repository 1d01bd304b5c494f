#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui.h"

namespace vh::battle_view {

class LevelOnMapUI;

/// One location's strip of levels on the campaign map, joined by lines, scrolling sideways, with buttons to the
/// previous and the next location at its ends. The nodes are built from the balance's level counts, so the strip
/// holds exactly the location's levels.
class LocationLevelsUI final : public ComponentOf<LocationLevelsUI, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "LocationLevelsUI";

    LocationLevelsUI() = default;
    LocationLevelsUI(const LocationLevelsUI& other)
        : ComponentOf<LocationLevelsUI, BaseGUI>(other),
          _scrollRect(other._scrollRect),
          _mapLayout(other._mapLayout),
          _location(other._location),
          _offset(other._offset),
          _levelsOffset(other._levelsOffset),
          _step(other._step),
          _nodeTemplate(other._nodeTemplate),
          _prevLocationBtn(other._prevLocationBtn),
          _nextLocationBtn(other._nextLocationBtn),
          _nextLocationLock(other._nextLocationLock) {}

    /// Raised by the previous (-1) and next (+1) buttons with the strip's location.
    static Signal<int, int>& SwitchLocation();

    /// Builds the nodes, once.
    void Init() override;
    /// Opens the strip and redraws its nodes.
    void Open(bool lockScroll);
    /// Scrolls so that a level shows; a negative level means the current one.
    void CenterToItem(int level);
    [[nodiscard]] LevelOnMapUI* GetLevelOnMap(int level) const;
    [[nodiscard]] LevelOnMapUI* GetLevelAt(std::size_t index) const;
    [[nodiscard]] std::optional<UiRect> GetLevelRect(int index) const;
    /// The strip's view on screen: the nodes show through it.
    [[nodiscard]] std::optional<UiRect> ViewRect() const;
    void SetScrollLock(bool locked);
    /// How many nodes the view shows side by side.
    [[nodiscard]] int LevelsInContainer() const;
    [[nodiscard]] float GetDistanceBetweenLevels() const;
    void RedrawLayout();
    void SetScrollPosition(float value);
    [[nodiscard]] float ScrollPosition() const;
    /// Narrows the view to the whole nodes that fit in its authored width, so that its edge never cuts a node.
    void FitViewToWholeNodes();
    void Update(const FrameTime& time) override;

    [[nodiscard]] int Location() const { return _location; }
    [[nodiscard]] std::size_t LevelCount() const { return _levels.size(); }
    [[nodiscard]] BaseButton* NextButton() const { return _nextLocationBtn.Get(); }
    [[nodiscard]] BaseButton* PrevButton() const { return _prevLocationBtn.Get(); }
    [[nodiscard]] bool NextLockShown() const;

private:
    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _mapLayout;
    int _location = 0;
    float _offset = 0.0f;
    float _levelsOffset = 0.0f;
    float _step = 320.0f;
    std::string _nodeTemplate = "battle/level_node";
    Ref<BaseButton> _prevLocationBtn;
    Ref<BaseButton> _nextLocationBtn;
    Ref<Node> _nextLocationLock;
    VH_FIELDS_DERIVED(LocationLevelsUI, BaseGUI, _scrollRect, _mapLayout, _location, _offset, _levelsOffset, _step,
                      _nodeTemplate, _prevLocationBtn, _nextLocationBtn, _nextLocationLock);

    std::vector<Ref<LevelOnMapUI>> _levels;
    bool _built = false;
    bool _layoutRebuilt = false;
    std::optional<float> _applyNormalizedPosition;
    std::optional<float> _viewMargin;  // the view's authored width less its parent's
};

}  // namespace vh::battle_view
