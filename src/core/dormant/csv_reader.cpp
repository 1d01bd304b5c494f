/*
 * Turns semicolon-separated text into a map in stages: the text is cut into lines, each line after
 * the header into two parts, and the parts into a key and a value. The path readers build a file
 * name, load the file whole and hand its text to Read, which does the parsing and logging. A bad
 * line is logged and skipped, so it does not cost the rest. The resource folder is static state
 * shared by all calls, so it has to be set before a path read that relies on it.
 */
#include "core/dormant/csv_reader.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "core/tools/numerics.h"

namespace vh {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Yields one part more than there are separators: "5;" gives "5" and an empty part, and empty text
// gives one empty part, so the result always has a front. The parts are views into text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// Accepts 0 to 255 with blanks around it: " +7 " gives 7, while "256", "-1" and "1.5" give
// nothing. The plus is cut off here because from_chars does not accept one.
std::optional<uint8_t> ParseByte(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    unsigned value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size() || value > 255) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

void CsvReader::SetResourceFolder(std::string folder) {
    _resourceFolder = std::move(folder);
}

std::optional<std::map<uint8_t, float>> CsvReader::ReadBaseLearnSpeed() {
    return ReadFromResources("BattleArea/Configs/BaseLearnSpeed");
}

std::optional<std::map<uint8_t, float>> CsvReader::ReadFromResources(std::string_view path) {
    const std::string file =
        (_resourceFolder.empty() ? std::string() : _resourceFolder + "/") + std::string(path) + ".csv";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives nothing too, since Read refuses empty text.
    return Read(text.str());
}

bool CsvReader::ReadFromResources(std::string_view path, std::map<uint8_t, float>& dictionary) {
    auto read = ReadFromResources(path);
    if (!read) {
        dictionary.clear();
        return false;
    }
    dictionary = std::move(*read);
    return true;
}

std::optional<std::map<uint8_t, float>> CsvReader::Read(std::string_view fileData) {
    if (fileData.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = Split(fileData, NEW_LINE);
    std::string header(Trim(lines.front()));
    // Resumes after the two characters just written; id;speed becomes id<>speed.
    for (std::size_t at = header.find(';'); at != std::string::npos; at = header.find(';', at + 2)) {
        header.replace(at, 1, "<>");
    }
    header = "\"" + header + "\"";

    std::map<uint8_t, float> map;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const std::vector<std::string_view> parts = Split(Trim(lines[i]), SEPARATOR);
        float value = 0.0f;
        // The size is tested first, so parts[1] is read below only when it exists.
        const std::optional<uint8_t> key = parts.size() == 2 ? ParseByte(parts[0]) : std::nullopt;
        // Data reads the same on every device, whatever its language.
        if (!key || !FloatParser::TryParse(parts[1], value)) {
            Debug::Log(fmt::format("{}: invalid csv key/value at line {}: {}", header, i, lines[i]));
            continue;
        }
        if (!map.emplace(*key, value).second) {
            Debug::Log(fmt::format("{}:  key {} already exists", header, *key));
        }
    }
    return map;
}

}  // namespace vh
