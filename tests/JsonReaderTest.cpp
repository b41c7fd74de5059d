/*
 * Sorts texts that are exactly one JSON value from those that are not, reads string members out of
 * an object, and sends a string through the writer and back. The last check ties the two classes
 * together: what one escapes, the other must restore.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/JsonReader.h"
#include "app/JsonWriter.h"

namespace {

TEST(JsonReaderTest, TellsOneValueFromAnythingElse) {
    const char* values[] = {
        "0",  "-1.5e+3", " [1, {\"a\": [true, false, null]}] ", "\"\\u00e9\\ud83d\\ude00\\n\"", "{}",
        "[]", "\"\"",    "\"\xe6\xb8\xb8 \xf0\x9f\x98\x80\""};
    const char* notValues[] = {"", " ", "1 2", "[1,]", "{\"a\"}", "{a: 1}", "'x'", "\"\\x\"", "\"\\ud83d\"",
                               "\"tab\there\"", "+1", ".5", "1e", "tru", "[1]]", "{\"a\": 1,}",
                               // bytes that are no UTF-8: stray, cut short, overlong, a surrogate
                               "\"\xff\"", "\"\xe6\xb8\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "[\"a\x80\"]"};
    for (const char* text : values) EXPECT_TRUE(JsonReader::isValue(text)) << text;
    for (const char* text : notValues) EXPECT_FALSE(JsonReader::isValue(text)) << text;
}

TEST(JsonReaderTest, ReadsTopLevelStringMembers) {
    // The nested "func" comes first in the text, so a reader that ignored depth would return
    // "inner".
    std::string task = R"({ "group": "ad", "param": {"func": "inner"}, "func": "a\"b\u00e9\ud83d\ude00" })";
    EXPECT_EQ(JsonReader::readStringMember(task, "func"),
              std::optional<std::string>("a\"b\xc3\xa9\xf0\x9f\x98\x80"));
    EXPECT_EQ(JsonReader::readStringMember(task, "group"), std::optional<std::string>("ad"));
    // A member that is no string gives the same empty result as a missing one.
    EXPECT_EQ(JsonReader::readStringMember(task, "param"), std::nullopt);
    EXPECT_EQ(JsonReader::readStringMember(task, "missing"), std::nullopt);
    EXPECT_EQ(JsonReader::readStringMember(R"({"func": "x"} trailing)", "func"), std::nullopt);
    EXPECT_EQ(JsonReader::readStringMember(R"(["func", "x"])", "func"), std::nullopt);
}

TEST(JsonReaderTest, ReadsBackWhatTheWriterQuotes) {
    std::string awkward = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f end ") + "\xe6\xb8\xb8";
    JsonWriter writer;
    writer.addString("text", awkward);
    EXPECT_TRUE(JsonReader::isValue(writer.toString()));
    EXPECT_EQ(JsonReader::readStringMember(writer.toString(), "text"), std::optional<std::string>(awkward));
}

}  // namespace
