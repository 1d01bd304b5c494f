#pragma once

#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"

namespace vh {

class Node;

/// A scene-building aid run by hand: lists the rooms laid out under one root, to turn them into room templates.
class RoomTemplateCreator final : public ComponentOf<RoomTemplateCreator> {
public:
    Ref<Node> RoomRoot;

    /// `rooms` becomes a new list of RoomRoot's direct children, in child order; true when there is any.
    bool TryCreateRoomsList(std::vector<Ref<Node>>& rooms) const;

private:
    VH_FIELDS(RoomTemplateCreator, RoomRoot);
};

}  // namespace vh
