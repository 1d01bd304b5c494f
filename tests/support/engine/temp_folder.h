/*
 * Builds a directory path unique to the process and object, and reads and writes whole files
 * beneath it by name.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vh::test {

/// A fresh folder under the system's temporary folder, removed with its contents at the end of the test.
class TempFolder final {
public:
    TempFolder() {
        // Shared by all instances, so in process 4210 the first two folders end in 4210-0 and
        // 4210-1.
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("vh-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a killed run may have left this name behind with files in it.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal doesn't throw out of the destructor, which would
        // end the process.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

    [[nodiscard]] std::string Path() const { return _path.string(); }
    [[nodiscard]] std::string File(const std::string& name) const { return (_path / name).string(); }

    void Write(const std::string& name, const std::string& text) const {
        // Replaces earlier content; the temporary stream closes with this statement, so a
        // following Read sees the text.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    [[nodiscard]] std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream text;
        // A file that can't be opened yields an empty string, just like an empty file.
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace vh::test
