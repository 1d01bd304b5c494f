/*
 * Feeds text commands to the drive protocol and checks what reaches the game and what is answered.
 * A fake host stands in for the game: it turns calls into short strings in one list, so a whole
 * session can be compared with a plain list of words. Commands enter through Execute, which
 * returns the answer as JSON text, or through Run, which reads a stream and writes its answers to
 * another. Each test builds its own host and protocol, so no call or frame count carries over.
 */
#include "app/drive/drive_protocol.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

/// Records what the protocol asks of the game.
class RecordingHost final : public vh::DriveHost {
public:
    std::vector<std::string> calls;
    // The sum over all RunFrames calls, for checks where the total time matters but not how it was
    // split.
    int frames = 0;

    void RunFrames(int n) override {
        frames += n;
        calls.push_back("frames " + std::to_string(n));
    }
    // Fmt cuts the coordinates to whole numbers, so 100.0 is logged as "100" and the expected
    // lists need no decimals.
    void FingerDown(int f, float x, float y) override { calls.push_back(Fmt("down", f, x, y)); }
    void FingerMove(int f, float x, float y) override { calls.push_back(Fmt("move", f, x, y)); }
    void FingerUp(int f) override { calls.push_back("up " + std::to_string(f)); }
    void Wheel(int n) override { calls.push_back("wheel " + std::to_string(n)); }
    bool KeyTap(const std::string& name) override { return Key("key", name); }
    bool KeyPress(const std::string& name) override { return Key("press", name); }
    bool KeyRelease(const std::string& name) override { return Key("release", name); }
    void Text(const std::string& text) override { calls.push_back("text [" + text + "]"); }
    void Resize(int w, int h) override { calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void SafeArea(float, float, float, float) override { calls.push_back("safearea"); }
    void Away(double seconds) override { calls.push_back("away " + std::to_string(static_cast<int>(seconds))); }
    // An empty string means the shot was taken; other text is the reason it failed. No picture is
    // written.
    std::string Shot(const std::string& path) override {
        return path.ends_with(".png") ? std::string() : std::string("the file must end in .png");
    }
    // Fills a few members and leaves the rest at their defaults, so the answer also shows how
    // empty lists are written. One gesture has no zoom and the other has 0.5, which covers both
    // forms of the optional member.
    vh::LookReport Look() override {
        vh::LookReport look;
        look.screens = {"TestScene"};
        look.buttons.push_back({"Canvas/Window/Buy", {10, 20, 30, 40}});
        look.labels.push_back({"Canvas/Window/Title", "Привет", {1, 2, 3, 4}, true});
        look.time = {1.0f, 2.5, 2.5, 150};
        look.objects = 12;
        look.gestures.push_back({"Tapped", {5, 6}, std::nullopt});
        look.gestures.push_back({"Zoomed", {7, 8}, 0.5f});
        return look;
    }
    void Quit() override { calls.push_back("quit"); }

private:
    // The call is logged before the name is judged, so a refused key still appears in the list.
    // One made-up name is refused; the others pass.
    bool Key(const char* kind, const std::string& name) {
        calls.push_back(std::string(kind) + " [" + name + "]");
        return name != "NoSuchKey";
    }
    static std::string Fmt(const char* what, int f, float x, float y) {
        return std::string(what) + " " + std::to_string(f) + " " + std::to_string(static_cast<int>(x)) + " " +
               std::to_string(static_cast<int>(y));
    }
};

TEST(DriveProtocol, CommandsBecomeInputAndFrames) {
    RecordingHost host;
    vh::DriveProtocol protocol(host);
    // Key names and text may hold spaces: the whole rest of the line is the argument, so "press
    // Left Shift" presses one key.
    const std::vector<std::string> lines = {"step 1",          "tap 100 200",    "down 5 6 2",   "move 7 8 2",
                                            "up 2",            "wheel -3",       "press Left Shift", "key s",
                                            "release Left Shift", "text hello world", "resize 2400x1080", "away 3600"};
    for (const auto& line : lines) {
        EXPECT_EQ(protocol.Execute(line), R"({"ok":true})") << line;
    }
    // "step 1" is one second and runs as 60 frames. Each input here is followed by one frame so
    // the game can see it, while "away 3600" runs none. A tap uses finger 0; the third number of
    // "down 5 6 2" picks finger 2.
    const std::vector<std::string> expected = {
        "frames 60", "down 0 100 200", "frames 2", "up 0", "frames 1",  // tap: up two frames later, then one more
        "down 2 5 6", "frames 1", "move 2 7 8", "frames 1", "up 2", "frames 1", "wheel -3", "frames 1",
        "press [Left Shift]", "frames 1", "key [s]", "frames 1", "release [Left Shift]", "frames 1",
        "text [hello world]", "frames 1", "resize 2400x1080", "frames 1", "away 3600"};
    EXPECT_EQ(host.calls, expected);
}

TEST(DriveProtocol, BadCommandsAnswerWithAnErrorAndTheDriverGoesOn) {
    RecordingHost host;
    vh::DriveProtocol protocol(host);
    // Some of these are malformed, such as "step abc". Others have the right form but a refused
    // value: "resize 1x1" has both sides, and "key NoSuchKey" fails because the host returns
    // false.
    const std::vector<std::string> bad = {"",           "fly 1 2",   "step",         "step abc", "step -1",
                                          "tap 1",      "down 1 2 x", "up 11",        "resize 10", "resize 1x1",
                                          "key NoSuchKey", "shot out.txt", "look now", "safearea 1 2 3",
                                          "open",       "open OptionsUI"};
    for (const auto& line : bad) {
        const std::string answer = protocol.Execute(line);
        // The wording of the error stays free; the test fixes just the shape of the answer.
        EXPECT_TRUE(answer.starts_with(R"({"ok":false,"error":")")) << line << " -> " << answer;
    }
    EXPECT_EQ(protocol.Execute("step 0.5"), R"({"ok":true})");
    // Half a second is 30 frames. The total also proves that none of the bad lines before it ran a
    // frame.
    EXPECT_EQ(host.frames, 30);
}

TEST(DriveProtocol, LookAnswersOneLineWithEveryMember) {
    RecordingHost host;
    vh::DriveProtocol protocol(host);
    std::istringstream in("look\n");
    std::ostringstream out;
    protocol.Run(in, out);
    const std::string text = out.str();
    // One command gives one line, so a reader can split the answers at line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // The pieces are searched for one by one, so the order of the top-level members may change.
    // Inside a piece the order and the number format are fixed.
    for (const char* member : {"\"screens\":[\"TestScene\"]", "\"buttons\":[{\"path\":\"Canvas/Window/Buy\"",
                               "\"labels\":", "\"overflow\":true", "\"rooms\":[]", "\"units\":[]", "\"hint\":{}",
                               "\"objects\":12", "\"time\":{\"scale\":1.0,\"game\":2.5,\"real\":2.5,\"frame\":150}",
                               "\"camera\":", "\"audio\":", "\"fighters\":[]", "\"opened\":", "\"errors\":[]",
                               "\"gestures\":[{\"action\":\"Tapped\",\"at\":[5.0,6.0]},"
                               "{\"action\":\"Zoomed\",\"at\":[7.0,8.0],\"zoom\":0.5}]",
                               "Привет"}) {
        EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
    }
    // No quit command was sent: the end of the input is what quits the game.
    EXPECT_EQ(host.calls.back(), "quit");
}

}  // namespace
