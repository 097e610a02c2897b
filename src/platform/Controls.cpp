// Control classes of the window.
#include "platform/Controls.h"

#include "platform/Bitmap.h"
#include "platform_core/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <cmath>

namespace bf {

// Builds the window's widgets on Qt's own and turns Qt's events into the signals the game listens
// to. Labels measure and paint from the same glyph positions, so a label that sizes itself fits
// what it draws. The image box and the paint box hold their pictures as QImages: the setters
// change that stored state, and the paint events read it when Qt asks for the screen. Mouse events
// of both pass through shiftOf, which reduces Qt's held buttons to the layout's flags. List and
// memo filter input before handing it to their base classes.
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

// The size is set in pixels, not points, so the screen's dots per inch do not change how much room
// a caption takes. The families are tried in order.
QFont layoutFont(int pixelHeight, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

namespace {

// A child widget shows its parent through unless it fills its own background, so the colour alone
// would have no effect. Children without a palette of their own inherit the colour.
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

namespace {

// MS Sans Serif's bitmaps by the layout's font height; an invalid font where there are none.
const QRawFont& designFaceFor(int fontHeight) {
    static const QString file = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    auto load = [](int cellHeight) {
        return QFile::exists(file) ? QRawFont(file, cellHeight) : QRawFont();
    };
    // The faces are loaded once, at the first call, and live as long as the program, so callers
    // may hold the returned reference.
    static const QRawFont eightPoint = load(13);
    static const QRawFont twelvePoint = load(20);
    static const QRawFont none;
    if (fontHeight == 11)
        return eightPoint;
    if (fontHeight == 16)
        return twelvePoint;
    return none;
}

// The pen positions of a text's glyphs in a bitmap face, bold adding a pixel to each.
QList<QPointF> glyphPositions(const QRawFont& face, const QList<quint32>& glyphs, bool bold) {
    // Returns one position more than there are glyphs: the last is where the pen ends. Bold
    // advances of 6 and 7 give x = 0, 7 and 15. The y is the ascent because a glyph run is placed
    // by its baseline, which puts the text's top at 0.
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& advance : face.advancesForGlyphIndexes(glyphs)) {
        positions << QPointF(x, face.ascent());
        x += advance.x() + (bold ? 1 : 0);
    }
    positions << QPointF(x, face.ascent());
    return positions;
}

} // namespace

Label::Label(QWidget* parent, const QString& text, int fontHeight, bool bold)
    : QLabel(text, parent), fontHeight_(fontHeight), bold_(bold) {
    setFont(layoutFont(fontHeight, bold));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool Label::designFace() const {
    return designFaceFor(fontHeight_).isValid();
}

QSize Label::textExtent(const QString& text) const {
    const QRawFont& face = designFaceFor(fontHeight_);
    if (!face.isValid()) {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text), metrics.height()};
    }
    const int height = qRound(face.ascent() + face.descent());
    // Returning early keeps bold's extra pixel from giving an empty caption a width of 1.
    if (text.isEmpty())
        return {0, height};
    const auto positions = glyphPositions(face, face.glyphIndexesForString(text), bold_);
    // The end position is the text's width; bold adds the pixel by which the second drawing of the
    // last glyph sticks out, so an end at 15 measures 16.
    return {qRound(positions.constLast().x()) + (bold_ ? 1 : 0), height};
}

// Switching it on fits the label to its present text at once; switching it off leaves the size as
// it is.
void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        resize(textExtent(text()));
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        resize(textExtent(caption));
}

void Label::paintEvent(QPaintEvent* event) {
    const QRawFont& face = designFaceFor(fontHeight_);
    if (!face.isValid() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QGlyphRun run;
    run.setRawFont(face);
    const auto glyphs = face.glyphIndexesForString(text());
    auto positions = glyphPositions(face, glyphs, bold_);
    // The end position serves measuring only; the run needs exactly one position per glyph.
    positions.removeLast();
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // Only horizontal centring is honoured here, any other alignment starts at the left edge. A
    // text 60 wide in a label of 40 starts at -10 and is cut on both sides.
    const int left =
        (alignment() & Qt::AlignHCenter) ? (width() - textExtent(text()).width()) / 2 : 0;
    // Bitmap glyphs are drawn at one pixel per pixel and then scaled with the window, since
    // Qt draws them at their own size whatever the screen's scale.
    QImage caption(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before the glyphs are drawn.
    caption.fill(Qt::transparent);
    {
        // The block ends this painter before the image is drawn on the widget.
        QPainter painter(&caption);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawGlyphRun(QPointF(left, 0), run);
        if (bold_)
            painter.drawGlyphRun(QPointF(left + 1, 0), run);
    }
    QPainter(this).drawImage(0, 0, caption);
}

void Label::setFontColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

namespace {

// Where an entry keeps the line it stands for.
constexpr int LineRole = Qt::UserRole;

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    // Click hangs on the mouse click alone, and keyPressEvent adds the keyboard; a row changed by
    // the program raises nothing.
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT Click(); });
}

QString ListBox::selectedText() const {
    const int index = currentRow();
    if (index < 0 || index >= count())
        throw EStringListError::outOfBounds(index);
    // Entries not added by setLines carry no line, so their shown text stands in.
    const QVariant line = item(index)->data(LineRole);
    return line.isValid() ? line.toString() : item(index)->text();
}

void ListBox::setLines(const QStringList& lines, QString (*shown)(const QString& line)) {
    clear();
    for (const QString& line : lines) {
        // Passing the list as parent appends the entry and gives the list ownership; clear deletes
        // it.
        auto* entry = new QListWidgetItem(shown(line), this);
        entry->setData(LineRole, line);
    }
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, which is therefore ignored; with Ctrl, Shift or
    // Alt the key goes to the list. DblClick is raised even when nothing is selected, and
    // selectedText then throws.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        Q_EMIT DblClick();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Comparing rows keeps keys that move nothing, such as Up on the first entry, from raising
    // Click.
    if (currentRow() != before)
        Q_EMIT Click();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseDoubleClickEvent(event);
    Q_EMIT DblClick();
}

Memo::Memo(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

// Qt hands over no data at all when nobody owns the X selection.
bool Memo::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source))
        return;
    // The document counts a closing paragraph separator, hence the 1, and the selection is about
    // to be replaced, so its characters are free again. With 32760 characters and 10 of them
    // selected, 32750 are kept and 18 more fit.
    const qsizetype kept = document()->characterCount() - 1 - textCursor().selectedText().size();
    const qsizetype room = PasteLimit - kept;
    // Leaves before the base class runs, so the selection is not deleted when nothing can replace
    // it.
    if (room <= 0)
        return;
    QString text = source->text();
    if (text.size() > room) {
        // Never half a surrogate pair at the end.
        text.truncate(text.at(room - 1).isHighSurrogate() ? room - 1 : room);
    }
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

SpeedButton::SpeedButton(QWidget* parent, const QString& text) : QToolButton(parent) {
    setText(text);
    setFont(layoutFont());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Reached by Tab, never by a click: a click leaves the focus where the player had it.
    setFocusPolicy(Qt::TabFocus);
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

// The attribute promises Qt that painting fills every pixel, so this must run again whenever the
// picture, its source or the stretch changes. A picture from a source is left out, since it is not
// known before painting.
void ImageBox::coverIfOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent,
                 stretch_ && !source_ && !picture_.isNull() && !picture_.hasAlphaChannel());
}

// Drawing through the reference asks for no repaint; the caller does that. A picture shared with
// the file cache is copied by QImage on the first write, so the cached one stays as loaded.
QImage& ImageBox::canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        coverIfOpaque();
    }
    return picture_;
}

void ImageBox::LoadPictureFromFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    if (extension.compare(u"bmp", Qt::CaseInsensitive) != 0)
        throw EInvalidGraphic(
            QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    auto found = loaded_.constFind(path);
    if (found == loaded_.cend()) {
        TBitmap bitmap;
        // If this throws, neither the cache nor the shown picture has been touched.
        bitmap.LoadFromFile(path);
        found = loaded_.insert(path, bitmap.image());
    }
    // Images sharing the same pixels have the same cache key. Drawing on the canvas changes the
    // key, so loading the same file afterwards does put its picture back.
    if (source_ || picture_.cacheKey() != found->cacheKey())
        setPicture(*found);
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (source_) {
        // The device painted on, not the widget: a grab or render can have a ratio of its own.
        const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
        // The source must set the requested ratio on the image it returns; otherwise it is asked
        // again at each paint.
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
            picture_ = source_(ratio);
    }
    if (picture_.isNull())
        return;
    if (!stretch_) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // Kept only where a copy gives every pixel the stretch gives: no transparency to blend
    // twice, and a whole number of device pixels to a pixel of the box.
    if (picture_.hasAlphaChannel() || ratio != std::floor(ratio)) {
        painter.drawImage(rect(), picture_);
        return;
    }
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    auto found = stretched_.find(picture_.cacheKey());
    // Sizes are checked when an entry is looked up, not when the box is resized; one outdated
    // entry empties the whole cache.
    if (found != stretched_.end() &&
        (found->size() != pixels || found->devicePixelRatio() != ratio)) {
        stretched_.clear();
        found = stretched_.end();
    }
    if (found == stretched_.end()) {
        constexpr qsizetype Kept = 16;
        // The cache is emptied when full rather than trimmed. A canvas gets a new key with each
        // change, so without a limit its old copies would pile up.
        if (stretched_.size() >= Kept)
            stretched_.clear();
        QImage stretched(pixels, QImage::Format_RGB32);
        // Set before the painter starts, so that rect(), in the box's own units, covers all the
        // pixels: a 40 by 30 box at ratio 2 fills 80 by 60.
        stretched.setDevicePixelRatio(ratio);
        QPainter scaling(&stretched);
        scaling.drawImage(rect(), picture_);
        // Ended before the hash shares the image, since copying an image still being painted on
        // would duplicate its pixels.
        scaling.end();
        found = stretched_.insert(picture_.cacheKey(), stretched);
    }
    painter.drawImage(0, 0, *found);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    Q_EMIT mouseMoved(shiftOf(event->buttons()), p.x(), p.y());
}

PaintBox::PaintBox(QWidget* parent, const QColor& underlying) : QWidget(parent) {
    setMouseTracking(true);
    // Qt paints nothing beneath the box, so only what the frame covers gets drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_ = QImage(600, 600, QImage::Format_RGB32);
    frame_.fill(underlying);
}

// Bitmaps drawn over the frame are merged in the order they came, so that new drawing lands above
// them, and then dropped so that they are not painted twice.
QImage& PaintBox::canvas() {
    if (!over_.empty()) {
        QPainter painter(&frame_); // the frame's own copy, apart from the back buffer
        for (const Over& over : over_)
            over.bitmap.Draw(painter, over.x, over.y);
        over_.clear();
    }
    return frame_;
}

// The overlays belonged to the old frame. Like drawOver, this only changes what the next paint
// shows and asks for no repaint.
void PaintBox::showFrame(const QImage& frame) {
    frame_ = frame;
    over_.clear();
}

void PaintBox::drawOver(const TBitmap& bitmap, int x, int y) {
    over_.push_back({bitmap, x, y});
}

void PaintBox::paintEvent(QPaintEvent* event) {
    // Runs before the painter opens and the frame is read, so a handler that calls showFrame or
    // drawOver is seen in this same paint.
    if (onPaint)
        onPaint();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Copies only the area to be repainted, at the same coordinates in frame and box.
    painter.drawImage(event->rect(), frame_, event->rect());
    for (const Over& over : over_)
        over.bitmap.Draw(painter, over.x, over.y);
    if (const QRect cell = cursorFrame ? cursorFrame() : QRect(); !cell.isEmpty()) {
        // Black outside and yellow within: one of the two stands out on any tile.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 3));
        // The outline stays inside the cell: for one 30 wide, the black pen covers pixels 0 to 2
        // and 27 to 29, and the yellow line then takes 2 and 27.
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
        painter.setPen(QPen(clr::clYellow, 1));
        painter.drawRect(cell.adjusted(2, 2, -3, -3));
    }
}

// Qt's default double-click handler calls this too, so a double click gives mouseDown twice.
// Buttons beyond the three raise nothing. The held buttons passed along include the one just
// pressed.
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
    setTimerType(Qt::PreciseTimer);
}

void Timer::setEnabled(bool enabled) {
    // QTimer's start would begin the interval anew: with 900 of 1000 milliseconds gone, the tick
    // still comes after 100.
    if (enabled == isActive())
        return;
    if (enabled)
        start();
    else
        stop();
}

void stackGraphicControlsBelow(QWidget* parent) {
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Each lower() sends a widget to the very bottom, so going backwards leaves the first one
    // lowest. Label A, list B, image C: C is lowered, then A, giving A, C, B from the bottom up.
    // The list is a copy, so restacking does not disturb the loop.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        QWidget* w = *it;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QToolButton*>(w) ||
            dynamic_cast<ImageBox*>(w) || dynamic_cast<PaintBox*>(w))
            w->lower();
    }
}

} // namespace bf
