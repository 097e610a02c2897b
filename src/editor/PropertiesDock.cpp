// The inspector's form: labels for the cell, one spin box for each stored value.
#include "editor/PropertiesDock.h"

#include "editor/Brush.h"
#include "editor/CellPictures.h"
#include "editor/MapPainter.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

namespace bf::editor {

namespace {

// Shows one cell's terrain and character and offers the character's values for editing. One index
// runs through field(), Titles and boxes_, so their orders must agree. showCell() fills the boxes
// from the world and keeps the same values in values_; a user's change arrives in boxEdited(),
// which compares the boxes with values_ and emits valuesEdited(). The dock does not write to the
// world itself, so the receiver of that signal has to make the edit.
std::int32_t* field(CharacterValues& values, int index) {
    switch (index) {
    case 0:
        return &values.Money;
    case 1:
        return &values.Health;
    case 2:
        return &values.Power;
    case 3:
    case 4:
    case 5:
        // Index 4 gives Prices[1].
        return &values.Prices[index - 3];
    default:
        // Any other index ends here, so callers must stay within 0 to BoxCount - 1; 7 gives
        // Authority[1].
        return &values.Authority[index - 6];
    }
}

const char* const Titles[PropertiesDock::BoxCount] = {
    "Деньги",      "Здоровье",   "Сила",         "Цена 1",    "Цена 2",     "Цена 3",
    "У ботаников", "У гопников", "У неформалов", "У рэперов", "У учителей", "Прочее уважение",
};

} // namespace

PropertiesDock::PropertiesDock(const TileArt& art, QWidget* parent)
    : QDockWidget(QStringLiteral("Свойства"), parent), art_(art) {
    // QMainWindow recognises docks by this name when it saves and restores a layout, so changing
    // it would lose a stored position.
    setObjectName(QStringLiteral("inspectorDock"));
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* head = new QFormLayout;
    place_ = new QLabel(page);
    picture_ = new QLabel(page);
    terrain_ = new QLabel(page);
    character_ = new QLabel(page);
    head->addRow(QStringLiteral("Клетка:"), place_);
    head->addRow(picture_);
    head->addRow(QStringLiteral("Местность:"), terrain_);
    head->addRow(QStringLiteral("Персонаж:"), character_);
    layout->addLayout(head);
    valuesBox_ = new QWidget(page);
    auto* form = new QFormLayout(valuesBox_);
    form->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < BoxCount; ++i) {
        auto* box = new QSpinBox(valuesBox_);
        // Every value the file can hold: the fields are signed 32-bit.
        box->setRange(std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max());
        // Typing 250 then reports one change when the entry is finished, not 2, 25 and 250 in
        // turn.
        box->setKeyboardTracking(false);
        boxes_[std::size_t(i)] = box;
        form->addRow(QString::fromUtf8(Titles[i]) + QLatin1Char(':'), box);
        connect(box, &QSpinBox::valueChanged, this, [this] { boxEdited(); });
    }
    layout->addWidget(valuesBox_);
    layout->addStretch();
    setWidget(page);
    // Needs the labels and valuesBox_ to exist, so it comes last.
    showNothing();
}

// The boxes keep their old numbers, only disabled; with cell_ empty, boxEdited() ignores them.
void PropertiesDock::showNothing() {
    cell_.reset();
    place_->setText(QStringLiteral("не выбрана"));
    picture_->clear();
    terrain_->clear();
    character_->clear();
    valuesBox_->setEnabled(false);
    kind_ = 0;
}

// A given cell must be on the map, as it indexes the world directly. cell_, kind_ and values_ are
// set together and form the state that boxEdited() later compares with.
void PropertiesDock::showCell(const World& world, std::optional<QPoint> cell) {
    if (!cell)
        return showNothing();
    cell_ = cell;
    const int x = cell->x(), y = cell->y();
    const TerrainCell& ground = world.Territory[x][y];
    const Hero& hero = world.Heroes[x][y];
    place_->setText(QStringLiteral("x %1, y %2").arg(x).arg(y));
    picture_->setPixmap(isEmptyHero(hero.Kind) ? terrainPicture(ground.Kind, art_)
                                               : heroPicture(hero.Kind, art_));
    // The codes as the files hold them; an unknown code's name already gives it.
    terrain_->setText(terrainKind(ground.Kind) ? QStringLiteral("%1 (код %2)")
                                                     .arg(terrainName(ground.Kind))
                                                     .arg(terrainCode(ground.Kind))
                                               : terrainName(ground.Kind));
    character_->setText(heroKind(hero.Kind) ? QStringLiteral("%1 (код %2)")
                                                  .arg(characterName(hero.Kind))
                                                  .arg(characterCode(hero.Kind))
                                            : characterName(hero.Kind));
    kind_ = hero.Kind;
    values_ = valuesOf(hero);
    // Only a character the game knows has values to edit; an unknown code is kept as it is.
    const bool editable = heroKind(hero.Kind);
    valuesBox_->setEnabled(editable);
    for (int i = 0; i < BoxCount; ++i) {
        QSpinBox* box = boxes_[std::size_t(i)];
        // setValue() would otherwise call boxEdited() while the remaining boxes still show the
        // previous cell, and that mixture would go out as an edit of this one.
        const QSignalBlocker quiet(box);
        box->setValue(*field(values_, i));
        // Boxes from 6 on are the standings: box 8 asks about standing 2.
        const bool standing = i >= 6;
        // Shown, not offered: the game sets these at every load.
        const bool fixed = standing && !standingEditable(hero.Kind, i - 6);
        box->setReadOnly(fixed);
        // Set both ways on each call, because the same boxes serve every cell. Inside a disabled
        // valuesBox_ a box stays disabled whatever is set here.
        box->setEnabled(!fixed);
        box->setToolTip(fixed ? QStringLiteral("Игра ставит это значение при загрузке")
                              : QString());
    }
}

QString PropertiesDock::terrainText() const {
    return terrain_->text();
}

QString PropertiesDock::characterText() const {
    return character_->text();
}

CharacterValues PropertiesDock::shownValues() const {
    CharacterValues values = values_;
    for (int i = 0; i < BoxCount; ++i)
        *field(values, i) = boxes_[std::size_t(i)]->value();
    return values;
}

void PropertiesDock::boxEdited() {
    // Only a selected cell with a known character can be edited.
    if (!cell_ || !heroKind(kind_))
        return;
    const CharacterValues values = shownValues();
    if (values == values_)
        return;
    // Stored before the signal, so a repeated report of the same values stops at the comparison
    // above.
    values_ = values;
    Q_EMIT valuesEdited(*cell_, values);
}

} // namespace bf::editor
