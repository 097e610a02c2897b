// A world's two files as the game saves them, for tests that load, open or compare them.
#pragma once

#include <QByteArray>
#include <map>

namespace bf::test {

// A territory file of Ground, with a column of Wall at wallColumn when one is given.
inline QByteArray territoryBytes(int wallColumn = -1) {
    QByteArray bytes;
    for (int x = 0; x < 100; ++x)
        bytes += QByteArray(100, x == wallColumn ? '1' : '0') + "\r\n";
    return bytes;
}

// The number of the line of element (x, y): x outer, 101 elements a column.
constexpr int heroLine(int x, int y) {
    return x * 101 + y;
}

// A heroes file with the given lines by line number, the empty element's line elsewhere.
inline QByteArray heroesBytes(const std::map<int, QByteArray>& lines = {}) {
    QByteArray bytes;
    for (int n = 0; n < 100 * 101; ++n) {
        const auto line = lines.find(n);
        bytes +=
            (line != lines.end() ? line->second : QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")) +
            "\r\n";
    }
    return bytes;
}

} // namespace bf::test
