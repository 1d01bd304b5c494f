/*
 * Returns a constant taken from the probe header in core/tools.
 */
#include "core/tools/probe.h"

int ProbeValue() {
    return kProbeValue;
}
