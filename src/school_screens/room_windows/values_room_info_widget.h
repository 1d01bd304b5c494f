#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "school_screens/room_windows/room_info_slider_panel_ui.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {

/// The value rows of a room window: what the room trains in a cycle and how long the cycle takes, how much it holds
/// and makes in an hour, or how many students the school takes. The rows redraw every frame while the window is
/// open; the upgrade window adds the next level's gains to their captions once.
class ValuesRoomInfoWidget final : public ComponentOf<ValuesRoomInfoWidget, RoomInfoWidget> {
public:
    static constexpr std::string_view kTypeName = "ValuesRoomInfoWidget";

    /// The caption keys, named as they are localized.
    enum class Tokens : int32_t {
        total_capacity = 0,
        team_power = 1,
        max_level = 2,
        mining_per_hour = 3,
        room_exp_inc = 4,
        room_exp_cycle = 5,
        max_population = 6,
    };
    VH_ENUM_MEMBER(Tokens, total_capacity, team_power, max_level, mining_per_hour, room_exp_inc, room_exp_cycle,
                   max_population);

    ValuesRoomInfoWidget() = default;
    ValuesRoomInfoWidget(const ValuesRoomInfoWidget& other)
        : ComponentOf<ValuesRoomInfoWidget, RoomInfoWidget>(other) {}

    /// Takes the rows that are active now, in child order; the first three are drawn.
    void Init() override;
    void Open(RoomModelBase& room) override;
    void UpdateMe(float /*deltaTime*/) override { Redraw(); }
    /// Every room but the entrance and the stairs.
    [[nodiscard]] bool AvailableForRoom(const RoomModelBase& room) const override;
    void Redraw();
    /// Appends the gains of the room's next level to the rows' captions; a room at its top level gains nothing.
    void RedrawUpgradeInfo();

    [[nodiscard]] RoomInfoSliderPanelUI* Row(std::size_t index) const {
        return index < _sliders.size() ? _sliders[index] : nullptr;
    }

private:
    void RedrawTrainingRoom(RoomModelBase& room);
    void RedrawMiningRoom(RoomModelBase& room);
    void RedrawStorageRoom(RoomModelBase& room);
    void RedrawPrincipalRoom();
    void HideRow(std::size_t index);

    std::vector<RoomInfoSliderPanelUI*> _sliders;
    int32_t _customValue = 0;
};

}  // namespace vh
