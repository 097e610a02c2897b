// The window's control classes: panels, labels, buttons, images, the paint box and timers,
// with the looks and events the game's layout is written for.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

namespace bf {

// Colours of the layout.
namespace clr {
inline const QColor clBackground{58, 110, 165}; // the classic desktop blue
inline const QColor clRed{255, 0, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clNavy{0, 0, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clMoneyGreen{192, 220, 192};
} // namespace clr

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The held mouse buttons of a mouse event.
enum ShiftFlag : unsigned { ssLeft = 1, ssRight = 2, ssMiddle = 4 };
using TShiftState = unsigned;

TShiftState shiftOf(Qt::MouseButtons buttons);

// The scalable font of the controls whose texts Qt draws (buttons, lists, memos), and of the
// labels when MS Sans Serif is missing: Liberation Sans at the layout's font height in pixels
// (11 for the designed 8 points at 96 dots per inch). Its Cyrillic comes within 3 pixels of
// MS Sans Serif's widths for regular captions and runs up to 15 % narrower for bold ones.
QFont layoutFont(int pixelHeight = 11, bool bold = false);

class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent, const QColor& colour = QColor(), bool bevel = true);
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A label in MS Sans Serif, the face the layout was designed with. Wine's clone of it
// (/usr/share/wine/fonts/ms_sans_serif.ttf from Debian's fonts-wine) has its bitmaps at
// 8 points (font height 11, cells 13 pixels high) and 12 points (height 16, cells 20 high),
// so each caption measures what it measured in the designer, to the pixel. Bold is made as
// Windows makes it for a bitmap face: every glyph drawn twice a pixel apart and one pixel
// wider, with one pixel more at the end. Other heights, or a system without that file, draw
// with layoutFont instead.
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& text, int fontHeight = 11, bool bold = false);
    void setFontColour(const QColor& colour);
    // A label that sizes itself grows and shrinks with each new caption, from its left and top.
    void setAutoSize(bool autoSize);
    void setCaption(const QString& caption);
    // The size of a text in the label's font, as the designer measured it.
    QSize textExtent(const QString& text) const;
    // Whether the label draws with MS Sans Serif's own bitmaps.
    bool designFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int fontHeight_;
    bool bold_;
    bool autoSize_ = false;
};

// A list box: Click on a mouse click on an entry or a selection by keyboard, DblClick on a double
// click anywhere on the list or on Return. As a Windows list box, it answers the left button
// alone: a right or middle click neither selects nor raises anything.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent);
    // The selected entry's text (its line, whatever the list shows for it); throws
    // EStringListError when none is selected.
    QString selectedText() const;
    // Replaces the entries by lines, each shown as shown(line) says.
    void setLines(const QStringList& lines, QString (*shown)(const QString& line));

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A memo that takes from the clipboard, the mouse selection or a drop only plain text, and only as
// much as keeps the memo within PasteLimit characters: an image, nothing at all or a huge text
// leave it as it was or take their first part.
class Memo : public QPlainTextEdit {
public:
    static constexpr qsizetype PasteLimit = 32 * 1024;
    Memo(const QString& text, QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class SpeedButton : public QToolButton {
public:
    SpeedButton(QWidget* parent, const QString& text);
};

// An image control: a picture drawn at its top-left corner or stretched to the control, and a
// canvas that the game draws on (created on first use with the control's size, white).
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);
    QImage& canvas();
    void setPicture(const QImage& picture) {
        source_ = nullptr;
        picture_ = picture;
        coverIfOpaque();
        update();
    }
    // A picture made for the pixel ratio of what it is painted on, made again when that
    // changes, so that on a large screen it is as fine as on a small one.
    void setPicture(std::function<QImage(qreal ratio)> source) {
        source_ = std::move(source);
        picture_ = QImage();
        coverIfOpaque();
        update();
    }
    void setStretch(bool stretch) {
        stretch_ = stretch;
        coverIfOpaque();
    }
    // Loads the picture from a file by its extension (".bmp": the bitmap reader); throws as the
    // reader does and then keeps the picture it had. Each file is read and decoded once and
    // kept (the data folder does not change under a running game), and the picture shown
    // already is not painted again: a click on the same kind of cell costs no disk and no paint.
    void LoadPictureFromFile(const QString& path);
    // The canvas's pen and brush, kept between drawing calls.
    CanvasTools tools;

Q_SIGNALS:
    void mouseMoved(unsigned shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // A stretched picture without transparency covers the whole box: what lies beneath need
    // not be painted first.
    void coverIfOpaque();
    QImage picture_;
    std::function<QImage(qreal)> source_;
    bool stretch_ = false;
    // The stretched pictures as painted, by the picture's cache key, so showing a picture again
    // is one copy rather than a scaling (a few kept: a box shows the few pictures of its kinds
    // in turn); all made again when the size or the ratio changes.
    QHash<qint64, QImage> stretched_;
    QHash<QString, QImage> loaded_; // by path, those that loaded
};

// The map view: shows the last frame it was given, with what was drawn over it since, and
// paints no background of its own; before any frame it shows the colour of the form beneath
// it. As on a real screen, what is drawn while the control is not shown is lost.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    PaintBox(QWidget* parent, const QColor& underlying);
    // The screen's pixels, to look at or to draw on straight away; what was drawn over the
    // frame becomes part of them first.
    QImage& canvas();
    bool onScreen() const { return isVisible(); }
    // Pen and brush take the control's colour, black.
    CanvasTools tools{Qt::black, Qt::black};

    // Shows a whole frame. The screen shares the frame's pixels, so showing it copies nothing;
    // drawing into the frame afterwards leaves the screen as it was.
    void showFrame(const QImage& frame);
    // Lets go of the frame's pixels, so that the next frame is drawn into them without a copy;
    // only for a caller about to show a new frame.
    void releaseFrame() { frame_ = QImage(); }
    // Draws a bitmap over the frame on the screen alone; gone with the next frame.
    void drawOver(const TBitmap& bitmap, int x, int y);

    // Called at the start of each paint, before the screen is shown (the window's repaint
    // handler hangs here).
    std::function<void()> onPaint;
    // The keyboard's cell cursor, framed over everything else on the screen alone (never on
    // the canvas); an empty rectangle when there is none.
    std::function<QRect()> cursorFrame;

Q_SIGNALS:
    void mouseDown(bf::TMouseButton button, unsigned shift, int x, int y);
    void mouseMoved(unsigned shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Over {
        TBitmap bitmap;
        int x, y;
    };
    QImage frame_;
    std::vector<Over> over_;
};

// A window-message timer: Enabled switches it, and switching it on again while it runs does
// not restart it. Its ticks never come before their time (a coarse timer's may come 5 % early).
class Timer : public QTimer {
public:
    Timer(QObject* parent, int interval);
    void setEnabled(bool enabled);
    bool enabled() const { return isActive(); }
};

// Stacks the drawn-on-parent controls (labels, images, speed buttons) below the windowed ones,
// keeping creation order within each group.
void stackGraphicControlsBelow(QWidget* parent);

} // namespace bf
