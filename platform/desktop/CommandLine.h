#pragma once

#include <optional>
#include <string>

// The options of one run of the program. Both the window build and the headless runner read
// them; parse() refuses anything it does not know, so a typo never starts a different run.
struct CommandLine {
    // Longer runs and waits are typos (a frame count written as seconds, say), not tests.
    static constexpr double kMaxSeconds = 24 * 3600;

    bool headless = false;
    // Folder of the key-value store; empty = the default folder.
    std::string storeDir;
    // "en", "zh" or "ja"; empty = the device language.
    std::string language;
    // Stage to open in place of the first scene; 0 = none.
    int stageWorld = 0;
    int stageNumber = 0;
    // Menu screen to open in place of the first scene (the game knows which); empty = none.
    std::string screen;
    std::string scriptPath;
    std::string tracePath;
    // Game seconds to run, then end; empty = until the script ends or the window closes.
    std::optional<double> seconds;
    // Show the engine's smoke scene instead of the game (a check of window, fonts and input).
    bool smoke = false;
    // At the end, report frame times scene by scene and peak memory on stderr.
    bool profile = false;
    // --fullscreen (true) or --window (false): the window opens so, and keeps it for the next
    // launches; empty = as it was left.
    std::optional<bool> fullscreen;
    // Info lines on stderr too, the host bridge's own among them; by default only warnings and
    // errors.
    bool verbose = false;
    bool showHelp = false;
    bool showVersion = false;

    // A TMX map to open in the template stage in place of the first scene (trying a map out,
    // tests of the stage framework). A relative path is taken from the script's folder when
    // there is a script, so a script's "#!" line can name its map; else from the working folder.
    std::string mapFile;

    bool hasStage() const { return stageWorld > 0; }
    // mapFile as a path to open.
    std::string mapPath() const;

    // Reads argv[1..argc-1]. On a bad argument returns nothing and says why in error.
    static std::optional<CommandLine> parse(int argc, const char* const argv[], std::string& error);
    // The --help text.
    static std::string usage(const std::string& program);
};
