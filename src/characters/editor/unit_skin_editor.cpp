/*
 * Shows one dressed figure at a time for editing, and drives the batch that photographs a whole
 * list of them. SpawnUnit picks figure and animation for a skin and leaves the building to Show;
 * moving or scaling the result is saved as that skin's offsets. In a batch, ShowNextSkin spawns a
 * step's figure and schedules Shoot, SavePicture and the next ShowNextSkin by frame delays, so the
 * world must keep ticking. The steps share the figure, the shot and a batch number, and
 * BatchFinished is raised once at the end or at the first failure.
 */
#include "characters/editor/unit_skin_editor.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <exception>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/units/units_balance.h"
#include "characters/animation/animation_info_object.h"
#include "characters/editor/skin_composition.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/skins_additional_data.h"
#include "core/tools/text_case.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/avatars/unit_view_offsets.h"

namespace vh::characters {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    const std::string lower = TextCase::ToLower(name);
    return std::ranges::any_of(names, [&](const std::string& n) { return TextCase::ToLower(n) == lower; });
}

}  // namespace

UnitSkinEditor::UnitSkinEditor(Node& root, std::shared_ptr<const AnimationInfoObject> info)
    : _root(root), _world(root.GetWorld()), _info(std::move(info)) {}

void UnitSkinEditor::Init() {
    // The first skin of each gender in container order becomes the base; a base already set is
    // kept.
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        if (!_baseMale && skin->GetSkinGender() == UnitGender::Boy) {
            _baseMale = skin;
        }
        if (!_baseFemale && skin->GetSkinGender() == UnitGender::Girl) {
            _baseFemale = skin;
        }
    }
    SpawnBaseUnit(UnitGender::Boy);
}

void UnitSkinEditor::SpawnBaseUnit(UnitGender gender) {
    const auto& base = gender == UnitGender::Boy ? _baseMale : _baseFemale;
    // Without a base skin of that gender the unit shown before stays.
    if (base) {
        SpawnUnit(*base);
    }
}

Figure* UnitSkinEditor::Rig() const {
    Node* node = _unit.Get();
    return node == nullptr ? nullptr : node->GetComponent<Figure>();
}

// Replaces the shown unit. The name is also the key of its saved offsets. A null figure still
// gives a node, and a null skin leaves the figure undressed.
void UnitSkinEditor::Show(const std::string& name, const std::shared_ptr<const FigureData>& figure,
                          const UnitSkin* skin, AnimationType animation) {
    if (Node* old = _unit.Get()) {
        old->DestroyImmediate();
    }
    Node& node = _root.CreateChild(name);
    // Figures are drawn facing left; the editor shows them turned about the vertical axis.
    node.SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    // Applied after the rotation, on the fresh node, so a saved view is restored before anything
    // is drawn or saved.
    presentation::UnitSnapshotOffsets::Instance().Apply(node, name);
    Figure& rig = node.AddComponent<Figure>();
    rig.SetData(figure);
    if (skin != nullptr && figure) {
        rig.Pose().SetSkin(SkinComposition::Compose(*figure, SkinComposition::EditorOrder(*skin), skin->Name));
        rig.SetToSetupPose();
        for (const auto& attachment : skin->Attachments) {
            const RegionAttachment* found = nullptr;
            // Searches every slot of the default skin by region name and takes the first match, so
            // the region may come from a slot other than the one it is put in.
            for (const auto& [key, region] : figure->DefaultSkin().Attachments()) {
                if (region.name == attachment->Value) {
                    found = &region;
                    break;
                }
            }
            const int slot = figure->FindSlot(attachment->Key);
            if (slot >= 0) {
                if (found != nullptr) {
                    // Works on a copy of the pose's skin, since the region must be added under the
                    // target slot before that slot is switched to it. Taking the current skin
                    // keeps the attachments added by earlier rounds.
                    Skin composed = rig.Pose().CurrentSkin();
                    composed.Set(slot, *found);
                    rig.Pose().SetSkin(std::move(composed));
                }
                rig.Pose().SetAttachment(slot, found != nullptr ? found->name : std::string());
            }
        }
    }
    if (figure) {
        const std::string clip = _info->GetFirstName(animation);
        // A figure that lacks the clip stays in its pose; it is not asked to play something it
        // does not have.
        if (figure->FindAnimation(clip) != nullptr) {
            rig.SetAnimation(0, clip, true);
        }
    }
    _unit = &node;
}

void UnitSkinEditor::SpawnUnit(const UnitSkin& skin) {
    // A clone, so the editor's data is separate from the skin in the container.
    _unitSkinData = skin.Clone();
    _unitClass = skin.UnitClass;
    // Any gender other than Boy is treated as Girl, which also decides the figure.
    _gender = skin.GetSkinGender() == UnitGender::Boy ? UnitGender::Boy : UnitGender::Girl;
    const auto found = SkinsAdditionalData::UnitClassDefaultAnimation.find(_unitClass);
    const AnimationType animation =
        found == SkinsAdditionalData::UnitClassDefaultAnimation.end() ? AnimationType::Idle : found->second;
    Show(_unitSkinData->Name, _info->GetSkeletonDataAsset(_unitClass, _gender), _unitSkinData.get(), animation);
}

// The delta is added to the current position and saved at once. At x 1.5, a delta of 0.25 gives
// 1.75; z does not change.
void UnitSkinEditor::MoveView(glm::vec2 delta) {
    if (Node* node = _unit.Get(); node != nullptr && _unitSkinData) {
        node->SetLocalPosition(node->LocalPosition() + glm::vec3(delta, 0.0f));
        presentation::UnitSnapshotOffsets::Instance().TrySave(*node, _unitSkinData->Name);
    }
}

// The delta is added, not multiplied: a scale of 2 with a delta of 0.5 becomes 2.5, not 1.
void UnitSkinEditor::ScaleView(glm::vec2 delta) {
    if (Node* node = _unit.Get(); node != nullptr && _unitSkinData) {
        node->SetLocalScale(node->LocalScale() + glm::vec3(delta, 0.0f));
        presentation::UnitSnapshotOffsets::Instance().TrySave(*node, _unitSkinData->Name);
    }
}

void UnitSkinEditor::Update() {
    Node* node = _unit.Get();
    // Nothing is saved during a batch. Extras with their own figure go straight to Show and leave
    // _unitSkinData at an earlier skin, so saving would store their transform under the wrong
    // name.
    if (!_batchRunning && node != nullptr && _unitSkinData && !_unitSkinData->Name.empty()) {
        presentation::UnitSnapshotOffsets::Instance().TrySave(*node, _unitSkinData->Name);
    }
}

std::vector<std::string> UnitSkinEditor::GetActualVisuals(const GameBalance& balance) {
    std::vector<std::string> visuals;
    if (balance._units) {
        for (const auto& prototype : balance._units->Prototypes) {
            // Leaves out disabled prototypes and those whose skin name contains "default" in any
            // case.
            if (prototype.Enabled() && TextCase::ToLower(prototype.SkinName()).find("default") == std::string::npos) {
                visuals.push_back(prototype.Visual);
            }
        }
    }
    if (balance._battle) {
        for (const auto& monster : balance._battle->MonsterPrototypes) {
            // Only monsters are checked for repeats. A repeated unit visual does no harm, as
            // UpdateSkinsQueue walks the skins and not the visuals.
            if (std::ranges::find(visuals, monster._visual) == visuals.end()) {
                visuals.push_back(monster._visual);
            }
        }
    }
    return visuals;
}

// The queue follows the order of the skin lists, player skins first. A visual that matches no skin
// is dropped without a message.
void UnitSkinEditor::UpdateSkinsQueue(const std::vector<std::string>& visuals) {
    _skinsQueue.clear();
    for (const auto& skin : UnitSkinsContainer::Skins()) {
        if (Contains(visuals, skin->Name)) {
            _skinsQueue.push_back(skin);
        }
    }
    for (const auto& skin : UnitSkinsContainer::EnemySkins()) {
        // An enemy skin with the name of a queued one is skipped, since pictures are saved by name
        // and the second would take the place of the first.
        const bool queued = std::ranges::any_of(_skinsQueue, [&](const auto& q) { return q->Name == skin->Name; });
        if (Contains(visuals, skin->Name) && !queued) {
            _skinsQueue.push_back(skin);
        }
    }
}

void UnitSkinEditor::TakeAllSnapshots(presentation::SnapshotsSettings& settings,
                                      const std::vector<std::string>& visuals, std::vector<ExtraPortrait> extras) {
    // Kept as a plain pointer, so the settings must live until the batch ends.
    _snapshotsSettings = &settings;
    if (Node* old = _unit.Get()) {
        old->DestroyImmediate();
    }
    UpdateSkinsQueue(visuals);
    _extras = std::move(extras);
    _batchRunning = true;
    _failedSkin.clear();
    _written = 0;
    // Delayed steps remember this number and do nothing once it has changed. Starting a new batch
    // therefore cancels the steps still pending from the one before.
    const uint64_t batch = ++_batch;
    _world.DelayFrames(*this, FRAMES_TO_SKIN, [this, batch] {
        if (batch == _batch) {
            ShowNextSkin(0);
        }
    });
}

// Steps are numbered through the queue and then the extras: with 3 queued skins, index 4 is the
// second extra. The index must be below the sum of both sizes.
std::string UnitSkinEditor::StepName(std::size_t index) const {
    return index < _skinsQueue.size() ? _skinsQueue[index]->Name : _extras[index - _skinsQueue.size()].Name;
}

void UnitSkinEditor::ShowNextSkin(std::size_t index) {
    // Past the last step. The lists, the flag and the temporary target are settled before the
    // signal, so a listener finds the batch already over. With both lists empty this happens on
    // the first call.
    if (index >= _skinsQueue.size() + _extras.size()) {
        _skinsQueue.clear();
        _extras.clear();
        _batchRunning = false;
        presentation::AvatarsManager::ReleaseTemporaryTarget();
        Log::Info("All avatars generated");
        BatchFinished(true);
        return;
    }
    if (index < _skinsQueue.size()) {
        SpawnUnit(*_skinsQueue[index]);
    } else {
        const ExtraPortrait& extra = _extras[index - _skinsQueue.size()];
        // A skin without a figure is spawned like a queued one, with the figure of its class.
        // Otherwise the given figure is shown, dressed if there is a skin.
        if (!extra.Rig && extra.Skin) {
            SpawnUnit(*extra.Skin);
        } else {
            Show(extra.Name, extra.Rig, extra.Skin.get(),
                 extra.Skin && extra.Skin->UnitClass == UnitClass::Monster ? AnimationType::Monster_pistol_win
                                                                           : AnimationType::Idle);
        }
    }
    // All three delays count from this frame and must fall due in this order: SavePicture writes
    // what Shoot left in _shot, and the next skin destroys the figure being photographed.
    const uint64_t batch = _batch;
    _world.DelayFrames(*this, FRAMES_TO_SHOOT, [this, index, batch] { Shoot(index, batch); });
    _world.DelayFrames(*this, FRAMES_TO_SAVE, [this, index, batch] { SavePicture(index, batch); });
    _world.DelayFrames(*this, FRAMES_TO_SKIN, [this, index, batch] {
        if (batch == _batch) {
            ShowNextSkin(index + 1);
        }
    });
}

void UnitSkinEditor::Shoot(std::size_t index, uint64_t batch) {
    if (batch != _batch) {
        return;
    }
    Node* node = _unit.Get();
    const std::string name = StepName(index);
    const auto [position, scale] = presentation::UnitSnapshotOffsets::Instance().Get(name);
    // An exception is turned into Fail, so the batch ends with a signal instead of breaking out of
    // the world's tick.
    try {
        if (node == nullptr || _snapshotsSettings == nullptr) {
            throw std::runtime_error("no figure to shoot");
        }
        _shot = presentation::AvatarsManager::TakeObjectSnapshot(*_snapshotsSettings, *node, {position, 0.0f},
                                                                 {scale, 0.0f}, false, false);
    } catch (const std::exception& error) {
        Fail(name, error.what());
    }
}

void UnitSkinEditor::SavePicture(std::size_t index, uint64_t batch) {
    // Also covers a failed Shoot: Fail has changed the number by then, so no picture is saved and
    // the failure is not reported twice.
    if (batch != _batch) {
        return;
    }
    const std::string name = StepName(index);
    if (!presentation::AvatarsManager::Save(_shot, name)) {
        Fail(name, "the picture could not be written");
        return;
    }
    // Released once written, so the next step cannot save this picture under its own name.
    _shot.reset();
    ++_written;
}

void UnitSkinEditor::Fail(const std::string& skin, const std::string& why) {
    // The chain stops here: no later step runs, and the batch does not claim to be done.
    ++_batch;
    _batchRunning = false;
    _failedSkin = skin;
    _shot.reset();
    presentation::AvatarsManager::ReleaseTemporaryTarget();
    Log::Error("Avatar of \"{}\" not made: {}", skin, why);
    // Raised last, so a listener already sees the failed skin's name and a batch that is no longer
    // running.
    BatchFinished(false);
}

}  // namespace vh::characters
