// Shaping a text the first time it is drawn.
#include "editor_window/ShapedTexts.h"

#include <QFontMetricsF>

namespace bf::editor_window {

namespace {

// Texts kept before the store starts again: every number of the map's lines is a text, and a
// session that hovers over the whole map would otherwise keep them all.
constexpr qsizetype MostShapes = 4096;

} // namespace

bool ShapedTexts::setFont(const QFont& font) {
    if (fontSet_ && font == font_)
        return false;
    font_ = font;
    fontSet_ = true;
    shapes_.clear();
    return true;
}

const ShapedTexts::Shaped& ShapedTexts::shape(const QString& text) {
    if (const auto found = shapes_.constFind(text); found != shapes_.cend())
        return *found;
    if (shapes_.size() >= MostShapes)
        shapes_.clear();
    const QFontMetricsF metrics(font_);
    const QRectF ink = metrics.boundingRect(text);
    Shaped shaped{QStaticText(text), metrics.horizontalAdvance(text), ink.left(), ink.right()};
    shaped.text.setTextFormat(Qt::PlainText);
    shaped.text.prepare(QTransform(), font_);
    return *shapes_.insert(text, shaped);
}

} // namespace bf::editor_window
