#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

// The key-value store (integers and booleans with defaults). Writes are kept in memory
// until flush(), which writes a temporary file, syncs it and renames it over the old one,
// so a crash never leaves a half-written store. A damaged file is set aside under a new
// name and logged, and the defaults apply.
class UserDefault {
public:
    static UserDefault& getInstance();

    // The folder of the store file: $XDG_DATA_HOME/gullible (default ~/.local/share/gullible),
    // or what --store gave. Setting it (re)loads the file from there; without it the default
    // folder is read on first use, so setting it first leaves the default folder untouched.
    void setDirectory(const std::string& directory);
    const std::string& getDirectory() const { return directory_; }
    std::string getFilePath() const;
    static std::string defaultDirectory();

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    // Returns false (and logs) when the file could not be written; memory keeps the values.
    bool flush();
    // Called after every flush that wrote the file (the browser copies it into its own
    // storage then); null for none.
    void setFlushedCallback(std::function<void()> callback) { flushed_ = std::move(callback); }

private:
    UserDefault() = default;
    // Reads the file once, on first use (the values are a cache of it).
    void ensureLoaded() const;
    void load() const;

    std::string directory_;
    std::function<void()> flushed_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, std::variant<int, bool>> values_;
};

}  // namespace eng
