// Texts in one font, each shaped once and kept with its advance: a status text's words, the
// counts' names and numbers, drawn again at every brush step without being laid out again.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

namespace bf::editor_window {

class ShapedTexts {
public:
    struct Shaped {
        QStaticText text;
        qreal advance = 0;
        // Where its glyphs' ink reaches from the pen's start, which may be before it or past
        // the advance.
        qreal inkLeft = 0, inkRight = 0;
    };
    // Another font drops what was kept; true when it was another.
    bool setFont(const QFont& font);
    const QFont& font() const { return font_; }
    const Shaped& shape(const QString& text);

private:
    QFont font_;
    bool fontSet_ = false;
    QHash<QString, Shaped> shapes_;
};

} // namespace bf::editor_window
