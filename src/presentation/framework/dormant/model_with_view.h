#pragma once

#include <memory>
#include <type_traits>

#include <glm/vec3.hpp>

#include "base/ref.h"
#include "core/dormant/base_model.h"
#include "engine/scene/node.h"
#include "presentation/framework/base_behaviour.h"

// The view pairs of the older model framework that play never reaches.
namespace vh::general_tools {

/// A model that keeps its view and the view's transform, and places the view through them.
template <typename T>
class ModelWithView : public BaseModel {
    static_assert(std::is_base_of_v<BaseBehaviour, T>);

public:
    /// Keeps the view and its transform; hands the model back.
    virtual ModelWithView& SetView(T& view) {
        _view = Ref<T>(view);
        _transform = Ref<Node>(view.transform());
        return *this;
    }
    [[nodiscard]] T* View() const { return _view.Get(); }

    /// The view's local position; using it before SetView, or after the view is gone, throws.
    [[nodiscard]] glm::vec3 Position() const { return _transform->LocalPosition(); }
    void SetPosition(const glm::vec3& position) { _transform->SetLocalPosition(position); }

protected:
    Ref<T> _view;
    Ref<Node> _transform;
};

/// The twin's plain view.
class BaseView : public BaseBehaviour {};

/// A view with its model in plain sight.
template <typename T>
class ViewWithModel : public BaseView {
public:
    /// Keeps the model; hands the view back.
    ViewWithModel& SetModel(std::shared_ptr<T> model) {
        Model = std::move(model);
        return *this;
    }

    std::shared_ptr<T> Model;
};

}  // namespace vh::general_tools
