/*
 * Keeps an authoring view dressed for its type, size and level. A new model supplies the type,
 * ReloadAsset looks up the matching preset asset, and the overridden SetAsset only removes what is
 * worn. Node markers hang under one holder node, whose presence is the on/off state of the editor.
 */
#include "school_client/views/rooms/dormant/editing_room_view.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/rooms/room_asset.h"

namespace vh {

VH_REGISTER_COMPONENT(EditingRoomView);

void EditingRoomView::SetModel(std::shared_ptr<RoomModel> model) {
    // The type has to be taken over before ReloadAsset, which looks the preset up by it; a null
    // model keeps the last type.
    if (model != nullptr) {
        _type = model->Type();
    }
    ReloadAsset();
    RoomView::SetModel(std::move(model));
}

void EditingRoomView::ReloadAsset() {
    if (!GameResources::IsLoaded()) {
        return;
    }
    const auto preset = GameResources::Me().roomPresets.GetRoomPreset(_type);
    const RoomAsset* asset = preset != nullptr ? preset->GetAsset(_sizeType, _level) : nullptr;
    if (asset != nullptr && asset != Asset()) {
        SetAsset(asset);
    }
}

void EditingRoomView::SetAsset(const RoomAsset* /*asset*/) {
    RoomAsset* current = Asset();
    if (current == nullptr) {
        current = GetNode().GetComponentInChildren<RoomAsset>(true);
    }
    if (current != nullptr) {
        current->GetNode().Destroy();
    }
    ForgetAsset();
}

void EditingRoomView::SwitchNodesEditor() {
    if (Node* holder = _nodesParentTransform.Get()) {
        holder->Destroy();
        _nodesParentTransform = nullptr;
        return;
    }
    // The holder is made before the model check, so without a model the editor still counts as
    // shown and the next call removes it.
    Node& holder = GetNode().CreateChild("nodes");
    _nodesParentTransform = &holder;
    const auto room = Model();
    if (room == nullptr) {
        return;
    }
    room->UpdateNodes(false);
    for (const auto& node : room->InnerNodes->Nodes()) {
        node->InitView(&holder);
    }
}

void EditingRoomView::Update(const FrameTime& /*time*/) {
    GetNode().SetActive(false);
}

}  // namespace vh
