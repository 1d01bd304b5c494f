#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_window.h"

namespace vh {

class MetaUnitModel;
class UnitCardUI;
struct AddShardsResult;

/// What the congratulations window shows now.
enum class CongratulationsKind : int32_t {
    NewUnit = 0,
    UnitUpgraded = 1,
    UnitShards = 2,
    ShardsAndNewUnit = 3,
    NewLevel = 4
};
VH_ENUM(CongratulationsKind, NewUnit, UnitUpgraded, UnitShards, ShardsAndNewUnit, NewLevel);

/// The window the school's notices open for a new or upgraded unit, shards gained and a new school level: a
/// title, one line about what happened, and the kit's close button. When made, it answers the school model's
/// requests for those notices.
class CongratulationsUI final : public ComponentOf<CongratulationsUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsUI";
    /// How long the card's shards bar takes to fill with a gain.
    static constexpr float SHARDS_FILL_SECONDS = 1.0f;

    CongratulationsUI() = default;
    CongratulationsUI(const CongratulationsUI& other)
        : ComponentOf<CongratulationsUI, BaseWindow>(other),
          _title(other._title),
          _info(other._info),
          _card(other._card) {}

    void Init() override;

    CongratulationsUI& OpenUnit(MetaUnitModel& unit, bool isNew);
    CongratulationsUI& OpenUnitShards(const AddShardsResult& result);
    CongratulationsUI& OpenShardsAndNewUnit(const AddShardsResult& result, MetaUnitModel& unit);
    CongratulationsUI& OpenNewLevel(int schoolLevel);

    [[nodiscard]] CongratulationsKind Kind() const { return _kind; }
    [[nodiscard]] std::string TitleText() const;
    [[nodiscard]] std::string InfoText() const;
    /// The unit's card, shown for every notice about a unit.
    [[nodiscard]] UnitCardUI* Card() const;

    /// Points the school model's notice requests at this window.
    void ConnectScreens();

private:
    CongratulationsUI& Show(CongratulationsKind kind, std::string_view titleKey, const std::string& info);

    /// Shows the card, or hides it for a notice without a unit.
    void ShowCard(bool shown);

    // TODO(CongratulationsScreen): the level's rewards, the sounds and the confetti.
    Ref<Label> _title;
    Ref<Label> _info;
    Ref<UnitCardUI> _card;
    CongratulationsKind _kind = CongratulationsKind::NewUnit;
    VH_FIELDS_DERIVED(CongratulationsUI, BaseWindow, _title, _info, _card);
};

}  // namespace vh
