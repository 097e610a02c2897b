// A one-line label whose size does not follow its text: a text too long for it ends in "…", and
// the whole text is its tooltip. A dock of such labels keeps its width while they change, so the
// map beside it stays where it is under the pointer. A new text repaints only the words that
// changed, each word shaped once: the cell under the pointer changes a few numbers of a long
// line at every move.
#pragma once

#include "editor_window/WordLine.h"

#include <QString>
#include <QWidget>

namespace bf::editor_window {

class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // A few characters wide, whatever the text; as wide as the widest text it is told to
    // expect, when told.
    QSize sizeHint() const override;
    void setWidestText(const QString& text);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places the text again; repaints all of it when `all`, else what changed.
    void layOut(bool all);

    QString text_;
    QString widest_;
    WordLine words_;
    bool byWords_ = false; // else, in a script whose words join, the line is shaped as one
    QString elided_;       // that line, cut to the room
};

} // namespace bf::editor_window
