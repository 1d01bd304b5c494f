/*
 * Defines one inline constant, which may be included by several sources.
 */
#pragma once

inline constexpr int kProbeValue = 1;
