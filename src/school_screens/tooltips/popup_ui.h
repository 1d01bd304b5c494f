#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "balance/localization/token.h"
#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "presentation/text/text_auto_size.h"
#include "core/enums/room_enums.h"

namespace vh {

/// The tooltip: a small speech bubble placed on the element the player pressed, below it by default, above it
/// near the bottom edge and slid sideways to stay on screen. It closes at the next touch anywhere but its button.
class PopupUI : public ComponentOf<PopupUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "PopupUI";
    /// One placement of the bubble round its target.
    struct PositionConfig {
        vh::Direction Direction = vh::Direction::Down;
        glm::vec2 AnchorMinAnc{0.0f};
        glm::vec2 AnchorMaxAnc{0.0f};
        glm::vec2 ContentMinAnc{0.0f};
        glm::vec2 ContentMaxAnc{0.0f};
        glm::vec2 ContentPivot{0.5f};
        int CornerRotation = 0;
        int ContentOffset = 0;

        /// "Down amin.x amin.y amax.x amax.y cmin.x cmin.y cmax.x cmax.y pivot.x pivot.y rotation offset".
        static std::optional<PositionConfig> FromText(std::string_view text);
    };

    /// The overflows of the content past the screen's edges, in whole pixels.
    struct ScreenOverflow {
        int bottom = 0;
        int left = 0;
        int right = 0;
    };

    PopupUI() { _updatable = true; }
    PopupUI(const PopupUI& other);

    void Init() override;
    /// Places the tooltip over `target` with `content`, fitted to the screen, scaling in when asked.
    PopupUI& Open(RectTransform& target, const std::string& content, bool playScaleAnim);
    PopupUI& Open(RectTransform& target, Token token, bool playScaleAnim);
    PopupUI& ShowContent(const std::string& content);
    /// Shows the button with a ready text and listener.
    PopupUI& ShowBtn(const std::string& text, std::function<void()> onClick, bool playScaleAnim);
    /// Shows the button with a token's text; its press closes the tooltip, then runs `onClick`.
    PopupUI& ShowBtn(Token token, std::function<void()> onClick, bool playScaleAnim);
    void PlayScaleAnim();

    void UpdateMe(float deltaTime) override;
    void LateUpdateMe() override;
    void Close() override;

    /// Fits the bubble to the screen: below the target, above when it would leave the bottom, slid sideways.
    virtual void UpdateBoundaryPosition();

    [[nodiscard]] glm::vec2 ContentSize();
    [[nodiscard]] ScreenOverflow GetOutOfScreenBounds();
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] BaseButton* Btn() const { return _btn.Get(); }

    using BaseWindow::Open;

protected:
    void ApplyPositionConfig(Direction direction);

private:
    [[nodiscard]] float CanvasScale() const;
    [[nodiscard]] glm::vec2 ScreenSize() const;
    [[nodiscard]] bool PointerOverButton() const;

    Ref<RectTransform> _anchorRect;
    Ref<RectTransform> _cornerRect;
    Ref<RectTransform> _contentRect;
    std::vector<PositionConfig> _positionConfigs;
    float _horizontalOffset = 20.0f;
    std::string _scaleAnimCurve = "Linear";  ///< a curve as authored text
    float _scaleAnimDuration = 0.3f;
    Ref<BaseButton> _btn;
    VH_FIELDS_DERIVED(PopupUI, BaseWindow, _anchorRect, _cornerRect, _contentRect, _positionConfigs, _horizontalOffset,
                      _scaleAnimCurve, _scaleAnimDuration, _btn);

    Ref<TextAutoSize> _autoSizeText;
    Ref<Label> _text;
    Ref<RectTransform> _layoutRect;
};

/// The battle scene's tooltip: always below its target.
class PopupUIBattle final : public ComponentOf<PopupUIBattle, PopupUI> {
public:
    static constexpr std::string_view kTypeName = "PopupUIBattle";
    void UpdateBoundaryPosition() override;
};

}  // namespace vh
