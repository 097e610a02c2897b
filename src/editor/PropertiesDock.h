// The inspector dock: the selected cell's terrain and character, and the character's values
// the heroes file stores, edited as undoable steps. For kinds 1-5 the standings the game sets at
// load are shown and not offered.
#pragma once

#include "editor/CharacterValues.h"
#include "editor/TileArt.h"

#include <QDockWidget>
#include <QPoint>
#include <array>
#include <optional>

class QLabel;
class QSpinBox;

namespace bf::editor {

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
    QSpinBox* box(int index) const { return boxes_[index]; }
    // The terrain and character lines as shown.
    QString terrainText() const;
    QString characterText() const;

Q_SIGNALS:
    // The user changed a value of the character at cell.
    void valuesEdited(QPoint cell, const CharacterValues& values);

private:
    void showNothing();
    CharacterValues shownValues() const;
    void boxEdited(int index);
    // Puts the box's value back and says why, where the value was typed.
    void refuse(int index, const QString& why);

    const TileArt& art_;
    std::optional<QPoint> cell_;
    std::int32_t kind_ = 0;
    CharacterValues values_;
    QLabel* place_;
    QLabel* picture_;
    QLabel* terrain_;
    QLabel* character_;
    QWidget* valuesBox_;
    std::array<QSpinBox*, BoxCount> boxes_{};
};

} // namespace bf::editor
