// Feeds arbitrary bytes to the store file reader; whatever it accepts must write back
// to a file that reads as the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto values = eng::StoreFile::decode(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!values) return 0;
    auto again = eng::StoreFile::decode(eng::StoreFile::encode(*values), error);
    if (!again || *again != *values) __builtin_trap();
    return 0;
}
