/*
 * Loads three XML settings files into one static set and hands them out by reference. Each
 * accessor goes through Init, which reads the files on first use and returns at once afterwards,
 * so SetFolder has to come before the first access. The references hold until Reset, which frees
 * the objects and makes the next access read the files again.
 */
#include "presentation/settings/game_settings.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/static_reset.h"
#include "engine/scene/field_loader.h"
#include "engine/scene/xml_source.h"

namespace vh {
namespace {

/// Reads one settings file: its root element's attributes are the fields, and `child` (when given) names an
/// element whose attributes go into a nested part.
template <typename T, typename Nested = std::nullptr_t>
std::unique_ptr<T> ReadSettings(const std::string& folder, std::string_view name, Nested* nested = nullptr,
                                std::string_view child = {}) {
    // The file is named after its root element: folder "assets/settings" and name "MetaSettings"
    // give "assets/settings/MetaSettings.xml".
    const std::string path = fmt::format("{}/{}.xml", folder, name);
    LoadContext context(path);
    const XmlSource source = XmlSource::Load(path, context);
    if (!source.Ok()) {
        throw std::runtime_error(fmt::format("The settings file {} is missing or damaged", path));
    }
    const pugi::xml_node root = source.Root();
    if (std::string_view(root.name()) != name) {
        throw std::runtime_error(fmt::format("{}: expected <{}> at the top, found <{}>", path, name, root.name()));
    }
    auto settings = std::make_unique<T>();
    LoadFields(*settings, source.Attributes(root), context, name);
    if constexpr (!std::is_same_v<Nested, std::nullptr_t>) {
        if (const pugi::xml_node element = root.child(std::string(child).c_str())) {
            LoadFields(*nested, source.Attributes(element), context, child);
        }
    }
    // Text and comment nodes are passed over. An element other than `child` is an error, so a
    // misspelt <Timing> fails the load instead of silently leaving the default durations.
    for (const pugi::xml_node element : root.children()) {
        if (element.type() == pugi::node_element && (child.empty() || element.name() != child)) {
            context.Error(source.LineOf(element), fmt::format("unknown element <{}> in {}", element.name(), name));
        }
    }
    // Checked last, so that one attempt gathers the errors of fields and elements together.
    if (context.ErrorCount() > 0) {
        throw std::runtime_error(fmt::format("The settings file {} has {} error(s)", path, context.ErrorCount()));
    }
    return settings;
}

}  // namespace

void GameSettings::SetFolder(std::string folder) {
    BaseSettingsAsset::SetSettingsFolder(folder);  // the other settings assets lie beside these
    _folder = std::move(folder);
}

void GameSettings::Init() {
    if (_initialized) {
        return;
    }
    Timings timings;
    // All three files are read into locals first. If one throws, the statics and _initialized stay
    // as they were, and the next access tries again.
    auto instance = ReadSettings<GameSettings>(_folder, "GameSettings", &timings, "Timings");
    instance->_timings = timings;
    auto battler = ReadSettings<BattlerSettings>(_folder, "BattlerSettings");
    auto meta = ReadSettings<MetaSettings>(_folder, "MetaSettings");
    _instance = std::move(instance);
    _battler = std::move(battler);
    _meta = std::move(meta);
    _initialized = true;
    _instance->_timings.Init();
}

void GameSettings::Reset() {
    _initialized = false;
    _instance.reset();
    _battler.reset();
    _meta.reset();
}

const GameSettings& GameSettings::Me() {
    return MutableMe();
}

GameSettings& GameSettings::MutableMe() {
    Init();
    return *_instance;
}

const BattlerSettings& GameSettings::Battler() {
    Init();
    return *_battler;
}

const MetaSettings& GameSettings::Meta() {
    return MutableMeta();
}

MetaSettings& GameSettings::MutableMeta() {
    Init();
    return *_meta;
}

const Timings& GameSettings::GetTimings() {
    return Me()._timings;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameSettings::Reset(); });

}  // namespace

}  // namespace vh
