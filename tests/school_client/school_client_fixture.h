#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "school_model/commands/commands_container.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "presentation/settings/game_settings.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/model/school_client_state.h"
#include "support/rules/school_balance.h"

namespace vh::test {

/// Counts the steps a model gives it and the seconds they add up to.
class CountingComponent : public ComponentBase {
public:
    explicit CountingComponent(ModelBase& model) : ComponentBase(model) {}
    void Update(float deltaTime) override {
        ++steps;
        seconds += deltaTime;
    }
    int steps = 0;
    double seconds = 0.0;
};

class AlwaysCountingComponent final : public CountingComponent, public IAlwaysUpdatedComponent {
public:
    using CountingComponent::CountingComponent;
};

/// A school in play on the shipped balance, without a scene: reset to its start rooms, started, and registered
/// as the game registers it. The HUD is on top unless a test says otherwise.
class SchoolClientTest : public ::testing::Test {
protected:
    SchoolClientTest() {
        ResetStaticState();
        ResetSchoolClientState();
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        DevFlags::SKIP_TUTORIAL = true;
        MetaScreens::Current().hudIsTop = [this] { return hudIsTop; };
    }
    ~SchoolClientTest() override {
        ResetSchoolClientState();
        ResetStaticState();
        GameSettings::Reset();
    }

    /// A new school with its start rooms, started.
    std::shared_ptr<MetaModel> StartSchool() {
        meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
        meta->Reset();
        meta->Start();
        return meta;
    }

    [[nodiscard]] static std::vector<std::string> ComponentNames(const ModelBase& model) {
        std::vector<std::string> names;
        for (const auto& component : model.Components) {
            const auto& object = *component;
            names.push_back(ReadableTypeName(typeid(object)));
        }
        return names;
    }

    SchoolBalance balance{"assets/balance"};
    std::shared_ptr<MetaModel> meta;
    bool hudIsTop = true;
};

}  // namespace vh::test
