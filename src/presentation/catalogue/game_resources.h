#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "presentation/catalogue/icons_texture_data.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/sound/sound_type.h"
#include "school_model/enums/room_enums.h"
#include "school_model/enums/unit_enums.h"

namespace vh {

/// The one asset through which the screens reach shared presentation resources: sound and music clips, the icon
/// pictures with their sprite cache, social links and offer pictures. It is read once from its file and reached
/// through `Me`.
///
/// TODO(AnimationInfo), TODO(SnapshotsSettings): the animation information and the avatar snapshot set-up.
/// TODO(MetaUnitView): the school unit view template, the unit body assets and the room presets (with their
/// missing templates reloaded at start).
/// TODO(BattleFX): the battle's effect templates, main configuration, legacy effect table and locations.
/// TODO(NetConfig): the network configuration.
class GameResources final {
public:
    static constexpr std::string_view kAssetPath = "GameResources";

    struct SoundTypePair {
        SoundType Key = SoundType::None;
        std::shared_ptr<AudioClip> Value;
    };
    struct MusicTypePair {
        MusicType Key = MusicType::None;
        std::shared_ptr<AudioClip> Value;
    };
    struct SocialNetworkLink {
        SocialNetwork Network = SocialNetwork::None;
        std::string Link;
    };
    struct OfferIcon {
        int OfferId = 0;
        IconsTextureData::Row Picture;
        [[nodiscard]] SpriteHandle Sprite() const { return Picture.Picture(); }
    };

    /// Where the asset's file is (the content's catalogue folder) and how a sound file becomes a clip (the
    /// mixer's decoder); set by the application before the loader runs. Without a decoder no clip is loaded.
    static void Configure(std::string folder, std::function<std::shared_ptr<AudioClip>(const std::string&)> loadClip);
    /// The loader's action: reads the asset once and fills the sprite cache. A missing or damaged asset stops the
    /// start with an error that names the file.
    static void Init();
    /// Uses an asset built in code (tests), then fills its sprite cache.
    static void Use(std::unique_ptr<GameResources> resources);
    [[nodiscard]] static GameResources& Me();
    [[nodiscard]] static bool IsLoaded() { return _instance != nullptr; }
    static void Reset();

    [[nodiscard]] static std::shared_ptr<AudioClip> GetAudioClip(SoundType type);
    [[nodiscard]] static std::shared_ptr<AudioClip> GetAudioClip(MusicType type);

    /// The sprite of a name, ignoring case: a row of the icon sprites, else a sprite of the icon texture of that
    /// name, else of the placeholder texture; every answer is cached under the lower-case name. An equipment item
    /// without a sprite row answers null.
    [[nodiscard]] SpriteHandle GetSprite(std::string_view name);
    template <ReflectedEnum E>
    [[nodiscard]] SpriteHandle GetSprite(E value) {
        return GetSprite(EnumName(value));
    }
    /// Like GetSprite, but false (leaving `sprite` as it is) where GetSprite would answer the placeholder.
    bool TryGetSprite(std::string_view name, SpriteHandle& sprite);
    [[nodiscard]] SpriteHandle GetUnitBackground(UnitType type);
    [[nodiscard]] std::string GetSocialNetworkLink(SocialNetwork network) const;

    /// Battle locations and bosses by the character whose portrait the screens show.
    static const std::map<int, Npc>& LocationToNPC();
    /// Keyed by the battle visual's name ("Boss_1").
    static const std::map<std::string, Npc, std::less<>>& BossToNPC();

    DecorationAssetSkin DecorationSkin = DecorationAssetSkin::Default;
    IconsTextureData _iconsTextureData;
    std::vector<SoundTypePair> _sounds;
    std::vector<MusicTypePair> _music;
    std::vector<SocialNetworkLink> SocialNetworkLinks;
    std::vector<OfferIcon> OfferIcons;

private:
    /// Fills the sprite cache: the icon rows, then the equipment item names with no sprite.
    void CacheIcons();

    std::map<std::string, IconsTextureData::Row, std::less<>> _cachedSprites;

    static inline std::unique_ptr<GameResources> _instance;
    static inline std::string _folder;
    static inline std::function<std::shared_ptr<AudioClip>(const std::string&)> _loadClip;
};

/// The screens' front of the resource catalogue.
class GameResourcesTools final {
public:
    GameResourcesTools() = delete;

    /// "<sprite name=25> …": an icon tag with a number behind it, in lower case.
    template <ReflectedEnum E>
    [[nodiscard]] static std::string AddIcon(int value, E icon);
    template <ReflectedEnum E>
    [[nodiscard]] static SpriteHandle GetSprite(E value) {
        return GameResources::Me().GetSprite(EnumName(value));
    }
    [[nodiscard]] static SpriteHandle GetSprite(std::string_view name) { return GameResources::Me().GetSprite(name); }
    template <ReflectedEnum E>
    static bool TryGetSprite(E value, SpriteHandle& sprite) {
        return GameResources::Me().TryGetSprite(EnumName(value), sprite);
    }
    /// The small variant of an icon: the value's name followed by "Small".
    template <ReflectedEnum E>
    [[nodiscard]] static SpriteHandle GetSmallSprite(E value) {
        return GameResources::Me().GetSprite(std::string(EnumName(value)) + "Small");
    }
    /// The small icon that stands for a room type, or for its storage.
    [[nodiscard]] static SmallIcon GetCorrespondingIcon(RoomType room, bool storage);

private:
    [[nodiscard]] static std::string Lower(std::string text);
};

template <ReflectedEnum E>
std::string GameResourcesTools::AddIcon(int value, E icon) {
    return Lower("<sprite name=" + std::string(EnumName(icon)) + "> " + std::to_string(value));
}

}  // namespace vh
