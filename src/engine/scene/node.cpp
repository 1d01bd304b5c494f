/*
 * Keeps a scene tree consistent: who owns each node, which nodes are active, where they sit in the
 * world, and which component callbacks have run. Activity flows down, as a change on one node is
 * pushed through its components and then its children. Transforms work the other way: a change
 * marks the subtree dirty, and the matrix is rebuilt on the next read, parents first. Component
 * callbacks run through the world's Guard, and changes to the tree's shape or activity are
 * reported with TreeChanged. Callbacks may change the tree, so flags are set before each call and
 * several are read again after it.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

#include "engine/scene/world.h"

namespace vh {

Node::Node(World& world, std::string name) : _world(&world), _name(std::move(name)) { ++world._nodeCount; }

// Uses the world to lower its node count, so the world must outlive every node, including one held
// outside the tree after ReleaseChild.
Node::~Node() {
    // Children go first, so every subtree ends leaves first.
    _children.clear();
    _components.clear();
    --_world->_nodeCount;
}

World& Component::GetWorld() const { return _node->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even when no callback can run now. On a node that is inactive in the tree,
    // UpdateActiveInHierarchy reads the flag when the node becomes active.
    _enabled = enabled;
    if (!_node || !_node->ActiveInHierarchy() || !Alive()) {
        return;
    }
    World& world = _node->GetWorld();
    if (enabled) {
        if (!_awoken) {
            // Set before the call, so a nested activation from inside Awake does not run Awake a
            // second time.
            _awoken = true;
            world.Guard("Awake", [this] { Awake(); });
        }
        _enabledCalled = true;
        world.Guard("OnEnable", [this] { OnEnable(); });
        world.NoteStart(*this);
    } else if (_enabledCalled) {
        // Pairs each OnDisable with an earlier OnEnable. Clearing it first keeps a nested
        // deactivation from running OnDisable twice.
        _enabledCalled = false;
        world.Guard("OnDisable", [this] { OnDisable(); });
    }
}

bool Component::ActiveAndEnabled() const { return _enabled && _node && _node->ActiveInHierarchy() && Alive(); }

// --- Activity -------------------------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // A node without a parent counts as active only when it is one of the world's roots; a
    // detached node just stores its flag and stays inactive.
    const bool parentActive = _parent ? _parent->_activeInHierarchy : IsRoot();
    UpdateActiveInHierarchy(parentActive);
}

// Recomputes the effective flag and stops where nothing changed, so a child switched off by itself
// shields its whole subtree from callbacks.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_destroying;
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    _world->TreeChanged();
    // Components first, then children, in tree order: a parent's OnEnable sees its children still inactive.
    const std::size_t count = _components.size();
    // The count is taken before any callback. A component attached meanwhile to the active node
    // gets its callbacks from AttachComponent and would otherwise be visited twice; the second
    // bound covers a list that shrank.
    for (std::size_t i = 0; i < count && i < _components.size(); ++i) {
        // Refers to the component itself, not to its slot in the list, so it stays valid when a
        // callback attaches another component and the list reallocates.
        Component& component = *_components[i];
        if (!component.Alive() || !component._enabled) {
            continue;
        }
        if (now) {
            if (!component._awoken) {
                component._awoken = true;
                _world->Guard("Awake", [&component] { component.Awake(); });
            }
            if (!_activeInHierarchy) {
                return;  // Awake deactivated us; the matching calls already ran.
            }
            component._enabledCalled = true;
            _world->Guard("OnEnable", [&component] { component.OnEnable(); });
            _world->NoteStart(component);
        } else if (component._enabledCalled) {
            component._enabledCalled = false;
            _world->Guard("OnDisable", [&component] { component.OnDisable(); });
        }
    }
    // Passes the current flag instead of `now`: if an OnEnable above switched this node off, its
    // children must not be switched on beneath it.
    for (Node* child : Children()) {
        child->UpdateActiveInHierarchy(_activeInHierarchy);
    }
}

// --- Tree -----------------------------------------------------------------------------------------------------------

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

Node& Node::CreateChild(std::string name) { return AdoptChild(std::make_unique<Node>(*_world, std::move(name))); }

// The parent link, the list entry and the dirty mark come before the activity update, so Awake and
// OnEnable already see the node in its place with transforms based on the new parent.
Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ref._parent = this;
    _children.push_back(std::move(child));
    _world->TreeChanged();
    ref.MarkTransformDirty();
    ref.UpdateActiveInHierarchy(_activeInHierarchy);
    return ref;
}

// Returns nullptr when the node is not a direct child. The active flag is left as it was, so
// moving between two active parents fires neither OnDisable nor OnEnable.
std::unique_ptr<Node> Node::ReleaseChild(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    _world->TreeChanged();
    return owned;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name && !child->_destroying) {
            return child.get();
        }
    }
    return nullptr;
}

// A child being destroyed hides its whole subtree. Each subtree is finished before the next
// sibling: with children A and X, where A also holds an X, the one inside A is returned.
Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroying) {
            continue;
        }
        if (child->_name == name) {
            return child.get();
        }
        if (Node* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// Takes one name per round: "a/b" looks up "a", then "b" below it. An empty path gives this node,
// and a trailing slash changes nothing, since the rest is then empty.
Node* Node::FindPath(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        node = node->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

// Needed because a null parent is ambiguous: it fits a root as well as a node that is not in the
// tree.
bool Node::IsRoot() const {
    for (const auto& root : _world->_roots) {
        if (root.get() == this) {
            return true;
        }
    }
    return false;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    // Moving a node below itself or its own descendant would cut a cycle loose from the tree, so
    // such a call is ignored.
    if (parent == _parent || parent == this || (parent && parent->IsDescendantOf(*this))) {
        return;
    }
    // Read while the old parent is still linked; after the release these would give local values.
    const glm::vec3 worldPosition = WorldPosition();
    const glm::quat worldRotation = WorldRotation();
    const glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Node> self;
    if (_parent) {
        self = _parent->ReleaseChild(*this);
    } else {
        auto& roots = _world->_roots;
        auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
        if (it != roots.end()) {
            self = std::move(*it);
            roots.erase(it);
            _world->TreeChanged();
        }
    }
    if (!self) {
        return;  // Not in the tree: nothing to move.
    }
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        _world->AdoptRoot(std::move(self));
    }
    if (keepWorld) {
        // By now `_parent` is the new parent. A world scale of 6 under a parent scale of 2 becomes
        // 3; an axis where the parent's scale is 0 gets 0 instead of a division by zero.
        const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] = parentScale[axis] == 0.0f ? 0.0f : worldScale[axis] / parentScale[axis];
        }
        // Written without marking the transform, which the two setters that follow do.
        _scale = local;
        SetWorldRotation(worldRotation);
        SetWorldPosition(worldPosition);
    }
}

std::size_t Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _world->_roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& list = _parent ? _parent->_children : _world->_roots;
    const std::size_t current = SiblingIndex();
    if (current >= list.size()) {
        return;
    }
    // The index is the final position, counted after the node is taken out. Moving A to 2 in A B C
    // D leaves B C D, then gives B C A D; an index of 99 is cut to 3, the end.
    index = std::min(index, list.size() - 1);
    std::unique_ptr<Node> self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _world->TreeChanged();
}

// Starts at the parent, so a node is not its own descendant; SetParent tests that case separately.
bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = _parent; node; node = node->_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Node::Destroy() {
    if (!_destroying) {
        _world->QueueDestroy(*this);
    }
}

void Node::Destroy(float delaySeconds) {
    if (!_destroying) {
        _world->QueueDestroy(*this, delaySeconds);
    }
}

void Node::DestroyImmediate() {
    // Tests the lifetime, not the destroying flag, so a node already marked for destruction but
    // still alive can be ended at once.
    if (!Alive()) {
        return;
    }
    _world->DestroyNow(*this);
}

// Flags the whole subtree without running any hook. From here on name lookups skip these nodes,
// and UpdateActiveInHierarchy can no longer make them active.
void Node::MarkDestroying() {
    _destroying = true;
    _world->TreeChanged();
    for (const auto& child : _children) {
        child->MarkDestroying();
    }
}

void Node::RunDestroyHooks() {
    // Deactivate first so OnDisable runs, then OnDestroy on every component, leaves last.
    UpdateActiveInHierarchy(false);
    for (const auto& component : _components) {
        if (component->Alive()) {
            // A component that never woke gets no OnDestroy, as it had no Awake to undo.
            if (component->_awoken) {
                _world->Guard("OnDestroy", [&] { component->OnDestroy(); });
            }
            component->EndLifetime();
            _world->TreeChanged();
        }
    }
    for (Node* child : Children()) {
        child->RunDestroyHooks();
    }
    // Comes after the children's hooks, so this node is still alive while they run.
    EndLifetime();
}

// --- Transform ------------------------------------------------------------------------------------------------------

void Node::SetLocalPosition(const glm::vec3& position) {
    _position = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    // InverseTransformPoint relies on a unit rotation, so the length is corrected on the way in.
    _rotation = glm::normalize(rotation);
    MarkTransformDirty();
}

void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
    // z, then x, then y applied to a vector, the usual order for authored angles.
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    SetLocalRotation(qy * qx * qz);
}

glm::vec3 Node::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_rotation)); }

void Node::SetLocalScale(const glm::vec3& scale) {
    _scale = scale;
    MarkTransformDirty();
}

namespace {
// Stamps transform changes in the order they happen, across every node.
uint64_t g_lastTransformStamp = 1;
}  // namespace

void Node::MarkTransformDirty() {
    // Stamped even when the node is already dirty, so a cache comparing TransformVersion also
    // notices a second move made before any matrix was read.
    _transformVersion = ++g_lastTransformStamp;
    // A world transform is worked out only after its parent's, so below a node still to be worked out every node
    // is too: a list's content moved each frame of a scroll walks its rows once, not once per move.
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    const auto markBelow = [](const auto& self, const Node& node) -> void {
        for (const auto& child : node._children) {
            // A dirty child has only dirty nodes below it, so the walk can stop there. Clearing a
            // flag without first updating the parent would break this rule and leave stale
            // matrices.
            if (!child->_worldDirty) {
                child->_worldDirty = true;
                self(self, *child);
            }
        }
    };
    markBelow(markBelow, *this);
}

// The latest stamp on the way up: a change to the node or to any node above it, or a move under another parent,
// stamps one of them later than anything before.
uint64_t Node::TransformVersion() const {
    // Descendants are not stamped when an ancestor moves, so the way up must be searched: a node
    // stamped 5 under a parent stamped 9 reports 9.
    uint64_t latest = _transformVersion;
    for (const Node* above = _parent; above != nullptr; above = above->_parent) {
        latest = std::max(latest, above->_transformVersion);
    }
    return latest;
}

const glm::mat4& Node::LocalToWorld() const {
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _position) * glm::toMat4(_rotation);
        local = glm::scale(local, _scale);
        // The recursion brings all ancestors up to date before this node's flag is cleared. With
        // position 1 and scale 2 on x, a local x of 1 lands at 1 + 2 * 1 = 3 in the parent.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Node::WorldRotation() const { return _parent ? _parent->WorldRotation() * _rotation : _rotation; }

glm::vec3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _scale : _scale; }

glm::vec3 Node::TransformPoint(const glm::vec3& local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes the transforms from the root down, at each node in the order translation, rotation,
    // scale. Without rotation, a node at x 10 with scale 2 maps x 16 to (16 - 10) / 2 = 3.
    const glm::vec3 parentLocal = _parent ? _parent->InverseTransformPoint(world) : world;
    glm::vec3 p = glm::inverse(_rotation) * (parentLocal - _position);  // a unit quaternion inverts exactly
    for (int axis = 0; axis < 3; ++axis) {
        p[axis] = _scale[axis] == 0.0f ? 0.0f : p[axis] / _scale[axis];
    }
    return p;
}

void Node::SetWorldPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetWorldRotation(const glm::quat& rotation) {
    // The world rotation is parent * local, so the parent's inverse must stand on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->WorldRotation()) * rotation : rotation);
}

// Sets the nodes present now, inactive ones included; a child added later keeps its own layer.
void Node::SetLayerRecursive(uint8_t layer) {
    _layer = layer;
    for (const auto& child : _children) {
        child->SetLayerRecursive(layer);
    }
}

// --- Components -----------------------------------------------------------------------------------------------------

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._node = this;
    // The callback record starts afresh. On an inactive node or a disabled component, Awake then
    // waits for UpdateActiveInHierarchy or SetEnabled.
    ref._awoken = false;
    ref._started = false;
    ref._enabledCalled = false;
    _components.push_back(std::move(component));
    _world->TreeChanged();
    if (_activeInHierarchy && ref._enabled) {
        ref._awoken = true;
        _world->Guard("Awake", [&ref] { ref.Awake(); });
        // Awake may have switched off the node, disabled the component or ended its lifetime, so
        // all three are checked again before OnEnable.
        if (_activeInHierarchy && ref.Alive() && ref._enabled) {
            ref._enabledCalled = true;
            _world->Guard("OnEnable", [&ref] { ref.OnEnable(); });
            _world->NoteStart(ref);
        }
    }
    return ref;
}

void Node::RemoveComponent(Component& component) { _world->QueueDestroy(component); }

}  // namespace vh
