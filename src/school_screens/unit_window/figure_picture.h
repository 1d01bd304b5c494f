#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "base/ref.h"
#include "core/enums/room_enums.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vh {

class Camera;
class MetaUnitModel;
class MetaUnitView;
class UiImage;

/// A live picture of a unit's figure for a screen. A copy of the figure stands on the avatar stage, far off the
/// school, and a camera that sees only the stage's layer draws it every frame into a texture that the screen's
/// image shows. Place 0 is the stage's own camera (the unit window's); every other place is a spot of its own along
/// the stage, with a camera of its own, so that several pictures can live at once (a row of team places). The
/// stage keeps its cameras; a picture that goes leaves its camera idle for the next one.
class FigurePicture final {
public:
    /// The place of the stage's own camera.
    static constexpr int STAGE_PLACE = 0;
    /// The render layer of the figure copies, which only the stage's cameras draw.
    static constexpr std::string_view LAYER = "UI";

    /// Without `ownPlace` the picture shares the stage's camera; with it, it takes the first free place along the stage.
    FigurePicture(std::string name, int pictureSize, bool ownPlace);
    ~FigurePicture();
    FigurePicture(const FigurePicture&) = delete;
    FigurePicture& operator=(const FigurePicture&) = delete;

    /// Puts a copy of the unit's figure on the stage and this picture into `image`; the previous copy goes first.
    /// Null when the scene has no stage or the unit no figure: the image is left as it was.
    MetaUnitView* Show(const MetaUnitModel& unit, UiImage& image, float scale, int sortingOrder,
                       std::optional<Direction> direction);
    /// Takes the copy off the stage; the camera stops drawing.
    void Hide();

    [[nodiscard]] MetaUnitView* View() const { return _view.Get(); }
    [[nodiscard]] const TextureHandle& Picture() const { return _picture; }
    [[nodiscard]] int Place() const { return _place; }

private:
    /// Finds the stage; a screen made while the school still loads finds it later, when it first shows a figure.
    bool FindStage();
    [[nodiscard]] Camera* PlaceCamera();
    /// The stage itself for place 0; for another place, the stage's child standing at the place's offset.
    [[nodiscard]] Node& PlaceHolder();
    [[nodiscard]] glm::vec3 PlaceOffset() const;

    std::string _name;
    int _pictureSize;
    int _place = STAGE_PLACE;
    Ref<Node> _stage;
    Ref<Camera> _camera;
    Ref<MetaUnitView> _view;
    TextureHandle _picture;
};

}  // namespace vh
