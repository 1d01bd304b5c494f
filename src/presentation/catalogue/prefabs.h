#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/reflection.h"

#include "engine/scene/node.h"

namespace vh {

class TemplateLibrary;
class World;

/// The template catalogue: one template per component class, found by the exact class of its root's component.
///
/// TODO(TemplateCatalogue): read the class-to-template table from the "Prefabs" asset and keep the object pools.
class Prefabs final {
public:
    Prefabs() = delete;

    static void Install(World* world, TemplateLibrary* templates);
    /// Names the template whose root carries the component class.
    static void Add(std::string className, std::string templateName);
    [[nodiscard]] static bool Has(std::string_view className);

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
    static inline std::map<std::string, std::string, std::less<>> _byClass;
};

}  // namespace vh
