#pragma once

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/PadSpots.h"
#include "engine/Types.h"
#include "headless/EventPattern.h"

// One line of a runner script, checked and converted: times are whole steps of 1/60 s.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Down,
        Move,
        Up,
        Tap,
        Press,
        Release,
        KeyBack,
        Key,
        Pad,
        Place,
        Shot,
        Dump,
        Expect,
        ExpectNot,
        Mark,
        Store
    };
    Kind kind = Kind::Wait;
    // 1-based line in the script, for messages.
    int line = 0;
    // wait: steps to run; expect: steps it may still wait for the event (0 = none), a wait
    // that ends in the frame the event comes.
    long long steps = 0;
    // down, move, up.
    int touchId = 0;
    // down, move, up, tap: design points on the screen; place: points in the stage.
    eng::Vec2 point;
    // press, release.
    eng::PadButton button = eng::PadButton::Left;
    // key: the SDL key code; pad: the SDL game-controller button. Let go after holdSteps.
    int code = 0;
    long long holdSteps = 1;
    // shot: the PNG to write, relative to the working directory.
    std::string file;
    // expect, expect-not.
    EventPattern pattern;
    // store: the key and its integer or boolean value, written before the game launches.
    std::string storeKey;
    std::variant<int, bool> storeValue;
};

// Reads a whole runner script before anything runs, so that a typo on the last line never
// costs a long run. One command a line; "#" starts a comment outside double quotes; a double
// quoted part may hold spaces, with \" and \\ inside it. Touches and pad buttons are tracked
// while reading: pressing what is held, or lifting what is not, is an error of its line.
class ScriptParser {
public:
    // Parses a script text. On the first bad line returns false and sets error to
    // "NAME:LINE: what is wrong"; commands is then left empty.
    static bool parse(const std::string& text, const std::string& name, std::vector<ScriptCommand>& commands,
                      std::string& error);
    // Reads and parses a script file; a file that cannot be read is an error too.
    static bool parseFile(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error);

    // Game seconds as whole steps, rounded as the engine's timers round: round(60 * seconds).
    static long long secondsToSteps(double seconds);

    // Touch ids a script may use: 0 to kMaxTouchId.
    static constexpr int kMaxTouchId = 99;

private:
    ScriptParser() = default;
    // Fills command from the line's words; returns false with error set (without the location).
    bool parseCommand(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);
    bool parseTouch(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);
    bool parsePad(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);
    // key NAME [S], pad NAME [S]; "key back" is the back key.
    bool parseKeyOrPad(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);
    bool parseExpect(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);
    bool parseStore(const std::vector<std::string>& words, ScriptCommand& command, std::string& error);

    std::set<int> touchesDown_;
    std::set<eng::PadButton> buttonsHeld_;
    // Whether a command other than store has been read: the store is seeded before launch.
    bool pastStoreSeeds_ = false;
};
