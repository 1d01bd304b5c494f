#include "presentation/catalogue/game_resources.h"

#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/items/items_balance.h"
#include "engine/scene/load_context.h"
#include "engine/scene/xml_source.h"

namespace vh {
namespace {

std::string Attribute(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).as_string();
}

template <ReflectedEnum E>
E ParseKey(const pugi::xml_node& node, const char* name, const std::string& path) {
    const std::string text = Attribute(node, name);
    const std::optional<E> value = EnumParse<E>(text);
    if (!value) {
        throw std::runtime_error(fmt::format("{}: unknown {} \"{}\"", path, EnumTypeName<E>(), text));
    }
    return *value;
}

IconsTextureData::Row IconRow(const pugi::xml_node& node) {
    return {Attribute(node, "key"), nullptr, Attribute(node, "sprite")};
}

}  // namespace

void GameResources::Configure(std::string folder,
                              std::function<std::shared_ptr<AudioClip>(const std::string&)> loadClip) {
    _folder = std::move(folder);
    _loadClip = std::move(loadClip);
}

void GameResources::Init() {
    if (_instance) {
        return;
    }
    const std::string path = fmt::format("{}/{}.xml", _folder, kAssetPath);
    LoadContext context(path);
    const XmlSource source = XmlSource::Load(path, context);
    if (!source.Ok() || std::string_view(source.Root().name()) != kAssetPath) {
        throw std::runtime_error(fmt::format("The resource catalogue {} is missing or damaged", path));
    }
    auto resources = std::make_unique<GameResources>();
    const pugi::xml_node root = source.Root();
    if (const auto skin = root.attribute("decorationSkin")) {
        resources->DecorationSkin = ParseKey<DecorationAssetSkin>(root, "decorationSkin", path);
    }
    IconsTextureData& icons = resources->_iconsTextureData;
    icons._placeholder = {"placeholder", nullptr, Attribute(root, "placeholder")};
    if (icons._placeholder.spriteName.empty()) {
        throw std::runtime_error(fmt::format("{}: the icon placeholder is not named", path));
    }
    const auto clip = [&](const pugi::xml_node& node) -> std::shared_ptr<AudioClip> {
        if (!_loadClip) {
            return nullptr;  // no mixer: the game runs without sound
        }
        const std::string file = fmt::format("{}/../{}", _folder, Attribute(node, "file"));
        std::shared_ptr<AudioClip> loaded = _loadClip(file);
        if (!loaded) {
            throw std::runtime_error(fmt::format("{}: cannot read the sound {}", path, file));
        }
        return loaded;
    };
    for (const pugi::xml_node node : root.children()) {
        const std::string_view element = node.name();
        if (element == "Sound") {
            resources->_sounds.push_back({ParseKey<SoundType>(node, "type", path), clip(node)});
        } else if (element == "Music") {
            resources->_music.push_back({ParseKey<MusicType>(node, "type", path), clip(node)});
        } else if (element == "Texture") {
            icons._textures.push_back(IconRow(node));
        } else if (element == "Sprite") {
            const std::string group = Attribute(node, "group");
            std::vector<IconsTextureData::Row>* rows = group == "items"       ? &icons._items
                                                       : group == "abilities" ? &icons._abilities
                                                       : group == "roles"     ? &icons._roles
                                                       : group == "emotions"  ? &icons._emotions
                                                                              : &icons._sprites;
            rows->push_back(IconRow(node));
        } else if (element == "Link") {
            resources->SocialNetworkLinks.push_back(
                {ParseKey<SocialNetwork>(node, "network", path), Attribute(node, "link")});
        } else if (element == "OfferIcon") {
            resources->OfferIcons.push_back({node.attribute("offerId").as_int(), IconRow(node)});
        } else if (node.type() == pugi::node_element) {
            throw std::runtime_error(fmt::format("{}:{}: unknown element <{}>", path, source.LineOf(node), element));
        }
    }
    Use(std::move(resources));
}

void GameResources::Use(std::unique_ptr<GameResources> resources) {
    _instance = std::move(resources);
    _instance->CacheIcons();
}

GameResources& GameResources::Me() {
    if (!_instance) {
        Init();
    }
    return *_instance;
}

void GameResources::Reset() {
    _instance.reset();
}

void GameResources::CacheIcons() {
    _iconsTextureData.CacheSprites(_cachedSprites);
    if (const ItemsBalance* items = GameBalance::Items()) {
        for (const EquipItemConfig& item : items->Equip) {
            // Stored as the balance spells it: only a lookup that happens to match that spelling finds no sprite.
            _cachedSprites.try_emplace(item.Name(), IconsTextureData::Row{item.Name(), nullptr, {}});
        }
    }
}

std::shared_ptr<AudioClip> GameResources::GetAudioClip(SoundType type) {
    for (const SoundTypePair& pair : Me()._sounds) {
        if (pair.Key == type) {
            return pair.Value;
        }
    }
    return nullptr;
}

std::shared_ptr<AudioClip> GameResources::GetAudioClip(MusicType type) {
    for (const MusicTypePair& pair : Me()._music) {
        if (pair.Key == type) {
            return pair.Value;
        }
    }
    return nullptr;
}

SpriteHandle GameResources::GetSprite(std::string_view name) {
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cachedSprites.find(key); it != _cachedSprites.end()) {
        return it->second.Picture();
    }
    SpriteHandle texture = _iconsTextureData.GetTexture(key);
    SpriteHandle sprite;
    if (texture) {
        auto made = std::make_shared<Sprite>(*texture);
        made->name = key;
        made->pivot = glm::vec2(0.5f);
        sprite = std::move(made);
    }
    _cachedSprites.emplace(key, IconsTextureData::Row{key, sprite, {}});
    return sprite;
}

bool GameResources::TryGetSprite(std::string_view name, SpriteHandle& sprite) {
    const std::string key = AsciiLowerText(name);
    if (const auto it = _cachedSprites.find(key); it != _cachedSprites.end()) {
        sprite = it->second.Picture();
        return true;
    }
    if (_iconsTextureData.Exists(key)) {
        sprite = GetSprite(key);
        return true;
    }
    return false;
}

SpriteHandle GameResources::GetUnitBackground(UnitType type) {
    return GetSprite(std::string(EnumName(type)) + "Back");
}

std::string GameResources::GetSocialNetworkLink(SocialNetwork network) const {
    for (const SocialNetworkLink& row : SocialNetworkLinks) {
        if (row.Network == network) {
            return row.Link;
        }
    }
    return {};
}

const std::map<int, Npc>& GameResources::LocationToNPC() {
    static const std::map<int, Npc> table{{0, Npc::Smith},    {1, Npc::Croc},   {2, Npc::Pirate}, {3, Npc::Clown},
                                          {4, Npc::Colossus}, {5, Npc::MadMax}, {6, Npc::Pierce}};
    return table;
}

const std::map<std::string, Npc, std::less<>>& GameResources::BossToNPC() {
    static const std::map<std::string, Npc, std::less<>> table{
        {"Boss_1", Npc::Smith}, {"Boss_2", Npc::Croc}, {"Boss_3", Npc::Pirate}};
    return table;
}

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

}  // namespace vh
