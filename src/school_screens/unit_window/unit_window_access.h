#pragma once

#include <functional>

#include "base/signal.h"

namespace vh {

class MetaUnitModel;

/// Opens the unit window for a student of the school, stepping through every student; `onClosed` runs each time
/// the window closes while the returned connection lives. Nothing happens without the window's template.
ScopedConnection OpenUnitWindow(MetaUnitModel& unit, std::function<void()> onClosed);

}  // namespace vh
