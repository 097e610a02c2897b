// A one-line label whose size does not follow its text: a text too long for it ends in "…", and
// the whole text is its tooltip. A dock of such labels keeps its width while they change, so the
// map beside it stays where it is under the pointer.
#pragma once

#include <QFrame>
#include <QString>

namespace bf::editor_window {

class ElidedLabel : public QFrame {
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

private:
    QString text_;
    QString widest_;
};

} // namespace bf::editor_window
