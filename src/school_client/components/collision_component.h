#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;

/// Ray casts into the scene: the unit and room under a screen point.
class CollisionComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit CollisionComponent(MetaModel& model) : ComponentBaseOf(model) {}
    // TODO(SceneHitTesting): the behaviour plugs in here; until then the component holds its slot in the school's
    // order.
};

}  // namespace vh
