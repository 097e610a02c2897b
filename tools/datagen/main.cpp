// brakkenfold-datagen: draws, synthesises and writes the data folder, the sample maps and the
// desktop icon. Usage: brakkenfold-datagen <data-dir> <maps-dir> <dist-dir>
#include "Characters.h"
#include "Icon.h"
#include "Menus.h"
#include "Synth.h"
#include "Terrain.h"
#include "Worlds.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // Fonts and painting need a platform; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data-dir> <maps-dir> <dist-dir>\n", argv[0]);
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString maps = QString::fromLocal8Bit(argv[2]);
    const QString dist = QString::fromLocal8Bit(argv[3]);
    try {
        for (const QString& dir : {data, data + "/sounds", data + "/soundtracks", maps, dist}) {
            if (!QDir().mkpath(dir)) {
                throw std::runtime_error("cannot create " + dir.toStdString());
            }
        }
        datagen::writeTerrain(data);
        datagen::writeCharacters(data);
        datagen::writeSynthSounds(data);
        datagen::writeMenus(data);
        datagen::writeWorld(datagen::yardWorld(), maps, "yard");
        datagen::writeWorld(datagen::townWorld(), maps, "town");
        datagen::writeIcons(dist);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brakkenfold-datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
