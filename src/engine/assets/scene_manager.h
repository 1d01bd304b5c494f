#pragma once

// Scenes: XML files under a root folder (assets/scenes), "<Scene>" holding root <Object> elements written as in
// templates. Scenes load side by side by name. A plain load lands at the start of the next frame; an asynchronous
// one reads and parses its file off the main thread and lands at the start of the second frame after the request
// (always that frame, so that a driven run stays the same from one run to the next). Each landing is followed, in
// the same step, by the Loaded notification. References "#Name" are looked up across the whole scene.

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"

namespace vh {

class Node;
class World;
class TemplateLibrary;
class XmlSource;

enum class LoadMode : uint8_t { Sync, Async };

class SceneManager final {
public:
    SceneManager(World& world, TemplateLibrary& templates, std::string root);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Asks for a scene. A scene that is loaded or on its way already is left alone. An unknown scene is one
    /// error when it would have landed.
    void Load(std::string_view name, LoadMode mode = LoadMode::Sync);
    /// Destroys a scene's roots at the end of this frame, except those kept; Unloaded follows at the start of the
    /// next frame. A pending load of it is dropped.
    void Unload(std::string_view name);

    [[nodiscard]] bool IsLoaded(std::string_view name) const;
    [[nodiscard]] bool IsPending(std::string_view name) const;
    /// The live roots of a loaded scene, in file order.
    [[nodiscard]] std::vector<Node*> Roots(std::string_view name) const;

    /// Builds every scene file under the root once, detached (no hook runs), and returns the error lines found:
    /// the content check.
    [[nodiscard]] std::vector<std::string> CheckAll();

    /// Keeps a node across unloads: it leaves its scene (and becomes a root if it was not one).
    void Keep(Node& node);

    Signal<const std::string&> Loaded;
    Signal<const std::string&> Unloaded;

private:
    struct Pending {
        std::string name;
        uint64_t dueFrame;
        std::future<std::shared_ptr<XmlSource>> parsed;
        std::shared_ptr<std::vector<std::string>> errors;
    };

    void Land();
    void Instantiate(const std::string& name, const XmlSource& source, const std::string& path);
    [[nodiscard]] std::vector<std::unique_ptr<Node>> Build(const std::string& name, const XmlSource& source,
                                                           const std::string& path);
    [[nodiscard]] std::string PathOf(std::string_view name) const;

    World& _world;
    TemplateLibrary& _templates;
    std::string _root;
    int _system = 0;
    std::vector<Pending> _pending;
    std::vector<std::string> _unloaded;
    std::map<std::string, std::vector<Ref<Node>>, std::less<>> _scenes;
};

}  // namespace vh
