// Control classes of the window.
#include "platform/Controls.h"

#include "platform/Bitmap.h"
#include "platform/Exception.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace bf {

TShiftState shiftOf(Qt::MouseButtons buttons) {
    TShiftState shift = 0;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

QFont layoutFont(int pixelHeight, bool bold) {
    QFont font;
    // Liberation Sans has the metrics the designed captions were measured with.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

namespace {

void fillWith(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

Panel::Panel(QWidget* parent, const QColor& colour, bool bevel) : QFrame(parent) {
    setFrameStyle(bevel ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    setLineWidth(1);
    fillWith(this, colour.isValid() ? colour : palette().color(QPalette::Button));
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

Label::Label(QWidget* parent, const QString& text) : QLabel(text, parent) {
    setFont(layoutFont());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void Label::setFontColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
}

QString ListBox::selectedText() const {
    const int index = currentRow();
    if (index < 0 || index >= count())
        throw EStringListError::outOfBounds(index);
    return item(index)->text();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        Q_EMIT Click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    Q_EMIT DblClick();
}

SpeedButton::SpeedButton(QWidget* parent, const QString& text) : QToolButton(parent) {
    setText(text);
    setFont(layoutFont());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

QImage& ImageBox::canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void ImageBox::LoadPictureFromFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(u"bmp", Qt::CaseInsensitive) != 0)
        throw EInvalidGraphic(
            QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    TBitmap bitmap;
    bitmap.LoadFromFile(path);
    setPicture(bitmap.image());
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(0, 0, picture_);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Q_EMIT mouseMoved(shiftOf(event->buttons()), p.x(), p.y());
}

PaintBox::PaintBox(QWidget* parent, const QColor& underlying) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = QImage(600, 600, QImage::Format_RGB32);
    canvas_.fill(underlying);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    if (onPaint)
        onPaint();
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    TMouseButton button = TMouseButton::mbLeft;
    if (event->button() == Qt::RightButton)
        button = TMouseButton::mbRight;
    else if (event->button() == Qt::MiddleButton)
        button = TMouseButton::mbMiddle;
    else if (event->button() != Qt::LeftButton)
        return;
    Q_EMIT mouseDown(button, shiftOf(event->buttons()), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Q_EMIT mouseMoved(shiftOf(event->buttons()), p.x(), p.y());
}

Timer::Timer(QObject* parent, int interval) : QTimer(parent) {
    setInterval(interval);
    setTimerType(Qt::CoarseTimer);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == isActive())
        return;
    if (enabled)
        start();
    else
        stop();
}

void stackGraphicControlsBelow(QWidget* parent) {
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        QWidget* w = *it;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QToolButton*>(w) ||
            dynamic_cast<ImageBox*>(w) || dynamic_cast<PaintBox*>(w))
            w->lower();
    }
}

} // namespace bf
