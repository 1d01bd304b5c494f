#pragma once

#include <memory>
#include <optional>
#include <string>

#include "characters/animation/animated_unit.h"

namespace vh {

class MetaUnitModel;

/// What a school unit's animation reads of it: its flags, the type of the room it is in and the node it stands on
/// (the node of its room that holds it). A unit that is gone reads as flagless and roomless.
class UnitAnimationSource final : public characters::AnimatedUnit {
public:
    explicit UnitAnimationSource(std::weak_ptr<const MetaUnitModel> unit) : _unit(std::move(unit)) {}

    [[nodiscard]] bool HasFlag(UnitFlag flag) const override;
    [[nodiscard]] std::optional<RoomType> CurrentRoomType() const override;
    [[nodiscard]] std::optional<characters::UnitNodeInfo> CurrentNode() const override;
    [[nodiscard]] std::string ViewName() const override;

private:
    std::weak_ptr<const MetaUnitModel> _unit;
};

}  // namespace vh
