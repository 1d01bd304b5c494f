/*
 * Runs the portrait batch from start to end without a user. Run prepares the shared offsets,
 * output path and renderer, builds a scene with a snapshot camera, and hands UnitSkinEditor the
 * visuals from the balance together with the list from Extras. It then ticks the world itself,
 * since the editor's steps are delayed by frames, until BatchFinished reports the outcome.
 */
#include "characters/editor/avatar_bake.h"

#include <algorithm>

#include "balance/import/balance_loader.h"
#include "characters/animation/animation_info_object.h"
#include "characters/skins/unit_skins_container.h"
#include "core/tools/text_case.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/avatars/unit_view_offsets.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::characters {

std::vector<ExtraPortrait> AvatarBake::Extras(const AnimationInfoObject& info,
                                              const std::vector<std::string>& visuals) {
    std::vector<ExtraPortrait> extras;
    // A skin-less student wears a random player skin of its gender and type, so a card can show any of them.
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        const std::string name = TextCase::ToLower(skin->Name);
        // Skins already named by the visuals are left to the editor's queue, so they are not shot
        // twice. Having no figure here, the others get theirs from their class and gender.
        if (std::ranges::none_of(visuals, [&](const std::string& v) { return TextCase::ToLower(v) == name; })) {
            extras.push_back({skin->Name, nullptr, skin});
        }
    }
    std::shared_ptr<UnitSkin> monster;
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        if (skin->UnitClass == UnitClass::Monster) {
            monster = skin;
            break;
        }
    }
    // Figure and skin are both given, so the picture is saved as "Default" and not under the
    // skin's own name. With no monster skin in the list the figure is shown undressed.
    extras.push_back({"Default", info.GetSkeletonDataAsset(UnitClass::Monster, UnitGender::Boy), monster});
    for (const char* boss : {"Boss_1", "Boss_2", "Boss_3"}) {
        extras.push_back({boss, info.GetBossSkeletonDataAsset(boss), nullptr});
    }
    return extras;
}

AvatarBake::Result AvatarBake::Run(Display* display, World& world, const std::shared_ptr<AnimationInfoObject>& info,
                                   const std::string& data, const std::string& out, bool withCamera) {
    presentation::UnitSnapshotOffsets::Instance().Load(data + "/settings/unit_snapshot_offsets.xml");
    presentation::AvatarsManager::SetSaveAvatarsPath(out);
    presentation::AvatarsManager::SetRenderer(display != nullptr ? &display->GetRenderer() : nullptr);
    const auto balance = BalanceLoader::LoadBalance(data + "/balance");
    if (!balance) {
        // The default result has ok false and no failed skin, which tells a balance that did not
        // load from a skin that failed.
        return {};
    }
    Node& root = world.CreateRoot("SkinEditor");
    // The shot is framed as the resource catalogue describes it, the one description the game shares.
    if (!GameResources::IsLoaded()) {
        GameResources::Configure(data + "/catalogue", nullptr);
    }
    auto& settings = GameResources::Me().SnapshotsSettings().Build(world, withCamera);
    Node& cameraNode = settings.GetNode();
    UnitSkinEditor editor(root, info);
    bool finished = false;
    bool ok = false;
    // The handler writes to locals of this function, so the batch has to finish within it.
    auto done = editor.BatchFinished.Connect([&](bool success) {
        finished = true;
        ok = success;
    });
    const auto visuals = UnitSkinEditor::GetActualVisuals(*balance);
    editor.TakeAllSnapshots(settings, visuals, Extras(*info, visuals));
    // The cap ends a batch that never signals: 100000 frames at 1/60 s are about 1667 simulated
    // seconds. Reaching it leaves ok false.
    for (int frame = 0; frame < 100000 && !finished; ++frame) {
        world.Tick(1.0 / 60.0);
        editor.Update();
    }
    // The manager's renderer is static state and would otherwise outlast this run, still pointing
    // into the display.
    presentation::AvatarsManager::SetRenderer(nullptr);
    root.DestroyImmediate();
    cameraNode.DestroyImmediate();
    return {ok, editor.FailedSkin(), editor.PicturesWritten()};
}

}  // namespace vh::characters
