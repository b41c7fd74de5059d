/*
 * Finds resources by relative name along the search paths and reads them whole. A name is checked
 * by isSafeName before any path is built, and the first directory holding a regular file wins.
 */
#include "engine/FileUtils.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace eng {
namespace {
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeName(name)) {
        ENG_LOG_WARN("refused resource name \"%s\" (absolute or leaves the resources)", name.c_str());
        return "";
    }
    for (const std::string& dir : searchPaths_) {
        // An empty directory leaves the name relative to the working directory.
        std::string path = dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
        if (isRegularFile(path)) return path;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readWholeFile(path);
}

// Takes a path as it is, without the name check or the search. An empty file gives an empty
// string, because only the input stream is tested for failure.
std::optional<std::string> FileUtils::readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

// Compares whole segments, so "a/../b" is refused while "a..b" passes. An embedded NUL is refused
// because c_str() would end the path there.
bool FileUtils::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace eng
