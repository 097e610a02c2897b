// The inspector's form: labels for the cell, one text box for each stored value, and the reading
// of what is typed into them.
#include "editor_window/PropertiesDock.h"

#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include "editor_core/Brush.h"
#include "editor_window/CellPictures.h"
#include "editor_window/ElidedLabel.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// A refused box's background.
const QColor RefusedBase(255, 220, 220);

} // namespace

// Shows one cell in a form and turns what is typed back into a character's values. showCell takes
// the cell's kind and values and fills the boxes; a box's text reaches boxEdited either from
// eventFilter on Return or Enter, or from editingFinished when the focus leaves. boxEdited reads
// the text with readTypedValue, has lineRefusal check the whole set, then emits valuesEdited or
// marks the box as refused. values_ holds the last accepted set, which Escape puts back into the
// box.
TypedValue readTypedValue(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {std::nullopt, EditorTexts::fieldEmpty()};
    const bool signed_ = text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+');
    const QStringView digits = QStringView(text).mid(signed_ ? 1 : 0);
    // A lone sign leaves no digits, and all_of is true of nothing, hence the separate test.
    // QChar::isDigit would also take the digits of other scripts.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return {std::nullopt, EditorTexts::fieldNotWhole()};
    bool ok = false;
    // Read in 64 bits, so that 2147483648 is seen to be one too large instead of wrapping; a
    // number too long even for that clears ok.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return {std::nullopt, EditorTexts::fieldOutOfRange()
                                  .arg(std::numeric_limits<std::int32_t>::min())
                                  .arg(std::numeric_limits<std::int32_t>::max())};
    return {std::int32_t(value), {}};
}

PropertiesDock::PropertiesDock(const TileArt& art, QWidget* parent)
    : QDockWidget(EditorTexts::propertiesDock(), parent), art_(art) {
    // QMainWindow::saveState knows a dock by this name, so a layout saved under it would not match
    // a new one.
    setObjectName(QStringLiteral("inspectorDock"));
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* head = new QFormLayout;
    place_ = new ElidedLabel(page);
    picture_ = new QLabel(page);
    picture_->setFixedSize(CellSize, CellSize);
    terrain_ = new ElidedLabel(page);
    character_ = new ElidedLabel(page);
    head->addRow(EditorTexts::cellLabel(), place_);
    head->addRow(picture_);
    head->addRow(EditorTexts::terrainLabel(), terrain_);
    head->addRow(EditorTexts::characterLabel(), character_);
    layout->addLayout(head);
    valuesBox_ = new QWidget(page);
    auto* form = new QFormLayout(valuesBox_);
    form->setContentsMargins(0, 0, 0, 0);
    // The same index i serves the box, its title, its value and its refusal mark, so their orders
    // must agree.
    for (int i = 0; i < BoxCount; ++i) {
        auto* box = new QLineEdit(valuesBox_);
        boxes_[std::size_t(i)] = box;
        form->addRow(EditorTexts::fieldLabel().arg(valueTitle(i)), box);
        // Return is taken by the filter; this is the focus leaving the box.
        connect(box, &QLineEdit::editingFinished, this, [this, i] { boxEdited(i); });
        box->installEventFilter(this);
    }
    layout->addWidget(valuesBox_);
    refusal_ = new QLabel(page);
    refusal_->setWordWrap(true);
    // Wrapped to the dock's width rather than widening it.
    refusal_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    refusal_->hide();
    layout->addWidget(refusal_);
    layout->addStretch();
    setWidget(page);
    // Comes last because it writes to the labels and boxes made above.
    showNothing();
}

void PropertiesDock::showNothing() {
    // Without a cell boxEdited returns at once, so nothing can be emitted for a cell no longer
    // shown.
    cell_.reset();
    place_->setText(EditorTexts::noCellChosen());
    picture_->clear();
    picture_->setAccessibleName(QCoreApplication::translate("PropertiesDock", "Картинка клетки"));
    terrain_->clear();
    character_->clear();
    kind_ = 0;
    showValues(false);
}

// Fills the boxes from values_ or empties them, dropping any unaccepted typing and its refusal
// marks. The caller sets kind_ and values_ first.
void PropertiesDock::showValues(bool shown) {
    valuesBox_->setEnabled(shown && heroKind(kind_));
    for (int i = 0; i < BoxCount; ++i) {
        QLineEdit* box = boxes_[std::size_t(i)];
        // Must come before the tool tip is set below, because clearing a refused box empties its
        // tool tip.
        clearRefusal(i);
        // setText does not emit editingFinished, so filling a box does not lead back into
        // boxEdited.
        box->setText(shown ? QString::number(valueField(values_, i)) : QString());
        // Shown, not offered: the game sets these at every load.
        const bool fixed = shown && i >= 6 && !standingEditable(kind_, i - 6);
        // Box 7, for one, is fixed when standingEditable(kind_, 1) is false. A box in a disabled
        // valuesBox_ stays disabled whatever is set here.
        box->setEnabled(!fixed);
        box->setToolTip(fixed ? EditorTexts::presetTip() : QString());
    }
}

// The cell indexes the world's arrays unchecked, so it must lie on the map.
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
    // The picture is read by what it shows.
    picture_->setAccessibleName(
        QCoreApplication::translate("PropertiesDock", "Картинка клетки: %1")
            .arg(isEmptyHero(hero.Kind) ? terrainName(ground.Kind) : characterName(hero.Kind)));
    // The codes as the files hold them; an unknown code's name already gives it.
    terrain_->setText(terrainKind(ground.Kind) ? EditorTexts::kindWithCode()
                                                     .arg(terrainName(ground.Kind))
                                                     .arg(terrainCode(ground.Kind))
                                               : terrainName(ground.Kind));
    character_->setText(heroKind(hero.Kind) ? EditorTexts::kindWithCode()
                                                  .arg(characterName(hero.Kind))
                                                  .arg(characterCode(hero.Kind))
                                            : characterName(hero.Kind));
    kind_ = hero.Kind;
    values_ = valuesOf(hero);
    // Only a character the game knows has values to edit; an unknown code is kept as it is and
    // shown, an empty cell has none.
    showValues(!isEmptyHero(hero.Kind));
}

QString PropertiesDock::terrainText() const {
    return terrain_->text();
}

QString PropertiesDock::characterText() const {
    return character_->text();
}

QString PropertiesDock::refusalText() const {
    // isHidden asks about the label alone; isVisible would also be false while the dock itself is
    // not shown, and the reason would be lost.
    return refusal_->isHidden() ? QString() : refusal_->text();
}

// False means the typing was refused. One edit can arrive twice, by Return and then by the focus
// leaving; the second time the values are equal and nothing is emitted.
bool PropertiesDock::boxEdited(int index) {
    if (!cell_ || !heroKind(kind_))
        return true;
    QLineEdit* box = boxes_[std::size_t(index)];
    const TypedValue typed = readTypedValue(box->text());
    if (!typed.value) {
        refuse(index, typed.refusal);
        return false;
    }
    clearRefusal(index);
    // The box shows the number as read: " +07" becomes "7".
    box->setText(QString::number(*typed.value));
    // Tried on a copy, so a refusal leaves values_ as last accepted.
    CharacterValues values = values_;
    valueField(values, index) = *typed.value;
    if (values == values_)
        return true;
    if (const auto why = lineRefusal(kind_, values)) {
        refuse(index, *why);
        return false;
    }
    // Stored before the signal, so that a slot leading back here compares with the new set. The
    // local copy is what is sent, which a showCell called from the slot does not overwrite.
    values_ = values;
    Q_EMIT valuesEdited(*cell_, values);
    return true;
}

void PropertiesDock::refuse(int index, const QString& why) {
    refused_[std::size_t(index)] = true;
    QLineEdit* box = boxes_[std::size_t(index)];
    QPalette marked = box->palette();
    marked.setColor(QPalette::Base, RefusedBase);
    box->setPalette(marked);
    box->setToolTip(why);
    refusal_->setText(EditorTexts::fieldRefusal().arg(valueTitle(index), why));
    refusal_->show();
    // Several boxes can be marked at once, but the label holds only the latest reason; this
    // remembers whose it is.
    shownRefusal_ = index;
}

void PropertiesDock::clearRefusal(int index) {
    // A box not refused is left alone, and so keeps the tool tip showValues gave it.
    if (!refused_[std::size_t(index)])
        return;
    refused_[std::size_t(index)] = false;
    QLineEdit* box = boxes_[std::size_t(index)];
    // An empty palette lets the box take its usual colours again instead of fixing one here.
    box->setPalette(QPalette());
    box->setToolTip(QString());
    // If box 2 and then box 4 were refused, clearing box 2 leaves box 4's reason showing.
    if (shownRefusal_ == index) {
        refusal_->hide();
        shownRefusal_.reset();
    }
}

bool PropertiesDock::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(boxes_.begin(), boxes_.end(), watched);
    if (it == boxes_.end() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QDockWidget::eventFilter(watched, event);
    // Both event types let through above are QKeyEvents, which makes the cast valid.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool escape = key->key() == Qt::Key_Escape;
    // The keypad's Enter carries KeypadModifier, so that one is allowed; Ctrl+Return and the like
    // go on as usual.
    if ((!enter && !escape) || (key->modifiers() & ~Qt::KeypadModifier))
        return QDockWidget::eventFilter(watched, event);
    // Escape is the window's key too (dropping a drag): while a box has the focus it is the box's.
    event->accept();
    // Accepting the override makes Qt send the key as a KeyPress rather than fire a shortcut. The
    // work waits for that KeyPress, so it is done once.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    const int index = int(it - boxes_.begin());
    if (escape) {
        // The typing is dropped: the box shows the value again.
        (*it)->setText(QString::number(valueField(values_, index)));
        clearRefusal(index);
    } else if (!boxEdited(index)) {
        return true; // the box keeps the focus and says why
    }
    // The box now holds an accepted value, so if the focus leaves in answer to this signal,
    // boxEdited finds nothing changed.
    Q_EMIT editingEnded();
    // Taken here, Return does not reach the line edit, which would emit editingFinished for it.
    return true;
}

} // namespace bf::editor_window
