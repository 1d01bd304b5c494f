/*
 * Gives the building model the two hooks that make and drop room views; each new view goes under
 * one building view, found or created below the scene root.
 */
#include "school_client/views/rooms/room_views.h"

#include "core/framework/models.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/building/building_view.h"

namespace vh {

void InstallRoomViews() {
    BuildingModel::InitRoomView = [](RoomModel& room) {
        const auto meta = Models::Get<MetaModel>();
        if (meta == nullptr || meta->ViewRoot == nullptr) {
            return;
        }
        BuildingView* building = BuildingView::FindOrCreate(*meta->ViewRoot);
        // The hook runs per room, so a building view already showing this building keeps its
        // model.
        if (building->Model() != &meta->Building()) {
            building->SetModel(meta->Building());
        }
        room.InitView(&building->GetNode());
    };
    BuildingModel::DestroyRoomView = [](RoomModel& room) { room.DestroyView(); };
}

}  // namespace vh
