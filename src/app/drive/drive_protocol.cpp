/*
 * Turns lines of text into calls on the host and answers each line with one line of JSON. Run
 * reads until the input ends; Execute splits a line into words, checks them, calls the host and,
 * for most input commands, runs a frame so that the game takes the input in. The helpers report a
 * bad line by throwing CommandError, which Execute turns into an answer with ok false, so the
 * session goes on to the next line.
 */
#include "app/drive/drive_protocol.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace vh {
namespace {

using nlohmann::ordered_json;

/// A bad command line; its text becomes the answer's error.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words are views into the line, so the line must outlive them; the key and text commands also
// work out offsets from their data pointers. A run of spaces and tabs counts as one separator:
// "tap  10 20" gives three words, and a blank line gives none.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // After trailing blanks the start is already the end of the line; without this check an
        // empty word would be added.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The end check refuses a number with text after it, such as "12px". The finite check is needed
// because from_chars also accepts "inf" and "nan".
double Number(std::string_view word, std::string_view what) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw CommandError(fmt::format("{} must be a number, not '{}'", what, word));
    }
    return value;
}

// Parsing stops at the first character that is not a digit, so "1.5" is refused rather than cut to
// 1. A value outside the range of int is refused through the error code.
int Integer(std::string_view word, std::string_view what) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw CommandError(fmt::format("{} must be a whole number, not '{}'", what, word));
    }
    return value;
}

// The bounds count the arguments without the command word, hence the + 1: with min 2 and max 3, a
// line of three or four words passes.
void Expect(const std::vector<std::string_view>& words, std::size_t min, std::size_t max, std::string_view usage) {
    if (words.size() < min + 1 || words.size() > max + 1) {
        throw CommandError(fmt::format("usage: {}", usage));
    }
}

// The finger is optional, so a line too short to hold it means finger 0.
int Finger(const std::vector<std::string_view>& words, std::size_t index) {
    if (words.size() <= index) {
        return 0;
    }
    const int finger = Integer(words[index], "FINGER");
    if (finger < 0 || finger > 9) {
        throw CommandError("FINGER must be 0 to 9");
    }
    return finger;
}

ordered_json Rect(const DriveRect& rect) {
    return ordered_json::array({rect[0], rect[1], rect[2], rect[3]});
}

// The ordered JSON type keeps keys in the order they are added, so the order of the statements
// here is the order in the answer. A list with no entries still comes out as an empty array, so a
// reader finds the key each time.
ordered_json LookJson(const LookReport& look) {
    ordered_json out;
    out["ok"] = true;
    out["screens"] = look.screens;
    // The reference points into the storage of the object, which is a vector for ordered JSON and
    // may move when a key is added. Finish with each such reference before adding the next key to
    // out; the lists below follow the same rule.
    auto& buttons = out["buttons"] = ordered_json::array();
    for (const auto& control : look.buttons) {
        buttons.push_back({{"path", control.path}, {"rect", Rect(control.rect)}});
    }
    auto& labels = out["labels"] = ordered_json::array();
    for (const auto& label : look.labels) {
        labels.push_back(
            {{"path", label.path}, {"text", label.text}, {"rect", Rect(label.rect)}, {"overflow", label.overflow}});
    }
    auto& rooms = out["rooms"] = ordered_json::array();
    for (const auto& room : look.rooms) {
        rooms.push_back({{"type", room.type},
                         {"level", room.level},
                         {"rect", Rect(room.rect)},
                         {"state", room.state},
                         {"frame", room.frame},
                         {"resource", room.resource},
                         {"tip", room.tip}});
    }
    auto& units = out["units"] = ordered_json::array();
    for (const auto& unit : look.units) {
        units.push_back({{"name", unit.name},
                         {"rect", Rect(unit.rect)},
                         {"anim", unit.anim},
                         {"level", unit.level},
                         {"room", unit.room},
                         {"skill", unit.skill},
                         {"training", unit.training}});
    }
    // Starting from an explicit object makes a hint with no parts come out as {} instead of null.
    // Parts that are not set have no key at all.
    ordered_json hint = ordered_json::object();
    if (look.hint.frame) {
        hint["frame"] = Rect(*look.hint.frame);
    }
    if (look.hint.from) {
        // A brace list of two plain numbers becomes a JSON array, here [x, y].
        hint["from"] = {(*look.hint.from)[0], (*look.hint.from)[1]};
    }
    if (look.hint.to) {
        hint["to"] = {(*look.hint.to)[0], (*look.hint.to)[1]};
    }
    out["hint"] = hint;
    out["objects"] = look.objects;
    out["time"] = {
        {"scale", look.time.scale}, {"game", look.time.game}, {"real", look.time.real}, {"frame", look.time.frame}};
    out["camera"] = {{"x", look.camera.x}, {"y", look.camera.y}, {"z", look.camera.z}, {"fov", look.camera.fov}};
    out["audio"] = {{"music", look.audio.music},
                    {"looping", look.audio.looping},
                    {"volume", look.audio.volume},
                    {"sounds", look.audio.sounds}};
    auto& fighters = out["fighters"] = ordered_json::array();
    for (const auto& fighter : look.fighters) {
        fighters.push_back({{"name", fighter.name},
                            {"side", fighter.side},
                            {"health", fighter.health},
                            {"anim", fighter.anim},
                            {"rect", Rect(fighter.rect)}});
    }
    out["opened"] = {{"links", look.opened.links},
                     {"shares", look.opened.shares},
                     {"purchases", look.opened.purchases},
                     {"ads", look.opened.ads}};
    out["errors"] = look.errors;
    auto& gestures = out["gestures"] = ordered_json::array();
    for (const auto& gesture : look.gestures) {
        ordered_json entry = {{"action", gesture.action}, {"at", {gesture.at[0], gesture.at[1]}}};
        // The key is present only when the gesture carries a zoom step.
        if (gesture.zoom) {
            entry["zoom"] = *gesture.zoom;
        }
        gestures.push_back(std::move(entry));
    }
    auto& battle = out["battle"] = ordered_json::array();
    for (const auto& event : look.battle) {
        battle.push_back(
            {{"frame", event.frame}, {"event", event.event}, {"units", event.units}, {"amount", event.amount}});
    }
    auto& flying = out["flying"] = ordered_json::array();
    for (const auto& icon : look.flying) {
        flying.push_back({{"sprite", icon.sprite}, {"rect", Rect(icon.rect)}});
    }
    out["bubbles"] = look.bubbles;
    return out;
}

std::string Ok() {
    return R"({"ok":true})";
}

}  // namespace

int DriveProtocol::FramesFor(double seconds) {
    return static_cast<int>(std::nearbyint(seconds * 60.0));
}

// Arguments are parsed and checked before the host is called, so a malformed line leaves the game
// as it was. Failures come back as an answer, not as an exception, whether they come from the line
// or from the host.
std::string DriveProtocol::Execute(std::string_view line) {
    // getline leaves the carriage return of a CRLF line end in place; it would stick to the last
    // word or be typed as part of a text.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto words = SplitWords(line);
    try {
        if (words.empty()) {
            throw CommandError("empty command");
        }
        const std::string_view command = words[0];
        if (command == "step") {
            Expect(words, 1, 1, "step SECONDS");
            const double seconds = Number(words[1], "SECONDS");
            // The upper limit also keeps the frame count within int: 86400 seconds are 5,184,000
            // frames.
            if (seconds < 0 || seconds > 24 * 3600) {
                throw CommandError("SECONDS must be between 0 and 86400");
            }
            _host.RunFrames(FramesFor(seconds));
            return Ok();
        }
        if (command == "tap") {
            Expect(words, 2, 2, "tap X Y");
            // The finger stays down for two frames and the release gets a frame of its own, so one
            // tap moves the game on by three frames.
            _host.FingerDown(0, static_cast<float>(Number(words[1], "X")), static_cast<float>(Number(words[2], "Y")));
            _host.RunFrames(2);
            _host.FingerUp(0);
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "down" || command == "move") {
            Expect(words, 2, 3, fmt::format("{} X Y [FINGER]", command));
            const float x = static_cast<float>(Number(words[1], "X"));
            const float y = static_cast<float>(Number(words[2], "Y"));
            // The words are the command, X, Y and then the finger, so "down 10 20 1" uses finger 1
            // and "down 10 20" finger 0.
            const int finger = Finger(words, 3);
            command == "down" ? _host.FingerDown(finger, x, y) : _host.FingerMove(finger, x, y);
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "up") {
            Expect(words, 0, 1, "up [FINGER]");
            _host.FingerUp(Finger(words, 1));
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "wheel") {
            Expect(words, 1, 1, "wheel N");
            _host.Wheel(Integer(words[1], "N"));
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "key" || command == "press" || command == "release") {
            // Only a lower bound is checked, since a name with spaces is split into several words.
            if (words.size() < 2) {
                throw CommandError(fmt::format("usage: {} NAME", command));
            }
            // A key name may hold spaces ("Left Shift").
            const std::string name(line.substr(static_cast<std::size_t>(words[1].data() - line.data())));
            const bool known = command == "key"     ? _host.KeyTap(name)
                               : command == "press" ? _host.KeyPress(name)
                                                    : _host.KeyRelease(name);
            // An unknown name ends the command here, before a frame is run.
            if (!known) {
                throw CommandError(fmt::format("unknown key '{}'", name));
            }
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "text") {
            // Everything after the one space that follows the command, spaces kept.
            const auto at = static_cast<std::size_t>(words[0].data() - line.data()) + words[0].size() + 1;
            // For a bare "text" the offset is 5 in a line of 4 characters, where substr would
            // throw, so the text is taken as empty. With two spaces after the command, the second
            // belongs to the text.
            const std::string_view text = at < line.size() ? line.substr(at) : std::string_view{};
            _host.Text(std::string(text));
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "resize") {
            Expect(words, 1, 1, "resize WxH");
            // The split is at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves
            // "600x2" for the height, which Integer refuses. A missing side, as in "x600", is
            // refused in the same way.
            const auto x = words[1].find('x');
            if (x == std::string_view::npos) {
                throw CommandError("usage: resize WxH");
            }
            const int width = Integer(words[1].substr(0, x), "W");
            const int height = Integer(words[1].substr(x + 1), "H");
            if (width < 64 || height < 64 || width > 8192 || height > 8192) {
                throw CommandError("the size must be between 64x64 and 8192x8192");
            }
            _host.Resize(width, height);
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "safearea") {
            Expect(words, 4, 4, "safearea X Y W H");
            _host.SafeArea(static_cast<float>(Number(words[1], "X")), static_cast<float>(Number(words[2], "Y")),
                           static_cast<float>(Number(words[3], "W")), static_cast<float>(Number(words[4], "H")));
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "away") {
            Expect(words, 1, 1, "away SECONDS");
            const double seconds = Number(words[1], "SECONDS");
            if (seconds < 0) {
                throw CommandError("SECONDS must not be negative");
            }
            // Unlike the input commands, this one asks for no frame afterwards.
            _host.Away(seconds);
            return Ok();
        }
        if (command == "shot") {
            // The path is a single word, so it cannot hold a space.
            Expect(words, 1, 1, "shot FILE");
            // The host reports a failure as text, which becomes the error of the answer.
            if (std::string error = _host.Shot(std::string(words[1])); !error.empty()) {
                throw CommandError(error);
            }
            return Ok();
        }
        if (command == "open") {
            Expect(words, 1, 1, "open SCREEN");
            if (!_host.OpenScreen(std::string(words[1]))) {
                // The names are asked for only after a failure, to list them in the error; a host
                // that gives none gets the shorter message.
                const std::vector<std::string> known = _host.OpenableScreens();
                throw CommandError(known.empty() ? fmt::format("no screen '{}' to open", words[1])
                                                 : fmt::format("no screen '{}' to open; the screens are: {}", words[1],
                                                               fmt::join(known, ", ")));
            }
            _host.RunFrames(1);
            return Ok();
        }
        if (command == "look") {
            Expect(words, 0, 0, "look");
            // An indent of -1 keeps the answer on one line, which the line-by-line exchange
            // depends on. The replace handler swaps invalid UTF-8 for a replacement character,
            // where the default would throw.
            return LookJson(_host.Look()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        throw CommandError(fmt::format("unknown command '{}'", command));
    } catch (const CommandError& error) {
        // CommandError derives from std::exception, so this handler must stand before the general
        // one. Its message may quote raw bytes of the command, and a throw from dump here would
        // leave Execute, hence the replace handler again.
        ordered_json answer = {{"ok", false}, {"error", error.what()}};
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& error) {
        // The prefix tells a failure inside the host or a library from a mistake in the command
        // line.
        ordered_json answer = {{"ok", false}, {"error", fmt::format("the command failed: {}", error.what())}};
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Answers come in the order of the lines, one for each, and a blank line gets an error answer too,
// so a caller can pair them by counting.
void DriveProtocol::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        out << Execute(line) << '\n';
        // A caller may wait for this answer before it sends the next command; left in the buffer,
        // the answer would stall both sides.
        out.flush();
    }
    // Reached when the input ends or its stream fails; no command line leads here.
    _host.Quit();
}

}  // namespace vh
