#pragma once

#include <string>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "base/reflection.h"

namespace vh {

/// The inline sprite tags that rich texts show for enumeration values.
class TextIcons final {
public:
    TextIcons() = delete;
    /// "<sprite name=soft>" for CurrencyType::Soft: the value's name, all lower-cased.
    template <ReflectedEnum E>
    static std::string GetTextIcon(E value) {
        return AsciiLowerText(fmt::format("<sprite name={}>", EnumName(value)));
    }
};

}  // namespace vh
