#pragma once

// The command queue lives with its container.
#include "core/commands/commands_container.h"
