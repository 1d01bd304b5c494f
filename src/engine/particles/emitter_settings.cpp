/*
 * Reads an effect's XML into a tree of EmitterSettings and answers the colour and size lookups
 * made for each particle. Load looks in its cache before reading a file, and ParseText takes text
 * directly; both go through Parse, which checks the root and hands it to ParseEmitter, which calls
 * itself for each Layer element. A missing key or an unknown enum name leaves the default in
 * place, so the rest still loads. The result is const and shared, and the lookups rely on the
 * sorting done here.
 */
#include "engine/particles/emitter_settings.h"

#include <algorithm>
#include <map>

#include "engine/animation/data_file.h"
#include "engine/core/content_root.h"

namespace vh {
namespace {

// Written bounds come out in ascending order, as the generator's Range takes them: "4 2" and "2 4"
// both give 2 to 4, while "3" gives 3 to 3.
ValueRange ReadRange(DataFile& source, const pugi::xml_node& node, const char* name, ValueRange fallback) {
    if (!node.attribute(name)) {
        return fallback;
    }
    const glm::vec4 numbers = source.Vector(node, name, glm::vec4(fallback.low, fallback.high, 0.0f, 0.0f));
    // One number is a constant; two are the bounds.
    const bool single = std::string_view(node.attribute(name).value()).find_first_of(" ,") == std::string_view::npos;
    return single ? ValueRange{numbers.x, numbers.x}
                  : ValueRange{std::min(numbers.x, numbers.y), std::max(numbers.x, numbers.y)};
}

template <typename E>
E ReadEnum(DataFile& source, const pugi::xml_node& node, const char* name, E fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    const auto value = EnumParse<E>(attribute.value(), true);
    if (!value) {
        source.Errorf(node, "'{}' is not one of the {} names: '{}'", name, EnumTypeName<E>(), attribute.value());
        return fallback;
    }
    return *value;
}

}  // namespace

// Blends linearly between the two keys around `life` and holds the end colours outside them. With
// keys at 0.2 and 0.6, a life of 0.3 is a quarter of the way. The keys must be in ascending time.
// Two keys at 0.5 make a hard step: 0.5 itself gives the first, anything later starts from the
// second.
glm::vec4 EmitterSettings::ColorAt(float life) const {
    if (colorOverLife.empty()) {
        return glm::vec4(1.0f);
    }
    if (life <= colorOverLife.front().time) {
        return colorOverLife.front().color;
    }
    for (std::size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& b = colorOverLife[i];
        if (life <= b.time) {
            const ColorKey& a = colorOverLife[i - 1];
            const float span = b.time - a.time;
            const float s = span > 0.0f ? (life - a.time) / span : 1.0f;
            return a.color + (b.color - a.color) * s;
        }
    }
    return colorOverLife.back().color;
}

float EmitterSettings::SizeFactorAt(float life) const {
    return sizeOverLife.Empty() ? 1.0f : sizeOverLife.Evaluate(life);
}

namespace {

// Reads one emitter's keys and children from its node into `s`; a root may hold layers, a layer may not.
void ParseEmitter(DataFile& source, const pugi::xml_node& root, EmitterSettings& s, bool rootLevel) {
    // Every key read below is named here, so a new one goes in both places. `followScale` is
    // listed for layers too, because the branch further down reports it with its own message.
    source.CheckKeys(root, {"duration", "loop",  "playOnAwake", "rate",  "maxParticles", "lifetime",   "speed",
                            "gravity",  "size",  "rotation",    "spin",  "color",        "shape",      "radius",
                            "angle",    "blend", "sprite",      "delay", "offset",       "direction",  "drag",
                            "aspect",   "align", "local",       "orbit", "squash",       "followScale"});
    if (rootLevel) {
        source.CheckChildren(root, {"Burst", "SizeOverLife", "ColorOverLife", "Layer"});
    } else {
        source.CheckChildren(root, {"Burst", "SizeOverLife", "ColorOverLife"});
    }
    // Zero is a valid duration: a one-shot layer then emits its bursts at 0 and ends on its first
    // step, and a looping one fires its bursts once but keeps its steady rate.
    s.duration = std::max(0.0f, source.Float(root, "duration", s.duration));
    s.loop = source.Bool(root, "loop", s.loop);
    s.playOnAwake = source.Bool(root, "playOnAwake", s.playOnAwake);
    s.rate = std::max(0.0f, source.Float(root, "rate", s.rate));
    // The emitter casts this to an unsigned pool size, where a negative number would become a huge
    // one. Zero gives an empty pool that emits nothing.
    s.maxParticles = std::max(0, source.Int(root, "maxParticles", s.maxParticles));
    s.lifetime = ReadRange(source, root, "lifetime", s.lifetime);
    s.speed = ReadRange(source, root, "speed", s.speed);
    s.gravity = glm::vec3(source.Vector(root, "gravity", glm::vec4(0.0f)));
    s.size = ReadRange(source, root, "size", s.size);
    s.rotation = ReadRange(source, root, "rotation", s.rotation);
    s.spin = ReadRange(source, root, "spin", s.spin);
    s.color = source.Color(root, "color", s.color);
    s.shape = ReadEnum(source, root, "shape", s.shape);
    s.radius = std::max(0.0f, source.Float(root, "radius", s.radius));
    // Emit draws from -angle to angle, so a negative value would swap the bounds; at 180 the cone
    // covers the whole circle.
    s.angle = std::clamp(source.Float(root, "angle", s.angle), 0.0f, 180.0f);
    s.blend = ReadEnum(source, root, "blend", s.blend);
    s.sprite = root.attribute("sprite").value();
    s.delay = std::max(0.0f, source.Float(root, "delay", s.delay));
    s.offset = glm::vec3(source.Vector(root, "offset", glm::vec4(0.0f)));
    s.direction = source.Float(root, "direction", s.direction);
    s.drag = std::max(0.0f, source.Float(root, "drag", s.drag));
    s.aspect = std::max(0.01f, source.Float(root, "aspect", s.aspect));
    s.alignToVelocity = source.Bool(root, "align", s.alignToVelocity);
    s.local = source.Bool(root, "local", s.local);
    s.orbit = source.Float(root, "orbit", s.orbit);
    s.squash = source.Float(root, "squash", s.squash);
    if (!s.local && (s.orbit != 0.0f || s.squash != 1.0f)) {
        source.Error(root, "'orbit' and 'squash' move particles in the node's space: they need local=\"true\"");
    }
    if (rootLevel) {
        s.followScale = source.Bool(root, "followScale", s.followScale);
    } else if (root.attribute("followScale")) {
        source.Error(root, "'followScale' belongs on the <Emitter>: it holds for every layer");
    }

    for (const pugi::xml_node& node : root.children("Burst")) {
        source.CheckKeys(node, {"t", "count"});
        s.bursts.push_back({source.Float(node, "t", 0.0f), std::max(0, source.Int(node, "count", 0))});
    }
    std::stable_sort(s.bursts.begin(), s.bursts.end(),
                     [](const EmitterSettings::Burst& a, const EmitterSettings::Burst& b) { return a.time < b.time; });
    if (const pugi::xml_node node = root.child("SizeOverLife")) {
        source.CheckKeys(node, {"curve"});
        std::string error;
        if (const auto text = source.Required(node, "curve")) {
            // A curve that fails to parse leaves `sizeOverLife` empty, which SizeFactorAt reads as
            // a constant factor of 1.
            if (auto curve = Curve::Parse(*text, &error)) {
                s.sizeOverLife = std::move(*curve);
            } else {
                source.Error(node, error);
            }
        }
    }
    if (const pugi::xml_node node = root.child("ColorOverLife")) {
        source.CheckKeys(node, {});
        source.CheckChildren(node, {"Key"});
        for (const pugi::xml_node& key : node.children("Key")) {
            source.CheckKeys(key, {"t", "color"});
            s.colorOverLife.push_back({source.Float(key, "t", 0.0f), source.Color(key, "color", glm::vec4(1.0f))});
        }
        // ColorAt walks the keys in ascending time. The sort is stable so that keys sharing a time
        // keep their file order, which decides the two sides of a hard step.
        std::stable_sort(s.colorOverLife.begin(), s.colorOverLife.end(),
                         [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    }
    if (rootLevel) {
        for (const pugi::xml_node& node : root.children("Layer")) {
            // A layer starts from the struct's defaults, not from the root's values: one that
            // leaves out `loop` and `rate` loops at 10 particles a second even under a one-shot
            // root. The reference stays valid during the call because a layer never adds to this
            // vector.
            EmitterSettings& layer = s.layers.emplace_back();
            ParseEmitter(source, node, layer, false);
        }
    }
}

}  // namespace

std::shared_ptr<const EmitterSettings> EmitterSettings::Parse(DataFile& source) {
    const pugi::xml_node root = source.Root();
    if (!root) {
        return nullptr;
    }
    if (std::string_view(root.name()) != "Emitter") {
        source.Errorf(root, "expected <Emitter>, found <{}>", root.name());
        return nullptr;
    }
    auto settings = std::make_shared<EmitterSettings>();
    ParseEmitter(source, root, *settings, true);
    return settings;
}

std::shared_ptr<const EmitterSettings> EmitterSettings::ParseText(std::string_view text, std::string name) {
    DataFile source;
    if (!source.LoadText(text, std::move(name))) {
        return nullptr;
    }
    return Parse(source);
}

std::shared_ptr<const EmitterSettings> EmitterSettings::Load(const std::string& path) {
    // Keyed by the path as given, before it is resolved, and kept until the program ends, so a
    // file edited later is not read again. No lock guards the map, so calls from several threads
    // must not overlap.
    static std::map<std::string, std::shared_ptr<const EmitterSettings>, std::less<>> cache;
    if (const auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    DataFile source;
    std::shared_ptr<const EmitterSettings> settings =
        source.LoadFile(ContentRoot::Resolve(path)) ? Parse(source) : nullptr;
    // Only what loaded is kept: a file missed while no content folder was set is found once one is.
    if (settings) {
        cache.emplace(path, settings);
    }
    return settings;
}

}  // namespace vh
