/*
 * A core/tools source that returns a constant from a school_model header.
 */
#include "school_model/probe.h"

int ProbeValue() {
    return kProbeValue;
}
