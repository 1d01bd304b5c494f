/*
 * Reports load errors with file and line, and binds references between nodes once loading is done.
 * Defer queues a reference, filling in the current scope and file where it has none.
 * ResolveReferences then finds the targets and calls their binds, which needs the scope nodes and
 * the fields being bound to be still alive.
 */
#include "engine/scene/load_context.h"

#include "base/logging/log.h"
#include "engine/scene/node.h"

namespace vh {

void LoadContext::Error(int line, std::string_view message) {
    ++_errors;
    if (_collecting) {
        _collected.push_back(fmt::format("{}:{}: {}", _file, line, message));
        return;
    }
    Log::Error("{}:{}: {}", _file, line, message);
}

void LoadContext::Defer(PendingReference reference) {
    reference.scope = reference.scope ? reference.scope : _scope;
    reference.file = reference.file.empty() ? _file : reference.file;
    _pending.push_back(std::move(reference));
}

Node* FindReferencedNode(Node& scope, std::string_view target) {
    // A target with a slash is looked up as a path from the scope.
    if (target.find('/') != std::string_view::npos) {
        return scope.FindPath(target);
    }
    if (scope.Name() == target) {
        return &scope;
    }
    return scope.FindDescendant(target);
}

void LoadContext::ResolveReferences() {
    // The queue is moved out first, so a reference deferred during a bind cannot disturb this
    // loop.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& reference : pending) {
        if (!reference.bind || (reference.member && !IsLatestLoad(reference.member, reference.serial))) {
            continue;  // written over by a later load of the same field
        }
        Node* node = reference.scope ? FindReferencedNode(*reference.scope, reference.target) : nullptr;
        std::string message;
        if (!node) {
            message = "dangling reference '#" + reference.target + "' in '" + reference.field + "': no such node";
        } else if (!reference.bind(*node)) {
            message = "dangling reference '#" + reference.target + "' in '" + reference.field + "': the node has no " +
                      reference.wanted;
        } else {
            continue;
        }
        // Error prints the current file, so the reference's own file is set for the report and the
        // earlier one put back.
        const std::string file = SetFile(reference.file);
        Error(reference.line, message);
        SetFile(file);
    }
}

}  // namespace vh
