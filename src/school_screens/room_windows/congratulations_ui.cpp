#include "school_screens/room_windows/congratulations_ui.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include "engine/scene/component_registry.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsUI);

void CongratulationsUI::Init() {
    BaseWindow::Init();
    ConnectScreens();
}

void CongratulationsUI::ConnectScreens() {
    Ref<CongratulationsUI> self(this);
    MetaScreens& screens = MetaScreens::Current();
    screens.openUnit = [self](MetaUnitModel& unit, bool isNew) {
        if (CongratulationsUI* window = self.Get()) {
            window->OpenUnit(unit, isNew);
        }
    };
    screens.openUnitShards = [self](const AddShardsResult& result) {
        if (CongratulationsUI* window = self.Get()) {
            window->OpenUnitShards(result);
        }
    };
    screens.openShardsAndNewUnit = [self](const AddShardsResult& result, MetaUnitModel& unit) {
        if (CongratulationsUI* window = self.Get()) {
            window->OpenShardsAndNewUnit(result, unit);
        }
    };
    screens.openNewLevel = [self](int schoolLevel) {
        if (CongratulationsUI* window = self.Get()) {
            window->OpenNewLevel(schoolLevel);
        }
    };
}

CongratulationsUI& CongratulationsUI::Show(CongratulationsKind kind, std::string_view titleKey,
                                           const std::string& info) {
    if (IsNotInitialized()) {
        Init();
    }
    _kind = kind;
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized(titleKey));
    }
    if (Label* line = _info.Get()) {
        line->SetText(info);
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    return *this;
}

UnitCardUI* CongratulationsUI::Card() const {
    return _card.Get();
}

void CongratulationsUI::ShowCard(bool shown) {
    if (UnitCardUI* card = _card.Get()) {
        card->GetNode().SetActive(shown);
    }
}

CongratulationsUI& CongratulationsUI::OpenUnit(MetaUnitModel& unit, bool isNew) {
    Show(isNew ? CongratulationsKind::NewUnit : CongratulationsKind::UnitUpgraded,
         isNew ? "congrats_new_unit" : "congrats_unit_upgraded", unit.Name());
    ShowCard(true);
    if (UnitCardUI* card = _card.Get()) {
        card->Draw(&unit).DrawLevel().DrawStars();
        if (!isNew) {
            if (StarsContainer* stars = card->StarsRow()) {
                stars->PlayAnimForLastStar({});  // the star just earned pops in
            }
        }
    }
    return *this;
}

CongratulationsUI& CongratulationsUI::OpenUnitShards(const AddShardsResult& result) {
    const std::string name = result.Prototype ? result.Prototype->Name : std::string();
    Show(CongratulationsKind::UnitShards, "congrats_shards",
         fmt::format("{} {} / {}", name, result.ProgressAfter.Current, result.ProgressAfter.Needs));
    ShowCard(result.Prototype != nullptr);
    if (UnitCardUI* card = _card.Get(); card != nullptr && result.Prototype != nullptr) {
        card->Draw(result.Prototype, false).DrawLevel().DrawShardsProgress(result.ProgressBefore.Current);
        if (ShardsProgressUI* shards = card->ShardsBar()) {
            shards->PlayAnim(result, SHARDS_FILL_SECONDS);
        }
    }
    return *this;
}

CongratulationsUI& CongratulationsUI::OpenShardsAndNewUnit(const AddShardsResult& result, MetaUnitModel& unit) {
    Show(CongratulationsKind::ShardsAndNewUnit, "congrats_new_unit",
         fmt::format("{} {} / {}", unit.Name(), result.ProgressAfter.Current, result.ProgressAfter.Needs));
    ShowCard(true);
    if (UnitCardUI* card = _card.Get()) {
        card->Draw(&unit).DrawLevel().DrawShardsProgress(result.ProgressBefore.Current);
        if (ShardsProgressUI* shards = card->ShardsBar()) {
            shards->PlayAnim(result, SHARDS_FILL_SECONDS);
        }
    }
    return *this;
}

CongratulationsUI& CongratulationsUI::OpenNewLevel(int schoolLevel) {
    Show(CongratulationsKind::NewLevel, "congrats_new_level",
         Localization::Localized("congrats_school_level", schoolLevel));
    ShowCard(false);
    return *this;
}

std::string CongratulationsUI::TitleText() const {
    const Label* title = _title.Get();
    return title ? title->Text() : std::string();
}

std::string CongratulationsUI::InfoText() const {
    const Label* line = _info.Get();
    return line ? line->Text() : std::string();
}

}  // namespace vh
