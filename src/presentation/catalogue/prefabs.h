#pragma once

#include <map>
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

    Prefabs() = delete;

    static void Install(World* world, TemplateLibrary* templates);
    /// The loader's action: reads the asset's rows (the class and its template) from `folder` once. Rows whose
    /// template is missing are dropped with one error; a missing asset leaves the catalogue as it is.
    static void Init(const std::string& folder);
    [[nodiscard]] static bool IsInitialized() { return _isInitialized; }
    /// Names one more template whose root carries the component class, after those already known.
    static void Add(std::string className, std::string templateName);
    [[nodiscard]] static bool Has(std::string_view className);
    /// The names of every template of the class, in catalogue order.
    [[nodiscard]] static std::vector<std::string> LoadAllPrefabs(std::string_view className);

    /// A copy of T's template under `parent`, active when asked; null when T has no template.
    template <typename T>
    static T* CopyPrefab(Node* parent, bool active = true) {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;  // a base class has no template of its own
        } else {
            Node* node = CopyPrefabNode(ComponentNameOf<T>(), parent, active);
            return node ? node->GetComponent<T>() : nullptr;
        }
    }
    static Node* CopyPrefabNode(std::string_view className, Node* parent, bool active);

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
    static inline World* _world = nullptr;
    static inline TemplateLibrary* _templates = nullptr;
    static inline bool _isInitialized = false;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> _byClass;
};

}  // namespace vh
