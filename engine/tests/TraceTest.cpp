/*
 * Checks how Trace turns events into single JSON lines and where those lines go. The format tests
 * call its static functions alone; the others install a sink, a clock, observers or dump providers
 * on the shared instance, emit or dump, and compare the result. That instance outlives each test,
 * so the fixture takes everything off again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/DumpProviderHandle.h"
#include "engine/Trace.h"

namespace {

using eng::Trace;
using eng::TraceFields;
using eng::TraceValue;

class TraceTest : public ::testing::Test {
protected:
    // Sinks, clocks and observers here capture locals or the fixture by reference and must not
    // stay installed once those are gone. Observer and provider ids share one list, so each id
    // goes to both removals, even one whose observer has already removed itself.
    void TearDown() override {
        trace.setSink(nullptr);
        trace.setClock(nullptr);
        for (int id : ids) {
            trace.removeObserver(id);
            trace.removeDumpProvider(id);
        }
    }
    Trace& trace = Trace::getInstance();
    std::vector<int> ids;
    std::vector<std::string> lines;
};

TEST(TraceFormat, LineHasTimeFrameEventThenFieldsInOrder) {
    const TraceFields fields = {{"name", "Jump.mp3"}, {"iq", 120}, {"vx", -1.5}, {"air", true}};
    // The time has three decimals whatever its value: 125 / 60 = 2.0833 prints as 2.083 and zero
    // as 0.000.
    EXPECT_EQ(Trace::formatLine(125 / 60.0, 125, "sfx", fields),
              R"({"t":2.083,"frame":125,"ev":"sfx","name":"Jump.mp3","iq":120,"vx":-1.5,"air":true})");
    EXPECT_EQ(Trace::formatLine(0, 0, "dump", {}), R"({"t":0.000,"frame":0,"ev":"dump"})");
}

TEST(TraceFormat, ValuesPrintTheSameWhateverTheirSource) {
    // Doubles keep six significant digits without trailing zeros, so 1234567.0 becomes 1.23457e+06
    // and 12.0 becomes 12. That also hides the error a float brings along: 0.1f prints as 0.1. NaN
    // and infinity become null because JSON has no number for them.
    const struct {
        TraceValue value;
        const char* text;
    } cases[] = {
        {std::string("a b"), "a b"},
        {0LL, "0"},
        {-9000000000LL, "-9000000000"},
        {1.0 / 3.0, "0.333333"},
        {12.0, "12"},
        {float(0.1f), "0.1"},
        {1234567.0, "1.23457e+06"},
        {-0.000012345, "-1.2345e-05"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {false, "false"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trace::formatValue(c.value), c.text);
}

TEST(TraceFormat, StringsAreEscapedToValidJson) {
    // Each byte that is not part of valid UTF-8 becomes its own replacement character, so a
    // sequence cut after two bytes yields two and the surrogate's three bytes yield three. The
    // string with the NUL is given its length of 5, as a plain literal would end at the NUL.
    const struct {
        std::string raw;
        const char* json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"a\nb\tc\r", R"("a\nb\tc\r")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"\xE6\x99\xBA\xE5\x8A\x9B", "\"\xE6\x99\xBA\xE5\x8A\x9B\""},  // kept as UTF-8
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"bad\xFF", R"("bad\ufffd")"},
        {"cut\xE6\x99", R"("cut\ufffd\ufffd")"},
        {"\xC0\x80", R"("\ufffd\ufffd")"},            // overlong NUL
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // lone surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(Trace::quote(c.raw), c.json) << c.raw;
    // Field names are escaped as values are.
    EXPECT_EQ(Trace::formatLine(0, 0, "log", {{"te\"xt", "x"}}),
              R"({"t":0.000,"frame":0,"ev":"log","te\"xt":"x"})");
}

TEST_F(TraceTest, EmitWritesOneLineWithTheClocksFrame) {
    unsigned long long frame = 0;
    // The clock reads the local by reference, so changing frame moves time on: frame 61 gives 61 /
    // 60 = 1.017 seconds.
    trace.setClock([&] { return frame; });
    trace.setSink([&](const std::string& line) { lines.push_back(line); });
    trace.emit("scene", {{"name", "StartupScene"}});
    frame = 61;
    trace.emit("dead");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"t":0.000,"frame":0,"ev":"scene","name":"StartupScene"})");
    EXPECT_EQ(lines[1], R"({"t":1.017,"frame":61,"ev":"dead"})");
}

TEST_F(TraceTest, NothingIsFormattedWhileOff) {
    bool asked = false;
    // The clock acts as a probe: with neither sink nor observer, emit must return before it asks
    // for the frame.
    trace.setClock([&] {
        asked = true;
        return 0ull;
    });
    EXPECT_FALSE(trace.isEnabled());
    trace.emit("sfx", {{"name", "x"}});
    EXPECT_FALSE(asked);
}

TEST_F(TraceTest, ObserversSeeEveryEventAndMayRemoveThemselves) {
    std::vector<std::string> seen;
    int selfRemoving = 0;
    selfRemoving = trace.addObserver([&](const std::string& ev, const TraceFields&) {
        seen.push_back("once:" + ev);
        // The id is captured by reference because it is known only after addObserver returns.
        // Removing an observer while emit is running must not make the next one miss the event.
        trace.removeObserver(selfRemoving);
    });
    ids.push_back(selfRemoving);
    ids.push_back(trace.addObserver([&](const std::string& ev, const TraceFields& fields) {
        seen.push_back(ev + ":" + Trace::formatValue(fields.at(0).second));
    }));
    // An observer is enough to switch tracing on; no sink is set.
    EXPECT_TRUE(trace.isEnabled());
    trace.emit("bgm", {{"name", "a.mp3"}});
    trace.emit("bgm", {{"name", ""}});
    EXPECT_EQ(seen, (std::vector<std::string>{"once:bgm", "bgm:a.mp3", "bgm:"}));
}

TEST_F(TraceTest, DumpCollectsProvidersInOrderAndReturnsTheLine) {
    trace.setSink([&](const std::string& line) { lines.push_back(line); });
    ids.push_back(
        trace.addDumpProvider([](TraceFields& fields) { fields.emplace_back("scene", "Stage1_1Scene"); }));
    // Sits between the two others, so its removal also shows that the rest keep their order.
    const int removed = trace.addDumpProvider([](TraceFields& fields) { fields.emplace_back("gone", 1LL); });
    ids.push_back(trace.addDumpProvider([](TraceFields& fields) { fields.emplace_back("x", 10.25); }));
    trace.removeDumpProvider(removed);
    const std::string line = trace.dump();
    // With no clock set, time and frame are zero.
    EXPECT_EQ(line, R"({"t":0.000,"frame":0,"ev":"dump","scene":"Stage1_1Scene","x":10.25})");
    EXPECT_EQ(lines, std::vector<std::string>{line});
    trace.setSink(nullptr);
    EXPECT_EQ(trace.dump(), line) << "stdout still gets the dump when no trace file is written";
}

TEST_F(TraceTest, HandleKeepsOneProviderUntilItGoes) {
    {
        eng::DumpProviderHandle handle;
        handle.set([](TraceFields& fields) { fields.emplace_back("old", 1LL); });
        handle.set([](TraceFields& fields) { fields.emplace_back("new", 2LL); });
        EXPECT_EQ(trace.dump(), R"({"t":0.000,"frame":0,"ev":"dump","new":2})") << "set replaces";
        handle.reset();
        EXPECT_FALSE(handle.isSet());
        // Still set when the block closes, so the handle's destructor has to remove it.
        handle.set([](TraceFields& fields) { fields.emplace_back("last", 3LL); });
    }
    EXPECT_EQ(trace.dump(), R"({"t":0.000,"frame":0,"ev":"dump"})") << "gone with the handle";
}

}  // namespace
