// Rect placement written straight on an <Object>, the short form of a <RectTransform> element:
//
//     <Object name="Shelf" in="Body" anchors="fill">                  covers the parent exactly
//     <Object name="Badge" anchors="1 1" pivot="1 1" sizeDelta="160 160">
//
// anchors: "fill" (anchors 0,0 to 1,1 and zero offsets), "x y" (both anchors at one point) or "minX minY maxX maxY";
// anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin, offsetMax: "x y". Each adds the node's
// RectTransform when it has none yet, and a <RectTransform> element of the same object then changes that one.
#include <glm/vec2.hpp>

#include <optional>

#include "engine/scene/field_text.h"
#include "engine/scene/node.h"
#include "engine/scene/node_attributes.h"
#include "engine/ui/rect_transform.h"

namespace vh {
namespace {

RectTransform& RectOf(Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) {
        return *rect;
    }
    return node.AddComponent<RectTransform>();
}

std::optional<glm::vec2> ParsePair(std::string_view text) {
    glm::vec2 value{0.0f};
    if (!ParseFieldValue(text, value)) {
        return std::nullopt;
    }
    return value;
}

/// Registers a "x y" attribute that hands its pair to one setter.
template <void (RectTransform::*Setter)(glm::vec2)>
bool RegisterPair(const char* name) {
    return NodeAttributes::Register(name, [](Node& node, const XmlAttribute& attribute, LoadContext&) {
        const auto value = ParsePair(attribute.value);
        if (value) {
            (RectOf(node).*Setter)(*value);
        }
        return value.has_value();
    });
}

bool ApplyAnchors(Node& node, const XmlAttribute& attribute, LoadContext&) {
    const std::string_view text = TrimText(attribute.value);
    if (text == "fill") {
        RectTransform& rect = RectOf(node);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return true;
    }
    const auto parts = SplitNumbers(text);
    if (parts.size() != 2 && parts.size() != 4) {
        return false;
    }
    float numbers[4]{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = ParseNumber(parts[i]);
        if (!number) {
            return false;
        }
        numbers[i] = static_cast<float>(*number);
    }
    const glm::vec2 min{numbers[0], numbers[1]};
    const glm::vec2 max = parts.size() == 4 ? glm::vec2{numbers[2], numbers[3]} : min;
    RectOf(node).SetAnchors(min, max);
    return true;
}

[[maybe_unused]] const bool kRegistered =
    NodeAttributes::Register("anchors", ApplyAnchors) && RegisterPair<&RectTransform::SetAnchorMin>("anchorMin") &&
    RegisterPair<&RectTransform::SetAnchorMax>("anchorMax") && RegisterPair<&RectTransform::SetPivot>("pivot") &&
    RegisterPair<&RectTransform::SetAnchoredPosition>("anchoredPosition") &&
    RegisterPair<&RectTransform::SetSizeDelta>("sizeDelta") &&
    RegisterPair<&RectTransform::SetOffsetMin>("offsetMin") && RegisterPair<&RectTransform::SetOffsetMax>("offsetMax");

}  // namespace
}  // namespace vh
