// The inspector dock: the selected cell's terrain and character, and the character's values
// the heroes file stores, edited as undoable steps. For kinds 1-5 the standings the game sets at
// load are shown and not offered. Its labels and fields keep their width whatever they show.
#pragma once

#include "editor_core/CharacterValues.h"
#include "editor_window/TileArt.h"

#include <QDockWidget>
#include <QPoint>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

class ElidedLabel;

// A value typed into a field: the number, or why the text is refused (in Russian). Only what the
// file's fields hold is taken: whole numbers of the signed 32-bit range, as digits with an
// optional sign; nothing is clipped or guessed.
struct TypedValue {
    std::optional<std::int32_t> value;
    QString refusal;
};
TypedValue readTypedValue(const QString& text);

class PropertiesDock : public QDockWidget {
    Q_OBJECT
public:
    explicit PropertiesDock(const TileArt& art, QWidget* parent = nullptr);
    // Shows the cell as the world holds it; none clears the dock.
    void showCell(const World& world, std::optional<QPoint> cell);
    std::optional<QPoint> cell() const { return cell_; }

    // The value boxes in CharacterValues order: Money, Health, Power, Prices[0..2],
    // Authority[0..5].
    static constexpr int BoxCount = 6 + StoredStandings;
    QLineEdit* box(int index) const { return boxes_[std::size_t(index)]; }
    // The terrain and character lines as shown.
    QString terrainText() const;
    QString characterText() const;
    // Why the text of a box was refused; empty when none is.
    QString refusalText() const;

Q_SIGNALS:
    // The user changed a value of the character at cell.
    void valuesEdited(QPoint cell, const CharacterValues& values);
    // Return or Escape in a box: the keys go back to the map.
    void editingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNothing();
    void showValues(bool shown);
    // Takes the text of a box; false, with the reason shown, when it is refused.
    bool boxEdited(int index);
    void refuse(int index, const QString& why);
    void clearRefusal(int index);

    const TileArt& art_;
    std::optional<QPoint> cell_;
    std::int32_t kind_ = 0;
    CharacterValues values_;
    ElidedLabel* place_;
    QLabel* picture_;
    ElidedLabel* terrain_;
    ElidedLabel* character_;
    QWidget* valuesBox_;
    QLabel* refusal_;
    std::optional<int> shownRefusal_; // the box whose reason refusal_ gives
    std::array<QLineEdit*, BoxCount> boxes_{};
    std::array<bool, BoxCount> refused_{};
};

} // namespace bf::editor_window
