// Opening, saving and editing the world through the game's own readers, writers and save.
#include "editor/MapDocument.h"

#include "platform/WholeFile.h"
#include "world/HeroesFile.h"
#include "world/MapCheck.h"
#include "world/MapFileTexts.h"
#include "world/TerritoryFile.h"

#include <utility>

namespace bf::editor {

namespace {

// The file's text as the game's bounded read gives it to its reader, or why it cannot be read.
std::optional<mapcheck::FileText> readFile(const QString& name, qsizetype keep,
                                           std::optional<FileError>& error) {
    QFile file;
    QString reason;
    if (openForReading(file, name, reason)) {
        std::optional<mapcheck::FileText> text(std::in_place, name, file, keep);
        if (!text->failed())
            return text;
        // The file opened but reading it failed, so the reason comes from the file; when opening
        // fails, openForReading has filled it in.
        reason = file.errorString();
    }
    error = FileError{name, reason, MapFileTexts::cannotOpen(name, reason)};
    return std::nullopt;
}

FileError saveError(const QString& file, const QString& reason) {
    return {file, reason, MapFileTexts::cannotSave(file, reason)};
}

// The territory file of a world of Ground, as the game saves it.
QByteArray groundTerritory() {
    QByteArray bytes;
    // Each line of the file is one column x of the map, MapHeight codes long.
    for (int x = 0; x < MapWidth; ++x)
        bytes += QByteArray(MapHeight, char(Ground)) + "\r\n";
    return bytes;
}

} // namespace

MapDocument::MapDocument(QObject* parent) : QObject(parent) {
    connect(&undo_, &QUndoStack::cleanChanged, this, &MapDocument::cleanChanged);
    newWorld();
}

MapDocument::~MapDocument() = default;

bool MapDocument::saveNeedsNames() const {
    // A world whose load ended in an error also needs names chosen anew, so a plain save does not
    // put it back over the files it came from. A successful saveAs lifts that.
    return territoryFile_.isEmpty() || heroesFile_.isEmpty() || loadError_.has_value();
}

void MapDocument::newWorld() {
    // Loaded the way the game loads a saved pair, so the new world is exactly what the game
    // holds after loading what it is saved as.
    auto world = freshWorld();
    readTerritory(*world, groundTerritory(), {});
    const QByteArray heroes = writeHeroes(*world, {});
    readHeroes(*world, heroes, {});
    // Both names stay empty, so save() refuses until saveAs has supplied them.
    replaceWorld(std::move(world), {}, {}, {}, std::nullopt);
}

// Both files are read before anything is replaced, so an unreadable one leaves the current world,
// its undo history and its names untouched. Errors in the contents are not returned: the world is
// replaced all the same, and they are kept in loadError_ and the findings.
std::optional<FileError> MapDocument::open(const QString& territory, const QString& heroes) {
    std::optional<FileError> error;
    const auto territoryText = readFile(territory, TerritoryChars, error);
    if (!territoryText)
        return error;
    const auto heroesText = readFile(heroes, HeroesChars, error);
    if (!heroesText)
        return error;
    auto world = freshWorld();
    mapcheck::CheckResult check =
        mapcheck::checkMaps(*world, &*territoryText, &*heroesText, mapcheck::russianReportTexts());
    replaceWorld(std::move(world), territory, heroes, std::move(check.findings),
                 std::move(check.error));
    return std::nullopt;
}

std::unique_ptr<World> MapDocument::freshWorld() {
    // The world replaced last is reused: a new one costs a megabyte of fresh pages each time.
    if (!spare_)
        return std::make_unique<World>();
    // The old contents must go before reuse. Moving the pointer out leaves spare_ empty until
    // replaceWorld puts the next outgoing world there.
    spare_->reset();
    return std::move(spare_);
}

void MapDocument::replaceWorld(std::unique_ptr<World> world, QString territory, QString heroes,
                               QList<Finding> findings, std::optional<QString> loadError) {
    // The outgoing world becomes the spare. On the very first call there is none, so spare_ stays
    // null and the next load allocates.
    spare_ = std::exchange(world_, std::move(world));
    occupiedKnown_ = false;
    territoryFile_ = std::move(territory);
    heroesFile_ = std::move(heroes);
    findings_ = std::move(findings);
    loadError_ = std::move(loadError);
    remembered_.clear();
    // The commands hold before and after values of the old world's cells, so none may outlive it.
    undo_.clear();
    undo_.setClean();
    // Signals go out only when every field is set, so a slot that reads the document sees the new
    // state whole.
    Q_EMIT worldReplaced();
    Q_EMIT fileNamesChanged();
    Q_EMIT findingsChanged();
}

std::optional<FileError> MapDocument::save() {
    if (saveNeedsNames()) {
        const QString file = territoryFile_.isEmpty() ? heroesFile_ : territoryFile_;
        return saveError(file, QStringLiteral("файлы нужно назвать заново"));
    }
    return saveAs(territoryFile_, heroesFile_);
}

std::optional<FileError> MapDocument::saveAs(const QString& territory, const QString& heroes) {
    // With one file for both, the second commit would replace what the first had just written.
    if (sameFile(territory, heroes))
        return saveError(heroes, QStringLiteral("это файл территории"));
    const QByteArray bytes[] = {writeTerritory(*world_), writeHeroes(*world_, {})};
    SaveFile territoryFile(territory);
    SaveFile heroesFile(heroes);
    // Both written in full before either replaces its file.
    if (!territoryFile.write(bytes[0]))
        return saveError(territory, territoryFile.error());
    if (!heroesFile.write(bytes[1]))
        return saveError(heroes, heroesFile.error());
    if (!territoryFile.commit())
        return saveError(territory, territoryFile.error());
    if (!heroesFile.commit())
        return saveError(heroes, heroesFile.error());
    // Names, load error and clean mark change only after both commits, so after any failure the
    // document still counts as unsaved as it was before.
    territoryFile_ = territory;
    heroesFile_ = heroes;
    loadError_.reset();
    undo_.setClean();
    Q_EMIT fileNamesChanged();
    return std::nullopt;
}

CharacterValues MapDocument::valuesFor(std::int32_t kind) const {
    const auto found = remembered_.find(kind);
    // A kind not edited since the world was loaded gets its default values.
    return found != remembered_.end() ? found->second : defaultValues(kind);
}

void MapDocument::rememberValues(std::int32_t kind, const CharacterValues& values) {
    remembered_[kind] = values;
}

// Scans the whole grid once, when the flags are not known; from then on applyEdits keeps them
// current cell by cell.
void MapDocument::findCharacters() const {
    const Hero* const heroes = &world_->Heroes[0][0];
    for (int cell = 0; cell < MapWidth * GridHeight; ++cell)
        occupied_[cell] = !isEmptyHero(heroes[cell].Kind);
    occupiedKnown_ = true;
}

void MapDocument::applyEdits(const CellEdits& edits, bool forward) {
    edits.apply(*world_, forward);
    // While the flags are unknown there is nothing to update, as the next scan reads the changed
    // world anyway. The side chosen must match the one edits.apply has just written.
    if (occupiedKnown_)
        for (const HeroEdit& edit : edits.heroes())
            occupied_[edit.cell] = !isEmptyHero((forward ? edit.after : edit.before).Kind);
    // Sent last, so listeners find both the world and the flags already changed.
    Q_EMIT cellsChanged(edits.cells());
}

} // namespace bf::editor
