// varnhold-bake: turns the SVG sources of one atlas page into baked pictures and a manifest.
//
//     varnhold-bake --page kit --source assets/art/kit --out build/release/assets/atlas
//
// Problems with single sources are printed and recorded in the manifest (the game reports them when it loads the
// page), and the rest of the page still bakes; the exit status is non-zero only when nothing could be written.

#include <cstdio>
#include <string>
#include <string_view>

#include "bake_page.h"

int main(int argc, char** argv) {
    std::string page;
    std::string source;
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--page") {
            page = argv[i + 1];
        } else if (option == "--source") {
            source = argv[i + 1];
        } else if (option == "--out") {
            out = argv[i + 1];
        } else {
            std::fprintf(stderr, "varnhold-bake: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (page.empty() || source.empty() || out.empty() || argc % 2 == 0) {
        std::fprintf(stderr, "usage: varnhold-bake --page NAME --source DIR --out DIR\n");
        return 2;
    }
    const vh::bake::BakeResult result = vh::bake::BakePage(page, source, out);
    for (const auto& error : result.errors) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
    }
    return result.written ? 0 : 1;
}
