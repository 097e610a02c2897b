// killed_save_child STEP TERRITORY HEROES PLAYER: saves the new world of KilledSaveWorlds.h
// through the programs' one commit and kills itself with SIGKILL once the commit has done STEP
// steps (0: never). Exits 0 when the save went through, 1 when it failed.
#include "support/KilledSaveWorlds.h"
#include "world/FileCommit.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const int killAt = std::atoi(argv[1]);
    const bf::test::WorldBytes bytes = bf::test::newWorld();
    int steps = 0;
    const QList<bf::SaveFailure> failures =
        bf::commitFiles({{QString::fromLocal8Bit(argv[2]), bytes.territory},
                         {QString::fromLocal8Bit(argv[3]), bytes.heroes},
                         {QString::fromLocal8Bit(argv[4]), bytes.player}},
                        {}, [&](const QString& step) {
                            if (++steps == killAt) {
                                std::fprintf(stderr, "killed after %s\n", qPrintable(step));
                                std::raise(SIGKILL);
                            }
                        });
    for (const bf::SaveFailure& f : failures)
        std::fprintf(stderr, "%s: %s\n", qPrintable(f.file), qPrintable(f.reason));
    return failures.isEmpty() ? 0 : 1;
}
