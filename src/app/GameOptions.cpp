// Settings keys and their checks: a damaged file is read as no file at all.
#include "app/GameOptions.h"

#include "platform_core/SettingsFile.h"

#include <QAudio>

namespace bf {

namespace {

const QString VolumeKey = QStringLiteral("sound/volume");
const QString MutedKey = QStringLiteral("sound/muted");
const QString EdgeScrollingKey = QStringLiteral("view/edgeScrolling");
const QString ScaleKey = QStringLiteral("window/scale");
const QString WorldsFolderKey = QStringLiteral("worlds/folder");

// A whole number, or nothing when the text is not one.
std::optional<int> intValue(const QSettings& settings, const QString& key) {
    bool ok = false;
    const int value = settings.value(key).toString().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// QSettings writes "true" and "false"; any other text is no answer.
std::optional<bool> boolValue(const QSettings& settings, const QString& key) {
    const QString text = settings.value(key).toString();
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

} // namespace

GameOptions readOptions(const QSettings& settings) {
    GameOptions options;
    if (settings.status() != QSettings::NoError)
        return options;
    if (const auto volume = intValue(settings, VolumeKey); volume && *volume >= 0 && *volume <= 100)
        options.volume = *volume;
    if (const auto muted = boolValue(settings, MutedKey))
        options.muted = *muted;
    if (const auto edge = boolValue(settings, EdgeScrollingKey))
        options.edgeScrolling = *edge;
    if (const auto scale = intValue(settings, ScaleKey);
        scale && (*scale == 100 || *scale == 150 || *scale == 200))
        options.scale = *scale;
    options.language = readLanguageChoice(settings);
    return options;
}

void writeOptions(QSettings& settings, const GameOptions& options) {
    settings.setValue(VolumeKey, options.volume);
    settings.setValue(MutedKey, options.muted);
    settings.setValue(EdgeScrollingKey, options.edgeScrolling);
    settings.setValue(ScaleKey, options.scale);
    writeLanguageChoice(settings, options.language);
}

double soundLevel(const GameOptions& options) {
    if (options.muted)
        return 0;
    return QAudio::convertVolume(options.volume / 100.0, QAudio::LogarithmicVolumeScale,
                                 QAudio::LinearVolumeScale);
}

QString lastWorldsFolder(const QSettings& settings) {
    if (settings.status() != QSettings::NoError)
        return {};
    return settings.value(WorldsFolderKey).toString();
}

void setLastWorldsFolder(QSettings& settings, const QString& folder) {
    settings.setValue(WorldsFolderKey, folder);
    settings.sync();
}

std::unique_ptr<QSettings> openGameSettings(QString* problem) {
    // Named here rather than by the application object, which does not exist yet when the
    // window's scale is read.
    QString found;
    auto settings = openSettingsFile(
        userSettingsPath(QStringLiteral("brakkenfold"), QStringLiteral("brakkenfold")), found);
    if (problem)
        *problem = found;
    return settings;
}

} // namespace bf
