/*
 * Sets up a temporary resource folder for a test and puts the global state back afterwards. The
 * constructor saves the search paths before replacing them, and the destructor empties the caches,
 * restores the paths and deletes the folder with its contents.
 */
#include "ResourceFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "HeadlessCanvas.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace eng {

ResourceFolder::ResourceFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    std::string pattern = ::testing::TempDir() + "gfx-resources-XXXXXX";
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    savedSearchPaths_ = FileUtils::getInstance().getSearchPaths();
    FileUtils::getInstance().setSearchPaths({path_});
    // The caches are shared by the whole process; a picture left under the same name would hide
    // the file written here.
    TextureCache::getInstance().removeAllTextures();
    SpriteFrameCache::getInstance().removeSpriteFrames();
}

ResourceFolder::~ResourceFolder() {
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
    // With an error code, remove_all reports a failed deletion there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ResourceFolder::writeText(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is in the file when the
    // method returns.
    std::ofstream(path_ + "/" + name) << text;
}

void ResourceFolder::writeImage(const std::string& name, int w, int h,
                                const std::vector<uint32_t>& argb) const {
    SDL_Surface* surface = HeadlessCanvas::makeSurface(w, h, argb);
    IMG_SavePNG(surface, (path_ + "/" + name).c_str());
    SDL_FreeSurface(surface);
}

}  // namespace eng
