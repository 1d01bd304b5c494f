#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// What the build baked: each asset's path as the game asks for it ("Avatars/knight_mask"), its class ("Sprite",
/// "Template", "Clip") and its file, relative to the baked folder.
///
/// The file is JSON: {"assets": [{"path": "...", "class": "...", "file": "..."}, ...]}.
class AssetManifest final {
public:
    struct Entry {
        std::string path;
        std::string type;
        std::string file;
    };

    /// Reads a manifest; the baked folder is the manifest's own. A missing or damaged file is one error.
    bool Read(const std::string& manifestFile);
    /// Adds or replaces an entry.
    void Add(Entry entry);

    [[nodiscard]] const Entry* Find(std::string_view path) const;
    /// Every entry of a class, in path order.
    [[nodiscard]] std::vector<const Entry*> OfClass(std::string_view type) const;
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }

    /// The folder that entry files are relative to.
    [[nodiscard]] const std::string& Folder() const { return _folder; }
    void SetFolder(std::string folder) { _folder = std::move(folder); }
    [[nodiscard]] std::string FullPath(const Entry& entry) const;

private:
    std::map<std::string, Entry, std::less<>> _entries;
    std::string _folder;
};

}  // namespace vh
