/*
 * Runs the congratulations window and the notices inside it. Init gathers the child widgets and
 * the lights and gives MetaScreens callbacks through which a notice can be opened. Each opener
 * makes sure the window is open, then opens its widget and fills it. Close works in stages: it
 * brings forward a waiting new unit, or finishes a running animation, and closes the window only
 * when neither is left. Shards followed by a new unit form a chain, from the shards widget's
 * completion through a delay kept in _newUnitDelay.
 */
#include "school_screens/room_windows/congratulations_ui.h"

#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/window_back.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/box_opening/congratulations_lights.h"
#include "school_screens/room_windows/congratulations_new_level_ui.h"
#include "school_screens/room_windows/congratulations_new_location_ui.h"
#include "school_screens/room_windows/congratulations_new_unit_ui.h"
#include "school_screens/room_windows/congratulations_unit_shards_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsUI);

void CongratulationsUI::Init() {
    // Keeps a second call from gathering the widgets and connecting the screens again; Open also
    // comes here when the window is not set up yet.
    if (!IsNotInitialized()) {
        return;
    }
    _lights = Ref<CongratulationsLights>(GetNode().GetComponentInChildren<CongratulationsLights>(true));
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Init();
    }
    _widgets.clear();
    for (CongratulationsWidget* widget : GetNode().GetComponentsInChildren<CongratulationsWidget>(true)) {
        widget->Init();
        _widgets.emplace_back(widget);
    }
    // The lights are advanced from UpdateMe, so the window needs updates.
    SetUpdatable(true);
    BaseWindow::Init();
    ConnectScreens();
}

void CongratulationsUI::ConnectScreens() {
    // The callbacks stay in MetaScreens, so they hold a Ref instead of a bare pointer and do
    // nothing once it gives null. Assigning them replaces earlier ones: the window initialised
    // last receives the calls.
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
    screens.openNewLocation = [self](int location) {
        if (CongratulationsUI* window = self.Get()) {
            window->OpenNewLocation(location);
        }
    };
}

bool CongratulationsUI::BackEnabled() const {
    const WindowBack* back = Back();
    return back != nullptr && back->Enabled();
}

CongratulationsUI& CongratulationsUI::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    // Clears what an earlier showing left. An opener must therefore open its widget after this
    // call, not before it.
    for (const Ref<CongratulationsWidget>& widget : _widgets) {
        if (CongratulationsWidget* each = widget.Get()) {
            each->Close();
        }
    }
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Open();
    }
    if (Node* confetti = _confetti.Get()) {
        confetti->SetActive(false);  // restarts the burst
        confetti->SetActive(true);
    }
    HoldBackFor(_closeDelay);
    BaseWindow::Open();
    return *this;
}

// Open on a window already showing would close the widgets on display and restart the confetti, so
// the openers come through here.
void CongratulationsUI::OpenIfClosed() {
    if (!IsOpened()) {
        Open();
    }
}

void CongratulationsUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->UpdateMe(deltaTime);
    }
}

void CongratulationsUI::Close() {
    // The student a filled shards bar brings is still to come: show them now rather than lose the notice.
    if (_newUnitDelay.Valid() && _newUnitDelay.IsActive()) {
        // Completing the delay runs its callback, which opens the new unit's widget only while the
        // window is open. That is why this returns before anything is closed.
        _newUnitDelay.Complete();
        return;
    }
    for (const Ref<CongratulationsWidget>& widget : _widgets) {
        CongratulationsWidget* each = widget.Get();
        // One widget is finished per call. With a single notice still animating, the first call
        // jumps it to its end and the next one closes the window, provided ForceAnims leaves
        // nothing playing.
        if (each != nullptr && each->GetNode().ActiveSelf() && each->IsPlayingAnim()) {
            each->ForceAnims();
            return;
        }
    }
    _newUnitDelay.Kill();
    // The shake moves a widget's node, so it is stopped before the widgets close.
    _shake.Kill();
    for (const Ref<CongratulationsWidget>& widget : _widgets) {
        if (CongratulationsWidget* each = widget.Get()) {
            each->Close();
        }
    }
    if (CongratulationsLights* lights = _lights.Get()) {
        lights->Close();
    }
    ReleaseBack();
    BaseWindow::Close();
}

CongratulationsNewLevelUI& CongratulationsUI::OpenNewLevel(int schoolLevel) {
    OpenIfClosed();
    // The template must hold a widget of this type, since the returned reference is made from this
    // pointer; the same goes for the other openers.
    CongratulationsNewLevelUI* widget = Widget<CongratulationsNewLevelUI>();
    widget->Open();
    widget->Show(schoolLevel);
    return *widget;
}

CongratulationsNewLocationUI& CongratulationsUI::OpenNewLocation(int location) {
    OpenIfClosed();
    CongratulationsNewLocationUI* widget = Widget<CongratulationsNewLocationUI>();
    widget->Open();
    widget->Show(location);
    return *widget;
}

CongratulationsNewUnitUI& CongratulationsUI::OpenUnit(MetaUnitModel& unit, bool isNew) {
    OpenIfClosed();
    CongratulationsNewUnitUI* widget = Widget<CongratulationsNewUnitUI>();
    widget->Open();
    widget->Show(unit, isNew);
    return *widget;
}

CongratulationsUnitShardsUI& CongratulationsUI::OpenUnitShards(const AddShardsResult& result) {
    OpenIfClosed();
    CongratulationsUnitShardsUI* widget = Widget<CongratulationsUnitShardsUI>();
    widget->Open();
    widget->Show(result);
    return *widget;
}

void CongratulationsUI::OpenShardsAndNewUnit(const AddShardsResult& result, MetaUnitModel& unit) {
    OpenIfClosed();
    CongratulationsUnitShardsUI& shards = OpenUnitShards(result);
    // Comes after OpenUnitShards, which has already filled the widget through Show.
    shards.DontShowCanUpgrade();
    // The completion and the delay both run later, when the window, the widget or the unit may be
    // gone, so each is held by a Ref and looked up again at that time.
    Ref<CongratulationsUI> self(this);
    Ref<CongratulationsUnitShardsUI> shardsWidget(&shards);
    Ref<MetaUnitModel> student(&unit);
    shards.SetOnComplete([self, shardsWidget, student] {
        CongratulationsUI* window = self.Get();
        if (window == nullptr) {
            return;
        }
        // A repeated completion replaces the waiting delay, so at most one new unit is pending.
        window->_newUnitDelay.Kill();
        window->_newUnitDelay = Tween::Delay(*window, NEW_UNIT_AFTER_SHARDS_SECONDS, [self, shardsWidget, student] {
            CongratulationsUI* shown = self.Get();
            MetaUnitModel* newUnit = student.Get();
            // The window may have closed during the delay; opening the unit then would bring it up
            // again through OpenIfClosed.
            if (shown == nullptr || newUnit == nullptr || !shown->IsOpened()) {
                return;
            }
            if (CongratulationsUnitShardsUI* done = shardsWidget.Get()) {
                // OpenUnit leaves other widgets as they are in an open window, so the shards have
                // to be closed here or both notices would show together.
                done->Close();
            }
            CongratulationsNewUnitUI& widget = shown->OpenUnit(*newUnit, true);
            // Ends an earlier shake first, so that two of them never move the widget at once.
            shown->_shake.Kill();
            NodeTweens::ShakeSettings settings;
            // No strength along z keeps the shake in the plane of the screen.
            settings.strength = glm::vec3(SHAKE_STRENGTH, SHAKE_STRENGTH, 0.0f);
            settings.vibrato = SHAKE_VIBRATO;
            settings.randomness = SHAKE_RANDOMNESS;
            shown->_shake = NodeTweens::ShakePosition(widget.GetNode(), SHAKE_SECONDS, settings);
        });
        window->_newUnitDelay.SetIndependent();
    });
}

}  // namespace vh
