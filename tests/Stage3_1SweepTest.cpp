#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StageTestBed.h"
#include "engine/FileUtils.h"
#include "engine/PadSpots.h"
#include "engine/Touch.h"
#include "headless/ScriptParser.h"
#include "physics/Player.h"
#include "stages/Stage3_1Layer.h"
#include "stages/Stage3_1Scene.h"

// The forced run may press the hero into anything, so no timing of a jump may leave him
// hanging: each jump of the win route is moved over every frame of the stage, the others
// staying where they are, and every run must end in a win or a death. One test per jump of
// the route, so that they run side by side.
class Stage3_1SweepTest : public StageTestBed, public ::testing::WithParamInterface<int> {
protected:
    struct Jump {
        long long press = 0;
        long long release = 0;
    };
    enum class Ending { Won, Died, Hanging };
    struct Run {
        Ending ending = Ending::Hanging;
        long long frame = 0;
    };

    void SetUp() override {
        StageTestBed::SetUp();
        eng::FileUtils::getInstance().setSearchPaths({RESOURCES_DIR});
    }

    // The win script's jumps and its length, in frames from the stage's first frame.
    static bool readRoute(std::vector<Jump>& jumps, long long& length) {
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!ScriptParser::parseFile(TEST_DATA_DIR "/../scenarios/stage_3_1/win.txt", commands, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        length = 0;
        for (const ScriptCommand& command : commands) {
            const bool jumpButton = command.button == eng::PadButton::Function;
            if (command.kind == ScriptCommand::Kind::Press && jumpButton) jumps.push_back({length, length});
            if (command.kind == ScriptCommand::Kind::Release && jumpButton && !jumps.empty())
                jumps.back().release = length;
            if (command.kind == ScriptCommand::Kind::Wait || command.kind == ScriptCommand::Kind::Expect)
                length += command.steps;
        }
        return !jumps.empty();
    }

    // A fresh life with the jump button held through these jumps; it is over at a win or a
    // death, and counts as hanging when neither has come a few seconds after the route's end.
    static Run play(const std::vector<Jump>& jumps, long long length) {
        Stage3_1Layer* layer = runStage<Stage3_1Scene, Stage3_1Layer>();
        if (!layer) return {};
        Player* hero = layer->getPlayer();
        eng::TouchDispatcher& input = eng::TouchDispatcher::getInstance();
        const eng::Vec2 button = eng::padSpot(eng::PadButton::Function).location;
        bool held = false;
        for (long long frame = 0; frame < length + 180; ++frame) {
            const bool hold = std::any_of(jumps.begin(), jumps.end(), [frame](const Jump& jump) {
                return jump.press <= frame && frame < jump.release;
            });
            if (hold && !held) input.queueBegan(kButtonSource, button);
            if (!hold && held) input.queueEnded(kButtonSource, button);
            held = hold;
            steps(1);
            if (hero->isDead()) return {Ending::Died, frame};
            if (!hero->isControlEnabled()) return {Ending::Won, frame};
        }
        if (held) input.queueEnded(kButtonSource, button);
        steps(1);
        return {Ending::Hanging, length};
    }

    static constexpr int kButtonSource = 4000;
    // Under the sanitizers, which run many times slower, every sixth frame.
#ifdef GULLIBLE_SANITIZED
    static constexpr long long kFrameStride = 6;
#else
    static constexpr long long kFrameStride = 1;
#endif
};

TEST_P(Stage3_1SweepTest, EveryTimingOfThisJumpEndsInAWinOrADeath) {
    std::vector<Jump> jumps;
    long long length = 0;
    ASSERT_TRUE(readRoute(jumps, length));
    const size_t moved = static_cast<size_t>(GetParam());
    ASSERT_LT(moved, jumps.size()) << "the route has fewer jumps";
    if (moved == 0) {
        ASSERT_EQ(play(jumps, length).ending, Ending::Won) << "the route as it stands";
    }
    const Jump jump = jumps[moved];
    jumps.erase(jumps.begin() + static_cast<std::ptrdiff_t>(moved));
    // A jump pressed once the life has ended without it changes nothing.
    const Run without = play(jumps, length);
    ASSERT_NE(without.ending, Ending::Hanging) << "jump " << moved << " left out";
    jumps.push_back(jump);
    for (long long press = 0; press <= std::min(length, without.frame + 1); press += kFrameStride) {
        jumps.back() = {press, press + jump.release - jump.press};
        ASSERT_NE(play(jumps, length).ending, Ending::Hanging)
            << "jump " << moved << " pressed on frame " << press;
    }
}

// The route's five jumps.
INSTANTIATE_TEST_SUITE_P(WinRoute, Stage3_1SweepTest, ::testing::Range(0, 5));
