#pragma once

#include <functional>
#include <string>

#include "core/enums/currency_enums.h"

namespace vh {

class MetaUnitModel;
class RoomModel;
struct AddShardsResult;
namespace battle {
class IBattleScreens;
class IBattleViewFactory;
}  // namespace battle

/// What the school model asks of the school's screens. The HUD and the notice windows fill these in when they are
/// made; an empty entry means that screen is not there, and the model goes on without it. A model never holds a
/// screen: it asks through here.
struct MetaScreens final {
    /// Whether the HUD is the top window of the stack (notices wait otherwise).
    std::function<bool()> hudIsTop;
    std::function<void()> openHud;
    std::function<void(bool animated)> redrawHud;
    /// Redraws the school level and the player's name only; a paused HUD skips one such redraw.
    std::function<void()> redrawHudPlayerInfo;
    /// Redraws the currency counters only; a paused HUD skips one such redraw.
    std::function<void(bool animated)> redrawHudCurrency;
    /// The fake loading screen: unless a loading screen is open already, a second of emulated progress over the
    /// HUD, whose counters stay paused until it closes.
    std::function<void()> emulateLoading;
    std::function<void(bool showingHalls)> onShowingHalls;

    std::function<void(MetaUnitModel& unit, bool isNew)> openUnit;
    std::function<void(const AddShardsResult& result)> openUnitShards;
    std::function<void(const AddShardsResult& result, MetaUnitModel& unit)> openShardsAndNewUnit;
    std::function<void(int schoolLevel)> openNewLevel;
    std::function<void(int location)> openNewLocation;
    std::function<void()> openDailyReward;
    std::function<void()> openShop;

    /// Flying currency icons from the touch or from the counter's bubble.
    std::function<void(CurrencyType type, int amount, bool forceTouchPos)> showResourceBubbles;
    /// Flying currency icons from the centre of a room.
    std::function<void(const RoomModel& room, CurrencyType type, int amount)> showResourceBubblesAt;
    /// A red notification bubble at the last touch.
    std::function<void(const std::string& text)> showErrorBubble;
    /// Hides every bubble the screens show over the scene.
    std::function<void()> hideScreenBubbles;
    /// The battle's screen flow and its views; none while the battle screens are not there.
    std::function<battle::IBattleScreens*()> battleScreens;
    std::function<battle::IBattleViewFactory*()> battleViews;
    /// Opens the campaign's level map at a location, centred on an absolute level, once the switch into battle
    /// mode has opened the map.
    std::function<void(int location, int level)> openLevelAndLocation;

    /// The ones in use; the screens fill them in, the static reset empties them.
    static MetaScreens& Current();
};

}  // namespace vh
