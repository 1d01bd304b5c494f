/*
 * Passes the frame's time on to GameInput only while a MetaModel exists and none of the three
 * blocking flags is set.
 */
#include "school_client/model/school_input.h"

#include "core/framework/models.h"
#include "presentation/input/game_input.h"
#include "school_client/model/meta_model.h"

namespace vh {

void SchoolInput::Update(float deltaTime) {
    const auto meta = Models::Get<MetaModel>();
    if (meta == nullptr ||
        meta->HasAnyFlag(MetaFlag::Background | MetaFlag::CalculatingOfflineCore | MetaFlag::Loading)) {
        return;
    }
    GameInput::Update(deltaTime);
}

}  // namespace vh
