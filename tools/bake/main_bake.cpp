// varnhold-bake: turns the SVG sources of one atlas page into baked pictures and a manifest.
//
//     varnhold-bake --page kit --source assets/art/kit --out build/release/assets/atlas
//     varnhold-bake --page cast --source assets/art/cast_a --source assets/art/cast_b --trim --out ...
//
// Several sources make one page of shared sheets (one texture for all of them, so their sprites batch together);
// --trim cuts transparent borders off the sprites. Problems with single sources are printed and recorded in the
// manifest (the game reports them when it loads the page), and the rest of the page still bakes; the exit status is
// non-zero only when nothing could be written.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake_page.h"

int main(int argc, char** argv) {
    std::string page;
    std::vector<std::filesystem::path> sources;
    std::string out;
    vh::bake::BakeOptions options;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--trim") {
            options.trim = true;
        } else if (i + 1 >= argc) {
            usage = true;
        } else if (option == "--page") {
            page = argv[++i];
        } else if (option == "--source") {
            sources.emplace_back(argv[++i]);
        } else if (option == "--out") {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "varnhold-bake: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (usage || page.empty() || sources.empty() || out.empty()) {
        std::fprintf(stderr, "usage: varnhold-bake --page NAME --source DIR [--source DIR ...] [--trim] --out DIR\n");
        return 2;
    }
    const vh::bake::BakeResult result = vh::bake::BakePage(page, sources, out, options);
    for (const auto& error : result.errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    return result.written ? 0 : 1;
}
