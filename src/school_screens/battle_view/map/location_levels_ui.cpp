/*
 * Builds, spaces and scrolls one location's row of level nodes. Init creates the nodes from the
 * balance counts, the first Open that finds a layout places them, and each Open redraws their
 * states from the player's progress. Spacing comes from `_step`, and the measured distance between
 * nodes then sets the line widths and tells how many fit in view. Scroll positions run from 0 to
 * 1; CenterToItem sets one at once and leaves it for the next Update to apply again.
 */
#include "school_screens/battle_view/map/location_levels_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/prefabs.h"
#include "school_screens/battle_view/map/level_on_map_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LocationLevelsUI);

using battle::BattleData;

// One signal serves all strips, so the first argument tells which one sent it. The second is a
// direction, not a target: the next button of location 2 sends (2, +1).
Signal<int, int>& LocationLevelsUI::SwitchLocation() {
    static Signal<int, int> signal;
    return signal;
}

void LocationLevelsUI::Init() {
    // Without this guard a second call would append another set of nodes to `_levels`.
    if (_built) {
        return;
    }
    _built = true;
    const BattleBalance& balance = BattleData::Balance();
    const auto location = static_cast<std::size_t>(_location);
    const int count = location < balance.LevelsInLocationsCount.size() ? balance.LevelsInLocationsCount[location] : 0;
    // `first` is the number of levels before this location, read from the running total of the
    // previous one. With totals of 5 and 12, location 1 starts from 5, so its node k = 1 gets
    // absolute level 6. Location 0 starts from 0, and its first level is 1.
    const int first = _location > 0 && location - 1 < balance.LevelsInLocationsSum.size()
                          ? balance.LevelsInLocationsSum[location - 1]
                          : 0;
    RectTransform* layout = _mapLayout.Get();
    for (int k = 1; layout != nullptr && k <= count; ++k) {
        Node* made = Prefabs::CopyTemplate(_nodeTemplate, &layout->GetNode(), fmt::format("Level{}", k));
        LevelOnMapUI* node = made != nullptr ? made->GetComponent<LevelOnMapUI>() : nullptr;
        // A template without the component would fail for each node alike, so the loop stops at
        // the first error and logs it once.
        if (node == nullptr) {
            Debug::LogError(fmt::format("The level node template {} has no LevelOnMapUI", _nodeTemplate));
            break;
        }
        node->Init(first + k).SetLocationAndRelativeLevel(_location, k);
        _levels.emplace_back(node);
    }
    // A location without levels has no last node to mark.
    if (!_levels.empty()) {
        _levels.back()->SetAsLast().ShowBoss(_location);
    }
    if (BaseButton* prev = _prevLocationBtn.Get()) {
        prev->SetListener([this] { SwitchLocation()(_location, -1); });
        prev->GetNode().SetActive(_location > 0);
    }
    if (BaseButton* next = _nextLocationBtn.Get()) {
        next->SetListener([this] { SwitchLocation()(_location, +1); });
        // This is only the starting state, taken from the campaign's length; Open sets it again
        // from the player's progress.
        next->GetNode().SetActive(_location < balance.LastLocation);
    }
    BaseGUI::Init();
}

void LocationLevelsUI::Open(bool lockScroll) {
    if (IsNotInitialized()) {
        Init();
    }
    BaseGUI::Open();
    // The nodes do not change after Init, so one layout is enough. RedrawLayout leaves the flag
    // unset when there is no layout node, and the next Open tries again.
    if (!_layoutRebuilt) {
        RedrawLayout();
    }
    SetScrollLock(lockScroll);
    const int current = BattleData::PVELevel();
    const int maxUnlocked = BattleData::MaxUnlockedPVELevel();
    for (const Ref<LevelOnMapUI>& node : _levels) {
        if (LevelOnMapUI* found = node.Get()) {
            found->RedrawState(current, maxUnlocked);
        }
    }
    const int maxLocation = BattleData::MaxUnlockedPVELocation();
    if (BaseButton* next = _nextLocationBtn.Get()) {
        // With location 2 as the furthest unlocked, strip 1 shows its next button, while strip 2
        // hides it and shows the lock instead if the campaign goes on.
        next->GetNode().SetActive(_location < maxLocation);
    }
    if (Node* lock = _nextLocationLock.Get()) {
        // A finished campaign points nowhere past its last location.
        lock->SetActive(_location == maxLocation && _location < BattleData::Balance().LastLocation);
    }
}

void LocationLevelsUI::RedrawLayout() {
    RectTransform* layout = _mapLayout.Get();
    if (layout == nullptr) {
        return;
    }
    // Nodes stand in a row one step apart, the content as wide as the row, so the strip scrolls over it.
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        if (auto* rect = _levels[i]->GetNode().GetComponent<RectTransform>()) {
            // The added half puts each node in the middle of its own step: with a step of 320,
            // nodes stand at 160, 480 and 800, and three of them make the content 960 wide.
            rect->SetAnchoredPosition({_step * (static_cast<float>(i) + 0.5f), rect->AnchoredPosition().y});
        }
    }
    layout->SetSizeDelta({_step * static_cast<float>(_levels.size()), layout->SizeDelta().y});
    _layoutRebuilt = true;
    // The distance is measured from the positions set above, so the lines must be sized after that
    // loop. A single node has no neighbour to measure against and takes the plain step.
    const float distance = _levels.size() >= 2 ? GetDistanceBetweenLevels() : _step;
    for (const Ref<LevelOnMapUI>& node : _levels) {
        node->SetLineSize(distance);
    }
}

float LocationLevelsUI::GetDistanceBetweenLevels() const {
    if (_levels.size() < 2) {
        return 0.0f;
    }
    auto* first = _levels[0]->GetNode().GetComponent<RectTransform>();
    auto* second = _levels[1]->GetNode().GetComponent<RectTransform>();
    return first != nullptr && second != nullptr ? second->AnchoredPosition().x - first->AnchoredPosition().x : 0.0f;
}

// The division is cut down to whole nodes: a view 1000 wide with nodes 320 apart holds 3. Zero
// means the distance or the view is unknown, which includes strips with fewer than two nodes.
int LocationLevelsUI::LevelsInContainer() const {
    const float distance = GetDistanceBetweenLevels();
    ScrollView* scroll = _scrollRect.Get();
    auto* rect = scroll != nullptr ? scroll->GetNode().GetComponent<RectTransform>() : nullptr;
    if (distance <= 0.0f || rect == nullptr) {
        return 0;
    }
    return static_cast<int>(rect->Size().x / distance);
}

void LocationLevelsUI::CenterToItem(int level) {
    if (BattleData::HardTutorial || _location != BattleData::PVELocation()) {
        return;
    }
    if (level < 0) {
        level = BattleData::PVELevel();
    }
    // `r` is the level's zero-based place in its location. The first level gives 0 and returns
    // here, leaving the scroll position as it is.
    const int r = BattleData::Balance().GetRelativeLevelByAbsolute(level) - 1;
    if (r < 1) {
        return;
    }
    const int hidden = static_cast<int>(_levels.size()) - LevelsInContainer();
    if (hidden <= 0) {
        return;  // every node is in view: nothing to centre, and no step to divide by
    }
    const float s = 1.0f / static_cast<float>(hidden);
    // One node's step is 1/`hidden` of the scroll range, and taking one step off leaves a node
    // showing before the target. With 10 nodes, 4 in view and both offsets 0, level 5 gives r = 4
    // and 4/6 - 1/6 = 0.5, which is three steps in, so level 5 stands second. Each unit of
    // `_levelsOffset` moves the result back by half a step, and the clamp holds it at the ends of
    // the strip.
    const float p = std::clamp((_offset + static_cast<float>(r)) * s - s + s * (_levelsOffset * -0.5f), 0.0f, 1.0f);
    _applyNormalizedPosition = p;
    SetScrollPosition(p);
    Debug::Log(fmt::format("Normalized position changed to {}", ScrollPosition()));
}

void LocationLevelsUI::SetScrollPosition(float value) {
    if (ScrollView* scroll = _scrollRect.Get()) {
        scroll->SetHorizontalNormalizedPosition(std::clamp(value, 0.0f, 1.0f));
    }
}

float LocationLevelsUI::ScrollPosition() const {
    ScrollView* scroll = _scrollRect.Get();
    return scroll != nullptr ? scroll->NormalizedPosition().x : 0.0f;
}

void LocationLevelsUI::Update(const FrameTime&) {
    // The stored position is applied once and then dropped; keeping it would undo the player's own
    // scrolling on each frame.
    if (_applyNormalizedPosition) {
        SetScrollPosition(*_applyNormalizedPosition);
        _applyNormalizedPosition.reset();
    }
}

// The search is by absolute level, whereas GetLevelAt takes a zero-based place in the strip: in a
// location that starts after 5 levels, absolute level 6 is index 0.
LevelOnMapUI* LocationLevelsUI::GetLevelOnMap(int level) const {
    for (const Ref<LevelOnMapUI>& node : _levels) {
        if (node && node->AbsoluteLevel == level) {
            return node.Get();
        }
    }
    return nullptr;
}

LevelOnMapUI* LocationLevelsUI::GetLevelAt(std::size_t index) const {
    return index < _levels.size() ? _levels[index].Get() : nullptr;
}

// No rectangle is returned for an index outside the strip or a node without a RectTransform, so
// callers have to handle the empty result.
std::optional<UiRect> LocationLevelsUI::GetLevelRect(int index) const {
    LevelOnMapUI* node = index >= 0 ? GetLevelAt(static_cast<std::size_t>(index)) : nullptr;
    auto* rect = node != nullptr ? node->GetNode().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->ScreenRect();
}

void LocationLevelsUI::SetScrollLock(bool locked) {
    if (ScrollView* scroll = _scrollRect.Get()) {
        scroll->SetScrollable(!locked);
    }
}

bool LocationLevelsUI::NextLockShown() const {
    const Node* lock = _nextLocationLock.Get();
    return lock != nullptr && lock->ActiveSelf();
}

}  // namespace vh::battle_view
