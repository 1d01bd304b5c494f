#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/reflection.h"

#include "engine/scene/node.h"

namespace vh {

class TemplateLibrary;
class World;

/// The template catalogue: the templates of the "Prefabs" asset, found by the exact class of their root's main
/// component. A class may have several templates; the first listed is its template.
class Prefabs final {
public:
    static constexpr std::string_view kAssetPath = "Prefabs";

    static void Install(World* world, TemplateLibrary* templates);
    /// The loader's action: reads the asset's rows (the class and its template) from `folder` once. Rows whose
    /// template is missing are dropped with one error; a missing asset leaves the catalogue as it is.
    static void Init(const std::string& folder);
    [[nodiscard]] static bool IsInitialized() { return _isInitialized; }
    /// Names one more template whose root carries the component class, after those already known.
    static void Add(std::string className, std::string templateName);
    [[nodiscard]] static bool Has(std::string_view className);
    /// The names of every template of the class, in catalogue order.
    [[nodiscard]] static std::vector<std::string> LoadAllPrefabNames(std::string_view className);

    /// The template of class T: the first listed, or with a predicate the first in catalogue order that satisfies
    /// it; null when there is none. Templates are built once, apart from the scene, and are never changed: read
    /// them, copy them with `CopyPrefab`.
    template <typename T>
    [[nodiscard]] static const T* LoadPrefab(const std::function<bool(const T&)>& predicate = {});
    /// Every template of class T in catalogue order; empty when T has none.
    template <typename T>
    [[nodiscard]] static std::vector<const T*> LoadAllPrefabs();

    /// A copy of T's template under `parent` (as a root when null), named `name` unless it is empty, active as
    /// asked; null when T has no template. Nothing is logged.
    template <typename T>
    static T* CopyPrefab(Node* parent, std::string_view name = {}, bool activate = true) {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;  // a base class has no template of its own
        } else {
            Node* node = CopyPrefabNode(ComponentNameOf<T>(), parent, name, activate);
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
    /// The same with the first of T's templates that satisfies `predicate`.
    template <typename T>
    static T* CopyPrefab(const std::function<bool(const T&)>& predicate, Node* parent, std::string_view name = {},
                         bool activate = true);
    /// The first template of a class by the class's name (built as `LoadPrefab` builds it); null when none.
    [[nodiscard]] static const Node* LoadPrefabNode(std::string_view className);
    /// The classes that have templates, in name order.
    [[nodiscard]] static std::vector<std::string> ClassNames();
    /// A copy of the first template of a class, by the class's name.
    static Node* CopyPrefabNode(std::string_view className, Node* parent, std::string_view name, bool activate);
    /// A copy of a template by its own name (a path under templates/), for catalogues that name templates
    /// themselves; null when the template library is not installed or has no such template.
    static Node* CopyTemplate(const std::string& templateName, Node* parent, std::string_view name = {},
                              bool activate = true) {
        return Instantiate(templateName, parent, name, activate);
    }

    static void Reset();

    template <typename T>
    static constexpr std::string_view ComponentNameOf() {
        if constexpr (requires { T::kTypeName; }) {
            return T::kTypeName;
        } else {
            return TypeNameOf<T>();
        }
    }

private:
    /// One row of the asset: the class of a template's main component and the template (a path under templates/).
    struct PrefabEntry {
        std::string className;
        std::string templateName;
    };

    Prefabs() = default;

    /// The loaded asset, made on first need by Init or Add.
    static Prefabs& Instance();
    /// Files every template under its class: one alone in the single map, two or more in the groups map, so that a
    /// class stands in exactly one of them.
    static void Index();
    static void IndexEntry(const PrefabEntry& entry);

    /// One built template: its name in the library and its tree, kept apart from the scene.
    struct Built {
        std::string name;
        Node* root = nullptr;
    };
    /// The class's templates, built on first request, in catalogue order (a template that fails to build is left
    /// out).
    static const std::vector<Built>& BuiltTemplates(std::string_view className);
    static Node* Instantiate(const std::string& templateName, Node* parent, std::string_view name, bool activate);

    // The asset itself.
    std::vector<std::string> _prefabsPaths;  // where the templates were gathered from; the game never reads them
    std::vector<PrefabEntry> _prefabs;

    static inline std::unique_ptr<Prefabs> _instance;
    static inline bool _isInitialized = false;
    static inline std::map<std::string, std::string, std::less<>> _cachedPrefabsSingle;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> _cachedPrefabsGroups;

    static inline World* _world = nullptr;
    static inline TemplateLibrary* _templates = nullptr;
    // The built templates live in a world of their own: they count among no scene's objects and never run a hook.
    static inline std::vector<std::unique_ptr<Node>> _builtNodes;
    static inline std::map<std::string, std::vector<Built>, std::less<>> _built;
};

template <typename T>
const T* Prefabs::LoadPrefab(const std::function<bool(const T&)>& predicate) {
    for (const Built& built : BuiltTemplates(ComponentNameOf<T>())) {
        const T* component = built.root->GetComponent<T>();
        if (component && (!predicate || predicate(*component))) {
            return component;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<const T*> Prefabs::LoadAllPrefabs() {
    std::vector<const T*> all;
    for (const Built& built : BuiltTemplates(ComponentNameOf<T>())) {
        if (const T* component = built.root->GetComponent<T>()) {
            all.push_back(component);
        }
    }
    return all;
}

template <typename T>
T* Prefabs::CopyPrefab(const std::function<bool(const T&)>& predicate, Node* parent, std::string_view name,
                       bool activate) {
    if (!predicate) {
        return CopyPrefab<T>(parent, name, activate);
    }
    for (const Built& built : BuiltTemplates(ComponentNameOf<T>())) {
        const T* component = built.root->GetComponent<T>();
        if (component && predicate(*component)) {
            Node* node = Instantiate(built.name, parent, name, activate);
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
    return nullptr;
}

}  // namespace vh
