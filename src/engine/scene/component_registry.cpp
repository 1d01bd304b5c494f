/*
 * Maps component type names to a factory and a loader, and builds components from XML attributes
 * through them. Classes enter through Add during static start-up. Create looks a name up, makes
 * the object and hands it to LoadInto, which also works alone on an existing component. LoadInto
 * handles `enabled` itself and passes the other attributes to the loader of the class.
 */
#include "engine/scene/component_registry.h"

#include <algorithm>
#include <map>

#include "base/logging/log.h"

namespace vh {
namespace {

// A function-local static is built on the first call, so a registration from another source file's
// static initialiser finds the map ready. std::less<> lets Find search by string_view without
// building a string.
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
    static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;  // Filled during static start-up.
    return entries;
}

}  // namespace

bool ComponentRegistry::Add(Entry entry) {
    auto [it, added] = Entries().try_emplace(entry.name, entry);
    if (!added) {
        Log::Error("two component classes are registered as '{}'; the first one is kept", entry.name);
    }
    return added;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) {
        names.push_back(name);
    }
    return names;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name, std::span<const XmlAttribute> attributes,
                                                     LoadContext& context, int line) {
    const Entry* entry = Find(name);
    if (!entry) {
        context.Error(line, fmt::format("unknown component '{}'", name));
        return nullptr;
    }
    std::unique_ptr<Component> component = entry->create();
    // Finds the entry again through the component's own TypeName(). The result is dropped, so a
    // component with bad attributes is reported but still returned.
    LoadInto(*component, attributes, context, line);
    return component;
}

bool ComponentRegistry::LoadInto(Component& component, std::span<const XmlAttribute> attributes, LoadContext& context,
                                 int line) {
    const std::string_view name = component.TypeName();
    const Entry* entry = Find(name);
    if (!entry) {
        context.Error(line, fmt::format("component '{}' cannot be loaded: its class is not registered", name));
        return false;
    }
    std::vector<XmlAttribute> fields;
    fields.reserve(attributes.size());
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.name != "enabled") {
            fields.push_back(attribute);
            continue;
        }
        bool enabled = true;
        if (ParseFieldValue(attribute.value, enabled)) {
            component.SetEnabled(enabled);
        } else {
            context.Error(attribute.line, fmt::format("bad value '{}' for 'enabled' of {}: expected true or false",
                                                      attribute.value, name));
        }
    }
    // Runs after the loop, so SetEnabled has been called before the loader writes a field,
    // wherever `enabled` stood among the attributes.
    entry->load(component, fields, context);
    return true;
}

}  // namespace vh
