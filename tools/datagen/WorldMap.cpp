// The territory file lists columns (line x = column x); the heroes file has 101 lines per
// column, the last of each for the storage-only row y = 100, which stays empty.
#include "WorldMap.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace datagen {
namespace {

constexpr int kStoredRows = kMapSize + 1;
const QByteArray kEmptyLine = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

const std::optional<Character>& at(const WorldMap& w, int x, int y) {
    static const std::optional<Character> none;
    return y < kMapSize ? w.heroes[x][y] : none;
}

// Column 10 of a line repeats the Kind of the element on the next line of the file.
int nextKind(const WorldMap& w, int x, int y) {
    const int n = x * kStoredRows + y + 1;
    if (n >= kMapSize * kStoredRows) {
        return 0;
    }
    const auto& next = at(w, n / kStoredRows, n % kStoredRows);
    return next ? next->Kind : 0;
}

QByteArray heroLine(const Character& c, int next) {
    QStringList v;
    for (int value : {c.Kind, c.Money, c.Health, c.Power, c.Prices[0], c.Prices[1], c.Prices[1],
                      c.Prices[2], c.Prices[2], next}) {
        v << QString::number(value);
    }
    for (int a : c.Authority) {
        v << QString::number(a);
    }
    return v.join(',').toLatin1();
}

} // namespace

WorldMap::WorldMap() {
    for (auto& column : terrain) {
        column.fill('0');
    }
}

void writeWorld(const WorldMap& world, const QString& mapsDir, const QString& name) {
    QByteArray territory;
    for (int x = 0; x < kMapSize; ++x) {
        territory.append(world.terrain[x].data(), kMapSize);
        territory.append("\r\n");
    }
    writeFile(mapsDir + "/" + name + "-territory.txt", territory);

    QByteArray heroes;
    for (int x = 0; x < kMapSize; ++x) {
        for (int y = 0; y < kStoredRows; ++y) {
            const auto& c = at(world, x, y);
            if (c && !world.isGround(x, y)) {
                throw std::logic_error("a character off the ground in " + name.toStdString());
            }
            heroes.append(c ? heroLine(*c, nextKind(world, x, y)) : kEmptyLine);
            heroes.append("\r\n");
        }
    }
    writeFile(mapsDir + "/" + name + "-heroes.txt", heroes);
}

} // namespace datagen
