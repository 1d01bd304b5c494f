#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {
class Node;
}

namespace vh::presentation {

/// Small per-visual corrections of a figure's position and scale, keyed by the visual in lower case.
///
///     <UnitViewOffsets><Row visual="hero_torch" x="0" y="-0.1" sx="1.1" sy="1.1" sz="1"/></UnitViewOffsets>
class UnitViewOffsetsBase {
public:
    struct Row {
        std::string Visual;
        glm::vec2 Position{0.0f};
        glm::vec3 Scale{1.0f};
    };

    /// The row's position and scale (its z dropped), else (0, 0) and (1, 1).
    [[nodiscard]] std::pair<glm::vec2, glm::vec2> Get(std::string_view visual) const;
    /// Local position (x, y, 0) and local scale (sx, sy, 0) from Get: the z scale is 0, the figure stays flat.
    void Apply(Node& node, std::string_view visual) const;
    /// Stores the node's local position and scale as the visual's row, appending one when there is none.
    void TrySave(const Node& node, std::string_view visual);
    /// Reads rows from a file; each fault is logged with file and line. False when unreadable.
    bool Load(const std::string& path);
    [[nodiscard]] const std::vector<Row>& Rows() const { return _rows; }

protected:
    UnitViewOffsetsBase() = default;

private:
    [[nodiscard]] const Row* Find(std::string_view visual) const;
    std::vector<Row> _rows;
};

/// Offsets of the school unit copies that screens show, by prototype name.
class UnitViewOffsets final : public UnitViewOffsetsBase {
public:
    static UnitViewOffsets& Instance();
};

/// Offsets of figures before their avatar is shot, by skin name.
class UnitSnapshotOffsets final : public UnitViewOffsetsBase {
public:
    static UnitSnapshotOffsets& Instance();
};

}  // namespace vh::presentation
