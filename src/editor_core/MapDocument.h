// The world being edited: the World, its two file names, the undo stack and what the game's
// readers found in the files. No widgets: everything here runs headless.
#pragma once

#include "editor_core/CellEdits.h"
#include "editor_core/CharacterValues.h"
#include "findings/Finding.h"
#include "world/FileCommit.h"
#include "world/World.h"
#include "world/WorldNames.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QUndoStack>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace bf::editor {

// A file that could not be read or written, and the system's reason.
struct FileError {
    QString file;
    QString reason;
    // The game's own message of a file that cannot be opened or saved (MapFileTexts).
    QString message;
};

class MapDocument : public QObject {
    Q_OBJECT
public:
    // The steps that can be undone; older ones are forgotten. A step keeps both states of
    // every cell it changed (a whole-map fill that takes 10 000 characters off, about 2 MB),
    // so the history holds its memory within some hundreds of megabytes however long one
    // edits.
    static constexpr int UndoSteps = 100;

    // Starts with a new world.
    explicit MapDocument(QObject* parent = nullptr);
    ~MapDocument() override;

    const World& world() const { return *world_; }
    QUndoStack& undoStack() { return undo_; }
    const QUndoStack& undoStack() const { return undo_; }

    // Empty for a new world.
    const WorldFiles& files() const { return files_; }
    const QString& territoryFile() const { return files_.territory; }
    const QString& heroesFile() const { return files_.heroes; }
    // True where "Сохранить" must ask for both names first: a new world, a pair whose heroes
    // load stopped at a value that is not a number (writing back would drop every character
    // after it), or one that was not a whole, clean map: with findings, or not as the game saves
    // it (writing over it would lose what the game never reads).
    bool saveNeedsNames() const;
    // The game's own message when the heroes load stopped, as it would show it.
    const std::optional<QString>& loadError() const { return loadError_; }

    // No changes since the last open, new or save: the undo stack's clean index.
    bool isClean() const { return undo_.isClean(); }

    // What the readers found in the pair, in file order, territory first; then, after a save
    // that was stopped, where the game would read the saved files otherwise. Texts in Russian.
    const QList<Finding>& findings() const { return findings_; }

    // A world of Ground with no characters, as the game holds it after loading such a pair.
    void newWorld();
    // Reads the pair through the game's readers, territory first, into a new world. A file that
    // cannot be read leaves the document as it was and is returned.
    std::optional<FileError> open(const QString& territory, const QString& heroes);
    // Writes both files through the game's writers and its atomic save, after reading the bytes
    // back through the game's readers: where they would read otherwise, nothing is written and
    // the places join the findings. Both are written in full before either replaces its file, so
    // a failure leaves both as they were. Returns the failure; on success the document is clean.
    std::optional<FileError> save();
    std::optional<FileError> saveAs(const QString& territory, const QString& heroes);
    // A recovered world: the pair's bytes read through the game's readers as an open reads
    // files, under the world's own file names (empty for a new world), with unsaved changes that
    // no undo takes away; `needsNames` keeps the first save asking for names.
    void restore(const QByteArray& territory, const QByteArray& heroes,
                 const QString& territoryFile, const QString& heroesFile, bool needsNames);
    // Told, before a save writes, of a file it writes in place with no copy of its old bytes.
    void setUnsafeSaveWarning(UnsafeSave warn) { unsafeSave_ = std::move(warn); }

    // The values a new character of this kind gets: those of the last one of its kind picked or
    // edited, else defaultValues(kind).
    CharacterValues valuesFor(std::int32_t kind) const;
    void rememberValues(std::int32_t kind, const CharacterValues& values);

    // Whether a character stands on a cell (numbered as in CellEdits) or on (x, y): a bit per cell,
    // so a fill of the whole map need not read every character record.
    bool hasCharacter(int cell) const {
        if (!occupiedKnown_) // worked out at the first question after a new world
            findCharacters();
        return occupied_[cell];
    }
    bool hasCharacter(int x, int y) const { return hasCharacter(cellIndex(x, y)); }

    // For the commands: writes the edits into the world and tells which cells changed.
    void applyEdits(const CellEdits& edits, bool forward);

Q_SIGNALS:
    // Cells whose terrain or character changed, each once (x, y).
    void cellsChanged(const QList<QPoint>& cells);
    // The whole world was replaced (new or open): everything is to be drawn again.
    void worldReplaced();
    // The file names or the load error changed.
    void fileNamesChanged();
    void findingsChanged();
    // Forwarded from the undo stack.
    void cleanChanged(bool clean);

private:
    UnsafeSave unsafeSave_;
    std::unique_ptr<World> freshWorld();
    void findCharacters() const;
    void replaceWorld(std::unique_ptr<World> world, QString territory, QString heroes,
                      QList<Finding> findings, std::optional<QString> loadError);
    void showSaveFindings(const QList<Finding>& findings);

    std::unique_ptr<World> world_;
    std::unique_ptr<World> spare_; // the world replaced last, kept for the next open
    WorldFiles files_;
    std::optional<QString> loadError_;
    bool openedWhole_ = true; // the files opened last were a whole, clean map
    QList<Finding> openFindings_;
    QList<Finding> findings_; // openFindings_, then those of a stopped save
    QUndoStack undo_;
    std::map<std::int32_t, CharacterValues> remembered_;
    mutable std::array<bool, MapWidth * GridHeight> occupied_{};
    mutable bool occupiedKnown_ = false;
};

} // namespace bf::editor
