/*
 * Tests a store of integers and booleans from its encoding up to the file on disk. The StoreFile
 * tests encode and decode in memory and damage the bytes in between. The UserDefaultTest cases
 * work on the shared UserDefault in a folder of their own: set changes the values in memory, flush
 * writes them out, and reopen loads them again. The last test kills a writing process again and
 * again to show that a flush is all or nothing.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ResourceTest.h"
#include "engine/FileUtils.h"
#include "engine/StoreFile.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Covers both ends of the int range and keys that a line-based text format has to escape: an empty
// one, and one with a space, a percent sign, a line break, a control byte and a non-ASCII letter.
// The smallest int is written as a subtraction because 2147483648 does not fit an int.
const StoreFile::Values kSample = {
    {"Played_To_Big", 3},
    {"Played_To_Small", 6},
    {"FIRST_LAUNCH", false},
    {"Launch_Count", -2147483647 - 1},
    {"Switch_Music", true},
    {"isMusic", 2147483647},
    {"", 1},
    {"odd key %20\n\x01é", true},
};

TEST(StoreFile, EveryKeyRoundTrips) {
    std::string error;
    auto back = StoreFile::decode(StoreFile::encode(kSample), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, kSample);
    // No values at all is a valid store, while an empty string is not: the next test starts at
    // length 0.
    EXPECT_TRUE(StoreFile::decode(StoreFile::encode({}), error));
}

TEST(StoreFile, AnyTruncationOrFlippedByteIsDetected) {
    const std::string good = StoreFile::encode(kSample);
    std::string error;
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(StoreFile::decode(good.substr(0, length), error)) << "length " << length;
    for (size_t i = 0; i < good.size(); ++i) {
        std::string damaged = good;
        // Flips one bit, which can leave the text plausible: '1' (0x31) turns into '5' (0x35).
        // Parsing alone would accept that, so the format has to check its content as a whole.
        damaged[i] ^= 0x04;
        EXPECT_FALSE(StoreFile::decode(damaged, error)) << "byte " << i;
    }
    // Extra text after a complete store is refused too, even in the shape of an entry.
    EXPECT_FALSE(StoreFile::decode(good + "i 1 extra\n", error));
}

class UserDefaultTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The process id and the test name keep parallel runs apart. The folder is only cleared,
        // not made, so the first flush has to create it.
        dir_ = fs::temp_directory_path() / ("gullible-store-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ResourceTest::TearDown();
    }
    // A fresh load, as a new process would see the store.
    UserDefault& reopen() {
        // Setting the directory makes the one shared instance load again, dropping values that
        // were not flushed. References taken earlier stay valid.
        UserDefault::getInstance().setDirectory(dir_.string());
        return UserDefault::getInstance();
    }
    void writeFile(const std::string& content) {
        fs::create_directories(dir_);
        // This reopen serves only to learn the path and loads before the new content is written;
        // the caller must reopen once more to read it.
        std::ofstream(reopen().getFilePath(), std::ios::binary) << content;
    }
    fs::path dir_;
};

TEST_F(UserDefaultTest, FlushedValuesSurviveAReload) {
    UserDefault& store = reopen();
    EXPECT_EQ(store.getIntegerForKey("Played_To_Big", 1), 1);
    EXPECT_TRUE(store.getBoolForKey("Switch_Sounds", true));
    store.setIntegerForKey("Played_To_Big", 4);
    store.setBoolForKey("FIRST_LAUNCH", false);
    ASSERT_TRUE(store.flush());
    reopen();
    EXPECT_EQ(store.getIntegerForKey("Played_To_Big", 1), 4);
    EXPECT_FALSE(store.getBoolForKey("FIRST_LAUNCH", true));
    // A stored boolean can be read as an integer: false gives 0, not the default 7.
    EXPECT_EQ(store.getIntegerForKey("FIRST_LAUNCH", 7), 0);
    EXPECT_TRUE(logs_.empty());
    // The temporary file may exist only while a flush is under way.
    EXPECT_FALSE(fs::exists(store.getFilePath() + ".tmp"));
}

TEST_F(UserDefaultTest, DamagedFileIsSetAsideAndDefaultsApply) {
    UserDefault& store = reopen();
    store.setIntegerForKey("Launch_Count", 9);
    ASSERT_TRUE(store.flush());
    std::string good = *FileUtils::readWholeFile(store.getFilePath());
    // Half a file, foreign bytes and an empty file all count as damage, whereas a file that does
    // not exist is a normal first start and logs nothing. The literal is split because the E would
    // otherwise be read as part of the hex escape.
    for (const std::string& damaged : {good.substr(0, good.size() / 2),
                                       std::string("\x7f"
                                                   "ELF garbage"),
                                       std::string()}) {
        writeFile(damaged);
        // Cleared after writeFile, which reopens the store itself, so the count below belongs to
        // the reload alone.
        logs_.clear();
        UserDefault& reloaded = reopen();
        EXPECT_EQ(reloaded.getIntegerForKey("Launch_Count", 0), 0);
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find("damaged"), std::string::npos);
        EXPECT_FALSE(fs::exists(reloaded.getFilePath()));
        reloaded.setIntegerForKey("Launch_Count", 1);
        ASSERT_TRUE(reloaded.flush());
        EXPECT_EQ(reopen().getIntegerForKey("Launch_Count", 0), 1);
    }
    // The damaged files are kept beside the store, never deleted.
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        asides += entry.path().filename().string().find(".damaged-") != std::string::npos;
    // Three rounds in quick succession need three different names, or a later file would replace
    // an earlier one.
    EXPECT_EQ(asides, 3);
}

TEST_F(UserDefaultTest, EverySetIsTraced) {
    std::vector<std::string> seen;
    // Field 0 is the key and field 1 the value, a bool or a long long; events other than "store"
    // are skipped.
    int id = Trace::getInstance().addObserver([&seen](const std::string& ev, const TraceFields& fields) {
        if (ev != "store") return;
        std::string line = std::get<std::string>(fields.at(0).second) + "=";
        const TraceValue& value = fields.at(1).second;
        line += std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                    : std::to_string(std::get<long long>(value));
        seen.push_back(line);
    });
    // The observer is already listening here, so the expected list also shows that loading is not
    // traced as a set.
    UserDefault& store = reopen();
    store.setIntegerForKey("Played_To_Small", 5);
    store.setBoolForKey("Switch_Music", false);
    Trace::getInstance().removeObserver(id);
    EXPECT_EQ(seen, (std::vector<std::string>{"Played_To_Small=5", "Switch_Music=false"}));
}

TEST_F(UserDefaultTest, UnwritableDirectoryFailsTheFlushAndKeepsTheValues) {
    fs::create_directories(dir_);
    // A plain file stands where a folder is needed, so creating the directory fails even for a
    // user with full rights.
    std::ofstream(dir_ / "file") << "x";
    UserDefault& store = UserDefault::getInstance();
    store.setDirectory((dir_ / "file" / "sub").string());
    store.setIntegerForKey("Launch_Count", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(logs_.size(), 1u);
    EXPECT_EQ(store.getIntegerForKey("Launch_Count", 0), 3);
}

// A child flushes states 1, 2, 3 ... in a loop and is killed at a random moment; the
// file must then read back as one complete state, never a mix, a default or a damage.
TEST_F(UserDefaultTest, SigkillDuringFlushNeverLeavesABadFile) {
    constexpr int kKills = 300;
    // The fixed seed repeats the delays, but where the child is when the signal comes still
    // varies.
    std::mt19937 random(20261223);
    UserDefault& store = reopen();
    store.setIntegerForKey("Played_To_Big", 0);
    ASSERT_TRUE(store.flush());
    int lastSeen = 0;
    int killedMidFlush = 0;  // the temporary file was left behind
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefault& own = reopen();
            // Goes on from the last state on disk, so states only grow from one child to the next.
            // The loop has no exit: the child must not return into the test runner.
            for (int state = own.getIntegerForKey("Played_To_Big", 0) + 1;; ++state) {
                own.setIntegerForKey("Played_To_Big", state);
                // The other values follow from the state, so a mix of two states shows. State 8
                // means 8 % 6 + 1 = 3, true and 56.
                own.setIntegerForKey("Played_To_Small", state % 6 + 1);
                own.setBoolForKey("FIRST_LAUNCH", state % 2 == 0);
                own.setIntegerForKey("Launch_Count", state * 7);
                own.flush();
            }
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been reaped by now, so nothing writes to the file while it is read.
        ASSERT_TRUE(WIFSIGNALED(status));
        logs_.clear();
        UserDefault& back = reopen();
        ASSERT_TRUE(logs_.empty()) << "after kill " << kill << ": " << logs_[0];
        int state = back.getIntegerForKey("Played_To_Big", -1);
        // Equal is allowed, as a child may die before its first flush is complete.
        ASSERT_GE(state, lastSeen) << "after kill " << kill;
        // State 0 was saved by the parent with this one key, so there is nothing else to compare.
        if (state > 0) {
            EXPECT_EQ(back.getIntegerForKey("Played_To_Small", -1), state % 6 + 1);
            // The default is the opposite of the expected value, so a missing key fails as well.
            EXPECT_EQ(back.getBoolForKey("FIRST_LAUNCH", state % 2 != 0), state % 2 == 0);
            EXPECT_EQ(back.getIntegerForKey("Launch_Count", -1), state * 7);
        }
        lastSeen = state;
        // remove returns true if the file existed, which adds one to the count, and it clears the
        // way for the next round.
        killedMidFlush += fs::remove(back.getFilePath() + ".tmp");
    }
    EXPECT_GT(lastSeen, 0);
    // Had no kill landed inside a flush, the loop would have proved nothing.
    EXPECT_GT(killedMidFlush, 0);
    std::printf("store survived %d SIGKILLs (%d during a flush); %d states flushed\n", kKills, killedMidFlush,
                lastSeen);
}

}  // namespace
}  // namespace eng
