#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/UserDefault.h"

// Points the key-value store at a fresh folder of its own for one test, and removes it after.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gullible-test-XXXXXX").string();
        directory_ = mkdtemp(pattern.data()) ? pattern : std::string();
        eng::UserDefault::getInstance().setDirectory(directory_);
    }
    ~TempStore() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Reads the file back, as a new process would.
    void reload() { eng::UserDefault::getInstance().setDirectory(directory_); }
    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
};
