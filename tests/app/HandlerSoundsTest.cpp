// The real handlers' voices and action sounds through the real QtSound: an inspected
// character's voice and a menu action's sound are each heard at once and whole.
#include "app/Unit1.h"
#include "platform/Sound.h"
#include "support/FixtureData.h"
#include "support/PulseRecorder.h"
#include "support/Seams.h"
#include "support/ToneWav.h"

#include <gtest/gtest.h>

namespace {

using namespace bf;
using namespace bf::test;
using namespace std::chrono_literals;

// Drives the real handlers directly and matches what the recorder heard with the moments they were
// called. Without a running PulseAudio daemon it is skipped, not failed.
TEST(HandlerSounds, AnInspectionVoiceAndAnActionSoundAreHeardWhole) {
    const PulseServer& server = PulseServer::shared();
    if (!server.running())
        GTEST_SKIP() << "no PulseAudio daemon to listen to: " << server.failure().toStdString();
    FixtureDataDir data;
    // The two lengths differ, so a voice and an action sound in the wrong order fail the checks
    // below: 300 ms passes as 295 to 305, 400 ms as 395 to 405.
    data.writeFile(QStringLiteral("botan.wav"), toneWav(300ms, 700));
    data.writeSolidTile(QStringLiteral("botan.bmp"), Qt::blue, 40);
    data.writeFile(QStringLiteral("sounds/eblya.wav"), toneWav(400ms, 900));
    ScriptedDialogs dialogs;
    QtSound sound;
    NoPacing pacer;
    // Like the dialogs, sound and pacer, the world is declared before the form and so destroyed
    // after it.
    auto world = std::make_unique<World>();
    world->Player.X = 3;
    world->Player.Y = 3;
    world->Heroes[3][3].Kind = Nerd;
    TForm1 form(*world, FormSeams{dialogs, sound, data.dataDir(), &pacer});
    form.guarded([&] { form.FormCreate(); });
    form.show();
    PulseRecorder recorder(server);
    ASSERT_TRUE(recorder.running()) << recorder.failure().toStdString();

    ASSERT_TRUE(recorder.waitForQuiet(100ms, 5s));
    const auto inspected = SteadyClock::now();
    // Cells are 30 pixels a side, so 3 * 30 + 15 = 105 is the middle of cell 3, where the Nerd
    // stands.
    form.guarded(
        [&] { form.PaintBox1MouseDown(TMouseButton::mbLeft, 0, 3 * 30 + 15, 3 * 30 + 15); });
    // The action waits until the voice has been counted, which keeps the sounds in the order of
    // `asked`.
    ASSERT_TRUE(recorder.waitForSounds(1, 5s));
    const auto chosen = SteadyClock::now();
    form.ListBox1->addItem(QStringLiteral("Выебать"));
    form.ListBox1->setCurrentRow(0);
    form.guarded([&] { form.ListBox1DblClick(); });
    ASSERT_TRUE(recorder.waitForSounds(2, 5s));
    const std::vector<HeardSound> heard = recorder.stop();

    ASSERT_TRUE(dialogs.exceptions.isEmpty()) << dialogs.exceptions.join('\n').toStdString();
    ASSERT_TRUE(dialogs.messages.isEmpty());
    // Must end the test on a mismatch, as the loop below indexes both entries.
    ASSERT_EQ(heard.size(), 2u);
    const std::pair<SteadyClock::time_point, std::chrono::milliseconds> asked[] = {
        {inspected, 300ms}, {chosen, 400ms}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(heard[i].start - asked[i].first, -10ms) << i;
        EXPECT_LE(heard[i].start - asked[i].first, 100ms) << i;
        EXPECT_GE(heard[i].length, asked[i].second - 5ms) << i;
        EXPECT_LE(heard[i].length, asked[i].second + 5ms) << i;
    }
}

} // namespace
