/*
 * Shows the result of adding shards to a unit. Show fills in the title, avatar, name and stars,
 * fades the bar in and schedules its fill behind the fade; the end of the fill leads to
 * RunOnComplete, which hands control to whoever set the callback. ForceAnims takes the same exit
 * early. The callback must be set before Show, because without a bar Show runs it before
 * returning.
 */
#include "school_screens/room_windows/congratulations_unit_shards_ui.h"

#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include <utility>

#include "engine/scene/component_registry.h"
#include "engine/ui/alpha_group.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsUnitShardsUI);

bool CongratulationsUnitShardsUI::IsPlayingAnim() const {
    // Fade and fill are separate animations, the first in the base's tween and the second in the
    // bar, so either one keeps the widget busy.
    const ShardsProgressUI* shards = _shards.Get();
    return CongratulationsWidget::IsPlayingAnim() || (shards != nullptr && shards->IsPlayingAnim());
}

void CongratulationsUnitShardsUI::Init() {
    CongratulationsWidget::Init();
    if (ShardsProgressUI* shards = _shards.Get()) {
        shards->Init();
        _shardsCanvas = Ref<AlphaGroup>(shards->GetNode().GetComponent<AlphaGroup>());
    }
}

void CongratulationsUnitShardsUI::ForceAnims() {
    CongratulationsWidget::ForceAnims();
    if (ShardsProgressUI* shards = _shards.Get()) {
        shards->ForceAnim();
    }
    // If forcing the bar already ran the callback through its own completion, the slot is empty by
    // now and this call does nothing.
    RunOnComplete();
}

void CongratulationsUnitShardsUI::DontShowCanUpgrade() {
    if (ShardsProgressUI* shards = _shards.Get()) {
        shards->DontShowCanUpgrade();
    }
}

void CongratulationsUnitShardsUI::RunOnComplete() {
    // The slot is emptied before the call, so a callback runs at most once and may itself set a
    // new one without losing it.
    if (std::function<void()> onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

void CongratulationsUnitShardsUI::Show(const AddShardsResult& result) {
    SetTitle("congratulations_unit_shards");
    if (UiImage* icon = _unitIcon.Get(); icon != nullptr && result.Prototype != nullptr) {
        icon->SetSprite(GameResources::IsLoaded() ? presentation::AvatarsManager::Get(*result.Prototype, false)
                                                  : nullptr);
    }
    if (Label* name = _unitName.Get()) {
        name->SetText(Localization::Localized(result.Unit ? result.Unit->Name()
                                                          : (result.Prototype ? result.Prototype->Name : std::string())));
    }
    if (StarsContainer* stars = _stars.Get()) {
        const int count = result.Unit ? result.Unit->Stars() : (result.Prototype ? result.Prototype->Stars : 0);
        stars->Redraw(count);
    }
    if (AlphaGroup* canvas = _shardsCanvas.Get()) {
        // With the default 0.5 the fade takes the first half second; the fill below is delayed by
        // the same 0.5 and starts as the fade ends.
        PlayAlpha(*canvas, _alphaDuration, 0.0f);
    }
    ShardsProgressUI* shards = _shards.Get();
    if (shards == nullptr) {
        RunOnComplete();
        return;
    }
    shards->DrawValues(result.ProgressBefore);
    Ref<CongratulationsUnitShardsUI> self(this);
    Ref<ShardsProgressUI> bar(shards);
    // Copied because the completion runs after Show has returned, when the caller's result may be
    // gone.
    const ShardsProgressResult after = result.ProgressAfter;
    // The bar's own completion draws the final count; this one replaces it, so it draws that count too.
    shards->PlayAnim(result, _alphaDuration).SetDelay(_alphaDuration).OnComplete([self, bar, after] {
        if (ShardsProgressUI* filled = bar.Get()) {
            filled->DrawValues(after);
        }
        if (CongratulationsUnitShardsUI* widget = self.Get()) {
            widget->RunOnComplete();
        }
    });
}

}  // namespace vh
