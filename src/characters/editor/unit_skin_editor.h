#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "characters/animation/animation_type.h"
#include "characters/skins/unit_skin.h"
#include "engine/render/texture.h"

namespace vh {
class Figure;
class FigureData;
class GameBalance;
class Node;
class World;
}  // namespace vh

namespace vh::presentation {
class SnapshotsSettings;
}

namespace vh::characters {

class AnimationInfoObject;

/// A picture the bake makes besides the queue: a figure shown in its own look (a boss, the generic monster) under
/// the name a prototype's card asks for, or, with no rig, a skin shown as a queued one is, on its class's figure.
struct ExtraPortrait {
    std::string Name;
    std::shared_ptr<const FigureData> Rig;  ///< none: the skin's own figure, dressed as the editor dresses it
    std::shared_ptr<UnitSkin> Skin;         ///< composed over the figure's own look when set
};

/// The skin tool's core without its panels: one figure dressed from a skin in the editor's composition, turned to
/// face the viewer's right, framed by the skin's snapshot offset and playing its class's default animation; and
/// the avatar batch that shows every used skin in turn and shoots it.
// TODO(SkinEditorPanels): the panels, part and attachment editing, draw order and SaveCurrent come with the
// editor's screens; SaveCurrent stores a fresh clone, so no skin with a stale cached hash is written.
class UnitSkinEditor final : public Owned {
public:
    static constexpr int FRAMES_TO_SHOOT = 2;
    static constexpr int FRAMES_TO_SAVE = 4;
    static constexpr int FRAMES_TO_SKIN = 10;

    UnitSkinEditor(Node& root, std::shared_ptr<const AnimationInfoObject> info);

    /// The first player skin of each gender; shows the boy's.
    void Init();
    void SpawnBaseUnit(UnitGender gender);
    /// Rebuilds the figure from a copy of the skin.
    void SpawnUnit(const UnitSkin& skin);
    [[nodiscard]] Node* FigureNode() const { return _unit.Get(); }
    [[nodiscard]] Figure* Rig() const;
    [[nodiscard]] const std::shared_ptr<UnitSkin>& UnitSkinData() const { return _unitSkinData; }

    void MoveView(glm::vec2 delta);
    void ScaleView(glm::vec2 delta);
    /// Once a frame: while no batch runs, the figure's framing follows into the skin's snapshot offset.
    void Update();

    /// The visuals the balance uses: enabled unit prototypes without "default" in their skin name, then the
    /// monster prototypes' visuals not yet listed.
    [[nodiscard]] static std::vector<std::string> GetActualVisuals(const GameBalance& balance);
    /// Player skins named by a visual (case ignored), then enemy skins so named that no queued skin has the name.
    void UpdateSkinsQueue(const std::vector<std::string>& visuals);
    [[nodiscard]] const std::vector<std::shared_ptr<UnitSkin>>& SkinsQueue() const { return _skinsQueue; }

    /// Starts the batch: the queue, then the extra portraits. Each step shows a skin, shoots it two frames later,
    /// saves it two frames after that and goes on ten frames after showing it. A failed shot or save stops the
    /// chain there, logs the skin and reports failure.
    void TakeAllSnapshots(presentation::SnapshotsSettings& settings, const std::vector<std::string>& visuals,
                          std::vector<ExtraPortrait> extras = {});
    void ShowNextSkin(std::size_t index);
    [[nodiscard]] bool BatchRunning() const { return _batchRunning; }

    /// Raised when a batch ends: true when every picture was written.
    Signal<bool> BatchFinished;
    [[nodiscard]] const std::string& FailedSkin() const { return _failedSkin; }
    [[nodiscard]] std::size_t PicturesWritten() const { return _written; }

private:
    void Show(const std::string& name, const std::shared_ptr<const FigureData>& figure, const UnitSkin* skin,
              AnimationType animation);
    void Fail(const std::string& skin, const std::string& why);
    void Shoot(std::size_t index, uint64_t batch);
    void SavePicture(std::size_t index, uint64_t batch);
    [[nodiscard]] std::string StepName(std::size_t index) const;

    Node& _root;
    World& _world;
    std::shared_ptr<const AnimationInfoObject> _info;
    std::shared_ptr<UnitSkin> _unitSkinData;
    std::shared_ptr<UnitSkin> _baseMale;
    std::shared_ptr<UnitSkin> _baseFemale;
    UnitClass _unitClass = UnitClass::Kid;
    UnitGender _gender = UnitGender::Boy;
    Ref<Node> _unit;
    std::vector<std::shared_ptr<UnitSkin>> _skinsQueue;
    std::vector<ExtraPortrait> _extras;
    presentation::SnapshotsSettings* _snapshotsSettings = nullptr;
    TextureHandle _shot;
    bool _batchRunning = false;
    uint64_t _batch = 0;
    std::string _failedSkin;
    std::size_t _written = 0;
};

}  // namespace vh::characters
