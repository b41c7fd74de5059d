/*
 * Checks ScriptParser, which turns a text script into ScriptCommand records or a single error
 * message. Valid scripts go through one helper that returns the commands, whose kind, times,
 * points, keys and patterns are then compared. Broken scripts must give the exact message, file
 * name and line included, and leave the command list empty. Everything is done on text and small
 * files in memory or the temp directory, so no game or world has to run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/ScriptParser.h"

namespace {

using Kind = ScriptCommand::Kind;

// A failed parse is reported with the parser's own message but does not stop the caller, which
// gets whatever is in the list. Callers therefore check the size or use at(0) before relying on an
// element.
std::vector<ScriptCommand> parseOk(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(ScriptParser::parse(text, "s.txt", commands, error)) << error;
    return commands;
}

TEST(ScriptParser, ReadsEveryCommand) {
    const auto commands = parseOk(
        "#! --stage 1-1\n"
        "\n"
        "wait 1.5   # settle\n"
        "down 3 10 20\n"
        "move 3 11.5 480\n"
        "up 3 0 0\n"
        "tap 400 240\n"
        "press fn-top\n"
        "release fn-top\n"
        "key back\n"
        "key return\n"
        "key right 6\n"
        "pad dpup 0.001\n"
        "place -24 3000\n"
        "shot out/first.png\n"
        "dump\n"
        "expect scene name=StartupScene within 0.25\n"
        "expect log \"text=menu item \\\"start\\\" # tapped\" level=info\n"
        "expect-not dead\n");
    // This has to be fatal: the checks below index up to commands[16] and would read past the end
    // of a shorter list.
    ASSERT_EQ(commands.size(), 17u);
    const std::vector<Kind> kinds = {Kind::Wait,   Kind::Down,     Kind::Move,    Kind::Up,   Kind::Tap,
                                     Kind::Press,  Kind::Release,  Kind::KeyBack, Kind::Key,  Kind::Key,
                                     Kind::Pad,    Kind::Place,    Kind::Shot,    Kind::Dump, Kind::Expect,
                                     Kind::Expect, Kind::ExpectNot};
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(commands[i].kind, kinds[i]) << "command " << i;
    // Lines that give no command still count: the #! line is 1, the blank one 2, so the first wait
    // is on 3.
    EXPECT_EQ(commands[0].line, 3);
    // Times are kept in steps of 1/60 second: 1.5 x 60 = 90.
    EXPECT_EQ(commands[0].steps, 90);
    EXPECT_EQ(commands[2].touchId, 3);
    EXPECT_EQ(commands[2].point, eng::Vec2(11.5f, 480));
    EXPECT_EQ(commands[5].button, eng::PadButton::FunctionTop);
    // A key is let go after one step unless told; a hold shorter than a step still lasts one.
    EXPECT_EQ(commands[8].code, 13);
    EXPECT_EQ(commands[8].holdSteps, 1);
    EXPECT_EQ(commands[9].holdSteps, 360);
    EXPECT_EQ(commands[10].code, 11);
    // 0.001 s is only 0.06 of a step and would round to 0, a press nobody could see, so it is
    // raised to 1.
    EXPECT_EQ(commands[10].holdSteps, 1);
    // Unlike tap and down, place accepts points off the 800 x 480 screen.
    EXPECT_EQ(commands[11].point, eng::Vec2(-24, 3000));
    EXPECT_EQ(commands[12].file, "out/first.png");
    EXPECT_EQ(commands[14].steps, 15);
    EXPECT_TRUE(commands[14].pattern.matches("scene", {{"name", "StartupScene"}}));
    // Inside double quotes, spaces and # belong to the value and \" gives a plain quote. The
    // fields are listed here in the other order, so matching must go by name, not position.
    EXPECT_TRUE(
        commands[15].pattern.matches("log", {{"level", "info"}, {"text", "menu item \"start\" # tapped"}}));
    // expect-not takes no time limit, so its steps stay 0.
    EXPECT_EQ(commands[16].steps, 0);
    EXPECT_EQ(commands[16].pattern.getEvent(), "dead");
}

TEST(ScriptParser, StoreSeedsComeFirstWithWholeNumbersOrFlags) {
    const auto commands = parseOk(
        "#! --lang en\n"
        "# seeds\n"
        "store FIRST_LAUNCH false\n"
        "store Played_To_Big -3\n"
        "dump\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Kind::Store);
    EXPECT_EQ(commands[0].storeKey, "FIRST_LAUNCH");
    // Variants are equal only if they hold the same type, so this also proves that false was
    // stored as a bool and not as the int 0.
    EXPECT_EQ(commands[0].storeValue, (std::variant<int, bool>(false)));
    EXPECT_EQ(commands[1].storeValue, (std::variant<int, bool>(-3)));
}

// Rounding is to the nearest step: 0.0084 x 60 = 0.504 gives 1, while 0.0083 x 60 = 0.498 gives 0.
TEST(ScriptParser, SecondsRoundToWholeStepsLikeTimers) {
    const struct {
        double seconds;
        long long steps;
    } cases[] = {{0, 0}, {0.1, 6}, {0.3, 18}, {0.7, 42}, {1.0 / 60, 1}, {0.0084, 1}, {0.0083, 0}, {17, 1020}};
    for (const auto& c : cases) EXPECT_EQ(ScriptParser::secondsToSteps(c.seconds), c.steps) << c.seconds;
}

// Scripts of several lines show that the parser tracks held touches and buttons from line to line,
// so a second down of touch 1 or a release of an unpressed button fails at parse time.
TEST(ScriptParser, RejectsABadLineWithItsNumberBeforeAnythingRuns) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\njump 2\n", "s.txt:2: unknown command \"jump\""},
        {"Wait 1", "s.txt:1: unknown command \"Wait\""},
        {"wait", "s.txt:1: usage: wait SECONDS"},
        {"wait 1 2", "s.txt:1: usage: wait SECONDS"},
        {"wait abc", "s.txt:1: \"abc\" is not a number"},
        {"wait 1s", "s.txt:1: \"1s\" is not a number"},
        {"wait -1", "s.txt:1: seconds must lie between 0 and 86400, not -1"},
        {"wait nan", "s.txt:1: \"nan\" is not a number"},
        {"wait 1e9", "s.txt:1: seconds must lie between 0 and 86400, not 1e9"},
        {"tap 801 10", "s.txt:1: (801, 10) lies off the 800 x 480 screen"},
        {"tap 10 -1", "s.txt:1: (10, -1) lies off the 800 x 480 screen"},
        {"down 100 1 1", "s.txt:1: touch id must be a whole number from 0 to 99, not \"100\""},
        {"down x 1 1", "s.txt:1: touch id must be a whole number from 0 to 99, not \"x\""},
        {"down 1 1 1\ndown 1 2 2", "s.txt:2: touch 1 is already down"},
        {"move 2 1 1", "s.txt:1: touch 2 is not down"},
        {"down 2 1 1\nup 2 1 1\nup 2 1 1", "s.txt:3: touch 2 is not down"},
        {"press up", "s.txt:1: no pad button \"up\" (left, right, fn or fn-top)"},
        {"press fn\npress fn", "s.txt:2: fn is already pressed"},
        {"release left", "s.txt:1: left is not pressed"},
        {"key home 1 2", "s.txt:1: usage: key back | key NAME [SECONDS]"},
        {"key nosuchkey",
         "s.txt:1: no key is called \"nosuchkey\" (SDL key names: return, space, left, p, ...)"},
        {"key back 1", "s.txt:1: key back takes no SECONDS: it is one press of the back key"},
        {"key space -1", "s.txt:1: seconds must lie between 0 and 86400, not -1"},
        {"pad", "s.txt:1: usage: pad NAME [SECONDS]"},
        {"pad south", "s.txt:1: no gamepad button is called \"south\" (a, b, x, y, back, start, dpup, ...)"},
        {"place 1", "s.txt:1: usage: place X Y"},
        {"shot", "s.txt:1: usage: shot FILE.png"},
        {"shot a.bmp", "s.txt:1: shot writes a .png file, not \"a.bmp\""},
        {"shot .png", "s.txt:1: shot writes a .png file, not \".png\""},
        {"dump now", "s.txt:1: usage: dump"},
        {"mark here", "s.txt:1: usage: mark"},
        {"expect", "s.txt:1: usage: expect EVENT [FIELD=VALUE ...] [within SECONDS]"},
        {"expect win within", "s.txt:1: within needs SECONDS"},
        {"expect win within soon", "s.txt:1: \"soon\" is not a number"},
        {"expect win iq", "s.txt:1: \"iq\" is not FIELD=VALUE"},
        {"expect win =3", "s.txt:1: \"=3\" is not FIELD=VALUE"},
        {"expect w{n", "s.txt:1: \"w{n\" is not an event name"},
        {"expect-not dead within 1", "s.txt:1: expect-not takes no \"within\": it checks what has been seen"},
        {"expect log \"text=open", "s.txt:1: unclosed double quote"},
        {"store Played_To_Big", "s.txt:1: usage: store KEY INTEGER|true|false"},
        {"store Played_To_Big 2.5", "s.txt:1: \"2.5\" is neither a whole number nor true or false"},
        {"store FIRST_LAUNCH yes", "s.txt:1: \"yes\" is neither a whole number nor true or false"},
        {"store A 1\nwait 1\nstore B 2",
         "s.txt:3: store comes before every other command: it seeds the store before the game launches"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(ScriptParser::parse(c.script, "s.txt", commands, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
        // Good lines before the bad one must not leak out: "wait 1" followed by "jump 2" yields no
        // commands at all.
        EXPECT_TRUE(commands.empty());
    }
}

TEST(ScriptParser, PatternsCompareWithTheTracesText) {
    const auto commands = parseOk("expect overlay kind=lose iq=120 x=12.5 air=false\n");
    const EventPattern& pattern = commands.at(0).pattern;
    EXPECT_TRUE(
        pattern.matches("overlay", {{"air", false}, {"x", 12.5000001}, {"kind", "lose"}, {"iq", 120}}));
    EXPECT_TRUE(pattern.matches("overlay", {{"kind", "lose"}, {"iq", 120.0}, {"x", 12.5}, {"air", false}}));
    EXPECT_FALSE(pattern.matches("overlay", {{"kind", "lose"}, {"iq", 121}, {"x", 12.5}, {"air", false}}));
    EXPECT_FALSE(pattern.matches("overlay", {{"kind", "lose"}, {"x", 12.5}, {"air", false}}))
        << "field missing";
    EXPECT_FALSE(pattern.matches("win", {{"kind", "lose"}, {"iq", 120}, {"x", 12.5}, {"air", false}}));
    EXPECT_EQ(pattern.describe(), "overlay kind=lose iq=120 x=12.5 air=false");
    // Values that contain a space or are empty are described in quotes.
    EXPECT_EQ(parseOk("expect log \"text=a b\" name=").at(0).pattern.describe(), R"(log text="a b" name="")");
}

TEST(ScriptParser, UnreadableFileIsAnError) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // The first path does not exist; the second is a directory, which may open but cannot be read
    // as a file. Both give the same message, without a line number.
    for (const std::string path : {"/nonexistent/script.txt", "/"}) {
        EXPECT_FALSE(ScriptParser::parseFile(path, commands, error));
        EXPECT_EQ(error, path + ": cannot read the script");
    }
}

TEST(ScriptParser, AnEmptyFileIsAScriptWithNoCommands) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "gullible-empty-script.txt";
    std::ofstream(path).close();
    // The list starts with one command on purpose: finding it empty afterwards proves that
    // parseFile clears old contents.
    std::vector<ScriptCommand> commands = parseOk("wait 1\n");
    std::string error;
    EXPECT_TRUE(ScriptParser::parseFile(path.string(), commands, error)) << error;
    EXPECT_TRUE(commands.empty());
    std::filesystem::remove(path);
}

}  // namespace
