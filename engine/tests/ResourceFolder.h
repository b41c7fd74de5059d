#pragma once

#include <string>
#include <vector>

namespace eng {

// A fresh folder that is the only resource search path while the object lives. Files the
// test writes there are found by name; caches are emptied on both ends.
class ResourceFolder {
public:
    ResourceFolder();
    ~ResourceFolder();

    const std::string& path() const { return path_; }
    void writeText(const std::string& name, const std::string& text) const;
    // An image of w x h pixels given row by row from the top, as 0xAARRGGBB: JPEG when the
    // name ends in ".jpg", PNG otherwise.
    void writeImage(const std::string& name, int w, int h, const std::vector<uint32_t>& argb) const;

private:
    std::string path_;
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace eng
