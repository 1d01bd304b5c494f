#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "base/reflection.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/catalogue/battle_fx_resources.h"
#include "presentation/catalogue/dormant/vfx_data.h"
#include "presentation/catalogue/icons_texture_data.h"
#include "presentation/catalogue/key_value_pair.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/catalogue/room_models_presets.h"
#include "presentation/sound/sound_type.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"

namespace vh::characters {
class AnimationInfoObject;
}
namespace vh::battle {
struct BattleMainConfig;
}

namespace vh {

/// The one asset through which the game reaches shared presentation resources: the animation information, the
/// school units' body templates, the avatar service and its snapshot set-up, sound and music clips, the icon
/// pictures with their sprite cache, social links and offer pictures. It is read once from its file and reached
/// through `Me`.
///
/// TODO(NetConfig): the network configuration.
class GameResources final {
public:
    static constexpr std::string_view kAssetPath = "GameResources";
    /// The resource folder of the room pictures the build panel shows.
    static constexpr std::string_view kRoomScreenshotsFolder = "RoomsScreenshots";

    /// The body template of one school unit type; the unit's view copies `Template` from the template library.
    struct MetaUnitAssetRow {
        UnitType Type = UnitType::None;
        std::string Template;
    };

    using SoundTypePair = KeyValuePair<SoundType, std::shared_ptr<AudioClip>>;
    /// The clip is read when first asked for, from `File`: a piece takes long to decode.
    struct MusicTypePair : KeyValuePair<MusicType, std::shared_ptr<AudioClip>> {
        std::string File;
    };
    struct SocialNetworkLink {
        SocialNetwork Network = SocialNetwork::None;
        std::string Link;
    };
    struct OfferIcon {
        int OfferId = 0;
        IconsTextureData::SpriteData Picture;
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

    /// The animation information, read from its file when first asked for (it names every figure). Null, after
    /// the file's own errors, when it cannot be read.
    [[nodiscard]] std::shared_ptr<const characters::AnimationInfoObject> AnimationInfo();
    /// The avatar snapshot set-up.
    [[nodiscard]] const presentation::SnapshotSetup& SnapshotsSettings() const { return snapshotsSettings; }
    /// The fight's tuning, the settings asset the catalogue names; null, and the fight keeps its defaults, while
    /// there is no such file.
    [[nodiscard]] static const battle::BattleMainConfig* BattleMainConfig();
    /// The battle's effect templates, read from the settings folder when first asked for; null without the file.
    [[nodiscard]] static const BattleFXResources* FXResources() { return BattleFXResources::Instance(); }
    /// The earlier battle's effect table, read from the settings folder when first asked for; null without the file.
    [[nodiscard]] static const VFXData* vfxData() { return VFXData::Instance(); }
    /// The earlier battle's effect template of a skill; none, with the error "Skill FX not found: ...", when the
    /// table has none (or there is no table).
    [[nodiscard]] static std::string GetSkillEffect(SkillType type);
    /// How a sprite is drawn in grey: locked cards and items. The baked pages carry a grey copy of every picture,
    /// so grey is a variant of the sprite rather than a shader of its own.
    static constexpr SpriteVariant GrayscaleSpriteMaterial = SpriteVariant::Grey;
    /// The first body template of that unit type, or null.
    [[nodiscard]] static const MetaUnitAssetRow* GetMetaUnitAsset(UnitType type);
    /// The avatar service, made when the catalogue is read; null before.
    [[nodiscard]] static presentation::AvatarsManager* Avatars() { return AvatarsManager.get(); }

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
    /// The overshooting ease that pops reward cells and badges in: past full size, back below it, then settled.
    [[nodiscard]] static const Curve& BouncingAnimCurve();
    /// "RoomsScreenshots/room_goldmine" for GoldMine: where a room type's picture is.
    [[nodiscard]] static std::string RoomScreenshotPath(RoomType type);
    /// A room type's picture, looked up anew on every call (the build panel asks once per opening; nothing is
    /// kept); null when there is none.
    [[nodiscard]] SpriteHandle GetRoomScreenshot(RoomType type) const;
    [[nodiscard]] std::string GetSocialNetworkLink(SocialNetwork network) const;

    /// Battle locations and bosses by the character whose portrait the screens show.
    static const std::map<int, Npc>& LocationToNPC();
    static const std::map<BattleVisual, Npc>& BossToNPC();

    DecorationAssetSkin DecorationSkin = DecorationAssetSkin::Default;
    /// The animation information's file; read by AnimationInfo.
    std::string _animationInfoFile;
    std::vector<MetaUnitAssetRow> metaUnitAssets;
    /// The template of the school unit's view, which every unit and carried copy is made from.
    std::string metaUnit;
    /// The fight's own templates: a fighter's view, the field, a side's leader, and one backdrop per campaign
    /// location in location order.
    std::string battleUnit;
    std::string battleArea;
    std::string leaderView;
    std::vector<std::string> BattleLocations;
    presentation::SnapshotSetup snapshotsSettings;
    IconsTextureData _iconsTextureData;
    std::vector<SoundTypePair> _sounds;
    std::vector<MusicTypePair> _music;
    std::vector<SocialNetworkLink> SocialNetworkLinks;
    std::vector<OfferIcon> OfferIcons;
    /// The room presets, at most one per room type.
    RoomModelsPresets roomPresets;

private:
    /// Fills the sprite cache: the icon rows, then the equipment item names with no sprite.
    void CacheIcons();

    std::map<std::string, IconsTextureData::SpriteData, std::less<>> _cachedSprites;
    std::shared_ptr<const characters::AnimationInfoObject> _animationInfo;
    bool _animationInfoRead = false;

    static inline std::unique_ptr<GameResources> _instance;
    static inline std::unique_ptr<presentation::AvatarsManager> AvatarsManager;
    static inline std::string _folder;
    static inline std::function<std::shared_ptr<AudioClip>(const std::string&)> _loadClip;
};

/// The screens' front of the resource catalogue.
class GameResourcesTools final {
public:
    GameResourcesTools() = delete;

    /// "<sprite name=soft>": the inline icon of a value in rich text, in lower case.
    template <ReflectedEnum E>
    [[nodiscard]] static std::string GetTextIcon(E icon) {
        return Lower("<sprite name=" + std::string(EnumName(icon)) + ">");
    }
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
