// How long a stage-sized map takes to read in each layer encoding, to build as nodes,
// and how long one store flush (with its sync) takes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXTiledMap.h"
#include "engine/UserDefault.h"

namespace {
constexpr int kColumns = 120, kRows = 20;  // four screens of 24-point tiles

// Takes three bytes as 24 bits and writes them as four digits of six bits. A short last group is
// filled up with = signs: the two bytes "Ma" become "TWE=", a single "M" becomes "TQ==".
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Through unsigned char, since a negative char would be sign-extended and set the high
        // bits of n.
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[n >> 18 & 63];
        out += digits[n >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

// windowBits picks the wrapper: MAX_WBITS gives a zlib stream, MAX_WBITS + 16 a gzip one.
std::string deflated(const std::string& raw, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case for a stream already set up, so one deflate call with
    // Z_FINISH is enough and no output loop is needed.
    std::string out(deflateBound(&stream, raw.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cut to the bytes written, or the unused zero bytes would be encoded too.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A map whose lower rows are ground, in encoding 0 csv, 1 base64, 2 zlib or 3 gzip.
std::string stageMap(int encoding) {
    std::vector<uint32_t> gids(kColumns * kRows);
    // The row is i / 120, so cells from 1920 on, rows 16 to 19, are solid. Above them every 17th
    // cell is solid too, and as 17 does not divide 120 these shift from row to row, which gives
    // the compressor more than plain runs.
    for (int i = 0; i < kColumns * kRows; ++i) gids[i] = i / kColumns >= kRows - 4 || i % 17 == 0 ? 1 : 0;
    std::string raw(reinterpret_cast<const char*>(gids.data()), gids.size() * 4);
    std::string data;
    if (encoding == 0) {
        data = R"(<data encoding="csv">)";
        for (size_t i = 0; i < gids.size(); ++i) data += (i ? "," : "") + std::to_string(gids[i]);
    } else if (encoding == 1) {
        data = R"(<data encoding="base64">)" + base64(raw);
    } else {
        data = std::string(R"(<data encoding="base64" compression=")") + (encoding == 2 ? "zlib" : "gzip") +
               "\">" + base64(deflated(raw, encoding == 2 ? MAX_WBITS : MAX_WBITS + 16));
    }
    return "<map orientation=\"orthogonal\" width=\"" + std::to_string(kColumns) + "\" height=\"" +
           std::to_string(kRows) + R"(" tilewidth="24" tileheight="24">)" +
           R"(<tileset firstgid="1" name="t" tilewidth="24" tileheight="24" tilecount="4" columns="2">)" +
           R"(<image source="Tile_source.png" width="48" height="48"/></tileset>)" +
           R"(<layer name="Platform">)" + data + "</data></layer></map>";
}

// The text is made once, outside the timed loop. Its length goes into the label because it differs
// by encoding while the tile count stays 2400.
void BM_ParseMap(benchmark::State& state) {
    const std::string xml = stageMap(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(eng::TMXMapInfo::parse(xml, "bench.tmx"));
    state.SetLabel(std::to_string(kColumns * kRows) + " tiles, " + std::to_string(xml.size()) + " bytes");
}
BENCHMARK(BM_ParseMap)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The map is parsed once, so the loop times the nodes alone. The drain inside it lets each map go
// before the next, and its cost is counted too.
void BM_BuildMapNodes(benchmark::State& state) {
    const auto info = eng::TMXMapInfo::parse(stageMap(2), "bench.tmx");
    for (auto _ : state) {
        eng::TMXTiledMap* map = eng::TMXTiledMap::createWithInfo(*info);
        benchmark::DoNotOptimize(map);
        eng::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_BuildMapNodes)->Unit(benchmark::kMicrosecond);

void BM_StoreFlush(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "gullible-bench-store";
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setDirectory(dir.string());
    int n = 0;
    for (auto _ : state) {
        // A new number each round, so every flush has a change to write.
        store.setIntegerForKey("Launch_Count", ++n);
        store.flush();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);
}  // namespace
