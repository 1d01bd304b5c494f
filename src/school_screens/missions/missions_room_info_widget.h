#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/controls/scroll_view.h"
#include "school_screens/room_windows/room_info_ui.h"

namespace vh {

class MissionCardUI;
class MissionStatus;
class MissionsComponent;

/// The missions room's window shows, in place of the usual rows, a scrolling list of the player's missions, one
/// card each. This is the one room widget that acts on the school: its cards start and complete missions through
/// the missions component, and the window closes when the component agrees.
class MissionsRoomInfoWidget final : public ComponentOf<MissionsRoomInfoWidget, RoomInfoWidget> {
public:
    static constexpr std::string_view kTypeName = "MissionsRoomInfoWidget";

    MissionsRoomInfoWidget() = default;
    MissionsRoomInfoWidget(const MissionsRoomInfoWidget& other)
        : ComponentOf<MissionsRoomInfoWidget, RoomInfoWidget>(other), _scroll(other._scroll) {}

    void Init() override;
    void Open(RoomModelBase& room) override;
    void UpdateSize() override {}
    [[nodiscard]] bool AvailableForRoom(const RoomModelBase& room) const override;
    void UpdateMe(float deltaTime) override;

    /// The tutorial stops the list scrolling while it points into it.
    [[nodiscard]] bool ScrollEnabled() const;
    void SetScrollEnabled(bool enabled);
    /// The card of that mission, the first card for -1; none without one.
    [[nodiscard]] MissionCardUI* GetMissionCard(int id) const;
    [[nodiscard]] const std::vector<MissionCardUI*>& Cards() const { return _cards; }

    void RedrawList();

    // Authored in the template.
    Ref<ScrollView> _scroll;
    VH_FIELDS(MissionsRoomInfoWidget, _scroll);

private:
    void OnMissionStateChanged(const MissionStatus& mission);
    void OnCardFlipped(MissionCardUI& card);
    void OnCardActionPressed(MissionCardUI& card);
    void OnPressedStartMission(MissionCardUI& card);
    void OnPressedCompleteMission(MissionCardUI& card);
    void CloseRoomWindow();

    Ref<MissionCardUI> _template;
    std::weak_ptr<MissionsComponent> _missionsComponent;
    std::vector<MissionCardUI*> _cards;
    ScopedConnection _stateChanged;
};

}  // namespace vh
