#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/game/drive_run.h"

namespace vh::test {

/// The first control of a look whose path ends with `end`, or null.
inline const nlohmann::json* ButtonEndingWith(const nlohmann::json& look, const std::string& end) {
    for (const nlohmann::json& button : look["buttons"]) {
        const std::string path = button["path"];
        if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0) {
            return &button;
        }
    }
    return nullptr;
}

/// The first room of a look of the given type, or null.
inline const nlohmann::json* RoomOf(const nlohmann::json& look, const std::string& type) {
    for (const nlohmann::json& room : look["rooms"]) {
        if (room["type"] == type) {
            return &room;
        }
    }
    return nullptr;
}

/// The driver program kept running on a data folder and answered one command at a time, so that a script can
/// read where things stand before it decides its next touch.
class DriveSession final {
public:
    DriveSession(const DriveFolder& folder, const std::string& arguments) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            return;
        }
        const std::string command = std::string(VH_DRIVE_PROGRAM) + " --data-dir " + folder.Data().string() +
                                    " --seed 7 --clock 2027-01-31T12:00:00 " + arguments + " 2> " +
                                    (folder.Data().parent_path() / "session-stderr.txt").string();
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _in = ::fdopen(toChild[1], "w");
        _out = ::fdopen(fromChild[0], "r");
    }
    ~DriveSession() { (void)Finish(); }
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    [[nodiscard]] bool Running() const { return _in != nullptr && _out != nullptr; }

    /// Sends one command and reads its one answer; null when the program has gone.
    nlohmann::json Send(const std::string& command) {
        if (!Running()) {
            return nullptr;
        }
        std::fputs((command + "\n").c_str(), _in);
        std::fflush(_in);
        std::string line;
        for (int c = std::fgetc(_out); c != EOF && c != '\n'; c = std::fgetc(_out)) {
            line.push_back(static_cast<char>(c));
        }
        return line.empty() ? nlohmann::json() : nlohmann::json::parse(line, nullptr, false);
    }
    nlohmann::json Look() { return Send("look"); }

    /// Closes the program's input and waits for it; its exit code, or -1.
    int Finish() {
        if (_in != nullptr) {
            std::fclose(_in);
            _in = nullptr;
        }
        if (_out != nullptr) {
            while (std::fgetc(_out) != EOF) {
                // what the program writes on its way out
            }
            std::fclose(_out);
            _out = nullptr;
        }
        if (_pid <= 0) {
            return -1;
        }
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

}  // namespace vh::test
