// The words of the map reports, in one place for each language: the checker prints English,
// the editor shows Russian or its translation. Placeholders are filled in the order each comment gives.
#pragma once

#include <QString>

namespace bf::findings {

struct ReportTexts {
    // Territory file.
    QString notTerrainKind;   // byte, cell, Kind
    QString nulByte;          // cell
    QString lineOverlong;     // length seen, 100, first shifted cell
    QString lineLength;       // length, 100, first shifted cell, shift
    QString lineLengthInAll;  // length, 100, first shifted cell, shift, the shift of all lines
    QString territoryEndMark; // first cell, cells
    QString territoryEnds;    // first cell, cells
    QString territoryRest;    // characters read
    // Heroes file.
    QString lineCut;       // line room, next element
    QString lastLineCut;   // line room
    QString tooManyValues; // values taken
    QString dropped;       // kind, cell, terrain Kind
    QString fewValues;     // values, 16, first column kept
    QString heroesEndMark; // first element kept
    QString heroesEnds;    // first element kept
    QString heroesRest;    // lines read
    QString noTerritory;   // nothing to fill in
    // A load that stopped: the game's own message, the value that did not convert and the
    // element where it stopped.
    QString (*stopped)(const QString& message, const QString& value, const QString& element);
    // A save read back before it is written.
    QString terrainReadBack;   // cell, Kind saved, Kind read back
    QString characterReadBack; // cell, the values that change, each "field saved → read back"
    // A byte of a file that loads well which the game's writers never write.
    QString foreignByte; // byte
    // A file read whole that a byte 0x1A ends with more bytes after it.
    QString bytesAfterEndMark; // nothing to fill in
};

const ReportTexts& englishReportTexts();
const ReportTexts& russianReportTexts();
// The Russian texts in the run's language, as the editor shows them.
ReportTexts shownReportTexts();

} // namespace bf::findings
