/*
 * Keeps integer and boolean settings in memory and saves them to one file in a per-user data
 * directory. The file is read on first access or when the directory is set; setters change only
 * the memory copy and emit a trace event, and flush() makes the changes durable. A save goes
 * through a temporary file and a rename, so a failure before the rename leaves the previous file
 * as it was. A file that cannot be decoded is moved aside and the store starts empty.
 */
#include "engine/UserDefault.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/StoreFile.h"
#include "engine/Trace.h"

namespace eng {
namespace {
const char kFileName[] = "gullible.store";

bool makeDirectories(const std::string& path) {
    // The search starts at 1 to skip a leading slash. For /a/b it creates /a, then the whole path,
    // and returns once no slash is left.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // A signal before any byte was written is no failure, and a short write just continues
        // from done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectory(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    // A failure here is not reported, as the new file is already in place under its final name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string unusedDamagedName(const std::string& path) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    struct stat info {};
    // lstat also finds dangling links, so their names count as taken. A second damaged file within
    // the same second gets the suffix -2, the next -3.
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n) name = base + "-" + std::to_string(n);
    return name;
}
}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    if (instance.directory_.empty()) instance.directory_ = defaultDirectory();
    return instance;
}

std::string UserDefault::defaultDirectory() {
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/gullible";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* user = ::getpwuid(::getuid());
        home = user && user->pw_dir ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share/gullible";
}

void UserDefault::setDirectory(const std::string& directory) {
    // Stored as a dot because getInstance() replaces an empty directory with the default.
    directory_ = directory.empty() ? std::string(".") : directory;
    // Loading clears values_, so settings not yet flushed are lost when the directory changes.
    load();
}

std::string UserDefault::getFilePath() const {
    return directory_ + "/" + kFileName;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A key keeps the type it was last set with, so either getter converts: true reads as 1 here,
    // and a nonzero integer reads as true in getBoolForKey().
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return std::get<int>(it->second);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&it->second)) return *i != 0;
    return std::get<bool>(it->second);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    ensureLoaded();
    values_[key] = value;
    Trace::getInstance().emit("store", {{"key", key}, {"value", static_cast<long long>(value)}});
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    ensureLoaded();
    values_[key] = value;
    Trace::getInstance().emit("store", {{"key", key}, {"value", value}});
}

bool UserDefault::flush() {
    // Without this, a flush before any access would replace the stored file with an empty store.
    ensureLoaded();
    const std::string path = getFilePath();
    // In the same directory as the target, because rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    if (!makeDirectories(directory_)) {
        ENG_LOG_ERROR("key-value store: cannot create %s: %s", directory_.c_str(), std::strerror(errno));
        return false;
    }
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENG_LOG_ERROR("key-value store: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // Data has to reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool written = writeAll(fd, StoreFile::encode(values_)) && ::fsync(fd) == 0;
    // Saved now, since close() may overwrite errno before the message is logged.
    int savedErrno = errno;
    // close() stands on the left so that it runs even when writing failed.
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        if (written) savedErrno = errno;
        ENG_LOG_ERROR("key-value store: cannot save %s: %s", path.c_str(), std::strerror(savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(directory_);
    if (flushed_) flushed_();
    return true;
}

void UserDefault::ensureLoaded() const {
    if (!loaded_) load();
}

void UserDefault::load() const {
    // Set before anything can fail, so a missing or damaged file is not read again on each access.
    loaded_ = true;
    values_.clear();
    const std::string path = getFilePath();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;  // first launch: nothing stored yet
    auto content = FileUtils::readWholeFile(path);
    // This text stands when the file could not be read at all; decode() receives it to report its
    // own reason.
    std::string error = "cannot be read";
    auto values = content ? StoreFile::decode(*content, error) : std::nullopt;
    if (values) {
        values_ = std::move(*values);
        return;
    }
    // Keep the file for inspection (and out of the next flush's way); defaults apply.
    std::string asideName = unusedDamagedName(path);
    if (::rename(path.c_str(), asideName.c_str()) == 0)
        ENG_LOG_ERROR("key-value store %s is damaged (%s); set aside as %s, defaults apply", path.c_str(),
                      error.c_str(), asideName.c_str());
    else
        ENG_LOG_ERROR("key-value store %s is damaged (%s) and could not be set aside; defaults apply",
                      path.c_str(), error.c_str());
}

}  // namespace eng
