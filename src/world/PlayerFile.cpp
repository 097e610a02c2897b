// Side file of the player: the fields by name in one JSON object with a format version, every
// value an integer of 32 bits within its range; anything else in the file refuses the whole file.
#include "world/PlayerFile.h"

#include "platform_core/WholeFile.h"
#include "world/FileCommit.h"
#include <QCoreApplication>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace bf {

namespace {

// Moves the player's state between a Hero with the view corner, a SavedPlayer record and JSON
// text. Saving goes through savePlayer, then writePlayer, which builds on playerFields; loading
// goes through readPlayerFile, parsePlayer and then restorePlayer. The Fields table drives both
// directions for the single values, while Authority, being an array, is handled beside it. A
// refusal is an empty optional with the reason in error, and no Hero changes before restorePlayer
// is called.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// One single-valued member of SavedPlayer: its JSON key, where it is stored and the range, both
// ends included, that parsePlayer accepts. The pointer to member lets one loop serve them all
// through saved.*f.member.
struct Field {
    const char* name;
    std::int32_t SavedPlayer::*member;
    std::int32_t min;
    std::int32_t max;
};

// The player's place is a map cell and the view's corner is kept where scrolling keeps it;
// the values have no bounds in the game, which lets them wrap. Nothing in the game changes the
// weapon and only gun0.bmp exists: another number would fail every frame.
const Field Fields[] = {
    {"X", &SavedPlayer::X, 0, MapWidth - 1},
    {"Y", &SavedPlayer::Y, 0, MapHeight - 1},
    {"Money", &SavedPlayer::Money, Min32, Max32},
    {"Health", &SavedPlayer::Health, Min32, Max32},
    {"Power", &SavedPlayer::Power, Min32, Max32},
    {"PoopStock", &SavedPlayer::PoopStock, Min32, Max32},
    {"Weapon", &SavedPlayer::Weapon, 0, 0},
    {"ViewX", &SavedPlayer::ViewX, 0, MaxView},
    {"ViewY", &SavedPlayer::ViewY, 0, MaxView},
};

const QString VersionKey = QStringLiteral("version");
const QString AuthorityKey = QStringLiteral("Authority");

// A JSON number that is a whole number of 32 bits. JSON has only one kind of number, so 5.0
// and 5e0 are 5 too; 5.5, a text or true are not.
std::optional<std::int32_t> int32Of(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range is tested before the cast because converting a double outside 32 bits is
    // undefined. A double holds every 32-bit integer exactly, so the limits are sharp: 2147483647
    // passes, 2147483648 does not.
    if (d != std::trunc(d) || d < Min32 || d > Max32)
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

QString notInt32(const QString& name) {
    return QCoreApplication::translate("PlayerFile", "поле %1 не целое число от %2 до %3")
        .arg(name)
        .arg(Min32)
        .arg(Max32);
}

std::optional<SavedPlayer> fail(QString& error, const QString& reason) {
    error = reason;
    return std::nullopt;
}

} // namespace

// The name is added to, not given a new extension: "a.txt" gives "a.txt.player", so "a.txt" and
// "a.map" keep separate side files.
QString playerFileName(const QString& heroesFileName) {
    return heroesFileName + QStringLiteral(".player");
}

// A new saved field needs a line here and in restorePlayer, a member in SavedPlayer and a row in
// Fields; without the row it is neither written nor accepted.
SavedPlayer savePlayer(const Hero& player, std::int32_t viewX, std::int32_t viewY) {
    SavedPlayer saved;
    saved.X = player.X;
    saved.Y = player.Y;
    saved.Money = player.Money;
    saved.Health = player.Health;
    // The length comes from the Hero's array, so saved.Authority must be at least as long;
    // restorePlayer copies by the length of the saved one.
    std::copy(std::begin(player.Authority), std::end(player.Authority), saved.Authority.begin());
    saved.Power = player.Power;
    saved.PoopStock = player.PoopStock;
    saved.Weapon = player.Weapon;
    saved.ViewX = viewX;
    saved.ViewY = viewY;
    return saved;
}

// Checks nothing itself: the place and the view are in range because parsePlayer has enforced it,
// so a record built any other way must already keep those ranges.
void restorePlayer(const SavedPlayer& saved, Hero& player, std::int32_t& viewX,
                   std::int32_t& viewY) {
    player.X = saved.X;
    player.Y = saved.Y;
    player.Money = saved.Money;
    player.Health = saved.Health;
    std::copy(saved.Authority.begin(), saved.Authority.end(), std::begin(player.Authority));
    player.Power = saved.Power;
    player.PoopStock = saved.PoopStock;
    player.Weapon = saved.Weapon;
    viewX = saved.ViewX;
    viewY = saved.ViewY;
}

QJsonObject playerFields(const SavedPlayer& saved) {
    QJsonObject object;
    for (const Field& f : Fields)
        object.insert(QLatin1String(f.name), saved.*f.member);
    QJsonArray authority;
    for (std::int32_t a : saved.Authority)
        authority.append(a);
    object.insert(AuthorityKey, authority);
    return object;
}

QByteArray writePlayer(const SavedPlayer& saved) {
    QJsonObject object = playerFields(saved);
    object.insert(VersionKey, PlayerFileVersion);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The first check that fails decides the reason, and error is left alone on success.
std::optional<SavedPlayer> parsePlayer(QByteArrayView bytes, QString& error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QCoreApplication::translate("PlayerFile", "не JSON (%1 у байта %2)")
                               .arg(parseError.errorString())
                               .arg(parseError.offset));
    if (!document.isObject())
        return fail(error, QCoreApplication::translate("PlayerFile", "не объект JSON"));
    const QJsonObject object = document.object();

    // Absence is tested apart from the type, since a missing key would otherwise be reported as a
    // value that is not an integer.
    if (!object.contains(VersionKey))
        return fail(error, QCoreApplication::translate("PlayerFile", "нет поля version"));
    const auto version = int32Of(object.value(VersionKey));
    if (!version)
        return fail(error, notInt32(VersionKey));
    // Comes before the check for unknown fields, so a file of another format is refused for its
    // version and not for some field this one lacks.
    if (*version != PlayerFileVersion)
        return fail(error,
                    QCoreApplication::translate("PlayerFile", "версия %1, а читается только %2")
                        .arg(*version)
                        .arg(PlayerFileVersion));

    QSet<QString> known{VersionKey, AuthorityKey};
    for (const Field& f : Fields)
        known.insert(QLatin1String(f.name));
    // Keys are compared exactly: "money" is refused here as unknown before the loop below can
    // report "Money" as missing.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return fail(
                error,
                QCoreApplication::translate("PlayerFile", "неизвестное поле %1").arg(it.key()));

    SavedPlayer saved;
    for (const Field& f : Fields) {
        const QString name = QLatin1String(f.name);
        if (!object.contains(name))
            return fail(error, QCoreApplication::translate("PlayerFile", "нет поля %1").arg(name));
        const auto value = int32Of(object.value(name));
        if (!value)
            return fail(error, notInt32(name));
        // With a map 100 cells wide, X 99 passes and X 100 is refused. For fields spanning Min32
        // to Max32 this can't fail after int32Of.
        if (*value < f.min || *value > f.max)
            return fail(error, QCoreApplication::translate("PlayerFile", "поле %1 = %2 вне %3 … %4")
                                   .arg(name)
                                   .arg(*value)
                                   .arg(f.min)
                                   .arg(f.max));
        saved.*f.member = *value;
    }
    if (!object.contains(AuthorityKey))
        return fail(error, QCoreApplication::translate("PlayerFile", "нет поля Authority"));
    const QJsonValue authority = object.value(AuthorityKey);
    // The count must match exactly because the loop below indexes saved.Authority by the length of
    // the JSON list: a longer list would write past its end, a shorter one would leave groups at 0
    // unnoticed.
    if (!authority.isArray() || authority.toArray().size() != int(saved.Authority.size()))
        return fail(
            error, QCoreApplication::translate("PlayerFile", "поле Authority не список из %1 чисел")
                       .arg(saved.Authority.size()));
    const QJsonArray values = authority.toArray();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto value = int32Of(values[i]);
        if (!value)
            return fail(error, notInt32(QStringLiteral("Authority[%1]").arg(i)));
        saved.Authority[i] = *value;
    }
    return saved;
}

std::optional<SavedPlayer> readPlayerFile(const QString& fileName, QString& error) {
    settleBeside(fileName);
    QFile file;
    if (!openForReading(file, fileName, error))
        return std::nullopt;
    // One byte more than allowed tells a file that is too big without reading the rest.
    const QByteArray bytes = file.read(PlayerFileMaxBytes + 1);
    // Tested before the bytes are used, so a failed read gives the system's reason and not a
    // complaint about cut-off JSON.
    if (file.error() != QFileDevice::NoError)
        return fail(error, file.errorString());
    // Exactly 16384 bytes still pass; the extra byte asked for above makes 16385 the size that is
    // refused.
    if (bytes.size() > PlayerFileMaxBytes)
        return fail(error, QCoreApplication::translate("PlayerFile", "файл больше %1 байт")
                               .arg(PlayerFileMaxBytes));
    return parsePlayer(bytes, error);
}

} // namespace bf
