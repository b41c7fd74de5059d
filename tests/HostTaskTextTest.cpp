// The JSON texts the game sends to its host: byte for byte what the host parses.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "RecordingHost.h"
#include "app/GameConfig.h"
#include "app/JavaPlatform.h"
#include "app/PlatformHandler.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace {

using HostTaskTextTest = HostFixture<RecordingHost>;

// One operation and the single host call it must cause: `send` triggers it, `method` is the host
// entry point expected, `json` the exact text passed to it. `name` only labels a failure.
struct TaskCase {
    const char* name;
    std::function<void()> send;
    const char* method;
    const char* json;
};

// Expects one recorded call per operation and compares it as a pair of method and text. The
// expected texts fix spacing and member order as well, so a change that is still equal JSON fails
// here too.
TEST_F(HostTaskTextTest, EveryOperationSendsItsText) {
    PlatformHandler* handler = PlatformHandler::getInstance();
    // The 7 and 9 given to showInterstitialAd leave no trace in its text, and exitGame and
    // onkeyBackClicked send the same task. A config such as [1,2] goes in as a JSON value, not as
    // a quoted string, while group and function names are escaped. String and boolean tasks carry
    // no group.
    const TaskCase cases[] = {
        {"getOnlineKey", [&] { handler->getOnlineKey(); }, "execTask",
         R"({ "group": "common", "func": "getOnlineKey", "param": {} })"},
        {"initInterstitialAd", [&] { handler->initInterstitialAd(); }, "execTask",
         R"({ "group": "ad", "func": "initInterestitialAd", "param": {} })"},
        {"showInterstitialAd", [&] { handler->showInterstitialAd(7, 9); }, "execTask",
         R"({ "group": "ad", "func": "showInterstitialAd", "param": {} })"},
        {"exitGame", [&] { handler->exitGame(); }, "execTask",
         R"({ "group": "common", "func": "gameExit", "param": {} })"},
        {"onkeyBackClicked", [&] { handler->onkeyBackClicked(); }, "execTask",
         R"({ "group": "common", "func": "gameExit", "param": {} })"},
        {"moreGame", [&] { handler->moreGame(); }, "execTask",
         R"({ "group": "common", "func": "moreGame", "param": {} })"},
        {"onMoreGame", [&] { handler->onMoreGame(); }, "execTask",
         R"({ "group": "common", "func": "moreGame", "param": {} })"},
        {"appPause", [&] { handler->appPause(); }, "execTask",
         R"({ "group": "common", "func": "gamePause", "param": {} })"},
        {"initBannerAd", [&] { handler->initBannerAd("[1,2]"); }, "execTask",
         R"({ "group": "ad", "func": "initBannerAd", "param": {"BannerAD_Config": [1,2]} })"},
        {"showBannerAd", [&] { handler->showBannerAd(); }, "execTask",
         R"({ "group": "ad", "func": "showBannerAd", "param": {} })"},
        {"closeBannerAd", [&] { handler->closeBannerAd(); }, "execTask",
         R"({ "group": "ad", "func": "closeBannerAd", "param": {} })"},
        {"getSDCardRootPath", [&] { handler->getSDCardRootPath(); }, "execStringTask",
         R"({ "func": "getSDCardRootPath", "param": {} })"},
        {"boolean task with members",
         [] { JavaPlatform::callStaticBooleanMethod("isOnline", R"("a": 1, "b": [true])"); },
         "execBooleanTask", R"({ "func": "isOnline", "param": {"a": 1, "b": [true]} })"},
        {"names are escaped", [] { JavaPlatform::callStaticVoidMethod("g\"x", "f\\y\n"); }, "execTask",
         R"({ "group": "g\"x", "func": "f\\y\n", "param": {} })"},
    };
    for (const TaskCase& c : cases) {
        // Cleared for each case, so the size below counts the calls of this operation alone.
        host.calls.clear();
        c.send();
        // An ASSERT, because the next lines read calls[0] and must not run on an empty list.
        ASSERT_EQ(host.calls.size(), 1u) << c.name;
        EXPECT_EQ(host.calls[0].first, c.method) << c.name;
        EXPECT_EQ(host.calls[0].second, c.json) << c.name;
    }
}

// A banner config is placed in the task as raw JSON, so whatever is not exactly one complete value
// has to be dropped before the host is called. The first text shows why: put after
// "BannerAD_Config": it would close the param object and add a second "func" to the task.
TEST_F(HostTaskTextTest, OutsideTextCannotReshapeATask) {
    // The last one nests deep enough to exhaust the stack of a naive reader.
    const std::string badConfigs[] = {
        R"(1}, "func": "gameExit", "x": {)",
        "",
        "[1,2",
        "1 2",
        "[1,]",
        "\"open",
        "{\"a\" 1}",
        "nul",
        "01",
        "1.",
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"ids\": [\"\xe6\xb8\"]}",  // a character cut short is no UTF-8
        "\"\xff\xfe\"",
    };
    for (const std::string& config : badConfigs) {
        PlatformHandler::getInstance()->initBannerAd(config.c_str());
        // The list is never cleared in this loop, since a refused config adds nothing to it. The
        // text is cut to 40 bytes because one config is 200000 bytes long.
        EXPECT_TRUE(host.calls.empty()) << config.substr(0, 40);
    }
    PlatformHandler::getInstance()->initBannerAd(nullptr);
    // Raw members follow the same rule: with braces put around it, this text ends its object early
    // and is no single object.
    JavaPlatform::callStaticVoidMethod("ad", "x", R"("a": 1}, "func": "gameExit)");
    // Wrapped in braces, 1 gives {1}, which is no object. The string task is not sent and its
    // answer is empty.
    EXPECT_TRUE(JavaPlatform::callStaticStringMethod("x", "1").empty());
    EXPECT_TRUE(host.calls.empty());
}

// The config is checked but not rewritten. The outer spaces, the number -1.5e3 and both spellings
// of the same character, escaped and plain, must arrive as they were given.
TEST_F(HostTaskTextTest, BannerConfigKeepsItsBytes) {
    const char* config = R"( {"ids": ["a\"b", "\u6e38", "游"], "n": -1.5e3, "on": null} )";
    PlatformHandler::getInstance()->initBannerAd(config);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].second,
              std::string(R"({ "group": "ad", "func": "initBannerAd", "param": {"BannerAD_Config": )") +
                  config + "} }");
}

TEST_F(HostTaskTextTest, MissingHostMethodsAreSkipped) {
    // Both answers differ from the defaults "" and false, so getting a default back proves that
    // the host's answer was not used.
    host.stringAnswer = "/sdcard";
    host.booleanAnswer = true;
    host.missingMethods = {"execStringTask", "execBooleanTask"};
    std::vector<std::string> logged;
    // The sink writes to a local vector, so it has to be removed before the test returns. The
    // checks up to that point are EXPECTs, which do not leave the test early.
    eng::setLogSink([&](eng::LogLevel, const std::string& text) { logged.push_back(text); });
    EXPECT_EQ(PlatformHandler::getInstance()->getSDCardRootPath(), "");
    EXPECT_FALSE(JavaPlatform::callStaticBooleanMethod("isOnline"));
    EXPECT_TRUE(host.calls.empty());

    // With the methods present again, a task logs a line before and after it runs. The string task
    // also logs its result and the length, 7 for /sdcard.
    host.missingMethods.clear();
    EXPECT_EQ(PlatformHandler::getInstance()->getSDCardRootPath(), "/sdcard");
    EXPECT_TRUE(JavaPlatform::callStaticBooleanMethod("isOnline"));
    eng::setLogSink(nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "---- JavaPlatform ----  ||  方法不存在：execStringTask",
                          "---- JavaPlatform ----  ||  方法不存在：execBooleanTask",
                          "---- JavaPlatform ----  ||  开始执行：execStringTask",
                          "result = /sdcard",
                          "result.length() = 7",
                          "---- JavaPlatform ----  ||  结束执行：execStringTask",
                          "---- JavaPlatform ----  ||  开始执行：execBooleanTask",
                          "---- JavaPlatform ----  ||  结束执行：execBooleanTask",
                      }));

    // Without a host a void task does nothing and a string task answers "". The count stays at the
    // two calls made above.
    JavaPlatform::setHost(nullptr);
    PlatformHandler::getInstance()->exitGame();
    EXPECT_EQ(PlatformHandler::getInstance()->getSDCardRootPath(), "");
    EXPECT_EQ(host.calls.size(), 2u);
}

TEST_F(HostTaskTextTest, EveryTaskTextIsTraced) {
    std::vector<std::string> traced;
    int id =
        eng::Trace::getInstance().addObserver([&](const std::string& ev, const eng::TraceFields& fields) {
            // The observer is told of other events too; only the host ones carry a method and its
            // text as two string fields.
            if (ev != "host") return;
            ASSERT_EQ(fields.size(), 2u);
            traced.push_back(std::get<std::string>(fields[0].second) + " " +
                             std::get<std::string>(fields[1].second));
        });
    PlatformHandler::getInstance()->getOnlineKey();
    PlatformHandler::getInstance()->getSDCardRootPath();
    // A task whose host method is missing is not traced, so three operations leave two entries.
    host.missingMethods = {"execTask"};
    PlatformHandler::getInstance()->exitGame();
    // The trace is shared by the whole program while the observer refers to a local vector, so it
    // must not outlive this test.
    eng::Trace::getInstance().removeObserver(id);
    EXPECT_EQ(traced, (std::vector<std::string>{
                          R"(execTask { "group": "common", "func": "getOnlineKey", "param": {} })",
                          R"(execStringTask { "func": "getSDCardRootPath", "param": {} })",
                      }));
}

}  // namespace
