#include "bake_page.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_rect_pack.h>
#include <pugixml.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace vh::bake {
namespace {

constexpr int kPaddingPx = 2;       // transparent gap round each sprite at 1x, so filtering never bleeds
constexpr int kMaxPageSide = 2048;  // at 1x; the 2x page is twice that
constexpr int kDensities[] = {1, 2};

int LineOf(const std::string& text, std::ptrdiff_t offset) {
    return 1 +
           static_cast<int>(std::count(
               text.begin(),
               text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())), '\n'));
}

bool ParseNumbers(const char* text, double* out, int count) {
    std::istringstream in(text);
    for (int i = 0; i < count; ++i) {
        if (!(in >> out[i])) {
            return false;
        }
    }
    std::string rest;
    return !(in >> rest);
}

double PixelLength(const char* text, bool& ok) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    ok = end != text && (*end == '\0' || std::string_view(end) == "px") && value > 0.0;
    return value;
}

struct CairoSurface {
    cairo_surface_t* surface = nullptr;
    ~CairoSurface() {
        if (surface) {
            cairo_surface_destroy(surface);
        }
    }
};

// Straight-alpha luminance of premultiplied pixels is the luminance of the premultiplied colour, so the variant is
// computed in place without unpremultiplying.
void MakeGrey(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            const uint32_t r = (p >> 16) & 0xFF;
            const uint32_t g = (p >> 8) & 0xFF;
            const uint32_t b = p & 0xFF;
            const uint32_t l = std::min<uint32_t>(a, (r * 54 + g * 183 + b * 19 + 128) >> 8);
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// White with the source's alpha: tinted at draw time into shadows, outlines and unknown shapes.
void MakeSilhouette(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t a = row[x] >> 24;
            row[x] = (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    cairo_surface_mark_dirty(surface);
}

bool WritePng(cairo_surface_t* surface, const std::filesystem::path& path, std::vector<std::string>& errors) {
    // Write beside and rename, so an interrupted bake never leaves half a page that looks current.
    const std::filesystem::path temporary = path.string() + ".part";
    if (cairo_surface_write_to_png(surface, temporary.c_str()) != CAIRO_STATUS_SUCCESS) {
        errors.push_back(fmt::format("{}: cannot write", path.string()));
        return false;
    }
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace

bool ReadSource(const std::filesystem::path& path, SpriteSource& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = fmt::format("{}:{}: damaged SVG: {}", path.string(), LineOf(text, parsed.offset), parsed.description());
        return false;
    }
    const pugi::xml_node root = document.document_element();
    const int line = LineOf(text, root.offset_debug());
    if (std::string_view(root.name()) != "svg") {
        error = fmt::format("{}:{}: the root element is <{}>, not <svg>", path.string(), line, root.name());
        return false;
    }
    bool okWidth = false;
    bool okHeight = false;
    out.width = PixelLength(root.attribute("width").value(), okWidth);
    out.height = PixelLength(root.attribute("height").value(), okHeight);
    if (!okWidth || !okHeight) {
        error = fmt::format("{}:{}: the <svg> needs width and height in pixels", path.string(), line);
        return false;
    }
    out.name = path.stem().string();
    out.path = path;
    if (auto pivot = root.attribute("data-pivot")) {
        double values[2];
        if (!ParseNumbers(pivot.value(), values, 2)) {
            error = fmt::format("{}:{}: data-pivot takes two numbers 0..1, \"x y\"", path.string(), line);
            return false;
        }
        out.pivotX = values[0];
        out.pivotY = values[1];
    }
    if (auto slice = root.attribute("data-slice")) {
        if (!ParseNumbers(slice.value(), out.slice, 4) || out.slice[0] + out.slice[2] > out.width ||
            out.slice[1] + out.slice[3] > out.height) {
            error = fmt::format("{}:{}: data-slice takes four pixel borders \"left bottom right top\" within the size",
                                path.string(), line);
            return false;
        }
    }
    for (auto attribute = root.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") && name != "data-pivot" && name != "data-slice") {
            error = fmt::format("{}:{}: unknown sprite attribute {}", path.string(), line, name);
            return false;
        }
    }
    return true;
}

BakeResult BakePage(const std::string& page, const std::filesystem::path& sourceDir,
                    const std::filesystem::path& outDir) {
    BakeResult result;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());  // a stable order gives the same page every time

    // Read every source; handles stay open for rasterising.
    struct Loaded {
        SpriteSource source;
        RsvgHandle* handle = nullptr;
    };
    std::vector<Loaded> loaded;
    for (const auto& file : files) {
        Loaded item;
        std::string error;
        if (!ReadSource(file, item.source, error)) {
            result.errors.push_back(error);
            continue;
        }
        GError* gerror = nullptr;
        item.handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
        if (!item.handle) {
            result.errors.push_back(
                fmt::format("{}:1: cannot read the SVG: {}", file.string(), gerror ? gerror->message : "unknown"));
            if (gerror) {
                g_error_free(gerror);
            }
            continue;
        }
        loaded.push_back(std::move(item));
    }

    // Pack at 1x; the 2x page uses the same layout doubled, so one manifest serves both.
    std::vector<stbrp_rect> rects(loaded.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = static_cast<int>(std::ceil(loaded[i].source.width)) + 2 * kPaddingPx;
        rects[i].h = static_cast<int>(std::ceil(loaded[i].source.height)) + 2 * kPaddingPx;
    }
    int side = 64;
    bool packed = loaded.empty();
    for (; !packed && side <= kMaxPageSide; side *= 2) {
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), static_cast<int>(nodes.size()));
        packed = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
        if (packed) {
            break;
        }
    }
    if (!packed) {
        result.errors.push_back(
            fmt::format("{}: the sprites do not fit a {} px page", sourceDir.string(), kMaxPageSide));
        side = 64;
        loaded.clear();
        rects.clear();
    }

    std::filesystem::create_directories(outDir);
    nlohmann::json manifest;
    manifest["page"] = page;
    manifest["width"] = side;
    manifest["height"] = side;
    manifest["densities"] = nlohmann::json::array();
    manifest["sprites"] = nlohmann::json::array();
    for (const auto& rect : rects) {
        const SpriteSource& s = loaded[static_cast<std::size_t>(rect.id)].source;
        manifest["sprites"].push_back({{"name", s.name},
                                       {"x", rect.x + kPaddingPx},
                                       {"y", rect.y + kPaddingPx},
                                       {"w", s.width},
                                       {"h", s.height},
                                       {"pivot", {s.pivotX, s.pivotY}},
                                       {"slice", {s.slice[0], s.slice[1], s.slice[2], s.slice[3]}}});
    }

    for (int density : kDensities) {
        CairoSurface atlas{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side * density, side * density)};
        cairo_t* cr = cairo_create(atlas.surface);
        for (const auto& rect : rects) {
            const Loaded& item = loaded[static_cast<std::size_t>(rect.id)];
            const RsvgRectangle viewport{static_cast<double>((rect.x + kPaddingPx) * density),
                                         static_cast<double>((rect.y + kPaddingPx) * density),
                                         item.source.width * density, item.source.height * density};
            GError* gerror = nullptr;
            if (!rsvg_handle_render_document(item.handle, cr, &viewport, &gerror)) {
                result.errors.push_back(fmt::format("{}:1: cannot draw the SVG: {}", item.source.path.string(),
                                                    gerror ? gerror->message : "unknown"));
                if (gerror) {
                    g_error_free(gerror);
                }
            }
        }
        cairo_destroy(cr);
        const std::string stem = fmt::format("{}@{}x", page, density);
        bool ok = WritePng(atlas.surface, outDir / (stem + ".png"), result.errors);
        MakeGrey(atlas.surface);
        ok = WritePng(atlas.surface, outDir / (stem + "_grey.png"), result.errors) && ok;
        MakeSilhouette(atlas.surface);
        ok = WritePng(atlas.surface, outDir / (stem + "_silhouette.png"), result.errors) && ok;
        if (ok) {
            manifest["densities"].push_back(density);
        }
    }
    for (auto& item : loaded) {
        g_object_unref(item.handle);
    }
    manifest["errors"] = result.errors;

    const std::filesystem::path manifestPath = outDir / (page + ".json");
    const std::filesystem::path temporary = manifestPath.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << manifest.dump(1) << '\n';
    }
    std::filesystem::rename(temporary, manifestPath);
    result.sprites = static_cast<int>(rects.size());
    result.written = true;
    return result;
}

}  // namespace vh::bake
