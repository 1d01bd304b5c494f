#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui.h"
#include "school_screens/rewards/reward_container.h"

namespace vh::battle_view {

/// A campaign level as a card: its place in the campaign, its name, its rewards and a play button; cards of later
/// levels are shut, passed ones marked, and the card of the level to play now is the current one.
class LevelCard final : public ComponentOf<LevelCard, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "LevelCard";

    LevelCard() = default;
    LevelCard(const LevelCard& other)
        : ComponentOf<LevelCard, BaseGUI>(other),
          _title(other._title),
          _name(other._name),
          _description(other._description),
          _play(other._play),
          _locked(other._locked),
          _passed(other._passed),
          _rewards(other._rewards),
          _rewardsPremium(other._rewardsPremium) {}

    void Init(int level, int location, std::function<void()> play);
    /// Shows the card shut or passed; true, and the card becomes the current one, for the level to play now.
    bool SetLocked();

    [[nodiscard]] static LevelCard* Current() { return _current.Get(); }
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] bool LockedShown() const;
    [[nodiscard]] bool PassedShown() const;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Description() const;

private:
    /// After a fight the next level's card opens and the one before is shut again.
    void OnBattleEnded();

    Ref<Label> _title;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<BaseButton> _play;
    Ref<Node> _locked;
    Ref<Node> _passed;
    std::vector<Ref<RewardContainer>> _rewards;
    std::vector<Ref<RewardContainer>> _rewardsPremium;
    VH_FIELDS_DERIVED(LevelCard, BaseGUI, _title, _name, _description, _play, _locked, _passed, _rewards,
                      _rewardsPremium);

    int _level = 0;
    Connection _battleEnded;
    static inline Ref<LevelCard> _current;
};

}  // namespace vh::battle_view
