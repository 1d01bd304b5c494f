#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

enum class TabState : int32_t { Active = 0, Inactive = 1 };
VH_ENUM(TabState, Active, Inactive);

/// One page of a tab control; shown while active.
class TabContentGUI : public ComponentOf<TabContentGUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TabContentGUI";
    [[nodiscard]] TabState State() const { return _state; }
    /// Shows the page for Active and hides it for Inactive.
    void SetState(TabState state);
    [[nodiscard]] const std::string& TabName() const { return _tabName; }

protected:
    TabState _state = TabState::Active;
    std::string _tabName = "tab";
    VH_FIELDS(TabContentGUI, _state, _tabName);
};

/// A page's button; an inactive tab's button is half faded.
class TabButtonGUI final : public ComponentOf<TabButtonGUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "TabButtonGUI";
    [[nodiscard]] TabState State() const { return _state; }
    /// On a change: full alpha for Active, half for Inactive.
    void SetState(TabState state);

private:
    TabState _state = TabState::Active;
    VH_FIELDS_DERIVED(TabButtonGUI, BaseButton, _state);
};

/// Shows one page out of several, with one button per page: the buttons beyond the first are copies of it.
class TabsGUI : public ComponentOf<TabsGUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TabsGUI";
    /// Once: collects the pages (inactive ones when asked) and the active buttons, copies the first button until
    /// there is one per page, captions each with its page's name and opens the first page.
    void Init(bool includeInactive);
    /// Makes page `index` the active one (initialising first, inactive pages included).
    virtual void OpenTab(int index);

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] const std::vector<Ref<TabButtonGUI>>& Buttons() const { return _buttons; }
    [[nodiscard]] const std::vector<Ref<TabContentGUI>>& Contents() const { return _contents; }

private:
    std::vector<Ref<TabButtonGUI>> _buttons;
    std::vector<Ref<TabContentGUI>> _contents;
    bool _isInitialized = false;
};

}  // namespace vh
