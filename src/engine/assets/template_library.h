#pragma once

// Templates: XML files under a root folder (assets/templates), named by their path without ".xml" ("kit/window").
//
// A file holds one <Object> element: its attributes are the node's (see node_attributes.h), its child elements are
// either <Object> children, components by their registered class name, or <Override name="X"> blocks. An object
// may build on another template with use="kit/window": it starts as a copy of that tree, its own attributes then
// apply to the root, a component element of a class the template already has there changes that component's fields
// instead of adding another, and `<Override name="Title">` reaches a node inside by name (or by a path below the
// root) to change its attributes, components and children the same way. A child <Object in="Body"> is placed under
// the node of that name instead of directly under its parent. References "#Name" are looked up in the tree built
// from the file they are written in.
//
// Every fault is one error with file and line, and the rest loads: an unknown template leaves an empty node in its
// place, an unknown component or attribute is skipped.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/load_context.h"
#include "engine/scene/node.h"

namespace pugi {
class xml_node;
}

namespace vh {

class World;
class XmlSource;

/// What an instantiation may change about the template's root.
struct InstantiateOptions {
    std::optional<std::string> name;
    std::optional<bool> active;
};

class TemplateLibrary final {
public:
    explicit TemplateLibrary(std::string root);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    [[nodiscard]] const std::string& Root() const { return _root; }

    /// Builds a template under a parent (nullptr: as a root of the world). nullptr, with one error, when the
    /// template is unknown or damaged.
    Node* Instantiate(World& world, std::string_view name, Node* parent, const InstantiateOptions& options = {});

    /// Builds a template's tree detached from the world (no hook runs); references are resolved.
    [[nodiscard]] std::unique_ptr<Node> Build(World& world, std::string_view name);

    /// Builds the nodes of one <Object> element of any file; references are deferred to `context`.
    [[nodiscard]] std::unique_ptr<Node> BuildObject(World& world, const XmlSource& source,
                                                    const pugi::xml_node& element, LoadContext& context);

    /// Whether a template of this name exists and parses.
    [[nodiscard]] bool Has(std::string_view name);
    /// The names of every template file under the root, sorted.
    [[nodiscard]] std::vector<std::string> Names() const;
    /// Builds every template once, detached, and returns the error lines found (the content check).
    [[nodiscard]] std::vector<std::string> CheckAll(World& world);
    /// Drops the parsed files, so that edited content is read again.
    void Forget();

private:
    struct Entry;
    const Entry* Find(std::string_view name, LoadContext& context, int line);
    std::unique_ptr<Node> BuildFile(World& world, const Entry& entry, LoadContext& context);
    std::unique_ptr<Node> BuildElement(World& world, const XmlSource& source, const pugi::xml_node& element,
                                       LoadContext& context, const std::string& defaultName, bool fileRoot);
    void Fill(Node& node, const XmlSource& source, const pugi::xml_node& element, LoadContext& context);
    void Configure(Node& node, const XmlSource& source, const pugi::xml_node& element, LoadContext& context);

    std::string _root;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _cache;
    std::vector<std::string> _building;  // the files being built, outermost first, to catch a template using itself
};

}  // namespace vh
