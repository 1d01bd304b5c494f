#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {
class Node;
}

namespace vh::presentation {

/// One visual's correction: where its figure sits and how large it is drawn.
struct UnitViewOffset {
    std::string Visual;  ///< always lower case
    glm::vec2 Position{0.0f};
    glm::vec3 Scale{1.0f};
};

/// Small per-visual corrections of a figure's position and scale, keyed by the visual in lower case; one asset of
/// class `T` each, loaded on first use and reached through `Instance`.
///
///     <UnitViewOffsets><Row visual="hero_torch" x="0" y="-0.1" sx="1.1" sy="1.1" sz="1"/></UnitViewOffsets>
template <typename T>
class UnitViewOffsetsBase {
public:
    [[nodiscard]] static T& Instance();

    /// The row's position and scale (its z dropped), else (0, 0) and (1, 1).
    [[nodiscard]] std::pair<glm::vec2, glm::vec2> Get(std::string_view visual) const;
    /// Local position (x, y, 0) and local scale (sx, sy, 0) from Get: the z scale is 0, the figure stays flat.
    void Apply(Node& node, std::string_view visual) const;
    /// Stores the node's local position and scale as the visual's row, appending one when there is none.
    void TrySave(const Node& node, std::string_view visual);
    /// Reads rows from a file; each fault is logged with file and line. False when unreadable.
    bool Load(const std::string& path);
    [[nodiscard]] const std::vector<UnitViewOffset>& Rows() const { return _unitViewOffsets; }

protected:
    UnitViewOffsetsBase() = default;

private:
    [[nodiscard]] const UnitViewOffset* Find(std::string_view visual) const;
    std::vector<UnitViewOffset> _unitViewOffsets;
};

/// Offsets of the school unit copies that screens show, by prototype name.
class UnitViewOffsets final : public UnitViewOffsetsBase<UnitViewOffsets> {};

/// Offsets of figures before their avatar is shot, by skin name.
class UnitSnapshotOffsets final : public UnitViewOffsetsBase<UnitSnapshotOffsets> {};

extern template class UnitViewOffsetsBase<UnitViewOffsets>;
extern template class UnitViewOffsetsBase<UnitSnapshotOffsets>;

}  // namespace vh::presentation
