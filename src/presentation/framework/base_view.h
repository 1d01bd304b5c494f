#pragma once

#include <memory>

#include "presentation/framework/base_behaviour.h"
#include "presentation/framework/touchable.h"

namespace vh {

/// A behaviour that shows one model. The model is owned elsewhere (by its parent model or the registry); the view
/// keeps a weak reference, so a view that outlives its model reads an empty one rather than a dangling one.
template <typename T>
class BaseView : public BaseBehaviour, public ITouchable {
public:
    BaseView() = default;
    /// A copy shows nothing until it is given a model of its own.
    BaseView(const BaseView& other) : BaseBehaviour(other) {}
    BaseView& operator=(const BaseView&) = delete;

    [[nodiscard]] std::shared_ptr<T> Model() const { return _model.lock(); }

    virtual void SetModel(std::shared_ptr<T> model) { _model = std::move(model); }
    /// A view that reacts to touches overrides this; the base ignores them.
    void OnTouchAction(TouchActionType /*touchAction*/) override {}

protected:
    std::weak_ptr<T> _model;
};

}  // namespace vh
