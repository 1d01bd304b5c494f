#pragma once

#include <functional>

namespace vh {

class Node;

/// A model that owns one view of type T: it makes the view, keeps it, and takes it down again.
template <typename T>
class IModelWithView {
public:
    virtual ~IModelWithView() = default;

    [[nodiscard]] virtual T* View() const = 0;
    virtual void SetView(T* view) = 0;
    /// Makes the view under `parent`, keeps it and returns it; null when there is nothing to make it from.
    /// `onCreated` and `prefab` serve models whose view is copied from a template and set up by the caller; a
    /// model that builds its view in code may ignore them.
    virtual T* InitView(Node& parent, std::function<void(T&)> onCreated, const T* prefab) = 0;
    virtual void DestroyView() = 0;
};

}  // namespace vh
