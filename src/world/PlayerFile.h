// The player's side file: beside a heroes file, what the player has made and where he looks, as
// small JSON that the two map files (which never hold the player) leave out.
#pragma once

#include "world/World.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace bf {

// The fields of Player that mean something for the player, and the view.
struct SavedPlayer {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Money = 0;
    std::int32_t Health = 0;
    std::array<std::int32_t, 8> Authority{};
    std::int32_t Power = 0;
    std::int32_t PoopStock = 0;
    std::int32_t Weapon = 0;
    std::int32_t ViewX = 0;
    std::int32_t ViewY = 0;

    friend bool operator==(const SavedPlayer&, const SavedPlayer&) = default;
};

inline constexpr int PlayerFileVersion = 1;
// Far more than a side file ever holds; a bigger file is refused unread.
inline constexpr qsizetype PlayerFileMaxBytes = 16 * 1024;

// The side file of a heroes file: its name with ".player" added.
QString playerFileName(const QString& heroesFileName);

SavedPlayer savePlayer(const Hero& player, std::int32_t viewX, std::int32_t viewY);
// Writes the saved fields into the player and the view; the player's other fields stay.
void restorePlayer(const SavedPlayer& saved, Hero& player, std::int32_t& viewX,
                   std::int32_t& viewY);

// The fields by their record names, without the version: the file's body and the checker's dump.
QJsonObject playerFields(const SavedPlayer& saved);

// The bytes of a side file.
QByteArray writePlayer(const SavedPlayer& saved);

// A side file's bytes, every value checked; nothing, with the reason in Russian for the box,
// when anything is wrong.
std::optional<SavedPlayer> parsePlayer(QByteArrayView bytes, QString& error);

// The same from a file, read only if it is a regular file of at most PlayerFileMaxBytes.
std::optional<SavedPlayer> readPlayerFile(const QString& fileName, QString& error);

} // namespace bf
