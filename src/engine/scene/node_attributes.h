#pragma once

// The attributes of an <Object> element in templates and scenes. Built in: name, active, pos ("x y" or "x y z"),
// rot (Euler degrees: "z", or "x y z"), scale ("s", "x y" or "x y z"), layer (0 to 31 or a defined name), tag.
//
// Other facilities add their own, for example rect placement, in a .cpp at namespace scope:
//
//     VH_REGISTER_NODE_ATTRIBUTE("anchors", [](vh::Node& node, const vh::XmlAttribute& attribute,
//                                              vh::LoadContext& context) { ...; return true; });
//
// A handler returns false when the value does not fit, and the loader reports it with file and line; it may also
// report a more precise error itself through the context and return true. Handlers run in the order the attributes
// are written, before the element's components and children are loaded.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/field_text.h"
#include "engine/scene/load_context.h"

namespace vh {

class Node;

class NodeAttributes final {
public:
    using Handler = std::function<bool(Node&, const XmlAttribute&, LoadContext&)>;

    /// Adds a handler; a name taken already (also by a built-in) is refused with an error.
    static bool Register(std::string name, Handler handler);
    [[nodiscard]] static const Handler* Find(std::string_view name);

    /// Applies attributes in order; an unknown one or a value that does not fit is an error with its line.
    static void Apply(Node& node, std::span<const XmlAttribute> attributes, LoadContext& context);

    /// Names a render layer, so that content may write layer="UI".
    static void DefineLayer(std::string name, uint8_t index);
    [[nodiscard]] static std::optional<uint8_t> LayerByName(std::string_view name);
};

}  // namespace vh

#define VH_DETAIL_ATTRIBUTE_CAT2(a, b) a##b
#define VH_DETAIL_ATTRIBUTE_CAT(a, b) VH_DETAIL_ATTRIBUTE_CAT2(a, b)

/// Registers a handler for an <Object> attribute. Place it once, in a .cpp, at namespace scope.
#define VH_REGISTER_NODE_ATTRIBUTE(name, handler)                                                        \
    [[maybe_unused]] static const bool VH_DETAIL_ATTRIBUTE_CAT(vhNodeAttributeRegistered, __COUNTER__) = \
        ::vh::NodeAttributes::Register(name, handler)
