// The dormant twin of the model framework is header-only; this unit makes sure it keeps compiling.
#include "core/dormant/base_model.h"
