#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace tmx {

// The gid mask: Tiled keeps the flip and rotation flags in the top four bits.
constexpr uint32_t kGidMask = 0x0fffffffu;

// The tile ids in a layer's <data> text, flags masked, exactly `count` of them.
// encoding is "csv" or "base64"; compression "", "zlib" or "gzip" (base64 only).
// Gives nothing and says why in error when the text does not decode to that many tiles.
std::optional<std::vector<uint32_t>> decodeLayerData(const std::string& text, const std::string& encoding,
                                                     const std::string& compression, size_t count,
                                                     std::string& error);

}  // namespace tmx
}  // namespace eng
