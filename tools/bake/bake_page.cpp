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
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace vh::bake {
namespace {

constexpr int kPaddingPx = 2;  // transparent gap round each sprite at 1x, so filtering never bleeds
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

namespace {

// One source, read and measured.
struct Loaded {
    SpriteSource source;
    RsvgHandle* handle = nullptr;
    int fullWidth = 0;  // the sprite's box in whole 1x pixels
    int fullHeight = 0;
    // The part of the box that holds pixels, in 1x pixels from the top left.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int sheet = 0;
    int x = 0;  // where the kept part sits on its sheet, 1x pixels from the top left
    int y = 0;
};

struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<std::size_t> members;
};

// Finds the opaque bounds of a source by drawing it alone at the larger density, then widens them to whole 1x
// pixels, so the kept part holds every pixel either density shows.
void Trim(Loaded& item, std::vector<std::string>& errors) {
    constexpr int kProbe = 2;
    const int w = item.fullWidth * kProbe;
    const int h = item.fullHeight * kProbe;
    CairoSurface probe{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    cairo_t* cr = cairo_create(probe.surface);
    const RsvgRectangle viewport{0.0, 0.0, item.source.width * kProbe, item.source.height * kProbe};
    GError* gerror = nullptr;
    const bool drawn = rsvg_handle_render_document(item.handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    if (!drawn) {
        errors.push_back(fmt::format("{}:1: cannot draw the SVG: {}", item.source.path.string(),
                                     gerror ? gerror->message : "unknown"));
        if (gerror) {
            g_error_free(gerror);
        }
        return;  // keep the whole box
    }
    cairo_surface_flush(probe.surface);
    const unsigned char* data = cairo_image_surface_get_data(probe.surface);
    const int stride = cairo_image_surface_get_stride(probe.surface);
    int x0 = w;
    int y0 = h;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        // Nothing shows: keep one pixel, so the sprite still has a place and draws as nothing.
        item.left = 0;
        item.top = 0;
        item.width = 1;
        item.height = 1;
        return;
    }
    // One clear pixel stays round what shows, so the filter at the cut fades the edge into clear exactly as it did
    // on the whole sprite, instead of meeting the repeated edge.
    item.left = std::max(0, x0 / kProbe - 1);
    item.top = std::max(0, y0 / kProbe - 1);
    item.width = std::min(item.fullWidth, (x1 / kProbe) + 2) - item.left;
    item.height = std::min(item.fullHeight, (y1 / kProbe) + 2) - item.top;
}

// Packs what is left into one sheet as small as it can be: the narrowest-area width that takes everything, or, when
// nothing takes everything, the largest sheet filled as far as it goes. Returns the indices it placed.
Sheet PackSheet(std::vector<Loaded>& loaded, const std::vector<std::size_t>& pending, int maxSide, int padding) {
    auto pack = [&](int width, int height, std::vector<stbrp_rect>& rects) {
        rects.assign(pending.size(), {});
        for (std::size_t i = 0; i < pending.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            rects[i].w = loaded[pending[i]].width + 2 * padding;
            rects[i].h = loaded[pending[i]].height + 2 * padding;
        }
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
        return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    };
    auto usedHeight = [](const std::vector<stbrp_rect>& rects) {
        int used = 0;
        for (const auto& rect : rects) {
            if (rect.was_packed) {
                used = std::max(used, rect.y + rect.h);
            }
        }
        return used;
    };
    int widest = 1;
    for (std::size_t index : pending) {
        widest = std::max(widest, loaded[index].width + 2 * padding);
    }
    constexpr int kWidthStep = 32;
    std::vector<stbrp_rect> rects;
    std::vector<stbrp_rect> best;
    long long bestArea = 0;
    int bestWidth = 0;
    for (int width = std::min(maxSide, (widest + kWidthStep - 1) / kWidthStep * kWidthStep); width <= maxSide;
         width += kWidthStep) {
        if (!pack(width, maxSide, rects)) {
            continue;
        }
        const long long area = static_cast<long long>(width) * usedHeight(rects);
        if (best.empty() || area < bestArea) {
            best = rects;
            bestArea = area;
            bestWidth = width;
        }
    }
    if (best.empty()) {
        pack(maxSide, maxSide, rects);
        best = rects;
        bestWidth = maxSide;
    }
    Sheet sheet;
    sheet.width = bestWidth;
    sheet.height = std::max(1, usedHeight(best));
    for (const auto& rect : best) {
        if (rect.was_packed) {
            Loaded& item = loaded[pending[static_cast<std::size_t>(rect.id)]];
            item.x = rect.x + padding;
            item.y = rect.y + padding;
            sheet.members.push_back(pending[static_cast<std::size_t>(rect.id)]);
        }
    }
    std::sort(sheet.members.begin(), sheet.members.end());
    return sheet;
}

// Repeats the outermost pixels of a placed sprite outward across the gap round it, so a sample that straddles the
// edge blends the edge with itself instead of with clear padding (or a neighbour).
void Extrude(cairo_surface_t* surface, int x, int y, int width, int height, int reach) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int surfaceWidth = cairo_image_surface_get_width(surface);
    const int surfaceHeight = cairo_image_surface_get_height(surface);
    auto at = [&](int px, int py) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride)[px];
    };
    for (int py = std::max(0, y - reach); py < std::min(surfaceHeight, y + height + reach); ++py) {
        const int sy = std::clamp(py, y, y + height - 1);
        for (int px = std::max(0, x - reach); px < std::min(surfaceWidth, x + width + reach); ++px) {
            if (px >= x && px < x + width && py >= y && py < y + height) {
                px = x + width - 1;  // the inside stays as drawn
                continue;
            }
            at(px, py) = at(std::clamp(px, x, x + width - 1), sy);
        }
    }
}

std::string SheetStem(const std::string& page, std::size_t sheet) {
    return sheet == 0 ? page : fmt::format("{}.{}", page, sheet);
}

}  // namespace

BakeResult BakePage(const std::string& page, const std::vector<std::filesystem::path>& sourceDirs,
                    const std::filesystem::path& outDir, const BakeOptions& options) {
    BakeResult result;
    std::vector<std::filesystem::path> files;
    for (const auto& sourceDir : sourceDirs) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(sourceDir, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".svg") {
                files.push_back(entry.path());
            }
        }
        if (error) {
            result.errors.push_back(
                fmt::format("{}: cannot list the sources: {}", sourceDir.string(), error.message()));
        }
    }
    std::sort(files.begin(), files.end());  // a stable order gives the same page every time

    // Read every source; handles stay open for rasterising.
    std::vector<Loaded> loaded;
    std::map<std::string, std::filesystem::path> seen;
    for (const auto& file : files) {
        Loaded item;
        std::string error;
        if (!ReadSource(file, item.source, error)) {
            result.errors.push_back(error);
            continue;
        }
        if (auto [it, fresh] = seen.emplace(item.source.name, file); !fresh) {
            result.errors.push_back(fmt::format("{}:1: the sprite name '{}' is taken by {}", file.string(),
                                                item.source.name, it->second.string()));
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
        item.fullWidth = static_cast<int>(std::ceil(item.source.width));
        item.fullHeight = static_cast<int>(std::ceil(item.source.height));
        item.width = item.fullWidth;
        item.height = item.fullHeight;
        const bool sliced = item.source.slice[0] > 0 || item.source.slice[1] > 0 || item.source.slice[2] > 0 ||
                            item.source.slice[3] > 0;
        if (options.trim && !sliced) {
            Trim(item, result.errors);
        }
        loaded.push_back(std::move(item));
    }

    // Pack at 1x; the 2x sheets use the same layout doubled, so one manifest serves both.
    std::vector<Sheet> sheets;
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i].width + 2 * kPaddingPx > options.maxSheetSide ||
            loaded[i].height + 2 * kPaddingPx > options.maxSheetSide) {
            result.errors.push_back(fmt::format("{}:1: the sprite does not fit a {} px sheet",
                                                loaded[i].source.path.string(), options.maxSheetSide));
            continue;
        }
        pending.push_back(i);
    }
    while (!pending.empty()) {
        Sheet sheet = PackSheet(loaded, pending, options.maxSheetSide, kPaddingPx);
        if (sheet.members.empty()) {
            break;  // cannot happen with every sprite smaller than a sheet; guards the loop all the same
        }
        std::vector<std::size_t> rest;
        std::set_difference(pending.begin(), pending.end(), sheet.members.begin(), sheet.members.end(),
                            std::back_inserter(rest));
        for (std::size_t index : sheet.members) {
            loaded[index].sheet = static_cast<int>(sheets.size());
        }
        sheets.push_back(std::move(sheet));
        pending = std::move(rest);
    }
    if (sheets.empty()) {
        sheets.push_back({1, 1, {}});  // an empty page still has a picture, so the build's outputs exist
    }

    std::filesystem::create_directories(outDir);
    // A folder baked into a group had a page of its own before; its files would load beside the group's and claim
    // the same sprite names. A subfolder of another source is only a topic within that page (effects/battle) and
    // never was a page: a page of its name may well exist beside it and is left alone.
    const auto nestedInAnotherSource = [&sourceDirs](const std::filesystem::path& dir) {
        const auto isParentOf = [&dir](const std::filesystem::path& other) {
            const auto relative = dir.lexically_normal().lexically_relative(other.lexically_normal());
            return !relative.empty() && relative != "." && *relative.begin() != "..";
        };
        return std::any_of(sourceDirs.begin(), sourceDirs.end(), isParentOf);
    };
    for (const auto& sourceDir : sourceDirs) {
        const std::string former = sourceDir.filename().string();
        if (former == page || former.empty() || nestedInAnotherSource(sourceDir)) {
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove(outDir / (former + ".json"), ignored);
        for (int density : kDensities) {
            std::filesystem::remove(outDir / fmt::format("{}@{}x.png", former, density), ignored);
        }
    }
    nlohmann::json manifest;
    manifest["page"] = page;
    manifest["sheets"] = nlohmann::json::array();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        manifest["sheets"].push_back(
            {{"file", SheetStem(page, i)}, {"width", sheets[i].width}, {"height", sheets[i].height}});
        result.texels1x += static_cast<long long>(sheets[i].width) * sheets[i].height;
    }
    manifest["densities"] = nlohmann::json::array();
    manifest["sprites"] = nlohmann::json::array();
    for (const Sheet& sheet : sheets) {
        for (std::size_t index : sheet.members) {
            const Loaded& item = loaded[index];
            const SpriteSource& s = item.source;
            nlohmann::json entry = {{"name", s.name},
                                    {"x", item.x},
                                    {"y", item.y},
                                    {"w", s.width},
                                    {"h", s.height},
                                    {"pivot", {s.pivotX, s.pivotY}},
                                    {"slice", {s.slice[0], s.slice[1], s.slice[2], s.slice[3]}}};
            if (sheets.size() > 1) {
                entry["sheet"] = item.sheet;
            }
            if (item.width != item.fullWidth || item.height != item.fullHeight) {
                // What was cut off each side, in 1x pixels: left, bottom, right, top.
                entry["trim"] = {item.left, item.fullHeight - item.top - item.height,
                                 item.fullWidth - item.left - item.width, item.top};
            }
            manifest["sprites"].push_back(std::move(entry));
            ++result.sprites;
        }
    }

    std::vector<bool> bakedAt(std::size(kDensities), true);
    for (std::size_t d = 0; d < std::size(kDensities); ++d) {
        const int density = kDensities[d];
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const Sheet& sheet = sheets[i];
            CairoSurface atlas{
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width * density, sheet.height * density)};
            cairo_t* cr = cairo_create(atlas.surface);
            for (std::size_t index : sheet.members) {
                const Loaded& item = loaded[index];
                cairo_save(cr);
                // Only the kept part is drawn, so nothing of a source reaches past its place on the sheet.
                cairo_rectangle(cr, item.x * density, item.y * density, item.width * density, item.height * density);
                cairo_clip(cr);
                const RsvgRectangle viewport{static_cast<double>((item.x - item.left) * density),
                                             static_cast<double>((item.y - item.top) * density),
                                             item.source.width * density, item.source.height * density};
                GError* gerror = nullptr;
                if (!rsvg_handle_render_document(item.handle, cr, &viewport, &gerror)) {
                    result.errors.push_back(fmt::format("{}:1: cannot draw the SVG: {}", item.source.path.string(),
                                                        gerror ? gerror->message : "unknown"));
                    if (gerror) {
                        g_error_free(gerror);
                    }
                }
                cairo_restore(cr);
            }
            cairo_destroy(cr);
            cairo_surface_flush(atlas.surface);
            for (std::size_t index : sheet.members) {
                const Loaded& item = loaded[index];
                Extrude(atlas.surface, item.x * density, item.y * density, item.width * density, item.height * density,
                        kPaddingPx * density);
            }
            cairo_surface_mark_dirty(atlas.surface);
            const std::string stem = fmt::format("{}@{}x", SheetStem(page, i), density);
            bakedAt[d] = WritePng(atlas.surface, outDir / (stem + ".png"), result.errors) && bakedAt[d];
        }
        if (bakedAt[d]) {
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
    result.sheets = static_cast<int>(sheets.size());
    result.written = true;
    return result;
}

}  // namespace vh::bake
