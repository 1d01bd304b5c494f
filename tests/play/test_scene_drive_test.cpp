// The engine's test scene played through the driver program, by input alone.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Runs the driver on a script in a fresh data folder and returns its standard output.
std::string Drive(const std::string& script, const std::string& extraArguments = {},
                  const std::string& videoDriver = "offscreen") {
    static int run = 0;
    const fs::path folder =
        fs::temp_directory_path() / ("varnhold-play-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    { std::ofstream(folder / "script.txt") << script; }
    const std::string command = "SDL_VIDEODRIVER=" + videoDriver + " " + std::string(VH_DRIVE_PROGRAM) +
                                " --data-dir " + (folder / "data").string() +
                                " --test-scene --seed 7 --clock 2027-01-31T12:00:00 " + extraArguments + " < " +
                                (folder / "script.txt").string();
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            out.append(buffer.data(), n);
        }
        EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return out;
}

/// A file the test writes outside its data folder (a shot), removed when the test ends.
struct ScratchFile {
    std::string path;
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

std::vector<json> Answers(const std::string& out) {
    std::vector<json> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(json::parse(line));
    }
    return answers;
}

std::string LabelText(const json& look, const std::string& pathEnd) {
    for (const auto& label : look["labels"]) {
        if (label["path"].get<std::string>().ends_with(pathEnd)) {
            return label["text"];
        }
    }
    return "<none>";
}

json Control(const json& look, const std::string& pathEnd) {
    for (const auto& control : look["buttons"]) {
        if (control["path"].get<std::string>().ends_with(pathEnd)) {
            return control;
        }
    }
    return {};
}

/// The colour of one pixel of a PNG, from the top left.
std::array<int, 3> Pixel(const std::string& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file;
        return {-1, -1, -1};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::array<int, 3> rgb{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return rgb;
}

TEST(TestSceneDrive, ATapOnBuyCountsTheCoinsUpAndTheShotShowsTheRedMarker) {
    const ScratchFile file{
        (fs::temp_directory_path() / ("varnhold-round-trip-" + std::to_string(::getpid()) + ".png")).string()};
    const std::string& shot = file.path;
    // Find the button through the driver first, as a player's eye would.
    const auto first = Answers(Drive("look\n"));
    ASSERT_EQ(first.size(), 1u);
    const json buy = Control(first[0], "Footer/Buy");
    ASSERT_FALSE(buy.is_null()) << first[0]["buttons"].dump();
    const float x = buy["rect"][0].get<float>() + buy["rect"][2].get<float>() / 2;
    const float y = buy["rect"][1].get<float>() + buy["rect"][3].get<float>() / 2;
    EXPECT_EQ(LabelText(first[0], "Footer/CoinCount"), "1250");

    const auto answers =
        Answers(Drive("tap " + std::to_string(x) + " " + std::to_string(y) + "\nstep 1\nlook\nshot " + shot + "\n"));
    ASSERT_EQ(answers.size(), 4u);
    for (const auto& answer : answers) {
        EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    }
    EXPECT_EQ(LabelText(answers[2], "Footer/CoinCount"), "1275");
    EXPECT_TRUE(answers[2]["errors"].empty()) << answers[2]["errors"].dump();

    // The red marker stands at (-8.4, -4.1, 0) before a camera at z -10 with a 60 degree view: one unit at z 0 is
    // 360 / tan(30 degrees) / 10 pixels.
    const float pixelsPerUnit = 360.0f / (std::tan(30.0f * 3.14159265f / 180.0f) * 10.0f);
    const int px = static_cast<int>(640.0f - 8.4f * pixelsPerUnit);
    const int py = static_cast<int>(360.0f + 4.1f * pixelsPerUnit);
    const auto rgb = Pixel(shot, px, py);
    EXPECT_EQ(rgb, (std::array<int, 3>{0xef, 0x4f, 0x5f})) << px << "," << py;
}

TEST(TestSceneDrive, TheClockAdvancesByTheFixedStep) {
    const auto answers = Answers(Drive("look\nstep 1\nlook\n"));
    ASSERT_EQ(answers.size(), 3u);
    const json& before = answers[0]["time"];
    const json& after = answers[2]["time"];
    EXPECT_EQ(after["frame"].get<int>() - before["frame"].get<int>(), 60);
    EXPECT_NEAR(after["real"].get<double>() - before["real"].get<double>(), 1.0, 1e-9);
    EXPECT_NEAR(after["game"].get<double>() - before["game"].get<double>(), 1.0, 1e-9);
    EXPECT_EQ(after["scale"].get<double>(), 1.0);
}

TEST(TestSceneDrive, TheSameScriptGivesTheSameBytesAndPictures) {
    const fs::path folder = fs::temp_directory_path();
    const std::string run = std::to_string(::getpid());
    auto script = [&](const std::string& name) {
        return "tap 1058 617\nstep 0.3\nlook\ntap 760 184\nstep 0.5\nshot " + (folder / name).string() + "\nlook\n";
    };
    const ScratchFile shotA{(folder / ("varnhold-same-a-" + run + ".png")).string()};
    const ScratchFile shotB{(folder / ("varnhold-same-b-" + run + ".png")).string()};
    const std::string a = Drive(script("varnhold-same-a-" + run + ".png"));
    const std::string b = Drive(script("varnhold-same-b-" + run + ".png"));
    EXPECT_EQ(a, b);
    std::ifstream pa(folder / ("varnhold-same-a-" + run + ".png"), std::ios::binary);
    std::ifstream pb(folder / ("varnhold-same-b-" + run + ".png"), std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(pa)), {});
    const std::string bytesB((std::istreambuf_iterator<char>(pb)), {});
    EXPECT_FALSE(bytesA.empty());
    EXPECT_EQ(bytesA, bytesB);
    // The second tap chose Russian: the title says so.
    EXPECT_EQ(LabelText(Answers(a).back(), "TitlePlate/Title"), "Мастерская Пип");
}

TEST(TestSceneDrive, TheLookIsTheSameWithOrWithoutRealFrames) {
    // Offscreen draws real OpenGL frames; the dummy video driver draws none. Nothing a test reads may differ.
    const std::string script = "tap 1058 617\nstep 0.5\nlook\ntap 760 184\nstep 0.5\nlook\n";
    EXPECT_EQ(Drive(script, {}, "offscreen"), Drive(script, {}, "dummy"));
}

TEST(TestSceneDrive, ButtonsSitWhereTheTemplatesPutThemAtBothSizes) {
    for (const auto& [size, width, height] :
         {std::tuple{"1280x720", 1280.0f, 720.0f}, {"2400x1080", 2400.0f, 1080.0f}}) {
        const auto look = Answers(Drive("look\n", std::string("--size ") + size))[0];
        // The close button: 150 units square at the window's top right; a canvas unit is width / 2560 pixels.
        const float unit = width / 2560.0f;
        const json close = Control(look, "Window/Close");
        ASSERT_FALSE(close.is_null()) << size;
        EXPECT_NEAR(close["rect"][2].get<float>(), 150 * unit, 0.5f) << size;
        // The window is centred at 65.5 % of the width, 1560 units wide; it keeps 160 units free above it (120 below)
        // on every screen, however tall.
        const float windowRight = 0.655f * width + 780 * unit;
        const float windowTop = 160 * unit;
        EXPECT_NEAR(close["rect"][0].get<float>() + close["rect"][2].get<float>() / 2, windowRight - 18 * unit, 0.5f)
            << size;
        EXPECT_NEAR(close["rect"][1].get<float>() + close["rect"][3].get<float>() / 2, windowTop + 18 * unit, 0.5f)
            << size;
        EXPECT_FALSE(Control(look, "Footer/Buy").is_null()) << size;
        for (const auto& label : look["labels"]) {
            EXPECT_FALSE(label["overflow"].get<bool>()) << size << " " << label.dump();
        }
    }
}

TEST(TestSceneDrive, BadCommandsAnswerAnErrorAndTheDriverGoesOn) {
    const auto answers = Answers(Drive("jump 3\nstep\nlook\n"));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0]["ok"].get<bool>());
    EXPECT_FALSE(answers[1]["ok"].get<bool>());
    EXPECT_TRUE(answers[2]["ok"].get<bool>());
}

}  // namespace
