/*
 * Parses the command line and hands the run to the headless runner or the window, passing on its
 * exit status. Bad options end with 2; help and version end with 0 before any hook is installed.
 */
#include <cstdio>
#include <string>

#include "app/AppDelegate.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopApp.h"
#include "engine/Log.h"
#include "headless/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "gullible: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(CommandLine::usage("gullible").c_str(), stdout);
        return 0;
    }
    if (options->showVersion) {
        std::puts("Gullible " GULLIBLE_VERSION);
        return 0;
    }
    eng::setLogLevel(options->verbose ? eng::LogLevel::Debug : eng::LogLevel::Warning);
    AppDelegate::installHooks();
    if (options->headless) return runHeadless(*options);
    // Only a windowed run gets here, and it would silently ignore both options, so they are
    // refused.
    if (!options->scriptPath.empty() || !options->tracePath.empty()) {
        std::fprintf(stderr, "gullible: --script and --trace need --headless\n");
        return 2;
    }
    return DesktopApp(*options).run();
}
