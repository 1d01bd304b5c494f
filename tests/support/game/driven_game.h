#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/drive_protocol.h"
#include "app/drive/game_drive_host.h"
#include "app/shell/game_shell.h"
#include "core/framework/static_state.h"
#include "presentation/gui/game_gui.h"

namespace vh::test {

/// The game started in this process on a data folder, without a window, with the new school's tutorial skipped, and
/// moved by the driver's own commands, each answered as the driver program answers it.
class DrivenGame final {
public:
    DrivenGame(const std::string& dataDir, const std::string& language = "en", uint64_t seed = 7,
               std::array<int, 2> size = {1280, 720}) {
        std::string error;
        _shell = GameShell::Start({.assets = std::string(VH_SOURCE_DIR) + "/assets",
                                   .atlas = VH_BAKED_ART_DIR,
                                   .dataDir = dataDir,
                                   .systemLanguage = language,
                                   .width = size[0],
                                   .height = size[1],
                                   .clock = "2027-01-31T12:00:00",
                                   .seed = seed,
                                   .switches = {{"SKIP_TUTORIAL", true}}},
                                  &error);
        EXPECT_TRUE(_shell) << error;
        if (_shell) {
            _host = std::make_unique<GameDriveHost>(*_shell);
            _protocol = std::make_unique<DriveProtocol>(*_host);
        }
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame() {
        _protocol.reset();
        _host.reset();
        _shell.reset();
        ResetStaticState();
        GameGUI::Reset();
    }

    [[nodiscard]] bool Running() const { return _protocol != nullptr; }
    [[nodiscard]] GameShell& Shell() { return *_shell; }
    [[nodiscard]] GameDriveHost& Host() { return *_host; }
    /// One command, as the driver program reads it: a line's own newline (`TapAt` writes one) is not part of it.
    nlohmann::json Send(std::string command) {
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r')) {
            command.pop_back();
        }
        return _protocol ? nlohmann::json::parse(_protocol->Execute(command), nullptr, false) : nlohmann::json();
    }
    /// Quits as a player does: the school is saved and the preferences written.
    void Quit() {
        if (_host) {
            _host->Quit();
        }
    }

private:
    std::unique_ptr<GameShell> _shell;
    std::unique_ptr<GameDriveHost> _host;
    std::unique_ptr<DriveProtocol> _protocol;
};

}  // namespace vh::test
