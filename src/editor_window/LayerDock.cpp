// The layers listed as drawn, the top one first, each with its eye and lock.
#include "editor_window/LayerDock.h"
#include "editor_core/EditorTexts.h"

#include <QCoreApplication>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

namespace bf::editor_window {

using namespace bf::editor; // the document, commands and tools this window shows

namespace {

// Rows top to bottom: the layer drawn last is listed first, as in Tiled.
Layer layerAtRow(int row) {
    return row == 0 ? Layer::Characters : Layer::Terrain;
}
// The inverse of layerAtRow(): change the two together, or a click and showActive() would disagree
// about the row.
int rowOf(Layer layer) {
    return layer == Layer::Characters ? 0 : 1;
}

// The two small pictures, drawn in the text's colour: an eye, and a padlock; faint while the
// button is off, so a hidden or an open layer is told at a glance.
QPixmap drawnPicture(QColor ink, bool eye) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.5));
    if (eye) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(1.5, 4.5, 13, 7));
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    } else {
        painter.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree, counterclockwise from three o'clock, so this is
        // the upper half: from (11.5, 6) over the top to (4.5, 6), where the two lines carry the
        // shackle down to the body.
        painter.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
        painter.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
        painter.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
        painter.setBrush(ink);
        painter.drawRect(QRectF(3, 8, 10, 7));
    }
    return picture;
}

QIcon drawnIcon(const QColor& ink, bool eye) {
    QColor faint = ink;
    faint.setAlphaF(0.25);
    QIcon icon;
    // On and Off follow the button's checked state, so the picture changes without any code on
    // toggling.
    icon.addPixmap(drawnPicture(ink, eye), QIcon::Normal, QIcon::On);
    icon.addPixmap(drawnPicture(faint, eye), QIcon::Normal, QIcon::Off);
    return icon;
}

QToolButton* toggle(const QIcon& icon, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    // The button has only an icon, so a screen reader needs this name.
    button->setAccessibleName(tip);
    return button;
}

} // namespace

// Builds both rows once and turns the widgets' own signals into the dock's. User changes go out
// through those signals; showActive() and showState() bring outside state in silently.
LayerDock::LayerDock(QWidget* parent)
    : QDockWidget(EditorTexts::layersDock(), parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("layerDock"));
    const QColor ink = palette().color(QPalette::WindowText);
    for (int row = 0; row < 2; ++row) {
        const Layer layer = layerAtRow(row);
        auto* item = new QListWidgetItem(list_);
        item->setData(Qt::AccessibleTextRole, layerName(layer)); // its text is the line's label
        auto* line = new QWidget(list_);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(2, 0, 2, 0);
        QToolButton* eye = toggle(drawnIcon(ink, true),
                                  tr("Показать или скрыть слой «%1»").arg(layerName(layer)), line);
        QToolButton* lock = toggle(drawnIcon(ink, false),
                                   tr("Запереть слой «%1» от правок").arg(layerName(layer)), line);
        // Set before the connections below, so the starting state sends no shownToggled. The lock
        // starts unchecked, that is, open.
        eye->setChecked(true);
        layout->addWidget(eye);
        layout->addWidget(lock);
        layout->addWidget(new QLabel(layerName(layer), line), 1);
        // The item has no text to measure, so the row takes its height from the widget laid over
        // it.
        item->setSizeHint(line->sizeHint());
        list_->setItemWidget(item, line);
        // The layer's value is the index, so it must be 0 or 1 to fit the two-element arrays.
        eyes_[int(layer)] = eye;
        locks_[int(layer)] = lock;
        connect(eye, &QToolButton::toggled, this,
                [this, layer](bool on) { Q_EMIT shownToggled(layer, on); });
        connect(lock, &QToolButton::toggled, this,
                [this, layer](bool on) { Q_EMIT lockedToggled(layer, on); });
    }
    // Also ahead of its connection: choosing the first layer sends no layerChosen.
    list_->setCurrentRow(rowOf(Layer::Terrain));
    // Room for two rows, the frame at both edges and 4 pixels to spare: rows of 24 with a frame of
    // 1 give 54.
    list_->setMaximumHeight(list_->sizeHintForRow(0) * 2 + 2 * list_->frameWidth() + 4);
    setWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when nothing is current, which layerAtRow() would take for Terrain.
        if (row >= 0)
            Q_EMIT layerChosen(layerAtRow(row));
    });
}

void LayerDock::showActive(Layer layer) {
    // Keeps layerChosen from answering a change that came from outside. Only the list widget is
    // silenced; its selection model still signals, so the highlight moves.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(rowOf(layer));
}

Layer LayerDock::active() const {
    return layerAtRow(list_->currentRow());
}

void LayerDock::showState(Layer layer, bool shown, bool locked) {
    // Without the blockers, setChecked() would emit toggled and the dock would report this state
    // back as a user's click.
    const QSignalBlocker quietEye(eyes_[int(layer)]);
    const QSignalBlocker quietLock(locks_[int(layer)]);
    eyes_[int(layer)]->setChecked(shown);
    locks_[int(layer)]->setChecked(locked);
}

} // namespace bf::editor_window
