#pragma once

#include <string_view>

/// Field markers for the rules' classes, spelt as the engine's own: a field may carry a heading, a tooltip, a range
/// or a multi-line hint for the content tools. They store nothing and change nothing at run time, so the rules stay
/// free of the engine while their fields read the same way as the screens'.
namespace vh::EditorAttributeStubs {

struct HeaderAttribute {
    constexpr explicit HeaderAttribute(std::string_view /*header*/) {}
};

struct HideInInspectorAttribute {};

struct MultilineAttribute {};

struct RangeAttribute {
    constexpr RangeAttribute(float /*min*/, float /*max*/) {}
};

struct SerializeFieldAttribute {};

struct TooltipAttribute {
    constexpr explicit TooltipAttribute(std::string_view /*tooltip*/) {}
};

}  // namespace vh::EditorAttributeStubs
