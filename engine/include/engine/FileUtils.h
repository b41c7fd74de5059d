#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

// Finds resource files by name in the search paths. Names come from code and data files:
// absolute names and names with a ".." component are refused, so data can never reach
// outside the search paths.
class FileUtils {
public:
    static FileUtils& getInstance();

    // Searched in order; the first hit wins.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of a resource name, or empty when not found or refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file by resource name.
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    // Whole file by real path (not looked up).
    static std::optional<std::string> readWholeFile(const std::string& path);
    // Whether a resource name is acceptable (relative, no "..").
    static bool isSafeName(const std::string& name);

private:
    FileUtils() = default;
    std::vector<std::string> searchPaths_;
};

}  // namespace eng
