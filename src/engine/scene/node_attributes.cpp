/*
 * Turns the XML attributes of an Object into calls on a node, through a table that maps each
 * attribute name to a handler. Apply looks up each attribute in turn and reports unknown names and
 * refused values to the load context, then carries on with the next. A second table maps layer
 * names to numbers for the layer handler, so a name must be defined before content using it is
 * applied. Both tables are shared by all loads and built on first use, so other code can add to
 * them even during static initialization.
 */
#include "engine/scene/node_attributes.h"

#include <glm/gtc/quaternion.hpp>

#include <map>

#include "base/logging/log.h"
#include "engine/scene/node.h"

namespace vh {
namespace {

/// Reads 1 to 3 numbers; a missing z (and y) takes `fill`, or the first number when `spread` is set.
std::optional<glm::vec3> ParseVec3(std::string_view text, float fill, bool spread) {
    // With a fill of 1 and `spread`, a single 2 gives (2, 2, 2), while 2 and 3 give (2, 3, 1).
    // With a fill of 0 and no `spread`, a single 5 gives (5, 0, 0). No numbers, more than three,
    // or one that does not parse give no value.
    const auto parts = SplitNumbers(text);
    if (parts.empty() || parts.size() > 3) {
        return std::nullopt;
    }
    glm::vec3 value{fill};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto number = ParseNumber(parts[i]);
        if (!number) {
            return std::nullopt;
        }
        value[static_cast<glm::length_t>(i)] = static_cast<float>(*number);
    }
    if (spread && parts.size() == 1) {
        value = glm::vec3(value.x);
    }
    return value;
}

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, uint8_t, std::less<>>& LayerNames() {
    static std::map<std::string, uint8_t, std::less<>> names{{"Default", 0}};
    return names;
}

std::map<std::string, NodeAttributes::Handler, std::less<>>& Handlers() {
    static std::map<std::string, NodeAttributes::Handler, std::less<>> handlers = [] {
        std::map<std::string, NodeAttributes::Handler, std::less<>> builtIn;
        builtIn["name"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            node.SetName(std::string(attribute.value));
            return true;
        };
        builtIn["tag"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            node.SetTag(std::string(attribute.value));
            return true;
        };
        builtIn["active"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            auto active = ParseBool(attribute.value);
            // As in the other built-in handlers, the node is changed only after the value parsed,
            // so a bad value leaves the earlier setting in place.
            if (active) {
                node.SetActive(*active);
            }
            return active.has_value();
        };
        builtIn["pos"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            auto position = ParseVec3(attribute.value, 0.0f, false);
            if (position) {
                node.SetLocalPosition(*position);
            }
            return position.has_value();
        };
        builtIn["rot"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            const auto parts = SplitNumbers(attribute.value);
            auto angles = ParseVec3(attribute.value, 0.0f, false);
            // Two angles are refused, as only one or three have a meaning here: a single 90
            // becomes (0, 0, 90).
            if (!angles || parts.size() == 2) {
                return false;
            }
            // One number turns in the picture plane, the usual case for flat content.
            node.SetLocalEulerAngles(parts.size() == 1 ? glm::vec3(0.0f, 0.0f, angles->x) : *angles);
            return true;
        };
        builtIn["scale"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            auto scale = ParseVec3(attribute.value, 1.0f, true);
            if (scale) {
                node.SetLocalScale(*scale);
            }
            return scale.has_value();
        };
        builtIn["layer"] = [](Node& node, const XmlAttribute& attribute, LoadContext&) {
            // Names are tried before numbers, so a layer whose name is made of digits wins over
            // the number itself.
            auto layer = NodeAttributes::LayerByName(TrimText(attribute.value));
            if (!layer) {
                auto number = ParseInteger(attribute.value);
                // Checked before the narrowing cast, which would turn 256 into layer 0.
                if (!number || *number < 0 || *number > 31) {
                    return false;
                }
                layer = static_cast<uint8_t>(*number);
            }
            node.SetLayer(*layer);
            return true;
        };
        return builtIn;
    }();
    return handlers;
}

}  // namespace

bool NodeAttributes::Register(std::string name, Handler handler) {
    // The built-in handlers are already in the table at this point, so their names cannot be taken
    // over. The name is copied into the table, which keeps it usable for the message.
    auto [it, added] = Handlers().try_emplace(name, std::move(handler));
    if (!added) {
        Log::Error("the object attribute '{}' is registered twice; the first handler is kept", name);
    }
    return added;
}

// The pointer stays valid when more handlers are registered, since a std::map does not move its
// entries.
const NodeAttributes::Handler* NodeAttributes::Find(std::string_view name) {
    auto it = Handlers().find(name);
    return it == Handlers().end() ? nullptr : &it->second;
}

void NodeAttributes::Apply(Node& node, std::span<const XmlAttribute> attributes, LoadContext& context) {
    for (const XmlAttribute& attribute : attributes) {
        const Handler* handler = Find(attribute.name);
        if (!handler) {
            context.Error(attribute.line, fmt::format("unknown attribute '{}' on Object", attribute.name));
        } else if (!(*handler)(node, attribute, context)) {
            context.Error(attribute.line,
                          fmt::format("bad value '{}' for '{}' of Object", attribute.value, attribute.name));
        }
    }
}

void NodeAttributes::DefineLayer(std::string name, uint8_t index) {
    // Unlike Register, a repeated name replaces the earlier number.
    LayerNames()[std::move(name)] = index;
}

// The match is exact, including case. An unknown name gives no value rather than layer 0, which
// lets the layer handler go on to read the text as a number.
std::optional<uint8_t> NodeAttributes::LayerByName(std::string_view name) {
    auto it = LayerNames().find(name);
    return it == LayerNames().end() ? std::nullopt : std::optional<uint8_t>(it->second);
}

}  // namespace vh
