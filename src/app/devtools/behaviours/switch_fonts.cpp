#include "app/devtools/behaviours/switch_fonts.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/text_resources.h"
#include "engine/ui/label.h"

namespace vh {

VH_REGISTER_COMPONENT(SwitchFonts);

namespace {

// A label is bold through its rich text: the whole text between bold tags.
constexpr std::string_view kBold = "<b>";

}  // namespace

int SwitchFonts::SwitchFont() {
    const std::vector<Label*> labels = GetWorld().FindObjectsOfType<Label>(true);
    Debug::Log(fmt::format("Font={}", labels.size()));
    // TODO(FontAssets): every label draws in the one typeface the glyph pages are made from; another main font
    // needs pages of its own, so until then a font other than the game's is reported and left aside.
    if (!mainFont.empty()) {
        const Font* shared = TextResources::Shared().GetFont();
        const std::string installed = shared ? std::filesystem::path(shared->Path()).filename().string() : "";
        if (mainFont != installed) {
            Debug::LogError(fmt::format("The labels keep their typeface: {} is not the game's ({})", mainFont,
                                        installed.empty() ? "none installed" : installed));
        }
    }
    for (Label* label : labels) {
        if (!label->Text().starts_with(kBold)) {
            label->SetText(std::string(kBold) + label->Text() + "</b>");
        }
        label->SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    }
    return static_cast<int>(labels.size());
}

}  // namespace vh
