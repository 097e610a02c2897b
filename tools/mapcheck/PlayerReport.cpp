// The side file read as "Загрузить карту" reads it, told in one line.
#include "PlayerReport.h"

#include "world/MapFileTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>

namespace bf::mapcheck {

// Tries the outcomes in order: heroes load stopped, file absent, file unreadable, player restored.
// The first three return early with error set and player empty, the last leaves error empty, so
// exactly one of the two is set and playerDump writes null for the other.
PlayerCheck checkPlayer(const QString& fileName, bool heroesStopped) {
    PlayerCheck check;
    if (heroesStopped) {
        check.error = QCoreApplication::translate(
            "Checker", "the heroes load stopped, so the game does not read it");
        check.line = QStringLiteral("%1: %2").arg(fileName, *check.error);
        return check;
    }
    // Tested before the read so that a missing file gets its own message instead of a read
    // failure.
    if (!QFileInfo::exists(fileName)) {
        check.error = QCoreApplication::translate(
            "Checker", "no such file, so the game leaves the player as he is");
        check.line = QStringLiteral("%1: %2").arg(fileName, *check.error);
        return check;
    }
    QString error;
    check.player = readPlayerFile(fileName, error);
    if (!check.player) {
        check.error = MapFileTexts::cannotRestorePlayer(fileName, error);
        check.line = QCoreApplication::translate("Checker", "%1: restores nothing: %2")
                         .arg(fileName, *check.error);
        return check;
    }
    const SavedPlayer& p = *check.player;
    // Joined into one string, so the list takes the single marker %6 whatever its length.
    QStringList authority;
    for (std::int32_t a : p.Authority)
        authority << QString::number(a);
    // Each arg() fills the lowest-numbered marker left, so the calls must keep the order of the
    // numbers; %10 and %11 are read as two-digit markers, not as %1 and a digit.
    check.line = QCoreApplication::translate(
                     "Checker", "%1: restores the player at (%2, %3) with Money %4, Health %5, "
                                "Authority %6, Power %7, PoopStock %8, Weapon %9, "
                                "and the view at (%10, %11)")
                     .arg(fileName)
                     .arg(p.X)
                     .arg(p.Y)
                     .arg(p.Money)
                     .arg(p.Health)
                     .arg(authority.join(' '))
                     .arg(p.Power)
                     .arg(p.PoopStock)
                     .arg(p.Weapon)
                     .arg(p.ViewX)
                     .arg(p.ViewY);
    return check;
}

QJsonValue playerDump(const PlayerCheck& check) {
    // A default QJsonValue is null, so both keys are present in every outcome.
    return QJsonObject{
        {"fields", check.player ? QJsonValue(playerFields(*check.player)) : QJsonValue()},
        {"error", check.error ? QJsonValue(*check.error) : QJsonValue()}};
}

} // namespace bf::mapcheck
