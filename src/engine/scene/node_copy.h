#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace vh {

/// A deep copy of a live subtree, detached: it is not yet in the world, so no hook has run on it. Every node keeps
/// its name, tag, layer, active flag and local placement; every component is copied by its copy constructor; then
/// every reflected Ref field that pointed inside the original points at the matching object of the copy, and one
/// that pointed outside keeps its target.
[[nodiscard]] std::unique_ptr<Node> CopySubtree(const Node& original);
/// As above, with the copy's nodes belonging to `world`.
[[nodiscard]] std::unique_ptr<Node> CopySubtree(const Node& original, World& world);

/// Copies a subtree under a parent (nullptr: as a root of the original's world), into the parent's world, keeping the
/// original's local placement and active flag, optionally under another name. Awake and OnEnable run as the copy enters
/// the tree, after the references are remapped.
Node& Instantiate(const Node& original, Node* parent, std::optional<std::string> name = std::nullopt);

/// Places a detached subtree under a parent, or as a root when parent is nullptr.
Node& PlaceDetached(std::unique_ptr<Node> node, Node* parent);

}  // namespace vh
