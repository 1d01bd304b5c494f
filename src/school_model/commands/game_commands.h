#pragma once

// The command queue lives with its container.
#include "school_model/commands/commands_container.h"
