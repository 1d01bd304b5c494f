/*
 * Joins a log sink, a row of copied buttons and the model registry in one scene behaviour. Awake
 * prepares the balance and resources, then adds the buttons and the sink. The sink appends to
 * `_pending` under `_mutex`, and Update moves that text into the label before it steps the models.
 * The sink captures `this`, so it has to be removed before the object dies; OnDestroy and the
 * destructor both go through StopListening for that.
 */
#include "app/devtools/behaviours/game_services_test.h"

#include <utility>

#include <fmt/format.h>

#include "app/devtools/dev_tools_model.h"
#include "balance/data/game_balance_container.h"
#include "base/logging/log.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/tools/engine_extension_methods.h"

namespace vh {

VH_REGISTER_COMPONENT(GameServicesTest);

GameServicesTest::~GameServicesTest() {
    StopListening();
}

void GameServicesTest::Awake() {
    GameBalanceContainer::Init(false);
    GameResources::Init();
    // A model that is already registered is kept as it is, neither replaced nor started a second
    // time.
    if (!Models::Get<DevToolsModel>()) {
        Models::Add<DevToolsModel>()->Start();
    }
    if (Button* button = _buttonTemplate.Get()) {
        button->GetNode().SetActive(false);
    }
    AddButton("Init game services", [] {});
    AddButton("Send log", [] {
        if (const auto devTools = Models::Get<DevToolsModel>()) {
            devTools->SendLog();
        }
    });
    AddButton("Clear log", [] {
        if (const auto devTools = Models::Get<DevToolsModel>()) {
            devTools->ClearLog();
        }
    });
    // Zero stands for no sink, so waking again while one is held doesn't report each error twice.
    if (_logSink == 0) {
        _logSink = Log::AddSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning || level == LogLevel::Info) {
                return;
            }
            // The log carries no stack trace, so its place in the line stays empty.
            const std::lock_guard lock(_mutex);
            _pending += "\n" + fmt::format("[{0}]: {1}\n{2}", LogLevelName(level), message, "");
        });
    }
}

Button* GameServicesTest::AddButton(const std::string& caption, std::function<void()> action) {
    const Button* source = _buttonTemplate.Get();
    if (source == nullptr) {
        return nullptr;
    }
    Button* button = EngineExtensionMethods::Copy(source, source->GetNode().Parent(), caption);
    if (button == nullptr) {
        return nullptr;
    }
    if (Label* label = button->GetNode().GetComponentInChildren<Label>(true)) {
        label->SetText(caption);
    }
    button->onClick.Connect(*this, std::move(action));
    _buttons.emplace_back(button);
    return button;
}

void GameServicesTest::Update(const FrameTime& time) {
    std::string lines;
    {
        const std::lock_guard lock(_mutex);
        // The buffer is emptied under the lock, but the label is changed after its release: an
        // error logged while setting the text would make the sink lock this non-recursive mutex
        // again on the same thread.
        lines = std::exchange(_pending, std::string());
    }
    if (Label* log = _log.Get(); log != nullptr && !lines.empty()) {
        log->SetText(log->Text() + lines);
    }
    // A fresh list for each step: a model's update may add or remove others.
    for (std::size_t i = 0; i < Models::All().size(); ++i) {
        const auto models = Models::All();
        if (i >= models.size()) {
            break;
        }
        models[i]->Update(time.dt);
    }
}

void GameServicesTest::OnDestroy() {
    StopListening();
}

void GameServicesTest::StopListening() {
    if (_logSink != 0) {
        Log::RemoveSink(_logSink);
        // Back to zero, so the destructor's call after OnDestroy does nothing.
        _logSink = 0;
    }
}

}  // namespace vh
