// JSON form of the territory kinds and the non-empty hero records.
#include "Dump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <bit>

namespace bf::mapcheck {

namespace {

using HeroFields = std::array<std::int32_t, sizeof(Hero) / sizeof(std::int32_t)>;

// The outer array runs over x and the inner one over y, the same order as the grid itself.
QJsonArray territory(const World& world) {
    QJsonArray columns;
    for (const auto& column : world.Territory) {
        QJsonArray kinds;
        for (const TerrainCell& c : column)
            kinds.append(c.Kind);
        columns.append(kinds);
    }
    return columns;
}

QJsonArray heroes(const World& world) {
    QJsonArray list;
    for (int x = 0; x < MapWidth; ++x)
        for (int y = 0; y < GridHeight; ++y) {
            // The record is reread as plain 32-bit integers in memory order, so adding or moving a
            // field in Hero changes the dump. bit_cast compiles only if Hero is trivially copyable
            // and its size is a whole number of such integers.
            const auto fields = std::bit_cast<HeroFields>(world.Heroes[x][y]);
            // The test covers all fields, not just Kind: a record with Kind 0 and one leftover
            // value is still listed.
            if (std::all_of(fields.begin(), fields.end(), [](std::int32_t f) { return f == 0; }))
                continue;
            QJsonArray values;
            for (std::int32_t f : fields)
                values.append(f);
            list.append(QJsonObject{{"x", x}, {"y", y}, {"fields", values}});
        }
    return list;
}

} // namespace

QByteArray dumpWorld(const World& world, const std::optional<QString>& error,
                     const QJsonValue& player) {
    // QJsonObject keeps its keys sorted, so the output order is error, heroes, player, territory,
    // whatever the order here.
    const QJsonObject root{{"territory", territory(world)},
                           {"heroes", heroes(world)},
                           {"error", error ? QJsonValue(*error) : QJsonValue(QJsonValue::Null)},
                           {"player", player}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace bf::mapcheck
