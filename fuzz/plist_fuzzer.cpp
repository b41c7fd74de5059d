// Feeds arbitrary bytes to the property-list reader and its geometry strings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/PlistReader.h"

// Parses the input as a property list, converts each value of a dictionary root to numbers and a
// rectangle, then hands the raw text to both geometry parsers; results are discarded, so only a
// crash counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto value = eng::PlistReader::parse(text, "fuzz.plist");
    if (value && value->getType() == eng::Value::Type::Dictionary)
        for (const auto& [key, item] : value->asDictionary()) {
            (void)item.asInt();
            (void)item.asDouble();
            (void)eng::PlistReader::parseRect(item.asString());
        }
    (void)eng::PlistReader::parsePoint(text);
    (void)eng::PlistReader::parseRect(text);
    return 0;
}
