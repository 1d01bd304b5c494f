#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/signal.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"

namespace vh {

/// The application object's place in the frame: its update runs in the Update step before the components' own
/// hooks, its late update in the Late step after the systems that go first (camera follow) and before the
/// components' late hooks.
class ApplicationHooks {
public:
    virtual ~ApplicationHooks() = default;
    virtual void Update(const FrameTime&) {}
    virtual void LateUpdate(const FrameTime&) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuitRequested() {}
};

/// The scene tree and the frame that runs it.
///
/// A frame runs the steps of FrameStep in order. Component hooks run in the Start, Update and Late steps (Late
/// hooks after the systems of that step that ask to go first); everything else (tweens, animators, layout,
/// drawing, input) is a system registered for its step. Every hook and system call is guarded: a throw is logged
/// with what was running, and the frame goes on.
class World final {
public:
    using System = std::function<void(const FrameTime&)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- Tree ---------------------------------------------------------------------------------------------------

    /// Creates a root node, active at once.
    Node& CreateRoot(std::string name);
    /// Takes a node made elsewhere (a template copy) as a root.
    Node& AdoptRoot(std::unique_ptr<Node> node);
    [[nodiscard]] std::vector<Node*> Roots() const;
    [[nodiscard]] Node* FindRoot(std::string_view name) const;
    /// Finds a node by a '/'-separated path from a root ("Canvas/Window/Title").
    [[nodiscard]] Node* Find(std::string_view path) const;

    /// The first component of this class on an active node, in tree order.
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        const auto& all = *ObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Every component of this class, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return *ObjectsOfType<T>(includeInactive);
    }

    /// The same list as FindObjectsOfType without copying it: a shared snapshot that stays as it is while the
    /// caller holds it, whatever the tree does meanwhile. Kept between calls and rebuilt only after the tree
    /// changed, so a frame of an unchanged tree walks it for no class.
    template <typename T>
    [[nodiscard]] std::shared_ptr<const std::vector<T*>> ObjectsOfType(bool includeInactive = false) const {
        auto& slot = _kinds[includeInactive ? 1 : 0][ComponentClassIdOf<T>()];
        if (!slot) {
            slot = std::make_unique<KindList<T>>();
        }
        auto& kind = static_cast<KindList<T>&>(*slot);
        if (kind.version != _treeVersion || !kind.items) {
            // Refilled in place unless a caller still holds the old snapshot.
            if (!kind.items || kind.items.use_count() > 1) {
                kind.items = std::make_shared<std::vector<T*>>();
            }
            kind.items->clear();
            for (Component* component : ComponentsInTreeOrder(includeInactive)) {
                if (T* match = ComponentCast<T>(component)) {
                    kind.items->push_back(match);
                }
            }
            kind.version = _treeVersion;
        }
        return kind.items;
    }

    /// Every live component on an active node (or on any node), roots in order and each subtree depth first,
    /// a node's own components before its children's. Valid until the tree next changes.
    [[nodiscard]] const std::vector<Component*>& ComponentsInTreeOrder(bool includeInactive = false) const;

    /// Bumped by every change that may change what a walk of the tree finds: nodes added, moved, reordered,
    /// activated, deactivated or destroyed, components added or removed.
    [[nodiscard]] uint64_t TreeVersion() const { return _treeVersion; }

    /// The number of live nodes.
    [[nodiscard]] std::size_t NodeCount() const { return _nodeCount; }

    // --- Frame --------------------------------------------------------------------------------------------------

    /// Runs one frame of the given real seconds. Scaled time advances by realSeconds times the time scale.
    void Tick(double realSeconds);

    /// The time of the frame now running (or of the last one, between frames).
    [[nodiscard]] const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }

    /// The application object, not owned; nullptr to take it away.
    void SetApplication(ApplicationHooks* application) { _application = application; }

    /// Runs an action in the Update step `frames` frames from now (before the component hooks), unless its owner
    /// is gone by then. 0 means this frame's Update step if it is still to come, else the next frame's.
    void DelayFrames(const Owned& owner, int frames, std::function<void()> action);

    /// Focus and quit arrive from the platform at any time and are delivered in the first step of the next frame.
    void PostFocus(bool focused) { _pendingFocus.push_back(focused); }
    void PostQuit() { _quitPosted = true; }
    [[nodiscard]] bool Focused() const { return _focused; }
    /// True once a quit was delivered; the main loop ends after that frame.
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    Signal<bool> FocusChanged;
    Signal<> QuitRequestedSignal;

    /// Registers a system for one step; lower order runs first, equal orders in registration order. Returns an id.
    int AddSystem(FrameStep step, System system, int order = 0);
    void RemoveSystem(int id);

    /// Runs a callable, logging what was running if it throws. Returns false when it threw.
    bool Guard(std::string_view what, const std::function<void()>& call) const;

    /// Counts of the failures caught by Guard since start.
    [[nodiscard]] uint64_t CaughtFailures() const { return _caughtFailures; }

    // --- Destruction (used by Node) -----------------------------------------------------------------------------

    void QueueDestroy(Node& node);
    void QueueDestroy(Node& node, float delaySeconds);
    void QueueDestroy(Component& component);
    /// Destroys everything queued now; the frame does this in its last step.
    void FlushDestroyed();
    /// Destroys every root at once, hooks run; the world is empty afterwards.
    void Clear();

private:
    friend class Node;
    friend class Component;

    struct SystemEntry {
        int id;
        FrameStep step;
        int order;
        System system;
    };
    struct DelayedAction {
        uint64_t frame;
        std::weak_ptr<const void> owner;
        std::function<void()> action;
    };
    struct DelayedDestroy {
        Ref<Node> node;
        float remaining;
    };

    void RunStep(FrameStep step);
    void DeliverPlatformEvents();
    void RunDelayedActions();
    void RunStarts();
    void RunUpdates(bool late);
    void NoteStart(Component& component);
    void DestroyNow(Node& node);
    void TreeChanged() { ++_treeVersion; }

    /// One class's components in tree order, as of one version of the tree.
    struct KindListBase {
        virtual ~KindListBase() = default;
        uint64_t version = 0;
    };
    template <typename T>
    struct KindList final : KindListBase {
        std::shared_ptr<std::vector<T*>> items;
    };
    struct TreeOrder {
        uint64_t version = 0;
        std::vector<Component*> components;
    };
    /// The components whose hooks run, as handles, so one destroyed by an earlier hook of the frame reads null.
    /// The components whose Update (or LateUpdate) may do something, in tree order.
    struct HookTargets {
        uint64_t version = 0;
        std::vector<Ref<Component>> components;
        std::vector<std::size_t> due;  // this frame's, by index into components
    };

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<SystemEntry> _systems;
    int _nextSystemId = 1;

    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Node>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;

    std::vector<DelayedAction> _delayedActions;
    ApplicationHooks* _application = nullptr;
    std::vector<bool> _pendingFocus;
    bool _quitPosted = false;
    bool _quitRequested = false;
    bool _focused = true;
    bool _updateStepDone = false;  // this frame's Update step has begun running its delayed actions

    FrameTime _time;
    float _timeScale = 1.0f;
    std::size_t _nodeCount = 0;
    mutable uint64_t _caughtFailures = 0;

    uint64_t _treeVersion = 1;
    mutable TreeOrder _treeOrder[2];  // active nodes only, every node
    mutable std::unordered_map<ComponentClassId, std::unique_ptr<KindListBase>> _kinds[2];
    HookTargets _hookTargets;
    HookTargets _lateHookTargets;
};

}  // namespace vh
