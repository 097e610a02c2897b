// Opening, saving and editing the world through the game's own readers, writers and save.
#include "editor_core/MapDocument.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "findings/MapCheck.h"
#include "findings/MapPair.h"
#include "platform_core/SystemReasons.h"
#include "world/HeroesFile.h"
#include "world/MapFileTexts.h"
#include "world/TerritoryFile.h"

#include <QBuffer>
#include <utility>

namespace bf::editor {

namespace {

// Keeps one world with its file names, findings and undo stack, and moves it between disk and
// memory. newWorld(), open() and restore() each fill a world from freshWorld() and hand it to
// replaceWorld(), which resets the shared state and signals the change; a failed open() returns
// before that and leaves the current world in place. save() goes on to saveAs() only when
// saveNeedsNames() allows it. Edits reach the world through applyEdits(), in either direction.
FileError openError(const QString& file, const QString& systemReason) {
    const QString reason = russianReason(systemReason);
    return {file, reason, MapFileTexts::cannotOpen(file, reason)};
}

FileError saveError(const QString& file, const QString& reason) {
    return {file, reason, MapFileTexts::cannotSave(file, reason)};
}

// Every file that could not be saved, each on a line of its own; the first is the error's file.
FileError saveError(const QList<SaveFailure>& failures) {
    // Needs at least one failure, which saveAs() checks first. Later failures lengthen only the
    // message; file and reason stay those of the first.
    FileError error = saveError(failures.first().file, russianReason(failures.first().reason));
    for (qsizetype i = 1; i < failures.size(); ++i)
        error.message +=
            QLatin1Char('\n') +
            MapFileTexts::cannotSave(failures[i].file, russianReason(failures[i].reason));
    return error;
}

} // namespace

MapDocument::MapDocument(QObject* parent) : QObject(parent) {
    // QUndoStack accepts a limit only while it is empty, so this comes before anything can be
    // pushed.
    undo_.setUndoLimit(UndoSteps);
    connect(&undo_, &QUndoStack::cleanChanged, this, &MapDocument::cleanChanged);
    newWorld();
}

MapDocument::~MapDocument() = default;

// True for a new world, which has no names, and for one whose files were not read whole, where
// saving under the old names would overwrite what was not understood. A successful saveAs() clears
// all these conditions.
bool MapDocument::saveNeedsNames() const {
    return files_.territory.isEmpty() || files_.heroes.isEmpty() || loadError_.has_value() ||
           !openedWhole_;
}

void MapDocument::newWorld() {
    // Loaded the way the game loads a saved pair, so the new world is exactly what the game
    // holds after loading what it is saved as.
    auto world = freshWorld();
    readTerritory(*world, groundTerritory(), {});
    const QByteArray heroes = writeHeroes(*world, {});
    readHeroes(*world, heroes, {});
    replaceWorld(std::move(world), {}, {}, {}, std::nullopt);
    // Nothing was lost in loading, but saveNeedsNames() still holds, as both names are empty.
    openedWhole_ = true;
}

std::optional<FileError> MapDocument::open(const QString& territory, const QString& heroes) {
    findings::ReadFailure failure;
    const auto territoryText = findings::readMapFile(territory, TerritoryChars, failure);
    if (!territoryText)
        return openError(territory, failure.reason);
    const auto heroesText = findings::readMapFile(heroes, HeroesChars, failure);
    if (!heroesText)
        return openError(heroes, failure.reason);
    auto world = freshWorld();
    const findings::ReportTexts& texts = findings::russianReportTexts();
    findings::CheckResult check = findings::checkMaps(*world, &*territoryText, &*heroesText, texts);
    check.findings << findings::foreignBytes(&*territoryText, &*heroesText, check.findings, texts);
    // Taken once the foreign bytes are in the list and before the list is moved away below. A
    // single finding is enough to make save() ask for names.
    const bool whole = check.findings.isEmpty();
    replaceWorld(std::move(world), territory, heroes, std::move(check.findings),
                 std::move(check.error));
    openedWhole_ = whole;
    return std::nullopt;
}

void MapDocument::restore(const QByteArray& territory, const QByteArray& heroes,
                          const QString& territoryFile, const QString& heroesFile,
                          bool needsNames) {
    // The texts come from memory and pass through the same check as files; the names serve as
    // labels and become the document's file names.
    QBuffer territoryBuffer, heroesBuffer;
    territoryBuffer.setData(territory);
    heroesBuffer.setData(heroes);
    territoryBuffer.open(QIODevice::ReadOnly);
    heroesBuffer.open(QIODevice::ReadOnly);
    const findings::FileText territoryText(territoryFile, territoryBuffer, TerritoryChars);
    const findings::FileText heroesText(heroesFile, heroesBuffer, HeroesChars);
    auto world = freshWorld();
    findings::CheckResult check =
        findings::checkMaps(*world, &territoryText, &heroesText, findings::russianReportTexts());
    const bool whole = check.findings.isEmpty() && !needsNames;
    replaceWorld(std::move(world), territoryFile, heroesFile, std::move(check.findings),
                 std::move(check.error));
    openedWhole_ = whole;
    // Has to follow replaceWorld(), which marks the stack clean; the restored world then counts as
    // unsaved until saveAs() succeeds.
    undo_.resetClean(); // no step back reaches what is on disk
}

std::unique_ptr<World> MapDocument::freshWorld() {
    // The world replaced last is reused: a new one costs a megabyte of fresh pages each time.
    if (!spare_)
        return std::make_unique<World>();
    // Cleared before reuse, as it still holds an earlier map. Moving it out leaves spare_ empty
    // until replaceWorld() puts the outgoing world there, so two worlds take turns.
    spare_->reset();
    return std::move(spare_);
}

void MapDocument::replaceWorld(std::unique_ptr<World> world, QString territory, QString heroes,
                               QList<Finding> findings, std::optional<QString> loadError) {
    // The old world stays allocated but will be wiped by a later load, so pointers into it must be
    // given up on worldReplaced().
    spare_ = std::exchange(world_, std::move(world));
    occupiedKnown_ = false;
    files_.territory = std::move(territory);
    files_.heroes = std::move(heroes);
    openFindings_ = std::move(findings);
    findings_ = openFindings_;
    loadError_ = std::move(loadError);
    // Remembered values and undo steps belong to the old world and must not reach the new one.
    remembered_.clear();
    undo_.clear();
    undo_.setClean();
    Q_EMIT worldReplaced();
    Q_EMIT fileNamesChanged();
    Q_EMIT findingsChanged();
}

std::optional<FileError> MapDocument::save() {
    if (saveNeedsNames()) {
        // Names the territory file unless it has no name; for a new world both are empty.
        const QString file = files_.territory.isEmpty() ? files_.heroes : files_.territory;
        return saveError(file, EditorTexts::filesToNameAnew());
    }
    return saveAs(files_.territory, files_.heroes);
}

std::optional<FileError> MapDocument::saveAs(const QString& territory, const QString& heroes) {
    if (sameFile(territory, heroes))
        return saveError(heroes, EditorTexts::isTheTerritoryFile());
    const findings::PairSave result = findings::savePair(
        *world_, {territory, heroes}, findings::russianReportTexts(), unsafeSave_);
    // Called on success too, so that the findings of an earlier refused save disappear.
    showSaveFindings(result.differences);
    if (!result.differences.isEmpty())
        return saveError(result.differences.first().file, EditorTexts::saveWouldReadOtherwise());
    if (!result.failures.isEmpty())
        return saveError(result.failures);
    // Reached only when both files are written: a refused or failed save keeps the old names and
    // the unsaved state.
    files_.territory = territory;
    files_.heroes = heroes;
    loadError_.reset();
    openedWhole_ = true;
    undo_.setClean();
    Q_EMIT fileNamesChanged();
    return std::nullopt;
}

void MapDocument::showSaveFindings(const QList<Finding>& findings) {
    // findings_ is openFindings_ plus those of the last save, so equal sizes mean none of the
    // latter are shown. With 2 from opening and 3 from a save the sizes are 5 and 2, and a save
    // without differences goes on to bring the list back to 2.
    if (findings.isEmpty() && findings_.size() == openFindings_.size())
        return;
    findings_ = openFindings_ + findings;
    Q_EMIT findingsChanged();
}

CharacterValues MapDocument::valuesFor(std::int32_t kind) const {
    // The values last remembered for this kind win over the defaults, until another world is
    // loaded.
    const auto found = remembered_.find(kind);
    return found != remembered_.end() ? found->second : defaultValues(kind);
}

void MapDocument::rememberValues(std::int32_t kind, const CharacterValues& values) {
    remembered_[kind] = values;
}

void MapDocument::findCharacters() const {
    // Reads the grid as one flat run, so a cell's number here is the same as HeroEdit::cell.
    const Hero* const heroes = &world_->Heroes[0][0];
    for (int cell = 0; cell < MapWidth * GridHeight; ++cell)
        occupied_[cell] = !isEmptyHero(heroes[cell].Kind);
    occupiedKnown_ = true;
}

void MapDocument::applyEdits(const CellEdits& edits, bool forward) {
    edits.apply(*world_, forward);
    // Updates just the touched cells, from the after values going forward and the before values
    // going back. If the marks are not known yet there is nothing to keep up, since
    // findCharacters() reads the whole world anyway.
    if (occupiedKnown_)
        for (const HeroEdit& edit : edits.heroes())
            occupied_[edit.cell] = !isEmptyHero((forward ? edit.after : edit.before).Kind);
    // Sent last, so listeners find the world and the marks already in step.
    Q_EMIT cellsChanged(edits.cells());
}

} // namespace bf::editor
