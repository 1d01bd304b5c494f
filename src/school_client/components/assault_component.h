#pragma once

#include "core/framework/model_base.h"

namespace vh {

class MetaModel;

/// Assaults on the school. The only component that runs in battle mode too.
/// TODO(Assault): the assault's timer, its team and its fight plug in here.
class AssaultComponent final : public ComponentBaseOf<MetaModel>, public IAlwaysUpdatedComponent {
public:
    explicit AssaultComponent(MetaModel& model) : ComponentBaseOf(model) {}
};

}  // namespace vh
