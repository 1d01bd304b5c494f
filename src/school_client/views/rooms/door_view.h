#pragma once

#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"

namespace vh {

class Node;

/// One door of a room: the part that turns or slides while units walk through it. Units that pass count in and out,
/// so the door opens for the first and closes behind the last.
class DoorView final : public ComponentOf<DoorView> {
public:
    static constexpr std::string_view kTypeName = "DoorView";

    /// `Classic` doors turn, `Sliding` doors move.
    enum class TypeOpen : int32_t { Classic = 0, Sliding = 1 };
    VH_ENUM_MEMBER(TypeOpen, Classic, Sliding);
    enum class State : int32_t { None = 0, Opening = 1, Closing = 2, Opened = 3 };
    VH_ENUM_MEMBER(State, None, Opening, Closing, Opened);

    static constexpr float CLASSIC_SECONDS = 0.2f;
    static constexpr float SLIDING_SECONDS = 0.4f;

    /// Remembers the closed pose; no unit passes.
    void Init();
    /// Stops the door where a tween left it and puts it back closed.
    void Reset();
    /// One more unit passes; the first one moves the door.
    void Open();
    /// One unit fewer; the door moves back once none is left.
    void Close();

    [[nodiscard]] int Index() const { return index; }
    [[nodiscard]] int UnitsCount() const { return unitsCount; }
    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] Node* Moving() const { return transform.Get(); }

    /// The moving part; a door without one does nothing.
    Ref<Node> transform;
    TypeOpen typeOpen = TypeOpen::Classic;
    /// Degrees of turn about the door's own axes (`Classic`), or the shift of its local position (`Sliding`).
    glm::vec3 vector{0.0f};
    /// The node index through which walking units address the door.
    int index = 0;
    VH_FIELDS(DoorView, transform, typeOpen, vector, index);

    int unitsCount = 0;
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};

private:
    void Move(bool opening);

    State _state = State::None;
};

}  // namespace vh
