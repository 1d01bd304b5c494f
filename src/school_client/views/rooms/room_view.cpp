/*
 * Shows a room model in the scene: it listens to the model's signals, stands at the model's
 * position and wears a copy of the preset asset for its type, size and level. Signals flow from
 * the model to the asset's doors, room object and overlay, and a tap flows back as a selection in
 * the meta model. LoadAsset needs the model first, because the type, size and level come from it.
 */
#include "school_client/views/rooms/room_view.h"

#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/rooms/room_asset.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomView);

void RoomView::SetModel(std::shared_ptr<RoomModel> model) {
    BaseView<RoomModel>::SetModel(model);
    if (model != nullptr) {
        ConnectToModel(*model);
    }
}

// Each handler asks for the asset or overlay when its signal fires rather than holding a pointer,
// so it keeps working after SetAsset swaps the look and does nothing while there is none.
void RoomView::ConnectToModel(RoomModel& room) {
    // Handlers are owned by the view, so they lapse with it; the room outlives many views.
    room.DoorOpened.Connect(*this, [this](int index) { OpenDoors(index, true); });
    room.DoorClosed.Connect(*this, [this](int index) { OpenDoors(index, false); });
    room.DoorsReset.Connect(*this, [this] {
        if (RoomAsset* asset = Asset()) {
            for (const Ref<DoorView>& door : asset->Doors) {
                if (DoorView* view = door.Get()) {
                    view->Reset();
                }
            }
        }
    });
    // Only the room object is switched, to the opposite of the halls flag; the rest of the asset
    // stays as it is.
    room.RoomStateChanged.Connect(*this, [this](bool showHalls) {
        if (RoomAsset* asset = Asset(); asset != nullptr && asset->RoomObj() != nullptr) {
            asset->RoomObj()->SetActive(!showHalls);
        }
    });
    room.ResourceIconStateChanged.Connect(*this, [this](bool shown) { ShowResourceIcon(shown); });
    room.UpgradeIndicatorStateChanged.Connect(*this, [this](bool active) {
        if (RoomOverlay* gui = Gui()) {
            gui->ChangeUpgradeIndicatorState(active);
        }
    });
    room.TrainingTipStateChanged.Connect(*this, [this](bool show) {
        if (RoomOverlay* gui = Gui()) {
            show ? gui->ShowDragToTrainTip({}) : gui->HideDragToTrainTip();
        }
    });
}

RoomView& RoomView::Place() {
    if (const auto room = Model()) {
        GetNode().SetLocalPosition(room->Position);
    }
    return *this;
}

RoomView& RoomView::LoadAsset() {
    const auto room = Model();
    if (room == nullptr || !GameResources::IsLoaded()) {
        return *this;
    }
    bool justCreated = false;
    const auto preset = GameResources::Me().roomPresets.GetRoomPreset(room->Type(), false, justCreated);
    // SetAsset is virtual, so a derived view decides here what wearing an asset means. A missing
    // preset passes null, which this class takes as no change.
    SetAsset(preset != nullptr ? preset->GetAsset(room->SizeType(), room->Level()) : nullptr);
    return *this;
}

// Replaces the worn look with a copy of the given template. Null keeps the current look, but once
// a template is given the old copy goes first, so a failed copy leaves the view with no asset.
void RoomView::SetAsset(const RoomAsset* asset) {
    if (asset == nullptr) {
        return;
    }
    if (RoomAsset* current = Asset()) {
        current->GetNode().Destroy();
        _asset = nullptr;
    }
    // The templates live apart from the scene; the catalogue makes the copy in the view's world.
    RoomAsset* installed =
        Prefabs::CopyPrefab<RoomAsset>([asset](const RoomAsset& candidate) { return &candidate == asset; }, &GetNode());
    if (installed == nullptr) {
        return;
    }
    _asset = installed;
    // Created comes before the touch targets are bound below, since it may be what collects them.
    installed->Created();
    for (const Ref<DoorView>& door : installed->Doors) {
        if (DoorView* view = door.Get()) {
            // Doors record their closed pose here, while the fresh copy is still unmoved; Reset
            // and the closing of sliding doors return to that pose.
            view->Init();
        }
    }
    const auto room = Model();
    // The targets get the model held at this moment, or null when the view has none.
    installed->SetTouchTargetViewAndModel(this, room.get());
    if (RoomOverlay* gui = installed->Gui()) {
        // The owner is set before Init, so the overlay already knows its view while it
        // initialises.
        gui->OwnerView = this;
        gui->Init();
    }
}

void RoomView::OnTouchAction(TouchActionType touchAction) {
    if (touchAction != TouchActionType::Tapped) {
        return;
    }
    const auto room = Model();
    const auto meta = Models::Get<MetaModel>();
    if (room != nullptr && meta != nullptr) {
        meta->Select(*room);
    }
}

RoomOverlay* RoomView::Gui() const {
    RoomAsset* asset = Asset();
    return asset != nullptr ? asset->Gui() : nullptr;
}

void RoomView::ShowSelectionFrame(RoomOverlay::Frame frame) {
    // The frame is remembered even when there is no overlay to draw it.
    _frame = frame;
    if (RoomOverlay* gui = Gui()) {
        gui->ShowSelectionFrame(frame);
    }
}

void RoomView::HideSelectionFrame() {
    _frame = RoomOverlay::Frame::None;
    if (RoomOverlay* gui = Gui()) {
        gui->HideSelectionFrame();
    }
}

void RoomView::OpenDoors(int index, bool open) {
    RoomAsset* asset = Asset();
    if (asset == nullptr) {
        return;
    }
    // There is no early exit, so doors sharing an index move together. Each call counts one unit
    // in or out of every matching door, so opens and closes should come in pairs.
    for (const Ref<DoorView>& door : asset->Doors) {
        DoorView* view = door.Get();
        if (view != nullptr && view->Index() == index) {
            open ? view->Open() : view->Close();
        }
    }
}

void RoomView::ShowResourceIcon(bool shown) {
    RoomOverlay* gui = Gui();
    const auto room = Model();
    if (gui == nullptr || room == nullptr) {
        return;
    }
    // Hiding goes through the same call, with None as the currency.
    gui->ShowResourceIcon(shown ? room->ResourceType() : CurrencyType::None, room->ResourceCapReached());
}

}  // namespace vh
