#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_gui.h"

namespace vh {

/// The screen that carries the HUD's currency row, so that the row stays on screen while build mode hides the rest
/// of the HUD, and can be hidden on its own while the player picks a cell.
class CurrenciesContainer final : public ComponentOf<CurrenciesContainer, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "CurrenciesContainer";

    CurrenciesContainer() = default;
    CurrenciesContainer(const CurrenciesContainer& other)
        : ComponentOf<CurrenciesContainer, BaseGUI>(other), _parent(other._parent) {}

    /// Where the HUD puts its currency row.
    [[nodiscard]] Node* Parent() const { return _parent ? _parent.Get() : &GetNode(); }

private:
    Ref<Node> _parent;
    VH_FIELDS_DERIVED(CurrenciesContainer, BaseGUI, _parent);
};

}  // namespace vh
