#pragma once

// Component classes by name, so that templates and scenes can create them.
//
// In the .cpp of a component class, at namespace scope:
//
//     VH_REGISTER_COMPONENT(CountingLabel);
//
// The class needs a default constructor and a name (VH_FIELDS, or `static constexpr std::string_view kTypeName`).
// Its VH_FIELDS are its authored attributes: <CountingLabel label="#Value" seconds="0.5"/>. Every component also
// takes enabled="false".

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_loader.h"

namespace vh {

class ComponentRegistry final {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Loader = void (*)(Component&, std::span<const XmlAttribute>, LoadContext&);

    struct Entry {
        std::string name;
        Factory create = nullptr;
        Loader load = nullptr;
    };

    /// Registers T under its type name. A second class of the same name is refused with an error.
    template <typename T>
    static bool Register() {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        return Add(Entry{std::string(NameOf<T>()), [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                         [](Component& component, std::span<const XmlAttribute> attributes, LoadContext& context) {
                             LoadFields(static_cast<T&>(component), attributes, context, NameOf<T>());
                         }});
    }

    [[nodiscard]] static const Entry* Find(std::string_view name);
    /// Every registered name, sorted.
    [[nodiscard]] static std::vector<std::string> Names();

    /// Creates a component of a registered class and loads its attributes (enabled, then its fields). An unknown
    /// class is an error at `line` and gives nullptr.
    [[nodiscard]] static std::unique_ptr<Component> Create(std::string_view name,
                                                           std::span<const XmlAttribute> attributes,
                                                           LoadContext& context, int line);

    /// Loads attributes into an existing component of a registered class (a template override). False, with an
    /// error at `line`, when its class is not registered.
    static bool LoadInto(Component& component, std::span<const XmlAttribute> attributes, LoadContext& context,
                         int line);

    template <typename T>
    static constexpr std::string_view NameOf() {
        if constexpr (requires { T::kTypeName; }) {
            return T::kTypeName;
        } else {
            return TypeNameOf<T>();
        }
    }

private:
    static bool Add(Entry entry);
};

}  // namespace vh

#define VH_DETAIL_REGISTER_CAT2(a, b) a##b
#define VH_DETAIL_REGISTER_CAT(a, b) VH_DETAIL_REGISTER_CAT2(a, b)

/// Registers a component class by its type name. Place it once, in the class's .cpp, at namespace scope.
#define VH_REGISTER_COMPONENT(Class)                                                                \
    [[maybe_unused]] static const bool VH_DETAIL_REGISTER_CAT(vhComponentRegistered, __COUNTER__) = \
        ::vh::ComponentRegistry::Register<Class>()
