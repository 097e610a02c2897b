// The map reports' texts in the checker's English and in Russian, the source of their
// translations.
#include "findings/ReportTexts.h"

#include <QCoreApplication>

namespace bf::findings {

const ReportTexts& englishReportTexts() {
    static const ReportTexts texts{
        QStringLiteral("byte %1 is not a terrain kind; cell %2 gets Kind %3"),
        QStringLiteral("byte 0x00 is not a terrain kind; cell %1 gets Kind 0, which a save "
                       "writes as Ground '0'"),
        QStringLiteral("line has more than %1 characters, not %2: every cell from %3 on is "
                       "shifted"),
        QStringLiteral("line has %1 characters, not %2: every cell from %3 on is shifted by %4"),
        QStringLiteral("line has %1 characters, not %2: every cell from %3 on is shifted by %4 "
                       "(%5 in all)"),
        QStringLiteral("byte 0x1A ends the file: every cell from %1 on (%2 cells) gets Kind -1"),
        QStringLiteral("the file ends: every cell from %1 on (%2 cells) gets Kind -1"),
        QStringLiteral("the reading stops after %1 characters: the rest of the file is ignored"),
        QStringLiteral("line is longer than %1 characters: the rest is read as the line of "
                       "element %2"),
        QStringLiteral("line is longer than %1 characters: the rest is ignored"),
        QStringLiteral("more than %1 values: the rest of the line is ignored"),
        QStringLiteral("character of kind %1 at %2 is dropped: its terrain is Kind %3, not "
                       "Ground"),
        QStringLiteral("%1 of %2 values: columns %3 to %2 keep the values of the line before"),
        QStringLiteral("byte 0x1A ends the file: every element from %1 on keeps its previous "
                       "values"),
        QStringLiteral("the file ends: every element from %1 on keeps its previous values"),
        QStringLiteral("the reading stops after %1 lines: the rest of the file is ignored"),
        QStringLiteral("no territory loaded: every terrain Kind is 0, so every character is "
                       "dropped"),
        [](const QString& message, const QString&, const QString&) { return message; },
        QStringLiteral("cell %1 is saved as Kind %2 but reads back as %3"),
        QStringLiteral("the character at %1 reads back otherwise: %2"),
        QStringLiteral("byte %1 is never written by the game"),
    };
    return texts;
}

const ReportTexts& russianReportTexts() {
    static const ReportTexts texts{
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт %1 — не код местности; клетка %2 получает Kind %3")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт 0x00 — не код местности; клетка %1 получает Kind 0, а сохранение "
                           "запишет её землёй «0»")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "в строке больше %1 символов, а не %2: все клетки начиная с %3 сдвинуты")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ReportTexts",
                                            "в строке %1 символов, а не %2: все клетки "
                                            "начиная с %3 сдвинуты на %4 (всего на %5)")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "байт 0x1A завершает файл: все клетки начиная с %1 (клеток: %2) получают "
            "Kind -1")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "файл кончается: все клетки начиная с %1 (клеток: %2) получают Kind -1")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "чтение останавливается после %1 символов: остаток файла не читается")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "строка длиннее %1 символов: её остаток читается как строка элемента %2")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "строка длиннее %1 символов: её остаток не читается")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "больше %1 значений: остаток строки не читается")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "персонаж вида %1 на клетке %2 пропадает: под ним Kind %3, а не земля")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "значений %1 из %2: столбцы с %3 по %2 берут значения предыдущей строки")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts",
            "байт 0x1A завершает файл: все элементы начиная с %1 остаются прежними")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "файл кончается: все элементы начиная с %1 остаются прежними")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "чтение останавливается после %1 строк: остаток файла не читается")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "территория не загружена: у всех клеток Kind 0, поэтому все "
                           "персонажи пропадают")),
        [](const QString&, const QString& value, const QString& element) {
            return QCoreApplication::translate(
                       "ReportTexts",
                       "«%1» — не целое число: загрузка остановлена, элемент %2 и все "
                       "после него не загружены")
                .arg(value, element);
        },
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "клетка %1 сохраняется как Kind %2, а читается обратно как %3")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ReportTexts", "персонаж на клетке %1 читается обратно иначе: %2")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ReportTexts", "байт %1 игра не записывает; поэтому первое сохранение спросит имена "
                           "файлов")),
    };
    return texts;
}

ReportTexts shownReportTexts() {
    ReportTexts texts = russianReportTexts();
    for (QString* text : {&texts.notTerrainKind,    &texts.nulByte,         &texts.lineOverlong,
                          &texts.lineLength,        &texts.lineLengthInAll, &texts.territoryEndMark,
                          &texts.territoryEnds,     &texts.territoryRest,   &texts.lineCut,
                          &texts.lastLineCut,       &texts.tooManyValues,   &texts.dropped,
                          &texts.fewValues,         &texts.heroesEndMark,   &texts.heroesEnds,
                          &texts.heroesRest,        &texts.noTerritory,     &texts.terrainReadBack,
                          &texts.characterReadBack, &texts.foreignByte})
        *text = QCoreApplication::translate("ReportTexts", text->toUtf8().constData());
    return texts;
}

} // namespace bf::findings
