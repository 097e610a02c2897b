// The map reports' texts in English and in Russian.
#include "findings/ReportTexts.h"

namespace bf::findings {

const ReportTexts& englishReportTexts() {
    static const ReportTexts texts{
        QStringLiteral("byte %1 is not a terrain kind; cell %2 gets Kind %3"),
        QStringLiteral("byte 0x00 is not a terrain kind; cell %1 gets Kind 0, which a save "
                       "writes as Ground '0'"),
        QStringLiteral("line has more than %1 characters, not %2: every cell from %3 on is "
                       "shifted"),
        QStringLiteral("line has %1 characters, not %2: every cell from %3 on is shifted by %4"),
        QStringLiteral(" (%1 in all)"),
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
        QStringLiteral("байт %1 — не код местности; клетка %2 получает Kind %3"),
        QStringLiteral("байт 0x00 — не код местности; клетка %1 получает Kind 0, а сохранение "
                       "запишет её землёй «0»"),
        QStringLiteral("в строке больше %1 символов, а не %2: все клетки начиная с %3 сдвинуты"),
        QStringLiteral("в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4"),
        QStringLiteral(" (всего на %1)"),
        QStringLiteral("байт 0x1A завершает файл: все клетки начиная с %1 (клеток: %2) получают "
                       "Kind -1"),
        QStringLiteral("файл кончается: все клетки начиная с %1 (клеток: %2) получают Kind -1"),
        QStringLiteral("чтение останавливается после %1 символов: остаток файла не читается"),
        QStringLiteral("строка длиннее %1 символов: её остаток читается как строка элемента %2"),
        QStringLiteral("строка длиннее %1 символов: её остаток не читается"),
        QStringLiteral("больше %1 значений: остаток строки не читается"),
        QStringLiteral("персонаж вида %1 на клетке %2 пропадает: под ним Kind %3, а не земля"),
        QStringLiteral("значений %1 из %2: столбцы с %3 по %2 берут значения предыдущей строки"),
        QStringLiteral("байт 0x1A завершает файл: все элементы начиная с %1 остаются прежними"),
        QStringLiteral("файл кончается: все элементы начиная с %1 остаются прежними"),
        QStringLiteral("чтение останавливается после %1 строк: остаток файла не читается"),
        QStringLiteral("территория не загружена: у всех клеток Kind 0, поэтому все "
                       "персонажи пропадают"),
        [](const QString&, const QString& value, const QString& element) {
            return QStringLiteral("«%1» — не целое число: загрузка остановлена, элемент %2 и все "
                                  "после него не загружены")
                .arg(value, element);
        },
        QStringLiteral("клетка %1 сохраняется как Kind %2, а читается обратно как %3"),
        QStringLiteral("персонаж на клетке %1 читается обратно иначе: %2"),
        QStringLiteral("байт %1 игра не записывает; поэтому первое сохранение спросит имена "
                       "файлов"),
    };
    return texts;
}

} // namespace bf::findings
