#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figures/figure_data.h"

namespace vh {

/// The live pose of one figure: bones with their local values and world transforms (in the figure's own space),
/// slots with their attachments and colours, the draw order and the skin. Plain maths: it knows nothing of drawing.
class FigurePose final {
public:
    struct Bone {
        glm::vec2 position{0.0f};
        float rotation = 0.0f;
        glm::vec2 scale{1.0f};
        glm::mat2 world{1.0f};  // parent's world times rotate times scale
        glm::vec2 worldPosition{0.0f};
    };
    struct Slot {
        std::string attachment;  // empty: nothing shown
        glm::vec4 color{1.0f};
    };

    FigurePose() = default;
    explicit FigurePose(std::shared_ptr<const FigureData> data);
    /// A copy looks its attachments up afresh in its own copy of the skin.
    FigurePose(const FigurePose& other);
    FigurePose& operator=(const FigurePose& other);
    FigurePose(FigurePose&&) noexcept = default;
    FigurePose& operator=(FigurePose&&) noexcept = default;

    [[nodiscard]] const FigureData* Data() const { return _data.get(); }

    /// Bones, slots and draw order as authored.
    void SetToSetupPose();
    void SetBonesToSetupPose();

    /// Applies an animation at a time within it: rotations and translations add to the setup values, scales
    /// multiply them, attachment and colour keys set the slots.
    void Apply(const FigureAnimation& animation, float time);
    /// Recomputes world transforms from the local values, root first.
    void UpdateWorld();

    [[nodiscard]] std::span<const Bone> Bones() const { return _bones; }
    [[nodiscard]] Bone& BoneAt(int index) { return _bones.at(static_cast<std::size_t>(index)); }
    /// World rotation of a bone in degrees (the direction of its x axis).
    [[nodiscard]] float WorldRotation(int bone) const;

    // --- Slots and skins ------------------------------------------------------------------------------------------

    [[nodiscard]] std::span<const Slot> Slots() const { return _slots; }
    /// Shows an attachment on a slot by name; an empty name clears it.
    void SetAttachment(int slot, std::string name);
    void SetSlotColor(int slot, glm::vec4 color);
    /// The attachment a slot shows: its name in the current skin, else in the default skin; nullptr for none.
    /// Found once and kept until the slot's attachment or the skin changes, as drawing asks every frame.
    [[nodiscard]] const RegionAttachment* AttachmentOf(int slot) const;
    void SetSkin(Skin skin);
    [[nodiscard]] const Skin& CurrentSkin() const { return _skin; }
    /// Differs after every change of skin or data, from any other pose's too: whoever keeps attachment pointers
    /// looks again when it changes (a new skin's attachment may sit where an old one's was).
    [[nodiscard]] uint64_t SkinStamp() const { return _skinStamp; }

    /// Slot indices back to front.
    [[nodiscard]] std::span<const int> DrawOrder() const { return _drawOrder; }
    /// Moves a slot to a place in the draw order (0: at the back); a place past the end puts it in front.
    void MoveSlot(int slot, std::size_t place);

    /// The corners of a slot's attachment in figure space, for a drawn size (bottom left, bottom right, top right,
    /// top left).
    [[nodiscard]] std::array<glm::vec2, 4> CornersOf(int slot, const RegionAttachment& attachment,
                                                     glm::vec2 drawnSize) const;

private:
    // What AttachmentOf found for each slot. The pointers are into the skin's map (whose nodes stay put when the
    // pose moves) or into the data's default skin, so only a skin change or a copy drops them all.
    struct Found {
        const RegionAttachment* attachment = nullptr;
        bool known = false;
    };

    void ShowAttachment(std::size_t slot, const std::string& name);
    void ForgetFound();

    std::shared_ptr<const FigureData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<int> _drawOrder;
    Skin _skin;
    uint64_t _skinStamp = NextStamp();
    mutable std::vector<Found> _found;

    static uint64_t NextStamp();
};

}  // namespace vh
