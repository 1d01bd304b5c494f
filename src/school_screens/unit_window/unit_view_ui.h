#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/unit_window/figure_picture.h"

namespace vh {

class Camera;
class MetaUnitModel;
class MetaUnitView;
class ParticleEmitter;
class ShardsProgressUI;
class StarsContainer;

/// A unit's figure shown in a screen: a live copy of the figure stands in the scene's avatar container, where the
/// container's camera draws it every frame into a picture that this view's image shows. Under the figure sit the
/// unit's star row and shard bar, and a note while the unit is busy.
class UnitViewUI final : public ComponentOf<UnitViewUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitViewUI";
    static constexpr float COPY_SCALE = 10.0f;
    static constexpr int COPY_SORTING_ORDER = 10;
    /// The side of the live picture, in pixels.
    static constexpr int PICTURE_SIZE = 512;

    UnitViewUI() = default;
    UnitViewUI(const UnitViewUI& other);
    ~UnitViewUI() override;

    void Init();
    UnitViewUI& ShowUnit(MetaUnitModel& unit);
    /// A new unit of the prototype, waiting for its experience pick-up; nothing for a name the balance lacks.
    UnitViewUI& ShowUnit(const std::string& prototypeName);
    void DestroyUnit();
    void RedrawBusiness();
    UnitViewUI& RedrawStars(bool animateLastOne);
    UnitViewUI& RedrawShardsProgress(bool showingPrototype);
    UnitViewUI& PlayLevelUpAnim(bool ability);
    /// Tints the picture: a prototype is a black silhouette.
    void SetUnitColor(glm::vec4 color);

    /// Keeps the picture square: its width follows its height.
    void LateUpdate(const FrameTime& time) override;

    [[nodiscard]] MetaUnitView* UnitView() const { return _figure != nullptr ? _figure->View() : nullptr; }
    [[nodiscard]] MetaUnitModel* Unit() const { return _unit.Get(); }
    [[nodiscard]] UiImage* Image() const { return _unitImage.Get(); }
    [[nodiscard]] TextureHandle Picture() const { return _figure != nullptr ? _figure->Picture() : TextureHandle{}; }
    [[nodiscard]] bool BusinessShown() const;

    // Authored in the template.
    Ref<UiImage> _unitImage;
    Ref<StarsContainer> _starsContainer;
    Ref<ShardsProgressUI> _shardsProgress;
    Ref<Label> _business;
    Ref<ParticleEmitter> _starsLevelUpParticles;
    Ref<ParticleEmitter> _abilityLevelUpParticles;
    VH_FIELDS(UnitViewUI, _unitImage, _starsContainer, _shardsProgress, _business, _starsLevelUpParticles,
              _abilityLevelUpParticles);

private:
    void Show(MetaUnitModel& unit, std::shared_ptr<MetaUnitModel> owned);

    Ref<Node> _businessBack;
    Ref<MetaUnitModel> _unit;
    std::shared_ptr<MetaUnitModel> _ownedUnit;  ///< a prototype's throw-away unit
    std::unique_ptr<FigurePicture> _figure;     ///< the figure on the stage's own camera
    bool _isInitialized = false;
};

}  // namespace vh
