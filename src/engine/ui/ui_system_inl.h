/*
 * Searches from a node up through its parents, so the closest active handler wins over one further
 * up.
 */
#pragma once

#include "engine/scene/node.h"

namespace vh {

template <typename Handler>
Handler* FindHandler(Node* node, Node** where) {
    for (Node* at = node; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler && component->Alive() && component->ActiveAndEnabled()) {
                if (where) {
                    *where = at;
                }
                return handler;
            }
        }
    }
    // A failed search also clears the caller's pointer, so no earlier node lingers there.
    if (where) {
        *where = nullptr;
    }
    return nullptr;
}

}  // namespace vh
