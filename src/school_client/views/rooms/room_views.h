#pragma once

namespace vh {

/// Gives the building its room views: each room's view is made under the building view, which stands under the
/// school's root, and is dropped with the room.
void InstallRoomViews();

}  // namespace vh
