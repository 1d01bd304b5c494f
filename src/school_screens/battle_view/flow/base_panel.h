#pragma once

#include <memory>

#include "battle/battle_types.h"
#include "engine/scene/component.h"
#include "presentation/gui/base_window.h"

namespace vh::battle {
class BattleModel;
}

namespace vh::battle_view {

class BattleUIController;

/// The base of every battle panel: it knows the battle model and the flow controller that opened it.
class BasePanel : public ComponentKind<BasePanel, BaseWindow> {
public:
    BasePanel() = default;
    BasePanel(const BasePanel& other) : ComponentKind<BasePanel, BaseWindow>(other) {}

    BasePanel& SetModelAndController(std::shared_ptr<battle::BattleModel> model, BattleUIController& controller) {
        _model = model;
        _controller = &controller;
        return *this;
    }
    /// The controller's `Open(type, 0, -1, None)`.
    void Back(battle::UIType type);

    [[nodiscard]] std::shared_ptr<battle::BattleModel> Model() const { return _model.lock(); }
    /// The controller is one for the whole run, so a panel may keep it.
    [[nodiscard]] BattleUIController* UIController() const { return _controller; }
    /// The controller that opened the panel, else the run's one.
    [[nodiscard]] BattleUIController& Controller() const;

private:
    std::weak_ptr<battle::BattleModel> _model;
    BattleUIController* _controller = nullptr;
};

}  // namespace vh::battle_view
