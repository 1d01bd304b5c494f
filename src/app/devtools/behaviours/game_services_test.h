#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;

/// A developer's test scene for the log file: it starts the balance, the resources and the developer tools on its
/// own, offers buttons that send and clear the log, shows every error the program reports, and advances the
/// registered models each frame.
class GameServicesTest final : public ComponentOf<GameServicesTest> {
public:
    static constexpr std::string_view kTypeName = "GameServicesTest";

    GameServicesTest() = default;
    GameServicesTest(const GameServicesTest& other)
        : ComponentOf<GameServicesTest>(other), _buttonTemplate(other._buttonTemplate), _log(other._log) {}
    ~GameServicesTest() override;

    /// The template of the buttons and the label of the log, as a scene gives them before the behaviour wakes.
    void SetTemplates(Button* buttonTemplate, Label* log) {
        _buttonTemplate = Ref<Button>(buttonTemplate);
        _log = Ref<Label>(log);
    }
    /// The buttons made from the template, in order: "Init game services", "Send log", "Clear log".
    [[nodiscard]] const std::vector<Ref<Button>>& Buttons() const { return _buttons; }

    void Awake() override;
    void OnDestroy() override;
    void Update(const FrameTime& time) override;

private:
    Button* AddButton(const std::string& caption, std::function<void()> action);
    void StopListening();

    Ref<Button> _buttonTemplate;
    Ref<Label> _log;
    VH_FIELDS(GameServicesTest, _buttonTemplate, _log);

    std::vector<Ref<Button>> _buttons;
    int _logSink = 0;
    std::mutex _mutex;  // the program's log may report from another thread; the label takes the lines each frame
    std::string _pending;
};

}  // namespace vh
