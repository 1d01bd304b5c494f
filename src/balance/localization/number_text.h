#pragma once

#include <string>

#include "balance/localization/language.h"

namespace vh {

/// Numbers as the player reads them: English "1,234.5", Russian "1 234,5" with a no-break space between groups.
class NumberText final {
public:
    NumberText() = delete;
    /// The shortest text that reads back as the same float, in the language's marks.
    static std::string Format(float value, Language language);
    static std::string Format(double value, Language language);
    /// A number with a fixed count of decimals, grouped: "1,000.00".
    static std::string FormatFixed(float value, int decimals, Language language);
    /// A number already written with "." and no groups, given the language's marks and groups.
    static std::string Localize(std::string plain, Language language);
};

}  // namespace vh
