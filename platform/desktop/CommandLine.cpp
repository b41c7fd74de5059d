/*
 * Turns the program's arguments into a CommandLine, or into one error text saying why they were
 * refused. parse() walks argv once, handing stage and seconds texts to the two helpers above it,
 * and stops at the first bad argument. Rules that involve two different options are checked after
 * the walk, mostly so that their order on the command line does not matter. mapPath() works on the
 * finished result, since it needs both the map and the script.
 */
#include "desktop/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// The --stage error message and usage() spell these two limits out as plain text, so all three
// places have to change together.
constexpr int kWorlds = 4;
constexpr int kStagesPerWorld = 6;

// Reads two decimal numbers around a '-': "2-3" stops the first strtol at the dash and the second
// at the terminator, giving world 2, stage 3. "2-" has no second number and "2-3x" has text left
// over, so both fail. world and stage are written only on success.
bool parseStage(const std::string& text, int& world, int& stage) {
    const char* begin = text.c_str();
    char* end = nullptr;
    long w = std::strtol(begin, &end, 10);
    if (end == begin || *end != '-') return false;
    const char* second = end + 1;
    long s = std::strtol(second, &end, 10);
    if (end == second || *end != '\0') return false;
    // The range is checked while the values are still long, so a huge number, which strtol clamps
    // to the limits of long, is refused here and the int casts below cannot truncate.
    if (w < 1 || w > kWorlds || s < 1 || s > kStagesPerWorld) return false;
    world = int(w);
    stage = int(s);
    return true;
}

// The whole text must be one number: "1e3" gives 1000, while "10s" and an empty text fail. The
// isfinite test is needed for "nan", which would pass both range comparisons because each is false
// for it.
bool parseSeconds(const std::string& text, double& seconds) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || !std::isfinite(value) || value < 0 ||
        value > CommandLine::kMaxSeconds)
        return false;
    seconds = value;
    return true;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(int argc, const char* const argv[], std::string& error) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i then goes
        // past the value. The error is already set when this returns false, so callers just
        // return.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--smoke") {
            options.smoke = true;
        } else if (arg == "--profile") {
            options.profile = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--fullscreen" || arg == "--window") {
            const bool fullscreen = arg == "--fullscreen";
            // Repeating the same option is harmless; only the opposite one is refused, whichever
            // came first.
            if (options.fullscreen && *options.fullscreen != fullscreen) {
                error = "--fullscreen and --window contradict each other; give one of them";
                return std::nullopt;
            }
            options.fullscreen = fullscreen;
        } else if (arg == "--help" || arg == "-h") {
            // Only a flag is set and parsing goes on, so a bad argument after --help still makes
            // parse() fail.
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--store") {
            if (!value(options.storeDir)) return std::nullopt;
            if (options.storeDir.empty()) {
                error = "--store needs a folder";
                return std::nullopt;
            }
        } else if (arg == "--lang") {
            if (!value(options.language)) return std::nullopt;
            if (options.language != "en" && options.language != "zh" && options.language != "ja") {
                error = "--lang takes en, zh or ja, not \"" + options.language + "\"";
                return std::nullopt;
            }
        } else if (arg == "--stage") {
            if (!value(text)) return std::nullopt;
            if (!parseStage(text, options.stageWorld, options.stageNumber)) {
                error = "--stage takes W-S with W 1 to 4 and S 1 to 6, not \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--map") {
            if (!value(options.mapFile)) return std::nullopt;
            if (options.mapFile.empty()) {
                error = "--map needs a TMX file";
                return std::nullopt;
            }
        } else if (arg == "--screen") {
            if (!value(options.screen)) return std::nullopt;
            if (options.screen.empty()) {
                error = "--screen needs a screen name";
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(options.tracePath)) return std::nullopt;
        } else if (arg == "--seconds") {
            if (!value(text)) return std::nullopt;
            double seconds = 0;
            if (!parseSeconds(text, seconds)) {
                error = "--seconds takes a number of seconds from 0 to 86400, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // This tests whether either option was given, not its value, so --window is refused along with
    // --fullscreen.
    if (options.headless && options.fullscreen) {
        error = "--fullscreen and --window need a window, not --headless";
        return std::nullopt;
    }
    // The text comparison catches equal names even when no such file exists; equivalent() catches
    // different spellings of one file, such as "a.txt" and "./a.txt". With the error code it
    // returns false instead of throwing when the trace file does not exist yet, so a new trace is
    // accepted.
    std::error_code same;
    if (!options.scriptPath.empty() && !options.tracePath.empty() &&
        (options.scriptPath == options.tracePath ||
         std::filesystem::equivalent(options.scriptPath, options.tracePath, same))) {
        error = "--trace names the script itself, which writing the trace would destroy";
        return std::nullopt;
    }
    if (options.hasStage() && !options.screen.empty()) {
        error = "--stage and --screen each name the first scene; give one of them";
        return std::nullopt;
    }
    return options;
}

// With script "maps/run.txt" and map "a.tmx" the result is "maps/a.tmx": the cut at slash + 1
// keeps the separator. An absolute map, no script, or a script name without a slash leaves mapFile
// as given.
std::string CommandLine::mapPath() const {
    if (mapFile.empty() || mapFile.front() == '/' || scriptPath.empty()) return mapFile;
    const size_t slash = scriptPath.rfind('/');
    return slash == std::string::npos ? mapFile : scriptPath.substr(0, slash + 1) + mapFile;
}

std::string CommandLine::usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --headless      run without window or sound device (tests, scripts, screenshots)\n"
           "  --store DIR     keep the saved game in DIR\n"
           "  --lang LANG     play in en, zh or ja instead of the system language\n"
           "  --stage W-S     open stage W-S (W 1-4, S 1-6) after the launch set-up\n"
           "  --map FILE      open the TMX map FILE in the template stage (trying maps out, tests)\n"
           "  --screen NAME   open cutscene, ending, about, title, selection or settings after the\n"
           "                  launch set-up\n"
           "  --script FILE   headless: play the commands of FILE\n"
           "  --trace FILE    headless: write the event trace to FILE\n"
           "  --seconds N     end after N seconds of game time\n"
           "  --smoke         show the engine's own test scene instead of the game\n"
           "  --profile       at the end, report frame times per scene and peak memory\n"
           "  --fullscreen    open fullscreen, and so on later launches (F11 switches)\n"
           "  --window        open in a window, and so on later launches\n"
           "  --verbose       show the info lines too, not only warnings and errors\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}
