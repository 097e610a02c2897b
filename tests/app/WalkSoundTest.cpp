// A real walk through the real handler and the real QtSound: its step sounds are heard while the
// walk runs, not once the handler returns.
#include "app/Unit1.h"
#include "platform/Sound.h"
#include "support/FixtureData.h"
#include "support/GroundWorld.h"
#include "support/PulseRecorder.h"
#include "support/Seams.h"
#include "support/ToneWav.h"

#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

double ms(SteadyClock::duration d) {
    return double(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) / 1000.0;
}

TEST(WalkSound, TheFirstStepIsHeardBeforeTheWalkReturns) {
    const PulseServer& server = PulseServer::shared();
    if (!server.running())
        GTEST_SKIP() << "no PulseAudio daemon to listen to: " << server.failure().toStdString();
    FixtureDataDir data;
    data.writeFile(QStringLiteral("sounds/step_sound.wav"), toneWav(150ms, 1000));
    ScriptedDialogs dialogs;
    QtSound sound;
    World world;
    bf::test::fillGround(world);
    world.Player.X = 2;
    world.Player.Y = 2;
    // Paced by the display, as the game is.
    TForm1 form(world, FormSeams{dialogs, sound, data.dataDir()});
    form.guarded([&] { form.FormCreate(); });
    form.show();
    PulseRecorder recorder(server);
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    ASSERT_TRUE(recorder.waitForQuiet(100ms, 5s));
    const auto walkStarts = SteadyClock::now();
    // Ten cells to the right: twelve steps, each on screen for a refresh.
    form.guarded(
        [&] { form.PaintBox1MouseDown(TMouseButton::mbRight, 0, 12 * 30 + 15, 2 * 30 + 15); });
    const auto walkReturns = SteadyClock::now();
    // Steps follow each other a refresh apart: only after the last is the sink quiet for long.
    ASSERT_TRUE(recorder.waitForQuiet(200ms, 5s));
    const std::vector<HeardSound> heard = recorder.stop();

    ASSERT_EQ(world.Player.X, 12);
    std::cout << "  walk returns " << ms(walkReturns - walkStarts) << " ms after the click\n";
    for (const HeardSound& s : heard)
        std::cout << "  sound from " << ms(s.start - walkStarts) << " ms, lasts " << ms(s.length)
                  << " ms\n";
    // Each step cuts off the one before, so the steps run together into one stretch of sound.
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.front().start, walkReturns);
    EXPECT_LE(heard.front().start - walkStarts, 100ms);
    // The last step, a refresh before the walk returns, is heard whole.
    const auto end = heard.back().start + heard.back().length;
    EXPECT_GE(end - walkReturns, 100ms);
    EXPECT_LE(end - walkReturns, 150ms + 100ms);
}

} // namespace
