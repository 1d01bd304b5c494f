#pragma once

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

class DataFile;

/// A bone of the setup pose, in its parent's space (x right, y up, degrees counter-clockwise).
struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    glm::vec2 position{0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
    float length = 0.0f;
};

/// A place where one picture hangs on a bone; slots draw in their order unless moved.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // in the setup pose; empty for none
    glm::vec4 color{1.0f};
};

/// A picture placed on a slot's bone: a baked sprite by name, centred at an offset, turned and scaled.
struct RegionAttachment {
    std::string name;
    std::string sprite;
    glm::vec2 offset{0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
    glm::vec2 size{0.0f};  // figure units; zero: the sprite's own size when drawn
    glm::vec4 color{1.0f};

    /// The corners in bone space for a size (bottom left, bottom right, top right, top left).
    [[nodiscard]] std::array<glm::vec2, 4> Corners(glm::vec2 drawnSize) const;
};

/// A named set of attachments, each for a slot under a name. Skins combine: a later one's (slot, name) wins.
class Skin final {
public:
    Skin() = default;
    explicit Skin(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    void Set(int slot, RegionAttachment attachment);
    [[nodiscard]] const RegionAttachment* Find(int slot, std::string_view name) const;
    /// Copies every attachment of another skin in, replacing those of the same slot and name.
    void AddSkin(const Skin& other);
    [[nodiscard]] std::size_t Size() const { return _attachments.size(); }
    [[nodiscard]] const std::map<std::pair<int, std::string>, RegionAttachment, std::less<>>& Attachments() const {
        return _attachments;
    }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, RegionAttachment, std::less<>> _attachments;
};

/// How a key moves on to the next one.
struct KeyCurve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    glm::vec4 bezier{0.0f};  // cx1 cy1 cx2 cy2, within the span from this key to the next

    /// Eased 0..1 progress between two keys for plain progress s.
    [[nodiscard]] float Apply(float s) const;
};

/// One key of a timeline; `value` holds the channels the timeline uses (an angle, x and y, or a colour).
struct FigureKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
    KeyCurve curve;
};

struct BoneTimeline {
    enum class Kind : uint8_t { Rotate, Translate, Scale };
    int bone = 0;
    Kind kind = Kind::Rotate;
    std::vector<FigureKey> keys;
};

struct SlotTimeline {
    enum class Kind : uint8_t { Attachment, Color };
    int slot = 0;
    Kind kind = Kind::Attachment;
    std::vector<FigureKey> keys;                       // for colours
    std::vector<std::pair<float, std::string>> names;  // for attachments, by time; empty name clears
};

/// A named animation: rotations and translations add to the setup pose, scales multiply it, attachment and colour
/// keys set the slot.
struct FigureAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

/// The value of keys at a time: held before the first and after the last, eased between by the earlier key's curve.
[[nodiscard]] glm::vec4 SampleKeys(const std::vector<FigureKey>& keys, float time);

/// A figure as authored in assets/figures: its bone tree, slots, skins and animations.
///
///     <Figure scale="1">
///       <Bone name="root"/>
///       <Bone name="arm" parent="root" x="0.2" y="1" rotation="-10" length="0.5"/>
///       <Slot name="arm" bone="arm" attachment="arm" color="#FFFFFF"/>
///       <Skin name="default"><Region slot="arm" name="arm" sprite="pip_upper_arm" x="0.25" width="0.5"
///       height="0.2"/></Skin> <Animation name="wave">
///         <Bone name="arm"><Rotate><Key t="0" angle="0" curve="0.25 0 0.75 1"/><Key t="1" angle="40"/></Rotate></Bone>
///         <Slot name="arm"><Attachment><Key t="0.5" name=""/></Attachment></Slot>
///       </Animation>
///     </Figure>
class FigureData final {
public:
    /// Reads a figure; each fault is one error with file and line, and the rest loads. Null when there is no figure.
    [[nodiscard]] static std::shared_ptr<const FigureData> Parse(DataFile& source);
    [[nodiscard]] static std::shared_ptr<const FigureData> ParseText(std::string_view text, std::string name);
    /// Loads and keeps a figure file; later calls with the same path share it.
    [[nodiscard]] static std::shared_ptr<const FigureData> Load(const std::string& path);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] const std::vector<BoneData>& Bones() const { return _bones; }
    [[nodiscard]] const std::vector<SlotData>& Slots() const { return _slots; }
    [[nodiscard]] const std::vector<Skin>& Skins() const { return _skins; }
    [[nodiscard]] const std::vector<FigureAnimation>& Animations() const { return _animations; }

    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] int FindSlot(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    /// The skin named "default"; an empty one when the file has none.
    [[nodiscard]] const Skin& DefaultSkin() const;
    [[nodiscard]] const FigureAnimation* FindAnimation(std::string_view name) const;

private:
    std::string _name;
    float _scale = 1.0f;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    Skin _emptySkin{"default"};
    std::vector<FigureAnimation> _animations;
};

}  // namespace vh
