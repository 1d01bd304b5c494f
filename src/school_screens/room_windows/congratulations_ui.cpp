#include "school_screens/room_windows/congratulations_ui.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include "engine/scene/component_registry.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/units_container_model_base.h"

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

CongratulationsUI& CongratulationsUI::OpenUnit(MetaUnitModel& unit, bool isNew) {
    return Show(isNew ? CongratulationsKind::NewUnit : CongratulationsKind::UnitUpgraded,
                isNew ? "congrats_new_unit" : "congrats_unit_upgraded", unit.Name());
}

CongratulationsUI& CongratulationsUI::OpenUnitShards(const AddShardsResult& result) {
    const std::string name = result.Prototype ? result.Prototype->Name : std::string();
    return Show(CongratulationsKind::UnitShards, "congrats_shards",
                fmt::format("{} {} / {}", name, result.ProgressAfter.Current, result.ProgressAfter.Needs));
}

CongratulationsUI& CongratulationsUI::OpenShardsAndNewUnit(const AddShardsResult& result, MetaUnitModel& unit) {
    return Show(CongratulationsKind::ShardsAndNewUnit, "congrats_new_unit",
                fmt::format("{} {} / {}", unit.Name(), result.ProgressAfter.Current, result.ProgressAfter.Needs));
}

CongratulationsUI& CongratulationsUI::OpenNewLevel(int schoolLevel) {
    return Show(CongratulationsKind::NewLevel, "congrats_new_level",
                Localization::Localized("congrats_school_level", schoolLevel));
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
