#include "engine/scene/node_copy.h"

#include "engine/scene/world.h"

namespace vh {
namespace {

std::unique_ptr<Node> CopyNodes(const Node& original, World& world, ReferenceMap& map,
                                std::vector<Component*>& copies) {
    auto copy = std::make_unique<Node>(world, original.Name());
    map.Add(original, *copy);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        if (!component->Alive()) {
            continue;  // Removed this frame: the copy does not carry it.
        }
        Component& added = copy->AttachComponent(component->Clone());
        map.Add(*component, added);
        copies.push_back(&added);
    }
    for (Node* child : original.Children()) {
        if (!child->IsDestroying()) {
            copy->AdoptChild(CopyNodes(*child, world, map, copies));
        }
    }
    return copy;
}

}  // namespace

std::unique_ptr<Node> CopySubtree(const Node& original) {
    return CopySubtree(original, original.GetWorld());
}

std::unique_ptr<Node> CopySubtree(const Node& original, World& world) {
    ReferenceMap map;
    std::vector<Component*> copies;
    auto copy = CopyNodes(original, world, map, copies);
    for (Component* component : copies) {
        component->RemapReferences(map);
    }
    return copy;
}

Node& PlaceDetached(std::unique_ptr<Node> node, Node* parent) {
    return parent ? parent->AdoptChild(std::move(node)) : node->GetWorld().AdoptRoot(std::move(node));
}

Node& Instantiate(const Node& original, Node* parent, std::optional<std::string> name) {
    // A copy belongs to the world it is placed in, whichever world its original lives in (templates are built in
    // a world of their own): that world runs its hooks and carries out its destruction.
    auto copy = CopySubtree(original, parent != nullptr ? parent->GetWorld() : original.GetWorld());
    if (name) {
        copy->SetName(std::move(*name));
    }
    return PlaceDetached(std::move(copy), parent);
}

}  // namespace vh
