#include "engine/scene/world.h"

#include <algorithm>
#include <exception>

#include "base/logging/log.h"

namespace vh {

World::World() = default;

World::~World() { Clear(); }

// --- Tree -----------------------------------------------------------------------------------------------------------

Node& World::CreateRoot(std::string name) { return AdoptRoot(std::make_unique<Node>(*this, std::move(name))); }

Node& World::AdoptRoot(std::unique_ptr<Node> node) {
    Node& ref = *node;
    ref._parent = nullptr;
    _roots.push_back(std::move(node));
    TreeChanged();
    ref.MarkTransformDirty();
    ref.UpdateActiveInHierarchy(true);
    return ref;
}

std::vector<Node*> World::Roots() const {
    std::vector<Node*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        if (!root->IsDestroying()) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

const std::vector<Component*>& World::ComponentsInTreeOrder(bool includeInactive) const {
    TreeOrder& order = _treeOrder[includeInactive ? 1 : 0];
    if (order.version == _treeVersion) {
        return order.components;
    }
    order.components.clear();
    // The walk of GetComponentsInChildren from each root that is not being destroyed.
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (!includeInactive && !node._activeInHierarchy) {
            return;
        }
        for (const auto& component : node._components) {
            if (component->Alive()) {
                order.components.push_back(component.get());
            }
        }
        for (const auto& child : node._children) {
            self(self, *child);
        }
    };
    for (const auto& root : _roots) {
        if (!root->IsDestroying()) {
            collect(collect, *root);
        }
    }
    order.version = _treeVersion;
    return order.components;
}

Node* World::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

Node* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) {
        return root;
    }
    return root->FindPath(path.substr(slash + 1));
}

// --- Frame ----------------------------------------------------------------------------------------------------------

int World::AddSystem(FrameStep step, System system, int order) {
    const int id = _nextSystemId++;
    SystemEntry entry{id, step, order, std::move(system)};
    auto at = std::upper_bound(_systems.begin(), _systems.end(), entry, [](const auto& a, const auto& b) {
        return a.step != b.step ? a.step < b.step : a.order < b.order;
    });
    _systems.insert(at, std::move(entry));
    return id;
}

void World::RemoveSystem(int id) {
    for (auto& entry : _systems) {
        if (entry.id == id) {
            entry.system = nullptr;  // Removed lazily: a system may remove itself while running.
        }
    }
}

bool World::Guard(std::string_view what, const std::function<void()>& call) const {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ++_caughtFailures;
        Log::Error("{} failed: {}", what, failure.what());
    } catch (...) {
        ++_caughtFailures;
        Log::Error("{} failed with an unknown exception", what);
    }
    return false;
}

void World::Tick(double realSeconds) {
    // Sums in double, so sixty fixed steps make one second to the last printed digit.
    _time.unscaledDt = static_cast<float>(realSeconds);
    _time.timeScale = _timeScale;
    _time.dt = static_cast<float>(realSeconds * _timeScale);
    _time.realTime += realSeconds;
    _time.time += realSeconds * _timeScale;
    ++_time.frame;
    _updateStepDone = false;

    RunStep(FrameStep::SceneEvents);
    RunStep(FrameStep::Input);
    RunStep(FrameStep::Start);
    RunStep(FrameStep::Update);
    RunStep(FrameStep::Tweens);
    RunStep(FrameStep::Animation);
    RunStep(FrameStep::Late);
    RunStep(FrameStep::Layout);
    RunStep(FrameStep::Draw);
    RunStep(FrameStep::EndOfFrame);
}

void World::RunStep(FrameStep step) {
    // Systems of negative order run before the component hooks of the step, the rest after.
    auto runSystems = [&](bool beforeHooks) {
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            if (_systems[i].step != step || (_systems[i].order < 0) != beforeHooks || !_systems[i].system) {
                continue;
            }
            System system = _systems[i].system;  // The list may change while it runs.
            Guard("frame system", [&] { system(_time); });
        }
    };
    runSystems(true);
    switch (step) {
        case FrameStep::SceneEvents:
            DeliverPlatformEvents();
            break;
        case FrameStep::Start:
            RunStarts();
            break;
        case FrameStep::Update:
            RunDelayedActions();
            if (_application) {
                Guard("application update", [&] { _application->Update(_time); });
            }
            RunUpdates(false);
            break;
        case FrameStep::Tweens: {
            // Timed destruction runs on scaled time, beside the default tweens.
            auto delayed = std::move(_delayedDestroys);
            _delayedDestroys.clear();
            for (auto& entry : delayed) {
                if (!entry.node) {
                    continue;
                }
                entry.remaining -= _time.dt;
                if (entry.remaining <= 0.0f) {
                    QueueDestroy(*entry.node);
                } else {
                    _delayedDestroys.push_back(std::move(entry));
                }
            }
            break;
        }
        case FrameStep::Late:
            if (_application) {
                Guard("application late update", [&] { _application->LateUpdate(_time); });
            }
            RunUpdates(true);
            break;
        case FrameStep::EndOfFrame:
            runSystems(false);
            FlushDestroyed();
            std::erase_if(_systems, [](const SystemEntry& entry) { return !entry.system; });
            return;
        default:
            break;
    }
    runSystems(false);
}

void World::DelayFrames(const Owned& owner, int frames, std::function<void()> action) {
    uint64_t due = _time.frame + static_cast<uint64_t>(std::max(frames, 0));
    if (frames <= 0 && _updateStepDone) {
        due = _time.frame + 1;
    }
    _delayedActions.push_back({due, owner.GetLifetime().Watch(), std::move(action)});
}

void World::RunDelayedActions() {
    _updateStepDone = true;
    // An action may delay another: those join the list and wait for their own frame.
    std::vector<DelayedAction> due;
    std::erase_if(_delayedActions, [&](DelayedAction& entry) {
        if (entry.owner.expired()) {
            return true;
        }
        if (entry.frame > _time.frame) {
            return false;
        }
        due.push_back(std::move(entry));
        return true;
    });
    for (auto& entry : due) {
        if (!entry.owner.expired()) {
            Guard("delayed action", entry.action);
        }
    }
}

void World::DeliverPlatformEvents() {
    auto focus = std::move(_pendingFocus);
    _pendingFocus.clear();
    for (bool focused : focus) {
        if (focused == _focused) {
            continue;  // A repeat says nothing new.
        }
        _focused = focused;
        if (_application) {
            Guard("application focus", [&] { _application->OnFocusChanged(focused); });
        }
        Guard("focus handlers", [&] { FocusChanged(focused); });
    }
    if (_quitPosted && !_quitRequested) {
        _quitRequested = true;
        if (_application) {
            Guard("application quit", [&] { _application->OnQuitRequested(); });
        }
        Guard("quit handlers", [&] { QuitRequestedSignal(); });
    }
}

void World::NoteStart(Component& component) {
    if (!component._started) {
        _pendingStarts.emplace_back(&component);
    }
}

void World::RunStarts() {
    // Starts queued by a Start run in the same step.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i].Get();
        if (!component || component->_started || !component->ActiveAndEnabled()) {
            continue;
        }
        component->_started = true;
        Guard(component->TypeName(), [component] { component->Start(); });
    }
    // One deactivated before its start leaves the list: its next activation notes it again, and an inactive copy
    // kept for later (pools, effect stores) is not looked at again every frame.
    std::erase_if(_pendingStarts,
                  [](const Ref<Component>& ref) { return !ref || ref->_started || !ref->ActiveAndEnabled(); });
}

void World::RunUpdates(bool late) {
    HookTargets& kept = late ? _lateHookTargets : _hookTargets;
    const auto hookless = [late](const Component& component) {
        return late ? component._noLateUpdate : component._noUpdate;
    };
    // Taken out for the pass, so nothing a hook does can touch the list being walked.
    HookTargets targets = std::move(kept);
    if (targets.version != _treeVersion) {
        targets.components.clear();
        for (Component* component : ComponentsInTreeOrder(false)) {
            if (!hookless(*component)) {
                targets.components.emplace_back(component);
            }
        }
        targets.version = _treeVersion;
    }
    // Chosen before any hook runs: one enabled, activated or added by an earlier hook waits for the next frame.
    targets.due.clear();
    for (std::size_t i = 0; i < targets.components.size(); ++i) {
        const Component* component = targets.components[i].Get();
        if (component && component->ActiveAndEnabled() && component->_started) {
            targets.due.push_back(i);
        }
    }
    bool foundHookless = false;
    for (const std::size_t index : targets.due) {
        Component* component = targets.components[index].Get();
        if (!component || !component->ActiveAndEnabled()) {
            continue;  // Destroyed or disabled by an earlier hook of this frame.
        }
        // Guarded here rather than through Guard: a std::function per hook per frame was a good part of a frame
        // of thousands of components.
        const Ref<Component>& ref = targets.components[index];
        const auto name = [&ref] { return ref ? ref->TypeName() : std::string_view("a destroyed component"); };
        try {
            if (late) {
                component->LateUpdate(_time);
            } else {
                component->Update(_time);
            }
        } catch (const std::exception& failure) {
            ++_caughtFailures;
            Log::Error("{} failed: {}", name(), failure.what());
        } catch (...) {
            ++_caughtFailures;
            Log::Error("{} failed with an unknown exception", name());
        }
        foundHookless = foundHookless || hookless(*component);
    }
    // One whose hook turned out to be the default is not walked again, nor any destroyed one.
    if (foundHookless) {
        std::erase_if(targets.components, [&](const Ref<Component>& ref) { return !ref || hookless(*ref); });
    }
    // Kept for the next pass; it rebuilds the list if the tree changed meanwhile.
    kept = std::move(targets);
}

// --- Destruction ----------------------------------------------------------------------------------------------------

void World::QueueDestroy(Node& node) {
    if (node._destroying) {
        return;
    }
    node.MarkDestroying();
    _destroyQueue.emplace_back(&node);
}

void World::QueueDestroy(Node& node, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        QueueDestroy(node);
        return;
    }
    _delayedDestroys.push_back({Ref<Node>(&node), delaySeconds});
}

void World::QueueDestroy(Component& component) { _componentDestroyQueue.emplace_back(&component); }

void World::FlushDestroyed() {
    // A hook may queue more destruction; keep going until the queues are empty.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (auto& ref : components) {
            Component* component = ref.Get();
            if (!component) {
                continue;
            }
            Node& node = component->GetNode();
            if (component->_enabledCalled) {
                component->_enabledCalled = false;
                Guard("OnDisable", [&] { component->OnDisable(); });
            }
            if (component->_awoken) {
                Guard("OnDestroy", [&] { component->OnDestroy(); });
            }
            component->EndLifetime();
            std::erase_if(node._components, [&](const auto& owned) { return owned.get() == component; });
            TreeChanged();
        }
        auto nodes = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& ref : nodes) {
            if (Node* node = ref.Get()) {
                DestroyNow(*node);
            }
        }
    }
}

void World::DestroyNow(Node& node) {
    TreeChanged();
    node.MarkDestroying();
    node.RunDestroyHooks();
    if (Node* parent = node.Parent()) {
        parent->ReleaseChild(node);  // The returned owner frees the subtree here.
        return;
    }
    std::erase_if(_roots, [&](const auto& root) { return root.get() == &node; });
    TreeChanged();
}

void World::Clear() {
    for (Node* root : Roots()) {
        DestroyNow(*root);
    }
    for (auto& root : _roots) {
        root->RunDestroyHooks();
    }
    _roots.clear();
    TreeChanged();
    _pendingStarts.clear();
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    _delayedDestroys.clear();
    _delayedActions.clear();
}

}  // namespace vh
