#include "presentation/avatars/snapshots_settings.h"

#include "engine/scene/component_registry.h"

namespace vh::presentation {

VH_REGISTER_COMPONENT(SnapshotsSettings);

}  // namespace vh::presentation
