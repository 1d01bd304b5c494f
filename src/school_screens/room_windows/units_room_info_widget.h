#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "presentation/gui/base_button.h"
#include "school_screens/ads/rewarded_videos.h"
#include "school_screens/room_windows/room_info_ui.h"
#include "school_screens/room_windows/room_unit_info_ui.h"

namespace vh {

class MetaUnitModel;

/// The unit places of a room window: in a training room one slot per place with the lesson's time left and its
/// speed-up, and a rewarded video that shortens every lesson of the room; in a room that works its students, the
/// workers, the empty places and the places a later level unlocks. The slots are a fixed pool of
/// `UNIT_INFO_COUNT`, so a room with more places shows the first ones.
class UnitsRoomInfoWidget final : public ComponentOf<UnitsRoomInfoWidget, RoomInfoWidget> {
public:
    static constexpr std::string_view kTypeName = "UnitsRoomInfoWidget";

    UnitsRoomInfoWidget() = default;
    UnitsRoomInfoWidget(const UnitsRoomInfoWidget& other)
        : ComponentOf<UnitsRoomInfoWidget, RoomInfoWidget>(other),
          UNIT_INFO_COUNT(other.UNIT_INFO_COUNT),
          _videoAdsSpeedUp(other._videoAdsSpeedUp) {}

    int32_t UNIT_INFO_COUNT = 6;

    /// Takes the slots that are active now, copies the first up to the pool's size and wires the video button.
    void Init() override;
    void Open(RoomModelBase& room) override;
    /// The video button goes too, wherever the window holds it.
    void Hide() override;
    /// The lessons of the shown slots, every frame.
    void UpdateMe(float deltaTime) override;
    /// The barracks and every room that trains, uses or restores a skill.
    [[nodiscard]] bool AvailableForRoom(const RoomModelBase& room) const override;
    /// Over the card of the first slot that shows the unit; none when no slot does.
    [[nodiscard]] std::optional<glm::vec2> GetUnitCardPos(const MetaUnitModel& unit) const;

    [[nodiscard]] const std::vector<RoomUnitInfoUI*>& Slots() const { return _roomUnitInfoUI; }
    [[nodiscard]] BaseButton* VideoButton() const { return _videoAdsSpeedUp.Get(); }

private:
    void DrawTrainingPanel(RoomModelBase& room, const std::vector<MetaUnitModel*>& units);
    void DrawPanel(RoomModelBase& room, const std::vector<MetaUnitModel*>& units);
    /// Place `place` (from 1) of the room: open when the room's level has it, locked with the first level that
    /// gives it, hidden when no level does.
    void DrawLocks(RoomModelBase& room, RoomUnitInfoUI& slot, int place);
    void UpdateSpeedUpBtn(RoomModelBase& room, std::size_t unitsCount);
    void ShowSpeedUpBtn(AdAvailability availability, std::size_t unitsCount);
    void HideSpeedUpBtn();

    Ref<BaseButton> _videoAdsSpeedUp;
    VH_FIELDS(UnitsRoomInfoWidget, UNIT_INFO_COUNT, _videoAdsSpeedUp);

    std::vector<RoomUnitInfoUI*> _roomUnitInfoUI;
};

}  // namespace vh
