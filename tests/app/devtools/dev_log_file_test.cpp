// The developer log file: what reaches it from the game's log and the program's errors, and what is kept out.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/devtools/dev_tools_model.h"
#include "base/logging/debug.h"
#include "base/logging/log.h"
#include "core/tools/game_clock.h"
#include "support/game/app_fixture.h"

namespace vh {
namespace {

class DevLogFile : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The clock is fixed before the model starts, because the start time goes into the log's
        // first line and the tests compare that line exactly.
        GameClock::SetFixed(DateTime::FromCivil(2027, 1, 31, 12, 0, 0));
        model = std::make_shared<DevToolsModel>();
        model->Start();
    }
    void TearDown() override {
        // The model is released before the clock and the application state it was started with are
        // reset.
        model.reset();
        GameClock::Reset();
        AppFixture::TearDown();
    }

    // Reads the log from disk, not from the model's memory. Binary mode keeps line breaks exactly
    // as they were written.
    [[nodiscard]] std::string File() const {
        std::ifstream file(model->LogPath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::shared_ptr<DevToolsModel> model;
};

TEST_F(DevLogFile, ListenedLinesAreWrittenEachTimeTheyComeAndOtherCategoriesAreNot) {
    EXPECT_FALSE(std::ifstream(model->LogPath()).good()) << "the file waits for its first entry";
    // Two equal lines are both kept, since the rule against repeats applies to program errors and
    // not to these categories. The Meta line must leave no trace.
    Debug::Log("x", DebugType::Ads);
    Debug::Log("x", DebugType::Ads);
    Debug::Log("bought", DebugType::InApp);
    Debug::Log("a room", DebugType::Meta);
    EXPECT_EQ(File(), "Started at 31.01.2027 12:00:00\n\n[Ads]: x\n[Ads]: x\n[InApp]: bought\n\n");
}

TEST_F(DevLogFile, ProgramErrorsGoInOnceInARowAndTheEnginesNormalOnesStayOut) {
    Log::Error("a texture is missing");
    Log::Error("a texture is missing");
    Log::Error("a sprite outside the view frustum");
    Log::Warning("a late frame");
    Log::Info("loaded");
    // The marker at the end of the trace is cut out, so only "trace " is left in the entry.
    model->OnLogMessageReceived("a clip broke", std::string("trace ") + std::string(DevToolsModel::IOS_STACKTRACE),
                                LogLevel::Error);
    Log::Error("a texture is missing");  // not the previous one any more
    // An entry is the message, a line break, the trace and two more line breaks. An empty trace
    // therefore leaves three breaks in a row, as after the missing texture.
    EXPECT_EQ(model->LogText(),
              "Started at 31.01.2027 12:00:00\n\n"
              "[Error]: a texture is missing\n\n\n"
              "[Error]: a clip broke\ntrace \n\n"
              "[Error]: a texture is missing\n\n\n");
}

TEST_F(DevLogFile, ClearingStartsTheLogAgainAndEmptiesTheFile) {
    Debug::Log("x", DebugType::GameServices);
    Log::Error("broken");
    // Clearing leaves the file empty, while the text held by the model already begins again with
    // its start line.
    model->ClearLog();
    EXPECT_EQ(File(), "");
    EXPECT_EQ(model->LogText(), "Started at 31.01.2027 12:00:00\n\n");
    Log::Error("broken");  // the last error is forgotten with the log
    EXPECT_EQ(model->LogText(), "Started at 31.01.2027 12:00:00\n\n[Error]: broken\n\n\n");
}

TEST_F(DevLogFile, ALaterRunGoesOnFromTheFileOfTheEarlierOne) {
    Debug::Log("first run", DebugType::Ads);
    // The first model is gone before the second starts, so the second line is written once. The
    // file stays, and the new run adds its own start line after the old entries.
    model.reset();
    model = std::make_shared<DevToolsModel>();
    model->Start();
    Debug::Log("second run", DebugType::Ads);
    EXPECT_EQ(File(),
              "Started at 31.01.2027 12:00:00\n\n[Ads]: first run\n\n"
              "Started at 31.01.2027 12:00:00\n\n[Ads]: second run\n\n");
}

}  // namespace
}  // namespace vh
