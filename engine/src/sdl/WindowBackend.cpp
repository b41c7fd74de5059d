#include "engine/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/WindowSettings.h"

#ifdef GULLIBLE_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace eng {
namespace {

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (the only form the file
// is written in: quoted, optionally starting with $HOME).
std::string picturesFromUserDirs(const std::string& file) {
    std::ifstream in(file);
    const std::string key = "XDG_PICTURES_DIR=\"";
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        const size_t close = line.find('"', key.size());
        if (close == std::string::npos) return "";
        std::string value = line.substr(key.size(), close - key.size());
        const std::string homeVar = "$HOME";
        if (value.compare(0, homeVar.size(), homeVar) == 0)
            value = homeDirectory() + value.substr(homeVar.size());
        // A value equal to $HOME means the folder is switched off.
        if (value.empty() || value[0] != '/' || value == homeDirectory() || value == homeDirectory() + "/")
            return "";
        return value;
    }
    return "";
}

#ifdef GULLIBLE_HAVE_X11
// The X connection under the window; null when it is not on X11.
Display* x11DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}
#endif

// Fullscreen on X11 is a request to the window manager; with none running SDL still takes the
// screen's size for the window's while the window stays as it was, so the picture would be
// drawn zoomed and cut. Elsewhere the system grants it.
bool canGoFullscreen(SDL_Window* window) {
#ifdef GULLIBLE_HAVE_X11
    Display* display = x11DisplayOf(window);
    if (!display) return true;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

// Where the X server offers no direct rendering (no DRI3, no DRI2, no NVIDIA GLX), OpenGL is
// rasterised by the CPU all the same, through a driver whose context and shader compiler cost
// more time and memory before the first frame than the whole game; SDL's own software
// renderer draws the same picture far cheaper there. Elsewhere the GPU is assumed.
bool displayRendersDirectly(SDL_Window* window) {
#ifdef GULLIBLE_HAVE_X11
    Display* display = x11DisplayOf(window);
    if (!display) return true;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    }
    return false;
#else
    (void)window;
    return true;
#endif
}

// A renderer the user named through SDL's own setting wins over our choice.
bool softwareWanted(SDL_Window* window) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && *named) return SDL_strcasecmp(named, "software") == 0;
    return !displayRendersDirectly(window);
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
    // SDL would otherwise put the window's own pixels in an OpenGL texture on X11.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool makeDirectories(const std::string& path) {
    // Makes each level in turn: for /home/user/Pictures it tries /home, /home/user and then the
    // whole path, reached when slash equals the length. Starting at 1 skips the root.
    for (size_t slash = 1; slash <= path.size(); ++slash) {
        if (slash != path.size() && path[slash] != '/') continue;
        const std::string part = path.substr(0, slash);
        // Levels that are there already are the normal case and do not stop the loop. Other errors
        // leave errno set for the caller's log.
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

WindowBackend::WindowBackend(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENG_LOG_ERROR("no display: %s", SDL_GetError());
        return;
    }
    WindowSettings& settings = WindowSettings::getInstance();
    Size size = settings.getWindowSize();
    // A size kept on a larger screen is cut down to this one.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        size.width = SDL_max(float(WindowSettings::kMinimumWidth), SDL_min(size.width, float(usable.w)));
        size.height = SDL_max(float(WindowSettings::kMinimumHeight), SDL_min(size.height, float(usable.h)));
    }
    // Opened hidden and in a window: whether it can go fullscreen is a question to ask of a
    // window, and a hidden one is shown straight in the state asked for.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                               int(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        ENG_LOG_ERROR("window not opened: %s", SDL_GetError());
        return;
    }
    if (settings.isFullscreen() && !switchFullscreen(true)) settings.setFullscreen(false);
    SDL_ShowWindow(window_);
    SDL_SetWindowMinimumSize(window_, WindowSettings::kMinimumWidth, WindowSettings::kMinimumHeight);
    if (softwareWanted(window_)) {
        ENG_LOG_INFO("the display renders nothing directly; drawing in software");
        sdlRenderer_ = createSoftwareRenderer(window_);
    } else {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer_) {
            ENG_LOG_WARN("no accelerated renderer (%s); drawing in software", SDL_GetError());
            sdlRenderer_ = createSoftwareRenderer(window_);
        }
    }
    if (!sdlRenderer_) {
        ENG_LOG_ERROR("no renderer: %s", SDL_GetError());
        return;
    }
    attach(sdlRenderer_);
    settings.setSwitcher([this](bool full) { return switchFullscreen(full); });
    fitToWindow();
}

WindowBackend::~WindowBackend() {
    if (sdlRenderer_) WindowSettings::getInstance().setSwitcher(nullptr);
    detach();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        getRenderer().forgetKeptTexture();
        return true;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // The minimum is only a hint to the window manager; not every one keeps to it.
        const int width = event.window.data1, height = event.window.data2;
        if (width < WindowSettings::kMinimumWidth || height < WindowSettings::kMinimumHeight) {
            SDL_SetWindowSize(window_, SDL_max(width, WindowSettings::kMinimumWidth),
                              SDL_max(height, WindowSettings::kMinimumHeight));
            return true;
        }
        fitToWindow();
        // Fullscreen and maximised are states of their own; the size to come back to is kept.
        if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)))
            WindowSettings::getInstance().setWindowSize(Size(float(width), float(height)));
        return true;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        if (event.key.keysym.sym == SDLK_F11) {
            WindowSettings::getInstance().toggleFullscreen();
            return true;
        }
        if (event.key.keysym.sym == SDLK_F12) {
            screenshotPending_ = true;
            return true;
        }
    }
    return event.type == SDL_KEYUP && (event.key.keysym.sym == SDLK_F11 || event.key.keysym.sym == SDLK_F12);
}

bool WindowBackend::switchFullscreen(bool fullscreen) {
    if (fullscreen && !canGoFullscreen(window_)) {
        ENG_LOG_WARN("fullscreen needs a window manager, and none runs; the window stays as it is");
        return false;
    }
    const bool maximized = SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        ENG_LOG_WARN("fullscreen not switched: %s", SDL_GetError());
        return false;
    }
    if (fullscreen) {
        maximizedBeforeFullscreen_ = maximized;
    } else if (maximizedBeforeFullscreen_) {
        SDL_MaximizeWindow(window_);
    } else {
        // A window opened fullscreen has never had a windowed size of its own: give it the kept one.
        const Size size = WindowSettings::getInstance().getWindowSize();
        SDL_SetWindowSize(window_, int(size.width), int(size.height));
    }
    fitToWindow();
    return true;
}

void WindowBackend::setIcon(const std::string& imageName) {
    if (!window_) return;
    const std::string path = FileUtils::getInstance().fullPathForFilename(imageName);
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        ENG_LOG_INFO("window icon \"%s\" not found; the system's icon stays", imageName.c_str());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
}

bool WindowBackend::waitsForVsync() const {
    SDL_RendererInfo info;
    // SDL's software renderer reports vsync and never waits for it.
    return sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

void WindowBackend::present() {
    if (!sdlRenderer_) return;
    getRenderer().finish();
    // The back buffer is undefined after presenting, so the shot is read first.
    if (screenshotPending_) {
        screenshotPending_ = false;
        saveScreenshotToPictures();
    }
    SDL_RenderPresent(sdlRenderer_);
}

std::string WindowBackend::picturesDirectory() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME counts; a relative or empty one gives way to .config in the
    // home folder.
    const std::string config =
        configHome && configHome[0] == '/' ? std::string(configHome) : homeDirectory() + "/.config";
    const std::string fromFile = picturesFromUserDirs(config + "/user-dirs.dirs");
    return fromFile.empty() ? homeDirectory() + "/Pictures" : fromFile;
}

void WindowBackend::fitToWindow() {
    int pixelsWide = 0, pixelsHigh = 0, windowWide = 0, windowHigh = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(window_, &windowWide, &windowHigh);
    if (pixelsWide <= 0 || pixelsHigh <= 0) return;
    getRenderer().setLetterbox(Letterbox(Size(float(pixelsWide), float(pixelsHigh))));
    // Mouse events come in window coordinates, which differ from pixels on high-DPI screens.
    Director::getInstance().setFrameSize(Size(float(windowWide), float(windowHigh)));
}

void WindowBackend::saveScreenshotToPictures() {
    const std::string folder = picturesDirectory();
    if (!makeDirectories(folder)) {
        ENG_LOG_ERROR("screenshot folder \"%s\" not made: %s", folder.c_str(), std::strerror(errno));
        return;
    }
    // Eight digits, a dash, six digits and the closing zero take 16 of these bytes.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string path = folder + "/gullible-" + stamp + ".png";
    struct stat existing;
    // The stamp counts whole seconds, so a second shot within one gets -2 and a third -3 instead
    // of overwriting the first.
    for (int n = 2; stat(path.c_str(), &existing) == 0; ++n)
        path = folder + "/gullible-" + stamp + "-" + std::to_string(n) + ".png";
    if (saveScreenshot(path)) ENG_LOG_INFO("screenshot saved to %s", path.c_str());
}

}  // namespace eng
