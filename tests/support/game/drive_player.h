#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "support/game/drive_session.h"

namespace vh::test {

/// The `tap` coordinates of a window point, rounded to whole pixels.
inline std::string At(float x, float y) { return fmt::format("{} {}", std::lround(x), std::lround(y)); }

/// The coordinates of a `look` rectangle's centre.
inline std::string Centre(const nlohmann::json& rect) {
    return At(rect[0].get<float>() + rect[2].get<float>() * 0.5f, rect[1].get<float>() + rect[3].get<float>() * 0.5f);
}

/// True when the screen of that class name is open.
inline bool Shows(const nlohmann::json& look, const std::string& screen) {
    for (const nlohmann::json& name : look["screens"]) {
        if (name == screen) {
            return true;
        }
    }
    return false;
}

/// The first visible label whose path ends with `end`, or null.
inline const nlohmann::json* LabelEndingWith(const nlohmann::json& look, const std::string& end) {
    for (const nlohmann::json& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with(end)) {
            return &label;
        }
    }
    return nullptr;
}

/// A player at the driver's commands: lets the game run, looks, and touches what the look shows. Every look must be
/// free of errors. The commands go to the driver program or to a game run in this process alike.
class DrivePlayer {
public:
    using Sender = std::function<nlohmann::json(const std::string&)>;

    /// Where the commands go, and how long the game runs after a tap before the next look.
    void Attach(Sender send, double tapSeconds) {
        _send = std::move(send);
        _tapSeconds = tapSeconds;
    }

    /// Lets the game run for the seconds, then looks.
    nlohmann::json Look(double seconds = 0.1) {
        _send(fmt::format("step {}", seconds));
        nlohmann::json look = _send("look");
        EXPECT_EQ(look["errors"], nlohmann::json::array()) << look["errors"];
        return look;
    }
    nlohmann::json Tap(const std::string& at, double seconds = -1) {
        _send("tap " + at);
        return Look(seconds < 0 ? _tapSeconds : seconds);
    }
    /// Taps the centre of the control whose path ends with `end`; the look as it was when there is none.
    nlohmann::json TapButton(const nlohmann::json& look, const std::string& end, double seconds = -1) {
        const nlohmann::json* button = ButtonEndingWith(look, end);
        EXPECT_NE(button, nullptr) << end << " among " << look["buttons"];
        return button != nullptr ? Tap(Centre((*button)["rect"]), seconds) : look;
    }
    /// Closes the congratulations a notice brought (a new school level, say) with their close button.
    nlohmann::json CloseNotices(nlohmann::json look) {
        for (int i = 0; i < 4 && Shows(look, "CongratulationsUI"); ++i) {
            const nlohmann::json* close = nullptr;
            for (const nlohmann::json& button : look["buttons"]) {
                const std::string path = button["path"];
                if (path.find("Congratulations") != std::string::npos && path.find("Close") != std::string::npos) {
                    close = &button;
                }
            }
            EXPECT_NE(close, nullptr) << look["buttons"];
            if (close == nullptr) {
                break;
            }
            look = Tap(Centre((*close)["rect"]), 1);
        }
        return look;
    }

private:
    Sender _send;
    double _tapSeconds = 0.2;
};

/// A player's session on a school whose first run has served the new students' notices, so that the session opens
/// on the bare school.
class BareSchoolDriveTest : public ::testing::Test, protected DrivePlayer {
protected:
    /// Makes the first run and starts the session with the arguments; the game runs `tapSeconds` after each tap.
    void StartOnTheBareSchool(const std::string& arguments, double tapSeconds) {
        ASSERT_EQ(folder.Run("step 1\n", arguments).exitCode, 0);
        session = std::make_unique<DriveSession>(folder, arguments);
        ASSERT_TRUE(session->Running());
        Attach([this](const std::string& command) { return session->Send(command); }, tapSeconds);
    }

    DriveFolder folder;
    std::unique_ptr<DriveSession> session;
};

}  // namespace vh::test
