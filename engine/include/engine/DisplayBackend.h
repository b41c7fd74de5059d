#pragma once

#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// Where frames are drawn: a window (WindowBackend) or an offscreen surface
// (HeadlessBackend). A backend makes its renderer the current one: the texture cache
// creates textures on it and the director draws with it, until the backend is destroyed.
// Keep one backend at a time.
class DisplayBackend {
public:
    virtual ~DisplayBackend();

    // Whether it has a renderer to draw with (a display and a renderer could be made).
    virtual bool isReady() const = 0;
    // The renderer frames are drawn with, in design points. Only on a ready backend.
    Renderer& getRenderer() { return *renderer_; }
    // Draws the director's running scene as a new frame, on black.
    void drawFrame();
    // Ends a frame: shows it (window) or keeps it for saveScreenshot (headless).
    virtual void present() = 0;
    // Writes what has been drawn so far as a PNG file. Call between drawing and present()
    // for a window. Logs and returns false on failure.
    bool saveScreenshot(const std::string& path);

protected:
    DisplayBackend() = default;
    // Makes sdlRenderer current; the backend keeps ownership of it.
    // pixels: the surface sdlRenderer draws into, when it is a software one of ours.
    void attach(SDL_Renderer* sdlRenderer, SDL_Surface* pixels = nullptr);
    // Undoes attach; call before destroying the SDL renderer.
    void detach();

private:
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace eng
