/*
 * Checks text labels and the font lookup under them against the fonts really installed on the
 * machine, with a headless canvas for the pixels. Most tests build labels and compare their sizes,
 * so they hold relations between sizes rather than exact pixel counts. FontLibrary is a singleton
 * shared by all the tests: the one that simulates a machine without fonts has to close it both
 * before and after, or its setup would leak into the others.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "HeadlessCanvas.h"
#include "engine/FontLibrary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {
namespace {

// Fonts and fontconfig's tables are let go after the last test, as the game does at exit.
class FontCleanup : public ::testing::Environment {
public:
    void TearDown() override { FontLibrary::getInstance().closeAll(); }
};
::testing::Environment* const kFontCleanup = ::testing::AddGlobalTestEnvironment(new FontCleanup);

class LabelTTFTest : public ::testing::Test {
protected:
    // Runs before the canvas member is destroyed, so what the pool releases goes while the backend
    // still exists.
    void TearDown() override { AutoreleasePool::getInstance().drain(); }
    HeadlessCanvas canvas;
};

Size sizeOf(const std::string& text) {
    return LabelTTF::create(text, "Arial", 30)->getContentSize();
}

TEST_F(LabelTTFTest, FontNamesFindInstalledFaces) {
    FontLibrary& fonts = FontLibrary::getInstance();
    const FontLibrary::Face arial = fonts.findFace("Arial");
    EXPECT_NE(arial.file.find("LiberationSans"), std::string::npos) << arial.file;
    EXPECT_FALSE(fonts.findFace("Trebuchet MS").file.empty());
    EXPECT_EQ(fonts.findFace("Arial", "IQ: 250").file, arial.file);
    // Text that Arial's face cannot show must lead to another face, while the Latin text above
    // keeps the same one.
    for (const char* text : {"智商: 250", "こんにちは"}) {
        const FontLibrary::Face face = fonts.findFace("Arial", text);
        EXPECT_FALSE(face.file.empty()) << text;
        EXPECT_NE(face.file, arial.file) << text;
    }
}

// A machine with no font at all: one error line for the whole run, naming what was tried and
// where, and labels that stay empty instead of failing.
TEST_F(LabelTTFTest, NoFontAtAllIsSaidOnceWithWhatWasTried) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string folder = ::testing::TempDir() + "no-fonts-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder + "/empty");
    std::ofstream(folder + "/fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder << "/empty</dir><cachedir>" << folder
        << "/cache</cachedir></fontconfig>\n";
    FontLibrary& fonts = FontLibrary::getInstance();
    // fontconfig reads FONTCONFIG_FILE when it loads its configuration, so one loaded by an
    // earlier test has to go first.
    fonts.closeAll();
    setenv("FONTCONFIG_FILE", (folder + "/fonts.conf").c_str(), 1);
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    EXPECT_TRUE(fonts.findFace("Arial").file.empty());
    EXPECT_TRUE(fonts.findFace("Trebuchet MS", "智商").file.empty());
    EXPECT_EQ(LabelTTF::create("IQ: 250", "Arial", 30)->getContentSize(), Size(0, 0));
    // All is put back before the ASSERT below, which leaves the test on failure: a sink still set
    // would write to a dead vector.
    setLogSink(nullptr);
    unsetenv("FONTCONFIG_FILE");
    fonts.closeAll();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no font found"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"Arial\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(folder + "/empty"), std::string::npos) << errors[0];
}

TEST_F(LabelTTFTest, SizeFollowsTheTextAndLineBreaks) {
    EXPECT_LT(sizeOf("IQ: 1").width, sizeOf("IQ: 100").width);
    const Size oneLine = sizeOf("side.");
    const Size twoLines = sizeOf("side.\n^_^");
    EXPECT_GT(twoLines.height, oneLine.height * 1.5f);
    // Either order of the pair is one break, while two \n make an empty line between.
    for (const char* sameBreak : {"side.\n\r^_^", "side.\r\n^_^"})
        EXPECT_EQ(sizeOf(sameBreak), twoLines) << sameBreak;
    EXPECT_GT(sizeOf("side.\n\n^_^").height, twoLines.height);
    EXPECT_EQ(sizeOf("ab\r").height, sizeOf("ab").height);
    EXPECT_GT(LabelTTF::create("智商", "Arial", 30)->getContentSize().width, 30);
}

TEST_F(LabelTTFTest, BoxWrapsAtItsWidthAndKeepsItsSize) {
    const std::string hint = "Not every brick that looks solid will carry you across.";
    LabelTTF* label = LabelTTF::create(hint, "Arial", 25, Size(154, 170));
    EXPECT_EQ(label->getContentSize(), Size(154, 170));
    EXPECT_LE(label->getTexture()->getPixelsWide(), 154);
    // sizeOf measures at size 30 and this label is 25: two such lines are about 2.4 of its own, so
    // the text must wrap to at least three.
    EXPECT_GT(label->getTexture()->getPixelsHigh(), 2 * sizeOf("Not").height);
    // A height of 0 leaves the box open: the width is kept and the height follows the text.
    LabelTTF* open = LabelTTF::create("Seconds", "Arial", 25, Size(154, 0));
    EXPECT_EQ(open->getContentSize().width, 154);
    EXPECT_EQ(open->getContentSize().height,
              LabelTTF::create("Seconds", "Arial", 25)->getContentSize().height);
}

// The countdown and the IQ label change text in place: same centre, same crisp filter.
TEST_F(LabelTTFTest, NewTextStaysCentredAndKeepsItsFilter) {
    LabelTTF* label = LabelTTF::create("8", "Arial", 50);
    label->setPosition(400, 240);
    label->getTexture()->setAliasTexParameters();
    for (const char* text : {"7", "", "10"}) {
        label->setString(text);
        const Rect box = label->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMidX(), 400) << text;
        EXPECT_FLOAT_EQ(box.getMidY(), 240) << text;
        // The empty text may leave no texture to ask; the filter must still be there for "10".
        if (label->getTexture()) {
            EXPECT_FALSE(label->getTexture()->isAntiAliased()) << text;
        }
    }
    EXPECT_EQ(label->getString(), "10");
}

TEST_F(LabelTTFTest, TextIsDrawnInTheLabelsColour) {
    // At this size the stem of the "I" covers the centre pixel, while 100 points to the left is
    // still background.
    LabelTTF* label = LabelTTF::create("I", "Arial", 200);
    label->setPosition(400, 240);
    label->setColor(Color3B(255, 0, 0));
    canvas.draw(label);
    const Color4B middle = canvas.pixelAt(400, 240);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 0);
    EXPECT_EQ(canvas.pixelAt(300, 240).r, 0);
}

}  // namespace
}  // namespace eng
