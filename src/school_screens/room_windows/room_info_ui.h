#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_model/building/building_options.h"

namespace vh {

class MetaUnitModel;
class RoomModelBase;
class ValuesRoomInfoWidget;

/// A panel of a room window that shows one aspect of a room and decides by itself whether it applies to it.
/// Widgets read the school and never change it.
class RoomInfoWidget : public BaseGUIBehaviour {
public:
    RoomInfoWidget() = default;
    RoomInfoWidget(const RoomInfoWidget& other) : BaseGUIBehaviour(other) {}

    virtual void Init() {}
    virtual void Open(RoomModelBase& room);
    virtual void Hide();
    [[nodiscard]] virtual bool AvailableForRoom(const RoomModelBase& /*room*/) const { return true; }
    virtual void UpdateSize() {}
    virtual void UpdateMe(float /*deltaTime*/) {}
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] RoomModelBase* Room() const { return _room; }

protected:
    RoomModelBase* _room = nullptr;
};

/// A widget that is one text label: the first label among its children.
class TextRoomInfoWidget : public RoomInfoWidget {
public:
    TextRoomInfoWidget() = default;
    TextRoomInfoWidget(const TextRoomInfoWidget& other) : RoomInfoWidget(other) {}
    void Init() override;
    void SetText(const std::string& text);
    [[nodiscard]] std::string Text() const;

protected:
    Label* _description = nullptr;
};

/// The room type's description; the missions room has none.
class DescriptionRoomInfoWidget final : public ComponentOf<DescriptionRoomInfoWidget, TextRoomInfoWidget> {
public:
    static constexpr std::string_view kTypeName = "DescriptionRoomInfoWidget";
    void Open(RoomModelBase& room) override;
    [[nodiscard]] bool AvailableForRoom(const RoomModelBase& room) const override;
};

/// Why an upgrade is refused; shown only by the upgrade window, for an offer that is not allowed.
class WarningRoomInfoWidget final : public ComponentOf<WarningRoomInfoWidget, TextRoomInfoWidget> {
public:
    static constexpr std::string_view kTypeName = "WarningRoomInfoWidget";
    void Open(RoomModelBase& room) override;
    void RedrawUpgrade(const PossibleRoomUpgrade& upgrade);
};

/// The common base of the two room windows: a title and the widgets found among the window's children.
class RoomInfoUIBase : public BaseWindow {
public:
    RoomInfoUIBase() = default;
    RoomInfoUIBase(const RoomInfoUIBase& other) : BaseWindow(other), _title(other._title) {}

    void Init() override;
    void UpdateMe(float deltaTime) override;
    virtual RoomInfoUIBase& Open(RoomModelBase& room);
    void Redraw(RoomModelBase& room);
    void UpdateWidgetSizes();
    template <class T>
    [[nodiscard]] T* GetWidget() const {
        for (RoomInfoWidget* widget : _widgets) {
            if (auto* found = dynamic_cast<T*>(widget)) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::string Title() const;
    /// The screen point over the unit's card in the window's unit places; none without such places or when no
    /// place shows the unit.
    [[nodiscard]] std::optional<glm::vec2> GetUnitCardPos(const MetaUnitModel& unit) const;

protected:
    Ref<Label> _title;
    std::vector<RoomInfoWidget*> _widgets;
    VH_FIELDS_DERIVED(RoomInfoUIBase, BaseWindow, _title);
};

/// The room information window: the room's widgets and, for a ready room that has upgrades, an upgrade button.
class RoomInfoUI final : public ComponentOf<RoomInfoUI, RoomInfoUIBase> {
public:
    static constexpr std::string_view kTypeName = "RoomInfoUI";

    RoomInfoUI() = default;
    RoomInfoUI(const RoomInfoUI& other)
        : ComponentOf<RoomInfoUI, RoomInfoUIBase>(other), _upgradeBtn(other._upgradeBtn) {}

    /// Raised after the window has closed itself for the upgrade button.
    Signal<> PressedUpgrade;

    void Init() override;
    RoomInfoUI& Open(RoomModelBase& room) override;
    [[nodiscard]] BaseButton* UpgradeButton() const { return _upgradeBtn.Get(); }

private:
    Ref<BaseButton> _upgradeBtn;
    VH_FIELDS_DERIVED(RoomInfoUI, RoomInfoUIBase, _upgradeBtn);
};

/// The room upgrade window: the room's widgets with the next level's gains, the two prices and the duration, or
/// why the room cannot be upgraded. The price buttons hand the offer back; the school decides and closes.
class RoomUpgradeUI final : public ComponentOf<RoomUpgradeUI, RoomInfoUIBase> {
public:
    static constexpr std::string_view kTypeName = "RoomUpgradeUI";

    RoomUpgradeUI() = default;
    RoomUpgradeUI(const RoomUpgradeUI& other)
        : ComponentOf<RoomUpgradeUI, RoomInfoUIBase>(other),
          _upgradeSoftBtn(other._upgradeSoftBtn),
          _upgradeHardBtn(other._upgradeHardBtn),
          _timeUpgrade(other._timeUpgrade) {}

    Signal<const PossibleRoomUpgrade&> PressedSoftUpgrade;
    Signal<const PossibleRoomUpgrade&> PressedHardUpgrade;

    void Init() override;
    RoomUpgradeUI& Open(const PossibleRoomUpgrade& upgradeInfo);
    void PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) override;

    [[nodiscard]] BaseButton* SoftButton() const { return _upgradeSoftBtn.Get(); }
    [[nodiscard]] BaseButton* HardButton() const { return _upgradeHardBtn.Get(); }
    [[nodiscard]] Label* TimeLabel() const { return _timeUpgrade.Get(); }
    [[nodiscard]] WarningRoomInfoWidget* Warning() const { return _warningWidget; }
    [[nodiscard]] ValuesRoomInfoWidget* Values() const { return _valuesWidget; }

private:
    using RoomInfoUIBase::Open;

    Ref<BaseButton> _upgradeSoftBtn;
    Ref<BaseButton> _upgradeHardBtn;
    Ref<Label> _timeUpgrade;
    WarningRoomInfoWidget* _warningWidget = nullptr;
    ValuesRoomInfoWidget* _valuesWidget = nullptr;
    std::optional<PossibleRoomUpgrade> _roomUpgrade;
    VH_FIELDS_DERIVED(RoomUpgradeUI, RoomInfoUIBase, _upgradeSoftBtn, _upgradeHardBtn, _timeUpgrade);
};

}  // namespace vh
