/*
 * Turns the text of a runner script into a list of checked ScriptCommand values. Each line is
 * split into words, its first word is looked up in a table, and the arguments are converted
 * according to the kind found there. One parser object serves a whole text, because the touches
 * that are down, the buttons held and whether a store may still come carry over from line to line,
 * so lines must be read in order. The free helpers keep no state: on bad input they return false
 * with a message, and parse puts the script's name and line number in front of it.
 */
#include "headless/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "desktop/CommandLine.h"
#include "engine/ControlBindings.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace {

using Kind = ScriptCommand::Kind;

// One row for each word that may open a line. usage is shown whole when the count of words is
// wrong.
struct CommandSpec {
    const char* name;
    Kind kind;
    const char* usage;
};

// KeyBack has no row: it comes from "key back", when parseKeyOrPad changes the kind.
constexpr CommandSpec kCommands[] = {
    {"wait", Kind::Wait, "wait SECONDS"},
    {"down", Kind::Down, "down ID X Y"},
    {"move", Kind::Move, "move ID X Y"},
    {"up", Kind::Up, "up ID X Y"},
    {"tap", Kind::Tap, "tap X Y"},
    {"press", Kind::Press, "press left|right|fn|fn-top"},
    {"release", Kind::Release, "release left|right|fn|fn-top"},
    {"key", Kind::Key, "key back | key NAME [SECONDS]"},
    {"pad", Kind::Pad, "pad NAME [SECONDS]"},
    {"place", Kind::Place, "place X Y"},
    {"shot", Kind::Shot, "shot FILE.png"},
    {"dump", Kind::Dump, "dump"},
    {"expect", Kind::Expect, "expect EVENT [FIELD=VALUE ...] [within SECONDS]"},
    {"expect-not", Kind::ExpectNot, "expect-not EVENT [FIELD=VALUE ...]"},
    {"mark", Kind::Mark, "mark"},
    {"store", Kind::Store, "store KEY INTEGER|true|false"},
};

// Splits a line into words; a comment ends it. Returns false on an unclosed quote.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::string word;
    // Kept apart from word being empty, so that a bare pair of quotes still gives a word, an empty
    // one.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // The quote ends the quoted part but not the word: ab"c d"e is the single word abc de.
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                // Steps over the backslash and keeps what follows it. Before any other character
                // the backslash itself is kept, and outside quotes it has no special meaning.
                word += line[++i];
            } else {
                word += c;
            }
        } else if (c == '#') {
            // This holds in the middle of a word too: "tap 10 20#x" gives tap, 10 and 20, the last
            // one added after the loop.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A run of blanks adds nothing, since inWord is already false. The carriage return
            // counts as a blank because getline strips only the line feed, and it would otherwise
            // stick to the last word of a CR LF line.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"') {
                quoted = true;
            } else {
                word += c;
            }
        }
    }
    if (quoted) {
        error = "unclosed double quote";
        return false;
    }
    if (inWord) words.push_back(word);
    return true;
}

// Accepts text only if the whole of it is a finite number. value may have been changed even when
// this returns false: "1.5x" can leave 1.5 in it.
bool parseNumber(const std::string& text, double& value, std::string& error) {
    const char* end = text.data() + text.size();
#ifdef __cpp_lib_to_chars
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // caught only by comparing ptr with the end. It accepts no leading blank or plus sign.
    auto result = std::from_chars(text.data(), end, value);
    const bool whole = result.ec == std::errc() && result.ptr == end;
#else
    // The browser build's standard library has no floating-point from_chars: strtod, held to
    // the same digits, sign and exponent (its locale is always "C" there).
    const bool plain =
        !text.empty() && text[0] != '+' && text.find_first_not_of("0123456789.eE+-") == std::string::npos;
    char* stop = nullptr;
    value = plain ? std::strtod(text.c_str(), &stop) : 0;
    const bool whole = plain && stop == end;
#endif
    // from_chars reads "inf" and "nan" as numbers, and strtod turns 1e999 into infinity, so being
    // fully read is not enough.
    if (!whole || !std::isfinite(value)) {
        error = "\"" + text + "\" is not a number";
        return false;
    }
    return true;
}

bool parseSeconds(const std::string& text, long long& steps, std::string& error) {
    double seconds = 0;
    if (!parseNumber(text, seconds, error)) return false;
    // The range is checked before the conversion, which keeps the rounded count well within a long
    // long. Zero and the upper limit itself are allowed.
    if (seconds < 0 || seconds > CommandLine::kMaxSeconds) {
        error = "seconds must lie between 0 and 86400, not " + text;
        return false;
    }
    steps = ScriptParser::secondsToSteps(seconds);
    return true;
}

// With onScreen false, any finite point passes, which is what place uses. point is set only on
// success.
bool parsePoint(const std::string& x, const std::string& y, bool onScreen, eng::Vec2& point,
                std::string& error) {
    double px = 0;
    double py = 0;
    if (!parseNumber(x, px, error) || !parseNumber(y, py, error)) return false;
    // Both edges belong to the screen, so 800 and 480 are accepted.
    const bool inside =
        px >= 0 && px <= eng::Director::kDesignWidth && py >= 0 && py <= eng::Director::kDesignHeight;
    if (onScreen && !inside) {
        error = "(" + x + ", " + y + ") lies off the 800 x 480 screen";
        return false;
    }
    point = eng::Vec2(static_cast<float>(px), static_cast<float>(py));
    return true;
}

// The sizes are compared first because the unsigned subtraction would wrap around for a text
// shorter than the tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Also checks event names. Refusing the empty text is what makes "=5" an error in an expect.
bool isFieldName(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool ScriptParser::parse(const std::string& text, const std::string& name,
                         std::vector<ScriptCommand>& commands, std::string& error) {
    // A new parser for each call, so nothing held at the end of one script counts in the next. A
    // script may end with touches or buttons still down.
    ScriptParser parser;
    std::vector<ScriptCommand> parsed;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words;
        std::string problem;
        ScriptCommand command;
        command.line = number;
        // The order matters: words are used only if the split succeeded, and parseCommand reads
        // words[0], so a line without words must not reach it.
        const bool ok = splitWords(line, words, problem) &&
                        (words.empty() || parser.parseCommand(words, command, problem));
        if (!ok) {
            error = name + ":" + std::to_string(number) + ": " + problem;
            commands.clear();
            return false;
        }
        if (!words.empty()) parsed.push_back(std::move(command));
    }
    commands = std::move(parsed);
    return true;
}

bool ScriptParser::parseFile(const std::string& path, std::vector<ScriptCommand>& commands,
                             std::string& error) {
    // An empty file reads as a script of no commands.
    std::error_code unused;
    // A directory is refused before any read is tried. The overload taking an error code returns
    // false instead of throwing when the path cannot be examined, which leaves the verdict to the
    // read.
    const std::optional<std::string> text =
        std::filesystem::is_directory(path, unused) ? std::nullopt : eng::FileUtils::readWholeFile(path);
    if (!text) {
        error = path + ": cannot read the script";
        commands.clear();
        return false;
    }
    return parse(*text, path, commands, error);
}

// Rounds to the nearest step, halves away from zero: 0.01 s is 0.6 of a step and gives 1, while
// 0.008 s is 0.48 and gives 0.
long long ScriptParser::secondsToSteps(double seconds) {
    return std::llround(seconds / eng::Director::kStep);
}

// Needs at least one word. Arguments are checked for count first, so the handlers can index words
// without testing its size again.
bool ScriptParser::parseCommand(const std::vector<std::string>& words, ScriptCommand& command,
                                std::string& error) {
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& candidate : kCommands) {
        if (words[0] == candidate.name) spec = &candidate;
    }
    if (!spec) {
        error = "unknown command \"" + words[0] + "\"";
        return false;
    }
    command.kind = spec->kind;
    // Store leaves the flag alone, so several may open a script; parseStore refuses one once the
    // flag is set.
    if (spec->kind != Kind::Store) pastStoreSeeds_ = true;
    // count includes the command word itself, so "wait SECONDS" is 2.
    const auto usage = [&](size_t count) {
        if (words.size() == count) return true;
        error = std::string("usage: ") + spec->usage;
        return false;
    };
    switch (spec->kind) {
        case Kind::Wait:
            return usage(2) && parseSeconds(words[1], command.steps, error);
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            return usage(4) && parseTouch(words, command, error);
        case Kind::Tap:
            return usage(3) && parsePoint(words[1], words[2], true, command.point, error);
        case Kind::Press:
        case Kind::Release:
            return usage(2) && parsePad(words, command, error);
        case Kind::Key:
        case Kind::Pad:
        case Kind::KeyBack:
            // No line here has zero words, so usage(0) always fails and sets the usage message.
            if (words.size() != 2 && words.size() != 3) return usage(0);
            return parseKeyOrPad(words, command, error);
        case Kind::Place:
            return usage(3) && parsePoint(words[1], words[2], false, command.point, error);
        case Kind::Shot:
            if (!usage(2)) return false;
            // The length test refuses a bare ".png", which has no name before the ending. The
            // comparison is case sensitive, so "a.PNG" is refused too.
            if (words[1].size() <= 4 || !endsWith(words[1], ".png")) {
                error = "shot writes a .png file, not \"" + words[1] + "\"";
                return false;
            }
            command.file = words[1];
            return true;
        case Kind::Dump:
        case Kind::Mark:
            return usage(1);
        case Kind::Expect:
        case Kind::ExpectNot:
            if (words.size() < 2) return usage(2);
            return parseExpect(words, command, error);
        case Kind::Store:
            return usage(3) && parseStore(words, command, error);
    }
    return false;
}

bool ScriptParser::parseTouch(const std::vector<std::string>& words, ScriptCommand& command,
                              std::string& error) {
    const std::string& id = words[1];
    const char* end = id.data() + id.size();
    // The sign is accepted by from_chars, hence the test for negative ids. "1.5" stops at the dot,
    // and a value too big for an int sets ec.
    auto result = std::from_chars(id.data(), end, command.touchId);
    if (result.ec != std::errc() || result.ptr != end || command.touchId < 0 ||
        command.touchId > kMaxTouchId) {
        error = "touch id must be a whole number from 0 to " + std::to_string(kMaxTouchId) + ", not \"" + id +
                "\"";
        return false;
    }
    if (!parsePoint(words[2], words[3], true, command.point, error)) return false;
    // down needs an id that is not down, while move and up need one that is. After "down 1", a
    // second "down 1" fails, but it passes again once "up 1" has been read.
    const bool down = touchesDown_.count(command.touchId) > 0;
    if (command.kind == Kind::Down && down) {
        error = "touch " + id + " is already down";
        return false;
    }
    if (command.kind != Kind::Down && !down) {
        error = "touch " + id + " is not down";
        return false;
    }
    if (command.kind == Kind::Down) touchesDown_.insert(command.touchId);
    if (command.kind == Kind::Up) touchesDown_.erase(command.touchId);
    return true;
}

bool ScriptParser::parsePad(const std::vector<std::string>& words, ScriptCommand& command,
                            std::string& error) {
    const eng::PadSpot* spot = eng::findPadSpot(words[1].c_str());
    if (!spot) {
        error = "no pad button \"" + words[1] + "\" (left, right, fn or fn-top)";
        return false;
    }
    command.button = spot->button;
    // What is tracked is the button found, not the word written in the script.
    const bool held = buttonsHeld_.count(spot->button) > 0;
    if (command.kind == Kind::Press && held) {
        error = words[1] + " is already pressed";
        return false;
    }
    if (command.kind == Kind::Release && !held) {
        error = words[1] + " is not pressed";
        return false;
    }
    if (command.kind == Kind::Press) {
        buttonsHeld_.insert(spot->button);
    } else {
        buttonsHeld_.erase(spot->button);
    }
    return true;
}

bool ScriptParser::parseKeyOrPad(const std::vector<std::string>& words, ScriptCommand& command,
                                 std::string& error) {
    const bool key = command.kind == Kind::Key;
    // Only key treats this name specially; "pad back" goes on to the gamepad button lookup.
    if (key && words[1] == "back") {
        command.kind = Kind::KeyBack;
        if (words.size() == 2) return true;
        error = "key back takes no SECONDS: it is one press of the back key";
        return false;
    }
    const std::optional<int> code =
        key ? eng::ControlBindings::keyFromName(words[1]) : eng::ControlBindings::buttonFromName(words[1]);
    if (!code) {
        error = key ? "no key is called \"" + words[1] + "\" (SDL key names: return, space, left, p, ...)"
                    : "no gamepad button is called \"" + words[1] + "\" (a, b, x, y, back, start, dpup, ...)";
        return false;
    }
    command.code = *code;
    // Without SECONDS, holdSteps keeps its default of 1. With 0.5 it becomes 30.
    if (words.size() == 3) {
        if (!parseSeconds(words[2], command.holdSteps, error)) return false;
        // Held for less than a step is held for one: the game reads what is held once a step.
        if (command.holdSteps < 1) command.holdSteps = 1;
    }
    return true;
}

bool ScriptParser::parseExpect(const std::vector<std::string>& words, ScriptCommand& command,
                               std::string& error) {
    size_t fieldsEnd = words.size();
    // Tested first, so that a forgotten number gets its own message instead of being reported as a
    // bad field.
    if (words.back() == "within") {
        error = "within needs SECONDS";
        return false;
    }
    if (words.size() >= 3 && words[words.size() - 2] == "within") {
        if (command.kind == Kind::ExpectNot) {
            error = "expect-not takes no \"within\": it checks what has been seen";
            return false;
        }
        if (!parseSeconds(words.back(), command.steps, error)) return false;
        // Cuts "within" and its number off the fields: "expect E a=1 within 2" has five words, so
        // the loop below reads only index 2.
        fieldsEnd -= 2;
    }
    if (!isFieldName(words[1])) {
        error = "\"" + words[1] + "\" is not an event name";
        return false;
    }
    std::vector<std::pair<std::string, std::string>> fields;
    for (size_t i = 2; i < fieldsEnd; ++i) {
        const size_t equals = words[i].find('=');
        // Splits at the first equals sign, so "a=b=c" is field a with value b=c, and "a=" has an
        // empty value. Without a sign substr takes the whole word, and the test below refuses it.
        const std::string key = words[i].substr(0, equals);
        if (equals == std::string::npos || !isFieldName(key)) {
            error = "\"" + words[i] + "\" is not FIELD=VALUE";
            return false;
        }
        fields.emplace_back(key, words[i].substr(equals + 1));
    }
    command.pattern = EventPattern(words[1], std::move(fields));
    return true;
}

bool ScriptParser::parseStore(const std::vector<std::string>& words, ScriptCommand& command,
                              std::string& error) {
    if (pastStoreSeeds_) {
        error = "store comes before every other command: it seeds the store before the game launches";
        return false;
    }
    command.storeKey = words[1];
    const std::string& text = words[2];
    // Only these exact spellings give a boolean: "True" fails as a number, and "1" is stored as an
    // integer.
    if (text == "true" || text == "false") {
        command.storeValue = text == "true";
        return true;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        error = "\"" + text + "\" is neither a whole number nor true or false";
        return false;
    }
    // value is an int, so the variant holds its integer alternative here and its bool one above.
    command.storeValue = value;
    return true;
}
