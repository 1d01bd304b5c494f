#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_window.h"
#include "school_screens/battle_view/hud/battle_unit_skill_card_ui.h"
#include "school_screens/battle_view/hud/dormant/battle_cards_controller_gui.h"
#include "school_screens/battle_view/hud/timer_ui.h"

namespace vh {
class Timer;
}

namespace vh::battle {
class BattleModel;
}

namespace vh::battle_view {

/// The fight's head-up display: the team's skill cards along the bottom, the clock at the top and a full-screen
/// message. It is made once and reused; each opening deals a fresh card row from the battle team.
class BattleHUD final : public ComponentOf<BattleHUD, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BattleHUD";

    BattleHUD() = default;
    BattleHUD(const BattleHUD& other)
        : ComponentOf<BattleHUD, BaseWindow>(other),
          _cardsController(other._cardsController),
          _fullScreenText(other._fullScreenText),
          _showMessageDuration(other._showMessageDuration),
          _timerUI(other._timerUI),
          _cardsParent(other._cardsParent) {}

    BattleHUD& Open() override;
    void Close() override;
    void UpdateMe(float deltaTime) override;

    /// Deals the cards of the battle team, in field order; the previous fight's cards go first.
    void InitUnitCards();
    void ClearCards();
    /// Lets go of the message timer; the screens call it before closing the HUD.
    void Clear();
    void SetActiveCards(bool value);
    void SetActiveUI(bool active);
    /// The round starts: the message goes and the clock stands at its start.
    void ShowBattleUI();
    void UpdateTimer(float time);
    void TimerSetActive(bool active);
    /// Shows a message over the field, for a while or, when instant, until it is hidden; answers how long.
    float ShowMessage(const std::string& message, bool instant);
    void HideMessage();

    [[nodiscard]] BattleCardsControllerGUI* CardsController() const { return _cardsController.Get(); }
    [[nodiscard]] TimerUI* Clock() const { return _timerUI.Get(); }
    [[nodiscard]] std::vector<BattleUnitSkillCardUI*> Cards() const;
    [[nodiscard]] bool CardsShown() const;
    [[nodiscard]] bool ClockShown() const;
    [[nodiscard]] bool MessageShown() const;

private:
    /// Scales the card row down on a screen wider than 16:9, so it stays below the fighters.
    void FitCardsToHeight();
    /// Lets the card row's layout arrange it only in a frame when what it arranges by has changed.
    void ArrangeCardsWhenChanged();

    Ref<BattleCardsControllerGUI> _cardsController;
    Ref<Label> _fullScreenText;
    float _showMessageDuration = 0.7f;
    Ref<TimerUI> _timerUI;
    Ref<Node> _cardsParent;
    VH_FIELDS_DERIVED(BattleHUD, BaseWindow, _cardsController, _fullScreenText, _showMessageDuration, _timerUI,
                      _cardsParent);

    std::shared_ptr<Timer> _timer;
    std::vector<Ref<BattleUnitSkillCardUI>> _cards;
    std::weak_ptr<battle::BattleModel> _model;
    struct RowState {
        glm::vec2 size{-1.0f};
        std::size_t cards = 0;
        float scale = 0.0f;
        bool operator==(const RowState&) const = default;
    };
    RowState _rowArranged;  // the row's size, cards and scale when it was last arranged
    int _rowFramesLeft = 0;  // frames the row is still laid out after its last change
};

}  // namespace vh::battle_view
