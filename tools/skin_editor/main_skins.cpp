// varnhold-skins: the skin tool without its panels. It shoots the cast on their own figures to a PNG (the
// gallery), on a fixed clock at 1/60 s frames.

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "characters/animation/animation_info_object.h"
#include "characters/skins/unit_skins_container.h"
#include "engine/core/log.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/display.h"
#include "engine/render/sprite_library.h"
#include "skin_gallery.h"

int main(int argc, char** argv) {
    CLI::App app{"Varnhold skins: the cast's gallery"};
    std::string gallery;
    std::string data = VH_DEFAULT_DATA_DIR;
    std::string atlas = VH_DEFAULT_ATLAS_DIR;
    double seconds = 2.0 / 60.0;
    std::string clip = "Idle";
    app.add_option("--gallery", gallery, "write a shot of the whole cast to this PNG")->required();
    app.add_option("--data", data, "the assets folder");
    app.add_option("--atlas", atlas, "the baked atlas folder");
    app.add_option("--time", seconds, "seconds to run before the shot");
    app.add_option("--clip", clip, "the animation type every figure plays");
    CLI11_PARSE(app, argc, argv);

    int errors = 0;
    vh::Log::AddSink([&](vh::LogLevel level, std::string_view line) {
        if (level != vh::LogLevel::Info) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            errors += level == vh::LogLevel::Error ? 1 : 0;
        }
    });
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    vh::DisplayOptions options;
    options.visible = false;
    options.size = {1800, 1000};
    auto display = vh::Display::Open(options);
    if (!display) {
        return 2;
    }
    vh::AtlasLoader::LoadAll(vh::SpriteLibrary::Instance(), atlas, 2);
    const auto info = vh::characters::AnimationInfoObject::Load(data + "/figures/animation_info.xml");
    vh::characters::UnitSkinsContainer::SetDefaultPath(data + "/figures/skins.xml");
    if (!info || !vh::characters::UnitSkinsContainer::Instance()) {
        return 2;
    }
    vh::characters::tools::SkinGallery shot(info, data + "/figures");
    const auto type = vh::EnumParse<vh::characters::AnimationType>(clip);
    if (!type) {
        std::fprintf(stderr, "unknown animation type %s\n", clip.c_str());
        return 2;
    }
    const bool ok = shot.Shoot(*display, gallery, seconds, *type);
    return ok && errors == 0 ? 0 : 1;
}
