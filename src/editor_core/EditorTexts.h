// The map editor's texts, in one place as the game's are in play/Messages.h: its window, docks,
// tools, commands and messages, grouped by the file that shows them. Each returns the text in the
// run's language, with its numbered arguments still to fill where it is used.
#pragma once

#include "world/StandingGroups.h"

#include <QCoreApplication>
#include <QString>

namespace bf::EditorTexts {

// Brush
inline QString terrainLayer() {
    // Looks the editor's wording up in the installed translations, through free functions that
    // keep no changeable state. A call asks QCoreApplication::translate for a Russian source text
    // in the "Editor" context and gets that source text back when no translation is found. The
    // lookup happens at the call, so a string a caller has stored does not follow a later change
    // of translator. Markers such as %1 stay in the result for the caller's arg(), while the
    // functions that take a cell count return with %n already filled. Functions with the same
    // source text share one translation.
    return QCoreApplication::translate("Editor", "Местность");
}
inline QString charactersLayer() {
    return QCoreApplication::translate("Editor", "Персонажи");
}
inline QString kindNumber() {
    return QCoreApplication::translate("Editor", "число %1");
}
inline QString unknownCode() {
    return QCoreApplication::translate("Editor", "Неизвестный код: %1");
}
inline QString groundName() {
    return QCoreApplication::translate("Editor", "Земля");
}
inline QString shopName() {
    return QCoreApplication::translate("Editor", "Магазин");
}
inline QString noCharacterName() {
    return QCoreApplication::translate("Editor", "Нет персонажа");
}
// CharacterValues
inline QString characterLineTooLong() {
    // The limit stays a marker, so the text follows the number the caller checks against. The two
    // literals join into one source text, which is also the key of the translation: even a lost
    // space at the break would make the lookup miss.
    return QCoreApplication::translate(
        "Editor", "Строка персонажа в файле героев вышла бы длиннее %1 символов, и игра "
                  "прочла бы её и всё после неё иначе");
}
// ClipboardActions
inline QString bothLayers() {
    return QCoreApplication::translate("Editor", "оба слоя");
}
// Puts the quotes around a bare layer name. Like bothLayers() it starts in lower case, so either
// can stand inside a sentence, for instance at %3 of stampInHand().
inline QString layerNamed() {
    return QCoreApplication::translate("Editor", "слой «%1»");
}
// The key R is written into the text, not read from the tool, so the two have to be changed
// together.
inline QString nothingSelected() {
    return QCoreApplication::translate(
        "Editor", "Ничего не выделено: выделите клетки инструментом «Выделение» (R)");
}
// translate() puts n in for %n and, where a translation has plural forms, picks the one for n. The
// count stands after a colon, so the Russian source reads right for any number: n = 3 gives
// «Вырезано: оба слоя, клеток: 3».
inline QString cutBothLayersCells(int n) {
    return QCoreApplication::translate("Editor", "Вырезано: оба слоя, клеток: %n", nullptr, n);
}
inline QString copiedBothLayersCells(int n) {
    return QCoreApplication::translate("Editor", "Скопировано: оба слоя, клеток: %n", nullptr, n);
}
// Filled in two steps: %n here, %1 by the caller with the bare layer name. The word «слой» and the
// quotes are already in the text, so passing the result of layerNamed() would double them.
inline QString cutLayerCells(int n) {
    return QCoreApplication::translate("Editor", "Вырезано: слой «%1», клеток: %n", nullptr, n);
}
inline QString copiedLayerCells(int n) {
    return QCoreApplication::translate("Editor", "Скопировано: слой «%1», клеток: %n", nullptr, n);
}
// Extends a finished message: %1 opens the sentence and %2 is the number of cells left alone. With
// a cut of 3 cells and 2 left it can read «Вырезано: оба слоя, клеток: 3; клеток с кодами, которых
// игра не знает, оставлено: 2».
inline QString unknownCodesLeftBehind() {
    return QCoreApplication::translate("Editor",
                                       "%1; клеток с кодами, которых игра не знает, оставлено: %2");
}
// The same source text as copyAction(true, false), so one translation serves both; wording them
// apart would take a disambiguation argument.
inline QString cutCommand() {
    return QCoreApplication::translate("Editor", "Вырезать");
}
// The full stop after %1 belongs to this text, so a reason put there starts in lower case and
// brings no full stop of its own, as the ClipboardText group below does.
inline QString noStampOnClipboard() {
    return QCoreApplication::translate("Editor", "В буфере обмена нет штампа карты: %1.");
}
// The shortcut is spelled out, so changing the binding means changing this source text and with it
// the key of its translations.
inline QString stampLacksLayer() {
    return QCoreApplication::translate("Editor",
                                       "В штампе нет слоя «%1»; Ctrl+Shift+V вставляет его слои");
}
// The stamp's two sizes come first, then its layers in words. X, Y, Escape and the right button
// are fixed in the text and have to match what the tool in hand obeys.
inline QString stampInHand() {
    return QCoreApplication::translate(
        "Editor", "Штамп %1 × %2, %3: щелчок ставит его, X и Y отражают, Escape "
                  "или правая кнопка убирают");
}
inline QString deleteCommand() {
    return QCoreApplication::translate("Editor", "Удалить");
}
// ClipboardText
inline QString stampFirstLineNot() {
    return QCoreApplication::translate("Editor", "первая строка не «%1»");
}
inline QString stampLayerHeaderExpected() {
    return QCoreApplication::translate("Editor", "ожидалось «%1» или «%2»");
}
inline QString stampExtraLine() {
    return QCoreApplication::translate("Editor", "лишняя строка после штампа");
}
inline QString stampWithoutCells() {
    return QCoreApplication::translate("Editor", "в штампе нет ни одной клетки");
}
// Sets a line number before another reason, and the result can serve as a reason itself: «строка
// 4: лишняя строка после штампа». With chained arg() calls the number goes in first and the reason
// last, so a percent sign in clipboard text the reason quotes is not taken for a marker.
inline QString stampLineError() {
    return QCoreApplication::translate("Editor", "строка %1: %2");
}
// The bounds 1 and 100 are part of the text, unlike the count in stampCharactersExpected(), so a
// new limit on the stamp's size must be written here too.
inline QString stampSizeExpected() {
    return QCoreApplication::translate("Editor", "ожидались ширина и высота от 1 до 100");
}
inline QString stampTerrainColumnMissing() {
    return QCoreApplication::translate("Editor", "нет строки столбца %1 местности");
}
// The number follows a colon, so the noun need not agree with it and a plain %1 is enough, without
// plural forms.
inline QString stampCharactersExpected() {
    return QCoreApplication::translate("Editor", "ожидалось знаков: %1");
}
inline QString stampNotTerrainCode() {
    return QCoreApplication::translate("Editor", "«%1» не код местности");
}
inline QString stampHeroesLineMissing() {
    return QCoreApplication::translate("Editor", "нет строки клетки (%1, %2) героев");
}
// The opposite of stampCellNotInTerrain(): between them they word both ways in which a stamp's two
// parts can disagree about a cell.
inline QString stampCellInTerrain() {
    return QCoreApplication::translate("Editor", "клетка есть в местности");
}
inline QString stampCellNotInTerrain() {
    return QCoreApplication::translate("Editor", "клетки нет в местности");
}
inline QString stampNumbersExpected() {
    return QCoreApplication::translate("Editor", "ожидалось %1 чисел через запятую");
}
inline QString stampNotNumber() {
    return QCoreApplication::translate("Editor", "«%1» не число");
}
inline QString stampNotCharacterKind() {
    return QCoreApplication::translate("Editor", "%1 не вид персонажа");
}
inline QString stampTextTooLong() {
    return QCoreApplication::translate("Editor", "текст длиннее любого штампа");
}
// CellCommands
inline QString brushCommand() {
    // With its argument the step reads differently from the plain tool name in brushTool(); the
    // two are separate entries for the translator.
    return QCoreApplication::translate("Editor", "Кисть: %1");
}
inline QString eraserCommand() {
    return QCoreApplication::translate("Editor", "Ластик: %1");
}
inline QString rectangleCommand() {
    return QCoreApplication::translate("Editor", "Прямоугольник: %1");
}
inline QString fillCommand() {
    return QCoreApplication::translate("Editor", "Заливка: %1");
}
inline QString characterCommand() {
    return QCoreApplication::translate("Editor", "Персонаж (%1, %2)");
}
// MapDocument
inline QString filesToNameAnew() {
    // MapDocument::save() gives this as the reason while saveNeedsNames() holds. It is a fragment
    // because saveError() passes it with the file's name to MapFileTexts::cannotSave, which makes
    // the message.
    return QCoreApplication::translate("Editor", "файлы нужно назвать заново");
}
// The reason saveAs() gives when both names lead to one file. The error is put against the heroes
// file, and that is the file «это» points to.
inline QString isTheTerritoryFile() {
    return QCoreApplication::translate("Editor", "это файл территории");
}
// Quotes the title of the findings dock, so it has to change along with findingsDock(). saveAs()
// returns it after showSaveFindings() has added the differences to the list this text sends the
// user to.
inline QString saveWouldReadOtherwise() {
    return QCoreApplication::translate("Editor",
                                       "игра прочла бы сохранённое иначе, поэтому ни один файл "
                                       "не изменён; что и где — в «Замечаниях»");
}
// ShapeCommands
inline QString outlineCommand() {
    return QCoreApplication::translate("Editor", "Контур: %1");
}
inline QString lineCommand() {
    return QCoreApplication::translate("Editor", "Линия: %1");
}
// StampCommands
inline QString pasteCommand() {
    return QCoreApplication::translate("Editor", "Вставка: %1 × %2");
}
// CharacterGround
inline QString characterOnGroundOnly() {
    return QCoreApplication::translate("Editor",
                                       "Персонаж ставится только на землю: клетка x %1, y %2 — %3");
}
// The tools
inline QString brushTool() {
    return QCoreApplication::translate("Editor", "Кисть");
}
inline QString rectangleTool() {
    return QCoreApplication::translate("Editor", "Прямоугольник");
}
inline QString lineTool() {
    return QCoreApplication::translate("Editor", "Линия");
}
inline QString fillTool() {
    return QCoreApplication::translate("Editor", "Заливка");
}
inline QString eraserTool() {
    return QCoreApplication::translate("Editor", "Ластик");
}
inline QString selectTool() {
    return QCoreApplication::translate("Editor", "Выделение");
}
// CellStatus
inline QString cellStatus() {
    // All seven markers sit in one text, so a translation may put them in another order. The
    // arguments keep theirs: x, y, terrain, character, territory line, symbol in that line, heroes
    // line.
    return QCoreApplication::translate(
        "Editor", "x: %1, y: %2 — %3, персонаж: %4 — территория: строка %5, символ %6; "
                  "герои: строка %7");
}
// CountsDock
inline QString countsDock() {
    return QCoreApplication::translate("Editor", "Количество");
}
inline QString countsWhat() {
    return QCoreApplication::translate("Editor", "Что");
}
inline QString countsHowMany() {
    return QCoreApplication::translate("Editor", "Сколько");
}
// ClipboardManager
inline QString selectAll() {
    return QCoreApplication::translate("Editor", "Выделить всё");
}
inline QString selectNone() {
    return QCoreApplication::translate("Editor", "Снять выделение");
}
inline QString pasteBothLayers() {
    return QCoreApplication::translate("Editor", "Вставить оба слоя");
}
inline QString pasteAction() {
    return QCoreApplication::translate("Editor", "Вставить");
}
inline QString flipStampLeftRight() {
    return QCoreApplication::translate("Editor", "Отразить штамп слева направо");
}
inline QString flipStampTopBottom() {
    return QCoreApplication::translate("Editor", "Отразить штамп сверху вниз");
}
// Returns a finished text: the count is its only variable part and is filled here, so no arg()
// call follows.
inline QString cellsWillChange(int n) {
    return QCoreApplication::translate("Editor", "Изменится клеток: %n", nullptr, n);
}
// PictureExporter
inline QString pngFilter() {
    // Qt's file dialogs read the pattern from the parentheses, so a translation may change the
    // words but must keep (*.png).
    return QCoreApplication::translate("Editor", "Изображения PNG (*.png)");
}
// As in pngFilter(), the part in parentheses is the pattern itself. Qt expects ";;" between two
// filters, and whoever joins them has to add it.
inline QString allFilesFilter() {
    return QCoreApplication::translate("Editor", "Все файлы (*)");
}
// Without the ellipsis of exportAction(), and therefore a separate source text with a translation
// of its own.
inline QString exportTitle() {
    return QCoreApplication::translate("Editor", "Экспорт изображения");
}
// Only the two sizes are markers: arg() leaves a percent sign alone when no number follows it, so
// «200 %» survives. The 200 is fixed here and must agree with the limit applied.
inline QString pictureTooBig() {
    return QCoreApplication::translate("Editor", "Изображение %1 × %2 точек слишком велико: "
                                                 "вся карта выводится не крупнее 200 %.");
}
// The path is the last argument, so with arg() calls in order nothing is replaced after it goes
// in, and a file name containing %1 or %2 stays as it is.
inline QString pictureSaved() {
    return QCoreApplication::translate("Editor", "Изображение %1 × %2 точек сохранено в %3");
}
// FileManager
inline QString heroesLoadWillStop() {
    // Announces what MapDocument does with a load error: while loadError_ is set saveNeedsNames()
    // is true, and save() refuses to write over the opened files. The line break is part of the
    // source text, so translations carry it as well.
    return QCoreApplication::translate(
        "Editor", "Игра прервёт загрузку героев: %1\nПри сохранении редактор спросит "
                  "имена файлов, чтобы не испортить эти.");
}
// A question of its own rather than saveWorldChanges() with an empty name, which would show empty
// quotes.
inline QString saveNewMapChanges() {
    return QCoreApplication::translate("Editor", "Сохранить изменения в новой карте?");
}
inline QString saveWorldChanges() {
    return QCoreApplication::translate("Editor", "Сохранить изменения в мире «%1»?");
}
inline QString newMap() {
    return QCoreApplication::translate("Editor", "Новая карта");
}
// Qt replaces [*] in a window title with the mark of unsaved changes, shown while the window's
// windowModified is set. A translation has to keep it, or the mark has no place to appear.
inline QString windowTitle() {
    return QCoreApplication::translate("Editor", "%1[*] — Редактор карт");
}
// EditorNames
inline QString editorName() {
    return QCoreApplication::translate("Editor", "Редактор карт");
}
// GameLauncher
inline QString gameMissing() {
    // The three places are spelled out, so the text has to agree with the search that ends in this
    // message.
    return QCoreApplication::translate(
        "Editor", "Игра не установлена: brakkenfold нет ни рядом с редактором, ни в "
                  "../games/ от него, ни в PATH");
}
inline QString cannotStartGame() {
    return QCoreApplication::translate("Editor", "Не удалось запустить игру: %1");
}
// EditorWindow
inline QString minimapDock() {
    return QCoreApplication::translate("Editor", "Миникарта");
}
inline QString historyDock() {
    return QCoreApplication::translate("Editor", "История");
}
inline QString historyStart() {
    return QCoreApplication::translate("Editor", "<начало>");
}
// The ampersand marks the letter that opens the menu from the keyboard. The four titles with one
// use different letters, Ф, П, И and В; a translation should keep its own letters distinct too.
inline QString fileMenu() {
    return QCoreApplication::translate("Editor", "&Файл");
}
inline QString openAction() {
    return QCoreApplication::translate("Editor", "Открыть…");
}
inline QString recentWorldsMenu() {
    return QCoreApplication::translate("Editor", "Недавние миры");
}
inline QString saveAction() {
    return QCoreApplication::translate("Editor", "Сохранить");
}
inline QString saveAsAction() {
    return QCoreApplication::translate("Editor", "Сохранить как…");
}
inline QString exportAction() {
    return QCoreApplication::translate("Editor", "Экспорт изображения…");
}
inline QString playAction() {
    return QCoreApplication::translate("Editor", "Играть");
}
// F5 is part of the text and has to follow the shortcut of the action.
inline QString playTip() {
    return QCoreApplication::translate("Editor", "Сохранить мир и запустить игру на нём (F5)");
}
inline QString quitAction() {
    return QCoreApplication::translate("Editor", "Выход");
}
inline QString editMenu() {
    return QCoreApplication::translate("Editor", "&Правка");
}
inline QString undoAction() {
    return QCoreApplication::translate("Editor", "Отменить");
}
inline QString redoAction() {
    return QCoreApplication::translate("Editor", "Повторить");
}
inline QString layerUpAction() {
    return QCoreApplication::translate("Editor", "Слой выше");
}
inline QString layerDownAction() {
    return QCoreApplication::translate("Editor", "Слой ниже");
}
inline QString cancelAction() {
    return QCoreApplication::translate("Editor", "Прервать");
}
inline QString brushNumber() {
    return QCoreApplication::translate("Editor", "Кисть %1");
}
// The layer's bare name comes first and the brush number second; the quotes are already here.
inline QString noSuchBrush() {
    return QCoreApplication::translate("Editor", "На слое «%1» нет кисти %2");
}
// The word of toolsMenu() without the ampersand, and so a separate entry: a toolbar's title has no
// mnemonic.
inline QString toolBar() {
    return QCoreApplication::translate("Editor", "Инструменты");
}
inline QString toolsMenu() {
    return QCoreApplication::translate("Editor", "&Инструменты");
}
inline QString outlineAction() {
    return QCoreApplication::translate("Editor", "Контур");
}
inline QString outlineTip() {
    return QCoreApplication::translate("Editor", "Прямоугольник только контуром (O)");
}
inline QString viewMenu() {
    return QCoreApplication::translate("Editor", "&Вид");
}
inline QString zoomInAction() {
    return QCoreApplication::translate("Editor", "Увеличить");
}
inline QString zoomOutAction() {
    return QCoreApplication::translate("Editor", "Уменьшить");
}
inline QString zoom100Action() {
    return QCoreApplication::translate("Editor", "Масштаб 100 %");
}
inline QString gridAction() {
    return QCoreApplication::translate("Editor", "Сетка");
}
inline QString goToCellAction() {
    return QCoreApplication::translate("Editor", "Перейти к клетке…");
}
// ExportDialog
inline QString exportZoomTitle() {
    return QCoreApplication::translate("Editor", "Масштаб изображения");
}
inline QString exportZoomLabel() {
    return QCoreApplication::translate("Editor", "Масштаб:");
}
inline QString exportSizeLabel() {
    return QCoreApplication::translate("Editor", "Размер:");
}
inline QString exportSize() {
    return QCoreApplication::translate("Editor", "%1 × %2 точек");
}
// Takes the same arguments in the same order as exportSize(), so a caller can choose either text
// and fill it the same way.
inline QString exportSizeTooBig() {
    return QCoreApplication::translate("Editor", "%1 × %2 точек — слишком много");
}
// FindingsDock
inline QString findingsDock() {
    return QCoreApplication::translate("Editor", "Замечания");
}
// The title with a count; findingsDock() is the one to use where no number is to be shown, since
// this would otherwise leave a bare %1.
inline QString findingsDockCounted() {
    return QCoreApplication::translate("Editor", "Замечания (%1)");
}
// GoToCellDialog
inline QString goToCellTitle() {
    return QCoreApplication::translate("Editor", "Перейти к клетке");
}
// LanguageMenu
inline QString languageMenu() {
    return QCoreApplication::translate("Editor", "Язык");
}
inline QString languageOfSystem() {
    return QCoreApplication::translate("Editor", "Как в системе");
}
// Goes through translate() like the rest, so a translation can replace the language's own name for
// itself.
inline QString languageRussian() {
    return QCoreApplication::translate("Editor", "Русский");
}
inline QString languageAtNextStart() {
    return QCoreApplication::translate("Editor", "Язык сменится при следующем запуске.");
}
// LayerDock
inline QString layersDock() {
    return QCoreApplication::translate("Editor", "Слои");
}
// PaletteDock
inline QString paletteDock() {
    return QCoreApplication::translate("Editor", "Палитра");
}
inline QString paletteKey() {
    return QCoreApplication::translate("Editor", "Клавиша %1");
}
// PropertiesDock
inline QString fieldEmpty() {
    return QCoreApplication::translate("Editor", "Поле пусто: нужно целое число");
}
inline QString fieldNotWhole() {
    return QCoreApplication::translate("Editor",
                                       "Не целое число: нужны только цифры, можно со знаком минус");
}
// The limits are arguments, the lower first, so one text serves fields of different ranges.
inline QString fieldOutOfRange() {
    return QCoreApplication::translate("Editor", "Число вне пределов поля: от %1 до %2");
}
inline QString propertiesDock() {
    return QCoreApplication::translate("Editor", "Свойства");
}
inline QString cellLabel() {
    return QCoreApplication::translate("Editor", "Клетка:");
}
inline QString terrainLabel() {
    return QCoreApplication::translate("Editor", "Местность:");
}
inline QString characterLabel() {
    return QCoreApplication::translate("Editor", "Персонаж:");
}
// Makes a label from a bare title, so propertyTitle(0) becomes «Деньги:». The colon is inside the
// translated text, which lets a language space it in its own way.
inline QString fieldLabel() {
    return QCoreApplication::translate("Editor", "%1:");
}
inline QString noCellChosen() {
    return QCoreApplication::translate("Editor", "не выбрана");
}
inline QString presetTip() {
    return QCoreApplication::translate("Editor", "Игра ставит это значение при загрузке");
}
inline QString kindWithCode() {
    return QCoreApplication::translate("Editor", "%1 (код %2)");
}
// The field's title, then what is wrong with it, for instance «Цена 1: Поле пусто: нужно целое
// число».
inline QString fieldRefusal() {
    return QCoreApplication::translate("Editor", "%1: %2");
}

// WorldSummary
inline QString startOnWall() {
    return QCoreApplication::translate(
        "Editor", "Клетка (%1, %2), с которой игрок начинает, — стена: он не сможет "
                  "сдвинуться с места.");
}

// The clipboard's actions: copy or cut, of the active layer or of both.
inline QString copyAction(bool cut, bool bothLayers) {
    // Four whole phrases instead of a verb joined to an ending, so each can be translated with its
    // own word order.
    if (cut)
        return bothLayers ? QCoreApplication::translate("Editor", "Вырезать оба слоя")
                          : QCoreApplication::translate("Editor", "Вырезать");
    return bothLayers ? QCoreApplication::translate("Editor", "Копировать оба слоя")
                      : QCoreApplication::translate("Editor", "Копировать");
}

// The properties' boxes, in their order: Money, Health, Power, Prices[0..2], then Authority[0..5],
// a standing named by its group as the game names it.
inline QString propertyTitle(int box) {
    // The table is built once and holds plain source texts. QT_TRANSLATE_NOOP translates nothing;
    // it only lets lupdate find the literals, which it could not do through values[box] in the
    // call below.
    static const char* const values[] = {
        QT_TRANSLATE_NOOP("Editor", "Деньги"), QT_TRANSLATE_NOOP("Editor", "Здоровье"),
        QT_TRANSLATE_NOOP("Editor", "Сила"),   QT_TRANSLATE_NOOP("Editor", "Цена 1"),
        QT_TRANSLATE_NOOP("Editor", "Цена 2"), QT_TRANSLATE_NOOP("Editor", "Цена 3"),
    };
    // The first six boxes are named from the table: box 3 is Prices[0] and gives «Цена 1». The 6
    // here and below is the table's length, so another entry means changing all three places.
    if (box < 6)
        return QCoreApplication::translate("Editor", values[box]);
    // Standings count from 0 after the six values, so box 7 asks for group 1. A box past the last
    // named group gets the common fallback title and never reaches standingGroup().
    return box - 6 < StandingGroupCount ? standingGroup(box - 6)
                                        : QCoreApplication::translate("Editor", "Прочее уважение");
}

} // namespace bf::EditorTexts
