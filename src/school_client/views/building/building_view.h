#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class BuildingModel;

/// The building in the scene: the parent of every room view, and the holder of the build-cell overlay.
class BuildingView final : public ComponentOf<BuildingView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BuildingView";

    /// Prepares the build-cell overlay under the view, then binds the building.
    void SetModel(BuildingModel& model);
    [[nodiscard]] BuildingModel* Model() const { return _model.Get(); }

    /// The view under the school's root: the one already there, else a copy of its template.
    static BuildingView* FindOrCreate(Node& root);

    /// The build-cell overlay's set-up, given the view's object; the screens fill it in.
    static inline std::function<void(Node& view)> InitCellsGUI;

private:
    Ref<BuildingModel> _model;
};

}  // namespace vh
