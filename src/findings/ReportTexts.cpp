// The map reports' texts in the checker's English and in Russian, the source of their
// translations.
#include "findings/ReportTexts.h"

#include <QCoreApplication>

namespace bf::findings {

// Supplies the sentence templates of the map reports, one table per language. The English and the
// Russian table are each built at the first call and shared by reference from then on, while
// shownReportTexts copies the Russian one and swaps in translations. Report code fills %1, %2 and
// so on with arg, so a marker's number must mean the same value in both languages. The context
// "ReportTexts" ties the marked Russian literals to the later lookup and must match in both
// places.
const ReportTexts& englishReportTexts() {
    // Designated initialisers have to follow the order of the fields in ReportTexts. A marker may
    // stand twice, as arg replaces each occurrence: fewValues filled with 14, 16 and 15 reads "14
    // of 16 values: columns 15 to 16 keep the values of the line before". In lineLengthInAll a
    // line of 98 after one of 99 gives -2 for %4 and -3 for %5.
    static const ReportTexts texts{
        .notTerrainKind = QStringLiteral("byte %1 is not a terrain kind; cell %2 gets Kind %3"),
        .nulByte =
            QStringLiteral("byte 0x00 is not a terrain kind; cell %1 gets Kind 0, which a save "
                           "writes as Ground '0'"),
        .lineOverlong =
            QStringLiteral("line has more than %1 characters, not %2: every cell from %3 on is "
                           "shifted"),
        .lineLength = QStringLiteral(
            "line has %1 characters, not %2: every cell from %3 on is shifted by %4"),
        .lineLengthInAll = QStringLiteral(
            "line has %1 characters, not %2: every cell from %3 on is shifted by %4 (%5 in all)"),
        .territoryEndMark = QStringLiteral(
            "byte 0x1A ends the file: every cell from %1 on (%2 cells) gets Kind -1"),
        .territoryEnds =
            QStringLiteral("the file ends: every cell from %1 on (%2 cells) gets Kind -1"),
        .territoryRest = QStringLiteral(
            "the reading stops after %1 characters: the rest of the file is ignored"),
        .lineCut =
            QStringLiteral("line is longer than %1 characters: the rest is read as the line of "
                           "element %2"),
        .lastLineCut = QStringLiteral("line is longer than %1 characters: the rest is ignored"),
        .tooManyValues = QStringLiteral("more than %1 values: the rest of the line is ignored"),
        .dropped =
            QStringLiteral("character of kind %1 at %2 is dropped: its terrain is Kind %3, not "
                           "Ground"),
        .fewValues =
            QStringLiteral("%1 of %2 values: columns %3 to %2 keep the values of the line before"),
        .heroesEndMark =
            QStringLiteral("byte 0x1A ends the file: every element from %1 on keeps its previous "
                           "values"),
        .heroesEnds =
            QStringLiteral("the file ends: every element from %1 on keeps its previous values"),
        .heroesRest =
            QStringLiteral("the reading stops after %1 lines: the rest of the file is ignored"),
        .noTerritory =
            QStringLiteral("no territory loaded: every terrain Kind is 0, so every character is "
                           "dropped"),
        .stopped = [](const QString& message, const QString&, const QString&) { return message; },
        .terrainReadBack = QStringLiteral("cell %1 is saved as Kind %2 but reads back as %3"),
        .characterReadBack = QStringLiteral("the character at %1 reads back otherwise: %2"),
        .foreignByte = QStringLiteral("byte %1 is never written by the game"),
        .bytesAfterEndMark =
            QStringLiteral("byte 0x1A ends the file here: the bytes after it are never read"),
    };
    // The table lives until the program ends, so a TerritoryReport can keep this reference for its
    // whole life.
    return texts;
}

// The templates stay Russian whatever language the run has: QT_TRANSLATE_NOOP marks a literal for
// the translation tools and hands it back unchanged. The exception is stopped, which translates
// when it is called.
const ReportTexts& russianReportTexts() {
    // Each Russian sentence is also the key its translation is found by. Rewording one here, even
    // by a space, loses its translation until the translation files carry the new wording.
    static const ReportTexts texts{
        .notTerrainKind = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт %1 — не код местности; клетка %2 получает Kind %3")),
        .nulByte = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт 0x00 — не код местности; клетка %1 получает Kind 0, а сохранение "
                           "запишет её землёй «0»")),
        .lineOverlong = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "в строке больше %1 символов, а не %2: все клетки начиная с %3 сдвинуты")),
        .lineLength = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4")),
        .lineLengthInAll = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "в строке %1 символов, а не %2: все клетки начиная с %3 "
                           "сдвинуты на %4 (всего на %5)")),
        .territoryEndMark = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "байт 0x1A завершает файл: все клетки начиная с %1 (клеток: %2) получают "
            "Kind -1")),
        .territoryEnds = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "файл кончается: все клетки начиная с %1 (клеток: %2) получают Kind -1")),
        .territoryRest = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "чтение останавливается после %1 символов: остаток файла не читается")),
        .lineCut = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "строка длиннее %1 символов: её остаток читается как строка элемента %2")),
        .lastLineCut = QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "строка длиннее %1 символов: её остаток не читается")),
        .tooManyValues = QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "больше %1 значений: остаток строки не читается")),
        .dropped = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "персонаж вида %1 на клетке %2 пропадает: под ним Kind %3, а не земля")),
        .fewValues = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "значений %1 из %2: столбцы с %3 по %2 берут значения предыдущей строки")),
        .heroesEndMark = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "байт 0x1A завершает файл: все элементы начиная с %1 остаются прежними")),
        .heroesEnds = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "файл кончается: все элементы начиная с %1 остаются прежними")),
        .heroesRest = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "чтение останавливается после %1 строк: остаток файла не читается")),
        .noTerritory = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "территория не загружена: у всех клеток Kind 0, поэтому все "
                           "персонажи пропадают")),
        .stopped =
            [](const QString&, const QString& value, const QString& element) {
                // Translated at the call, so this sentence needs no place in the list of
                // shownReportTexts. The lambda captures nothing, which lets it become the plain
                // function pointer of the struct. The two-argument arg fills both markers in one
                // pass: a value that itself reads "%2" is shown as it is, where two chained calls
                // would put the element into it.
                return QCoreApplication::translate(
                           "ReportTexts",
                           "«%1» — не целое число: загрузка остановлена, элемент %2 и все "
                           "после него не загружены")
                    .arg(value, element);
            },
        .terrainReadBack = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "клетка %1 сохраняется как Kind %2, а читается обратно как %3")),
        .characterReadBack = QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "персонаж на клетке %1 читается обратно иначе: %2")),
        .foreignByte = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт %1 игра не записывает; поэтому первое сохранение спросит имена "
                           "файлов")),
        .bytesAfterEndMark = QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт 0x1A завершает файл здесь: байты после него не читаются")),
    };
    return texts;
}

// The result is a snapshot in the language installed at the time of the call; a translator
// installed later changes only what stopped gives. The caller owns it and must keep it alive as
// long as a TerritoryReport refers to it.
ReportTexts shownReportTexts() {
    ReportTexts texts = russianReportTexts();
    // Every QString field of ReportTexts has to be listed here; one left out would be shown in
    // Russian in all languages. Where no translation is found, translate returns its source text,
    // so a Russian run keeps the Russian sentences. The lookup takes UTF-8, the encoding the
    // literals were marked in.
    for (QString* text :
         {&texts.notTerrainKind,    &texts.nulByte,         &texts.lineOverlong,
          &texts.lineLength,        &texts.lineLengthInAll, &texts.territoryEndMark,
          &texts.territoryEnds,     &texts.territoryRest,   &texts.lineCut,
          &texts.lastLineCut,       &texts.tooManyValues,   &texts.dropped,
          &texts.fewValues,         &texts.heroesEndMark,   &texts.heroesEnds,
          &texts.heroesRest,        &texts.noTerritory,     &texts.terrainReadBack,
          &texts.characterReadBack, &texts.foreignByte,     &texts.bytesAfterEndMark})
        *text = QCoreApplication::translate("ReportTexts", text->toUtf8().constData());
    return texts;
}

} // namespace bf::findings
