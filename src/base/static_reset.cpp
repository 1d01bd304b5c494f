#include "base/static_reset.h"

#include <vector>

namespace vh {
namespace {

// Created on first use: registrations run from static initialisers in any order of files.
std::vector<StaticReset::Reset>& Resets() {
    static std::vector<StaticReset::Reset> resets;
    return resets;
}

}  // namespace

bool StaticReset::Register(Reset reset) {
    Resets().push_back(reset);
    return true;
}

void StaticReset::All() {
    // A reset may touch a holder whose file registers later; the list itself does not change while it runs.
    for (const Reset reset : Resets()) {
        reset();
    }
}

}  // namespace vh
