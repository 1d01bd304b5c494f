#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vh::test {

/// The first control or label of a `look` list whose path holds both parts.
inline std::optional<nlohmann::json> FindByPath(const nlohmann::json& list, const std::string& pathPart,
                                                const std::string& alsoPart = {}) {
    for (const nlohmann::json& item : list) {
        const std::string path = item["path"].get<std::string>();
        if (path.find(pathPart) != std::string::npos && path.find(alsoPart) != std::string::npos) {
            return item;
        }
    }
    return std::nullopt;
}

/// The `tap` command for the centre of a `look` rectangle, as one session sends it.
inline std::string TapCommand(const nlohmann::json& rect) {
    const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    return "tap " + std::to_string(x) + " " + std::to_string(y);
}

/// The same as a line of a script.
inline std::string TapAt(const nlohmann::json& rect) { return TapCommand(rect) + "\n"; }

/// One run of the driver program: what it wrote and how it ended.
struct DriveRun {
    std::string out;
    std::string err;
    int exitCode = -1;
    /// The answers on standard output, one JSON value a line.
    [[nodiscard]] std::vector<nlohmann::json> Answers() const {
        std::vector<nlohmann::json> answers;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return answers;
    }
    /// The `look` answers (those with a "screens" member), in order.
    [[nodiscard]] std::vector<nlohmann::json> Looks() const {
        std::vector<nlohmann::json> looks;
        for (auto& answer : Answers()) {
            if (answer.is_object() && answer.contains("screens")) {
                looks.push_back(std::move(answer));
            }
        }
        return looks;
    }
    /// The last `look` answer, or null when there was none.
    [[nodiscard]] nlohmann::json LastLook() const {
        auto looks = Looks();
        return looks.empty() ? nlohmann::json() : std::move(looks.back());
    }
};

/// The first item of a `look` list (buttons, labels) whose path ends so, or none.
inline std::optional<nlohmann::json> FindEndingWith(const nlohmann::json& list, const std::string& pathEnd) {
    for (const nlohmann::json& item : list) {
        if (item["path"].get<std::string>().ends_with(pathEnd)) {
            return item;
        }
    }
    return std::nullopt;
}

/// A data folder of its own for driving the game, with its preferences read and written as files, as a player's
/// earlier run would have left them.
class DriveFolder final {
public:
    DriveFolder() {
        static int run = 0;
        _root = std::filesystem::temp_directory_path() /
                ("varnhold-drive-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(Data());
    }
    ~DriveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    DriveFolder(const DriveFolder&) = delete;
    DriveFolder& operator=(const DriveFolder&) = delete;

    [[nodiscard]] std::filesystem::path Data() const { return _root / "data"; }
    [[nodiscard]] std::filesystem::path PrefsFile() const { return Data() / "prefs.json"; }

    /// The preferences on disk, key to text; empty when there are none.
    [[nodiscard]] nlohmann::json Prefs() const {
        std::ifstream in(PrefsFile());
        if (!in) {
            return nlohmann::json::object();
        }
        return nlohmann::json::parse(in, nullptr, false);
    }
    void WritePrefs(const nlohmann::json& values) const { std::ofstream(PrefsFile()) << values.dump(); }

    /// Runs the driver on the script with the fixed seed and clock, the arguments after them.
    [[nodiscard]] DriveRun Run(const std::string& script, const std::string& arguments = {}) const {
        const auto scriptFile = _root / "script.txt";
        const auto errFile = _root / "stderr.txt";
        std::ofstream(scriptFile) << script;
        const std::string command = std::string(VH_DRIVE_PROGRAM) + " --data-dir " + Data().string() +
                                    " --seed 7 --clock 2027-01-31T12:00:00 " + arguments + " < " + scriptFile.string() +
                                    " 2> " + errFile.string();
        DriveRun run;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            std::array<char, 4096> buffer{};
            while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
                run.out.append(buffer.data(), n);
            }
            const int status = ::pclose(pipe);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::ifstream err(errFile);
        std::ostringstream text;
        text << err.rdbuf();
        run.err = text.str();
        return run;
    }

    /// Runs the script on a school started once before in this folder, so that no notice of a new game (the
    /// starting students' welcome) waits over it.
    [[nodiscard]] DriveRun RunReopened(const std::string& script, const std::string& arguments = {}) const {
        (void)Run("step 1\n", arguments);
        return Run(script, arguments);
    }

private:
    std::filesystem::path _root;
};

}  // namespace vh::test
