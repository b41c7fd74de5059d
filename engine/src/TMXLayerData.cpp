/*
 * Turns the text of a layer's data into tile ids. Base64 text goes through decodeBase64, then
 * inflateExactly if compressed, and is at last read four bytes at a time; CSV text is parsed
 * directly. Each step gives nothing on bad input, and decodeLayerData turns that into a message.
 */
#include "TMXLayerData.h"

#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace eng {
namespace tmx {
namespace {
int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// White space is skipped anywhere, but a digit after "=" is an error. Left-over bits at the end
// are dropped.
std::optional<std::string> decodeBase64(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (unsigned char c : text) {
        if (std::isspace(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int digit = base64Digit(c);
        if (digit < 0 || padding) return std::nullopt;
        // Old bits shift out at the top; only the low `bits` bits are still pending. For "TWFu",
        // the second digit makes 12 bits: byte 77 goes out and 4 bits wait.
        buffer = (buffer << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xff);
        }
    }
    return out;
}

// Inflates exactly `size` bytes; anything more or less is an error, which also caps
// what a hostile stream can make us allocate.
std::optional<std::string> inflateExactly(const std::string& compressed, bool gzip, size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header instead of a zlib one.
    if (inflateInit2(&stream, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(size);
    int status = inflate(&stream, Z_FINISH);
    // Both tests are needed: a stream that is too long never reaches its end, and one that is too
    // short leaves room in out.
    bool complete = status == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return out;
}

std::optional<std::vector<uint32_t>> decodeCsv(const std::string& text, size_t count) {
    std::vector<uint32_t> gids;
    gids.reserve(count);
    const char* p = text.c_str();
    while (true) {
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (*p == '\0') break;
        // strtoul would accept a sign, so a digit is required here. This also refuses an empty
        // field, as in "1,,2".
        if (!std::isdigit(static_cast<unsigned char>(*p)) || gids.size() == count) return std::nullopt;
        // strtoul reports overflow through errno but never clears it. Where unsigned long has 64
        // bits, the comparison below catches ids over 32 bits.
        errno = 0;
        char* end = nullptr;
        unsigned long gid = std::strtoul(p, &end, 10);
        if (errno != 0 || gid > 0xffffffffu) return std::nullopt;
        gids.push_back(static_cast<uint32_t>(gid) & kGidMask);
        p = end;
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        // A comma after the last id is accepted, since the loop then meets the end of the text.
        if (*p == ',')
            ++p;
        else if (*p != '\0')
            return std::nullopt;
    }
    if (gids.size() != count) return std::nullopt;
    return gids;
}
}  // namespace

std::optional<std::vector<uint32_t>> decodeLayerData(const std::string& text, const std::string& encoding,
                                                     const std::string& compression, size_t count,
                                                     std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "CSV data cannot be compressed";
            return std::nullopt;
        }
        auto gids = decodeCsv(text, count);
        if (!gids) error = "CSV data is not " + std::to_string(count) + " tile ids";
        return gids;
    }
    if (encoding != "base64") {
        error = "unknown data encoding \"" + encoding + "\"";
        return std::nullopt;
    }
    auto bytes = decodeBase64(text);
    if (!bytes) {
        error = "bad base64 data";
        return std::nullopt;
    }
    if (compression == "zlib" || compression == "gzip") {
        bytes = inflateExactly(*bytes, compression == "gzip", count * 4);
        if (!bytes) {
            error = compression + " data does not inflate to " + std::to_string(count) + " tiles";
            return std::nullopt;
        }
    } else if (!compression.empty()) {
        error = "unsupported compression \"" + compression + "\"";
        return std::nullopt;
    }
    // Inflated data already has this length, so this catches uncompressed data of the wrong size.
    if (bytes->size() != count * 4) {
        error = "data holds " + std::to_string(bytes->size() / 4) + " tiles, not " + std::to_string(count);
        return std::nullopt;
    }
    std::vector<uint32_t> gids(count);
    // Unsigned bytes keep values from 0x80 up from being sign-extended. The bytes 05 00 00 80 make
    // 0x80000005, which the mask turns into id 5.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes->data());
    // Little-endian 32-bit ids.
    for (size_t i = 0; i < count; ++i)
        gids[i] = (uint32_t(b[4 * i]) | uint32_t(b[4 * i + 1]) << 8 | uint32_t(b[4 * i + 2]) << 16 |
                   uint32_t(b[4 * i + 3]) << 24) &
                  kGidMask;
    return gids;
}

}  // namespace tmx
}  // namespace eng
