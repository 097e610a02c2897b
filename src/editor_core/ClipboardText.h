// The clipboard's text form of a stamp, so that a stamp copied in one editor window can be
// pasted in another. It is the game's own file forms cut to the stamp's rectangle:
//
//   brakkenfold-stamp
//   WIDTH HEIGHT                 1..100 each
//   territory                    when the stamp carries terrain: WIDTH lines of HEIGHT
//   0110                         characters, line x holding column x top to bottom as the
//   ...                          territory file does; '.' for a cell outside the stamp
//   heroes                       when it carries characters: WIDTH x HEIGHT lines, x outer,
//   49,10,100,1,0,0,0,0,0,0,...  y inner, as the heroes file holds them: a character's sixteen
//   0,0,0,0,0,0,0,0,0,0,0,0,...  values (column 10, the next line's kind, is 0), the empty
//   .                            line, or '.' for a cell outside the stamp
//
// Lines end in LF or CR LF. Anything else is refused with the line that is wrong.
#pragma once

#include "editor_core/Stamp.h"

#include <QString>
#include <optional>

namespace bf::editor {

QString stampText(const Stamp& stamp);

struct StampReading {
    std::optional<Stamp> stamp;
    QString error; // why the text is no stamp, in Russian, when there is none
};

StampReading readStampText(const QString& text);

} // namespace bf::editor
