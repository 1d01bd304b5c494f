/*
 * Reads the resource catalogue from XML into one shared object and answers lookups for sounds,
 * icons, templates and links. `Configure` sets the folder and the sound loader and has to come
 * before the first `Me`, which runs `Init` when no catalogue is installed. `Init` fills a separate
 * object and passes it to `Use` as its last step, so a fault in the file throws before anything is
 * installed. Small sounds load at once, while music and animation information wait for their first
 * request. Icon lookups share a cache that grows as names are asked for, and `Reset` drops the
 * catalogue and the assets tied to it.
 */
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/promo_battle_setup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/items/items_balance.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "battle/battle_main_config.h"
#include "characters/animation/animation_info_object.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/load_context.h"
#include "engine/scene/xml_source.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/settings/singleton_settings_asset.h"

namespace vh {
namespace {

// An absent attribute reads as empty text, so one test for empty covers both an absent and a blank
// value.
std::string Attribute(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).as_string();
}

// Every fault names the file and the line of the element.
[[noreturn]] void Fail(const std::string& path, const XmlSource& source, const pugi::xml_node& node,
                       const std::string& message) {
    // The throw leaves `Init` before `Use` is reached, so a faulty catalogue is not installed in
    // part.
    throw std::runtime_error(fmt::format("{}:{}: {}", path, source.LineOf(node), message));
}

template <ReflectedEnum E>
E ParseKey(const pugi::xml_node& node, const char* name, const std::string& path, const XmlSource& source) {
    // There is no default: text that names no value of the enum stops the whole load.
    const std::string text = Attribute(node, name);
    const std::optional<E> value = EnumParse<E>(text);
    if (!value) {
        Fail(path, source, node, fmt::format("unknown {} \"{}\"", EnumTypeName<E>(), text));
    }
    return *value;
}

int ParseInt(const pugi::xml_node& node, const char* name, const std::string& path, const XmlSource& source) {
    const std::string text = Attribute(node, name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text. "12px" stops at the p and is refused, as are a leading
    // space or plus sign, which `from_chars` does not skip, and a value too large for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Fail(path, source, node, fmt::format("{}=\"{}\" is not a whole number", name, text));
    }
    return value;
}

// "0.16" or "0, 0.16, -10": as many numbers as asked for, separated by commas.
std::vector<float> ParseFloats(const pugi::xml_node& node, const char* name, std::size_t count, const std::string& path,
                               const XmlSource& source) {
    const std::string text = Attribute(node, name);
    std::vector<float> values;
    std::size_t at = 0;
    // For "0, 0.16, -10" (12 characters) the commas are at 1 and 7. The parts start at 0, 2 and 8;
    // the last finds no comma, so it ends at 12, `at` becomes 13 and the loop stops with three
    // values.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        std::string part = text.substr(at, comma - at);
        // A part of spaces alone finds no other character, so the first erase clears it whole. The
        // second then gets npos + 1, which wraps to 0, and erases from the start of an already
        // empty string.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // `from_chars` accepts "inf" and "nan" as floats, so the finite check is what keeps them
        // out of camera settings.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || !std::isfinite(value)) {
            break;
        }
        values.push_back(value);
        at = comma + 1;
    }
    // On return the vector holds exactly `count` values, so callers index it without checking its
    // size. Two numbers where three are asked for end here.
    if (values.size() != count || text.empty()) {
        Fail(path, source, node, fmt::format("{}=\"{}\" is not {} number{}", name, text, count, count > 1 ? "s" : ""));
    }
    return values;
}

presentation::SnapshotSetup ParseSnapshots(const pugi::xml_node& node, const std::string& path,
                                           const XmlSource& source) {
    presentation::SnapshotSetup setup;
    // Layer, width, height, size and position are required: an absent one reads as empty text,
    // which the number parsers refuse. Each range is checked here, so users of the setup can rely
    // on it.
    setup.ObjectImageLayer = ParseInt(node, "layer", path, source);
    if (setup.ObjectImageLayer < 0 || setup.ObjectImageLayer > 31) {
        Fail(path, source, node, fmt::format("layer {} is not 0 to 31", setup.ObjectImageLayer));
    }
    setup.SnapshotWidth = ParseInt(node, "width", path, source);
    setup.SnapshotHeight = ParseInt(node, "height", path, source);
    if (setup.SnapshotWidth <= 0 || setup.SnapshotHeight <= 0 || setup.SnapshotWidth > 4096 ||
        setup.SnapshotHeight > 4096) {
        Fail(path, source, node,
             fmt::format("a {}x{} shot is not 1 to 4096 pixels a side", setup.SnapshotWidth, setup.SnapshotHeight));
    }
    setup.CameraSize = ParseFloats(node, "cameraSize", 1, path, source)[0];
    if (setup.CameraSize <= 0.0f) {
        Fail(path, source, node, "cameraSize must be above 0");
    }
    const std::vector<float> position = ParseFloats(node, "cameraPosition", 3, path, source);
    setup.CameraPosition = {position[0], position[1], position[2]};
    // The one optional setting. When absent, the default of `SnapshotSetup` stays; when present,
    // it must be a whole number like the others.
    if (node.attribute("cameraDepth")) {
        setup.CameraDepth = ParseInt(node, "cameraDepth", path, source);
    }
    return setup;
}

// The picture handle starts null; the row records just its key and the name of the sprite.
IconsTextureData::SpriteData IconRow(const pugi::xml_node& node) {
    return {{Attribute(node, "key"), nullptr}, Attribute(node, "sprite")};
}

}  // namespace

// Stores the two settings and reads nothing. A catalogue already installed is not read again,
// though music requested later goes through the new loader. An empty `loadClip` means the game
// runs without sound.
void GameResources::Configure(std::string folder,
                              std::function<std::shared_ptr<AudioClip>(const std::string&)> loadClip) {
    _folder = std::move(folder);
    _loadClip = std::move(loadClip);
}

void GameResources::Init() {
    // A repeated call does nothing. To read the file again, `Reset` has to come first.
    if (_instance) {
        return;
    }
    const std::string path = fmt::format("{}/{}.xml", _folder, kAssetPath);
    LoadContext context(path);
    const XmlSource source = XmlSource::Load(path, context);
    // One constant gives both the file name and the expected root element, so a file with another
    // root is refused like an absent one.
    if (!source.Ok() || std::string_view(source.Root().name()) != kAssetPath) {
        throw std::runtime_error(fmt::format("The resource catalogue {} is missing or damaged", path));
    }
    auto resources = std::make_unique<GameResources>();
    const pugi::xml_node root = source.Root();
    // The skin is optional, but a skin that is given must be a known one.
    if (const auto skin = root.attribute("decorationSkin")) {
        resources->DecorationSkin = ParseKey<DecorationAssetSkin>(root, "decorationSkin", path, source);
    }
    IconsTextureData& icons = resources->_iconsTextureData;
    icons._placeholder = {{"placeholder", nullptr}, Attribute(root, "placeholder")};
    // Unlike the skin, the placeholder is required, and a blank name counts as none.
    if (icons._placeholder.spriteName.empty()) {
        throw std::runtime_error(fmt::format("{}: the icon placeholder is not named", path));
    }
    const auto clipFile = [](const pugi::xml_node& node) {
        // Files are given relative to the parent of the settings folder: with the folder
        // "data/settings", the file "audio/hit.ogg" becomes "data/settings/../audio/hit.ogg".
        return fmt::format("{}/../{}", _folder, Attribute(node, "file"));
    };
    const auto clip = [&](const pugi::xml_node& node) -> std::shared_ptr<AudioClip> {
        if (!_loadClip) {
            return nullptr;  // no mixer: the game runs without sound
        }
        const std::string file = clipFile(node);
        std::shared_ptr<AudioClip> loaded = _loadClip(file);
        // With a loader present, a null clip is a fault in the data. Without one, null is the
        // normal result and the row is still kept.
        if (!loaded) {
            Fail(path, source, node, fmt::format("cannot read the sound {}", file));
        }
        return loaded;
    };
    // Only that the file is there: what is big is read on first use, not in a loader frame.
    const auto existingFile = [&](const pugi::xml_node& node, const char* attribute, const std::string& file,
                                  std::string_view what) {
        // The attribute is tested before the path, because a blank template name would still give
        // a path, "templates/.xml", and a misleading message about that file.
        if (Attribute(node, attribute).empty()) {
            Fail(path, source, node, fmt::format("the {} is not named", what));
        }
        if (!std::filesystem::is_regular_file(file)) {
            Fail(path, source, node, fmt::format("the {} {} is missing", what, file));
        }
        return file;
    };
    bool hasAnimationInfo = false;
    bool hasSnapshots = false;
    // Elements are matched by name, so they may come in any order. Comments and text nodes have an
    // empty name, match no branch and are ignored, while an unknown element fails. The two
    // duplicate checks cover the two required elements; a second <MetaUnit> or <BattleView>
    // replaces the values of the first.
    for (const pugi::xml_node node : root.children()) {
        const std::string_view element = node.name();
        if (element == "AnimationInfo") {
            if (hasAnimationInfo) {
                Fail(path, source, node, "a second <AnimationInfo>");
            }
            hasAnimationInfo = true;
            // Keeps the path alone; `AnimationInfo` reads the file when it is first asked for.
            resources->_animationInfoFile = existingFile(node, "file", clipFile(node), "animation information");
        } else if (element == "SnapshotsSettings") {
            if (hasSnapshots) {
                Fail(path, source, node, "a second <SnapshotsSettings>");
            }
            hasSnapshots = true;
            resources->snapshotsSettings = ParseSnapshots(node, path, source);
        } else if (element == "MetaUnitAsset") {
            const std::string name = Attribute(node, "template");
            // The returned path is not needed: the call is made for its check, and the row stores
            // the template's bare name.
            existingFile(node, "template", fmt::format("{}/../templates/{}.xml", _folder, name), "unit body template");
            resources->metaUnitAssets.push_back({ParseKey<UnitType>(node, "type", path, source), name});
        } else if (element == "MetaUnit") {
            const std::string name = Attribute(node, "template");
            existingFile(node, "template", fmt::format("{}/../templates/{}.xml", _folder, name), "unit view template");
            resources->metaUnit = name;
        } else if (element == "BattleView") {
            const auto battleTemplate = [&](const char* attribute, std::string_view what) {
                const std::string name = Attribute(node, attribute);
                existingFile(node, attribute, fmt::format("{}/../templates/{}.xml", _folder, name), what);
                return name;
            };
            // The element itself may be left out, but once present it must name all three
            // templates, and each file must exist.
            resources->battleUnit = battleTemplate("unit", "fighter view template");
            resources->battleArea = battleTemplate("area", "battle field template");
            resources->leaderView = battleTemplate("leader", "leader view template");
        } else if (element == "BattleLocation") {
            const std::string name = Attribute(node, "template");
            existingFile(node, "template", fmt::format("{}/../templates/{}.xml", _folder, name), "location template");
            resources->BattleLocations.push_back(name);
        } else if (element == "Sound") {
            // The clip is loaded here, during `Init`, and held by the row, so playing the sound
            // later reads no file.
            resources->_sounds.push_back({ParseKey<SoundType>(node, "type", path, source), clip(node)});
        } else if (element == "Music") {
            // Music is decoded when first played, not in a loader frame; a missing file still fails here.
            const std::string file = clipFile(node);
            // Without a loader the music file will not be opened, so its absence is no fault.
            if (_loadClip && !std::filesystem::is_regular_file(file)) {
                Fail(path, source, node, fmt::format("cannot read the sound {}", file));
            }
            // The null clip and the stored path together mean "not loaded yet"; `GetAudioClip`
            // fills in the clip and clears the path.
            resources->_music.push_back({{ParseKey<MusicType>(node, "type", path, source), nullptr}, file});
        } else if (element == "Texture") {
            icons._textures.push_back(IconRow(node));
        } else if (element == "Sprite") {
            const std::string group = Attribute(node, "group");
            // Four groups have lists of their own. Any other group, or none, puts the row in the
            // general sprite list.
            std::vector<IconsTextureData::SpriteData>* rows = group == "items"       ? &icons._items
                                                       : group == "abilities" ? &icons._abilities
                                                       : group == "roles"     ? &icons._roles
                                                       : group == "emotions"  ? &icons._emotions
                                                                              : &icons._sprites;
            rows->push_back(IconRow(node));
        } else if (element == "Link") {
            resources->SocialNetworkLinks.push_back(
                {ParseKey<SocialNetwork>(node, "network", path, source), Attribute(node, "link")});
        } else if (element == "OfferIcon") {
            resources->OfferIcons.push_back({node.attribute("offerId").as_int(), IconRow(node)});
        } else if (node.type() == pugi::node_element) {
            Fail(path, source, node, fmt::format("unknown element <{}>", element));
        }
    }
    // When both are absent, the message names <AnimationInfo>; <SnapshotsSettings> is reported
    // once the other is there.
    if (!hasAnimationInfo || !hasSnapshots) {
        Fail(path, source, root,
             fmt::format("<{}> is missing", hasAnimationInfo ? "SnapshotsSettings" : "AnimationInfo"));
    }
    Use(std::move(resources));
}

// Installs a finished catalogue, from `Init` or built by a caller. Replacing one destroys the old
// object, so references taken from `Me` before this call no longer hold.
void GameResources::Use(std::unique_ptr<GameResources> resources) {
    // Set before the steps below, so that a call to `Me` from within them finds this object
    // instead of starting `Init` again.
    _instance = std::move(resources);
    AvatarsManager = std::make_unique<presentation::AvatarsManager>();
    // The room presets read templates just when the template library is up. The repair of null
    // prefabs runs either way and comes after the read, so it sees what the read left.
    if (Prefabs::IsInitialized()) {
        _instance->roomPresets.ReadTemplates();
    }
    _instance->roomPresets.FixNullPrefabs();
    _instance->CacheIcons();
}

// The first call may read the file, and so may throw. The reference holds until `Reset` or another
// `Use`.
GameResources& GameResources::Me() {
    if (!_instance) {
        Init();
    }
    return *_instance;
}

void GameResources::Reset() {
    // The folder and the sound loader are kept, so the next `Me` reads the catalogue again without
    // a new `Configure`. The assets reset below are separate singletons that would otherwise
    // outlive the catalogue.
    _instance.reset();
    AvatarsManager.reset();
    BattleFXResources::Reset();
    VFXData::Reset();
    PromoBattleSetup::Reset();
}

std::shared_ptr<const characters::AnimationInfoObject> GameResources::AnimationInfo() {
    // Null when the catalogue has no file for it, as with one that was not built from XML. The
    // result is shared, so a caller may hold it longer than the catalogue.
    if (!_animationInfoRead && !_animationInfoFile.empty()) {
        _animationInfoRead = true;  // an unreadable file is reported once, by its reader
        _animationInfo = characters::AnimationInfoObject::Load(_animationInfoFile);
    }
    return _animationInfo;
}

std::string GameResources::GetSkillEffect(SkillType type) {
    if (const VFXData* table = vfxData()) {
        return table->GetEffect(type);
    }
    // The same message and empty result as `VFXData::GetEffect`, so a caller cannot tell an absent
    // table from an absent skill.
    Debug::LogError(fmt::format("Skill FX not found: {}", EnumName(type)));
    return {};
}

// Returns the first row of that type, or null. The pointer goes into the catalogue's own vector,
// so it must not be kept across a change of that vector or a reset.
const GameResources::MetaUnitAssetRow* GameResources::GetMetaUnitAsset(UnitType type) {
    for (const MetaUnitAssetRow& row : Me().metaUnitAssets) {
        if (row.Type == type) {
            return &row;
        }
    }
    return nullptr;
}

// The catalogue's rows go in first and `try_emplace` leaves an existing entry alone, so an item's
// empty entry never replaces a row stored under the same name. Without an items balance this
// second step is skipped.
void GameResources::CacheIcons() {
    _iconsTextureData.CacheSprites(_cachedSprites);
    if (const ItemsBalance* items = GameBalance::Items()) {
        for (const EquipItemConfig& item : items->Equip) {
            // Stored as the balance spells it: only a lookup that happens to match that spelling finds no sprite.
            _cachedSprites.try_emplace(item.Name(), IconsTextureData::SpriteData{{item.Name(), nullptr}, {}});
        }
    }
}

// Null has two causes: no row for the type, or a row loaded while there was no sound loader.
std::shared_ptr<AudioClip> GameResources::GetAudioClip(SoundType type) {
    for (const SoundTypePair& pair : Me()._sounds) {
        if (pair.Key == type) {
            return pair.Value;
        }
    }
    return nullptr;
}

std::shared_ptr<AudioClip> GameResources::GetAudioClip(MusicType type) {
    for (MusicTypePair& pair : Me()._music) {
        if (pair.Key == type) {
            // Loads on the first request and keeps the clip in the row, which is why the loop
            // takes a non-const reference. Without a loader the path stays, so a loader configured
            // later can still be used.
            if (!pair.Value && _loadClip && !pair.File.empty()) {
                pair.Value = _loadClip(pair.File);
                pair.File.clear();  // a file that cannot be read is tried once and logged by the loader
            }
            return pair.Value;
        }
    }
    return nullptr;
}

SpriteHandle GameResources::GetSprite(std::string_view name) {
    // Keys are lower case, so "Coin" and "coin" share one cache entry.
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cachedSprites.find(key); it != _cachedSprites.end()) {
        return it->second.Picture();
    }
    SpriteHandle texture = _iconsTextureData.GetTexture(key);
    SpriteHandle sprite;
    if (texture) {
        // Works on a copy, because the new name and the centred pivot must not show in the
        // texture's own sprite, which others may hold.
        auto made = std::make_shared<Sprite>(*texture);
        made->name = key;
        made->pivot = glm::vec2(0.5f);
        sprite = std::move(made);
    }
    // A name with no texture is stored too, with a null picture, so the next request ends at the
    // cache and does not search the textures again.
    _cachedSprites.emplace(key, IconsTextureData::SpriteData{{key, sprite}, {}});
    return sprite;
}

bool GameResources::TryGetSprite(std::string_view name, SpriteHandle& sprite) {
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cachedSprites.find(key); it != _cachedSprites.end()) {
        // True means the name has an entry; the handle itself is not tested here.
        sprite = it->second.Picture();
        return true;
    }
    // Asks whether the name exists before calling `GetSprite`, which would add a cache entry even
    // for an unknown name and make the next call here return true.
    if (_iconsTextureData.Exists(key)) {
        sprite = GetSprite(key);
        return true;
    }
    return false;
}

SpriteHandle GameResources::GetUnitBackground(UnitType type) {
    // A type named Geek asks for "GeekBack", which `GetSprite` lowers to "geekback", so the
    // catalogue's key needs no matching capitals.
    return GetSprite(std::string(EnumName(type)) + "Back");
}

std::string GameResources::RoomScreenshotPath(RoomType type) {
    // `GoldMine` gives "room_goldmine" under the screenshots folder.
    return fmt::format("{}/{}", kRoomScreenshotsFolder, AsciiLowerText(fmt::format("room_{}", EnumName(type))));
}

SpriteHandle GameResources::GetRoomScreenshot(RoomType type) const {
    // The folder is the baked page's; its pictures are named by the file name alone.
    const std::string path = RoomScreenshotPath(type);
    // The extra 1 skips the slash after the folder. The view points into the local `path`, which
    // lives until the call is over.
    return SpriteLibrary::Instance().Find(std::string_view(path).substr(kRoomScreenshotsFolder.size() + 1));
}

std::string GameResources::GetSocialNetworkLink(SocialNetwork network) const {
    for (const SocialNetworkLink& row : SocialNetworkLinks) {
        if (row.Network == network) {
            return row.Link;
        }
    }
    return {};
}

// Built on the first call and shared from then on. The keys run from 0 to 6, so a location outside
// that range needs a `find`, as `at` would throw.
const std::map<int, Npc>& GameResources::LocationToNPC() {
    static const std::map<int, Npc> table{{0, Npc::Smith},    {1, Npc::Croc},   {2, Npc::Pirate}, {3, Npc::Clown},
                                          {4, Npc::Colossus}, {5, Npc::MadMax}, {6, Npc::Pierce}};
    return table;
}

const std::map<BattleVisual, Npc>& GameResources::BossToNPC() {
    // Three bosses have an entry; test for the others before using the result.
    static const std::map<BattleVisual, Npc> table{
        {BattleVisual::Boss_1, Npc::Smith}, {BattleVisual::Boss_2, Npc::Croc}, {BattleVisual::Boss_3, Npc::Pirate}};
    return table;
}

const battle::BattleMainConfig* GameResources::BattleMainConfig() {
    return SingletonSettingsAsset<battle::BattleMainConfig>::Instance();
}

// `storage` changes the answer for the dining room and the gold mine alone. The bank and the food
// storage show a storage icon whatever the flag says, and rooms not listed get `None`.
SmallIcon GameResourcesTools::GetCorrespondingIcon(RoomType room, bool storage) {
    switch (room) {
        case RoomType::GoldMineTraining:
            return SmallIcon::Soft;
        case RoomType::BattleTraining:
            return SmallIcon::Lvl;
        case RoomType::DiningRoom:
            return storage ? SmallIcon::FoodStorage : SmallIcon::Food;
        case RoomType::Medical:
            return SmallIcon::Health;
        case RoomType::GoldMine:
            return storage ? SmallIcon::SoftStorage : SmallIcon::Soft;
        case RoomType::Bank:
            return SmallIcon::SoftStorage;
        case RoomType::Barracks:
            return SmallIcon::SkillPoints;
        case RoomType::PrincipalRoom:
            return SmallIcon::BattleTickets;
        case RoomType::FoodTraining:
            return SmallIcon::FoodTraining;
        case RoomType::FoodStorage:
            return SmallIcon::FoodStorage;
        default:
            return SmallIcon::None;
    }
}

std::string GameResourcesTools::Lower(std::string text) {
    return AsciiLowerText(text);
}

namespace {

// The constant exists for the side effect of its initialiser, which registers the reset during
// static initialisation; nothing reads its value.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameResources::Reset(); });

}  // namespace

}  // namespace vh

namespace vh {

// The curve starts at 0 and ends at exactly 1, so a size multiplied by it grows from nothing and
// comes to rest unchanged. It is built once and shared by reference.
const Curve& GameResources::BouncingAnimCurve() {
    // Up to 1.15 at 60 %, down to 0.96 at 82 %, settled at 1: a pop that reads as springy but does not wobble.
    static const Curve curve({{0.0f, 0.0f, 0.0f, 2.6f},
                              {0.6f, 1.15f, 0.0f, 0.0f},
                              {0.82f, 0.96f, 0.0f, 0.0f},
                              {1.0f, 1.0f, 0.0f, 0.0f}});
    return curve;
}

}  // namespace vh
