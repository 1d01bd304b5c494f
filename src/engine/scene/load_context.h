#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

class Node;

/// What loading one piece of content needs besides the content: the file name for messages, a count of the errors
/// found, and the references written "#Name", which can only be bound once the whole tree is built.
///
/// Every error is logged as "file:line: message" and counted; loading goes on, so one bad attribute costs only
/// itself.
class LoadContext final {
public:
    explicit LoadContext(std::string file) : _file(std::move(file)) {}

    [[nodiscard]] const std::string& File() const { return _file; }
    /// Switches the file named in messages (an included template), returning the previous one.
    std::string SetFile(std::string file) { return std::exchange(_file, std::move(file)); }

    /// Logs "file:line: message" as an error and counts it (or keeps it, when collecting).
    void Error(int line, std::string_view message);

    /// Keeps error lines instead of logging them, for work off the main thread; the main thread logs them later.
    void Collect() { _collecting = true; }
    [[nodiscard]] const std::vector<std::string>& Collected() const { return _collected; }
    [[nodiscard]] int ErrorCount() const { return _errors; }

    /// The node under which "#Name" references written from now on are looked up: the root of the template whose
    /// text is being read.
    Node* SetScope(Node* scope) { return std::exchange(_scope, scope); }
    [[nodiscard]] Node* Scope() const { return _scope; }

    /// A reference waiting for its tree.
    struct PendingReference {
        std::string target;  ///< the name after '#', or a '/'-separated path below the scope
        std::string field;   ///< for messages
        std::string wanted;  ///< what the field needs on the node ("Node" or a component class), for messages
        std::string file;
        int line = 0;
        Node* scope = nullptr;
        std::function<bool(Node&)> bind;  ///< false when the node lacks what the field needs
        const void* member = nullptr;     ///< the field, with the number of the load that wrote this reference
        int serial = 0;
    };
    void Defer(PendingReference reference);

    /// Marks a field as loaded again (a template override writes over the used template's value) and returns the
    /// load's number; references deferred by an earlier load of the same field are then dropped, not bound.
    int MarkLoad(const void* member) { return _loads[member] = ++_loadSerial; }
    [[nodiscard]] bool IsLatestLoad(const void* member, int serial) const {
        auto it = _loads.find(member);
        return it != _loads.end() && it->second == serial;
    }

    /// Binds every deferred reference. A name that matches no node, or a node without the wanted component, is a
    /// dangling reference: an error, and the field stays null.
    void ResolveReferences();
    [[nodiscard]] std::size_t PendingCount() const { return _pending.size(); }

private:
    std::string _file;
    int _errors = 0;
    bool _collecting = false;
    std::vector<std::string> _collected;
    Node* _scope = nullptr;
    std::vector<PendingReference> _pending;
    std::map<const void*, int> _loads;
    int _loadSerial = 0;
};

/// Finds a node named by a reference below (or at) a scope: a plain name matches the scope itself or its first
/// descendant of that name in tree order; a path is followed from the scope.
[[nodiscard]] Node* FindReferencedNode(Node& scope, std::string_view target);

}  // namespace vh
