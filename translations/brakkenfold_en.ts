<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Checker</name>
    <message>
        <source>the heroes load stopped, so the game does not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file, so the game leaves the player as he is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: restores nothing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: restores the player at (%2, %3) with Money %4, Health %5, Authority %6, Power %7, PoopStock %8, Weapon %9, and the view at (%10, %11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME
    brakkenfold-mapcheck - check brakkenfold map files the way the game loads them

SYNOPSIS
    brakkenfold-mapcheck [--territory FILE] [--heroes FILE] [--player FILE]
                         [--dump] [--write-territory FILE]
                         [--write-heroes FILE] [--overwrite-input]
    brakkenfold-mapcheck --help
    brakkenfold-mapcheck --version

DESCRIPTION
    Loads a territory map file and then a heroes map file into a fresh world,
    with the game&apos;s own readers and in the order of &quot;Загрузить карту&quot;, and
    prints one line for each thing that loads differently from how the file
    looks: a territory line that is not 100 characters long and the cells it
    shifts, bytes that are not terrain kinds, a byte 0x1A that ends a file, a
    heroes line cut at 59 characters, a line with fewer than sixteen values
    that keeps the rest from the line before, a character dropped because its
    cell is not Ground, and the value that stops the heroes load, with the
    message the game shows. A byte 0x00 reads as Kind 0, which the game&apos;s
    writer saves as Ground; the checker says so. Each line reads
    FILE:LINE:COLUMN: message, lines and columns counted from 1, columns in
    bytes.

    Without a territory file every terrain cell keeps Kind 0, so the game
    drops every character of the heroes file; the checker says so once.

    &quot;Сохранить игру&quot; also keeps the player: his place, money, health,
    standing, power, poop supply and the view go to a side file beside the
    heroes file, its name with &quot;.player&quot; added. After both maps have loaded,
    &quot;Загрузить карту&quot; restores him from that file if there is one. With
    --player the checker says what the game would restore from it, or the
    box the game would show instead.

    Like the game, the checker reads only regular files and only as far as
    the readers go: 10 100 characters of a territory, 10 100 lines of a
    heroes file. Of what lies beyond it names only the first place.

OPTIONS
    --territory FILE
        Load FILE as the territory map.
    --heroes FILE
        Load FILE as the heroes map, after the territory.
    --player FILE
        Read FILE as the player&apos;s side file (the game reads HEROES.player
        beside the heroes file HEROES) and print what the game would
        restore, or why it would restore nothing: a file that is not a
        regular file, over 16 384 bytes, not JSON, of another version, with
        a field missing, unknown or not an integer of 32 bits, a place off
        the map (X and Y 0..99, ViewX and ViewY 0..80), or a Weapon other
        than 0, the only one the game has a picture for. After a heroes
        load that stops, the game does not read it.
    --dump
        Print the loaded world as JSON on standard output and the report
        lines on standard error:
        {&quot;territory&quot;: [[Kind of (x, y) for y = 0..100] for x = 0..99],
         &quot;heroes&quot;: [{&quot;x&quot;: X, &quot;y&quot;: Y, &quot;fields&quot;: [23 fields in record order]}
                    for every element with a non-zero field],
         &quot;error&quot;: null or the message of the failed heroes load,
         &quot;player&quot;: null without --player, or
                   {&quot;fields&quot;: {&quot;X&quot;: .., &quot;Y&quot;: .., &quot;Money&quot;: .., &quot;Health&quot;: ..,
                               &quot;Authority&quot;: [8 values], &quot;Power&quot;: ..,
                               &quot;PoopStock&quot;: .., &quot;Weapon&quot;: .., &quot;ViewX&quot;: ..,
                               &quot;ViewY&quot;: ..} or null,
                    &quot;error&quot;: null or why nothing is restored}}
    --write-territory FILE
        Save the loaded territory to FILE as the game saves it.
    --write-heroes FILE
        Save the loaded heroes to FILE as the game saves them.

        Outputs are written only when the loads went through; after a
        conversion error nothing is written. Before anything is written the
        outputs are read back with the game&apos;s readers: where the game would
        read them otherwise (a heroes line longer than its reader takes,
        whose values were read from shorter text such as &quot;$7FFFFFFF&quot;), each
        place is printed on standard error and nothing is written. A heroes
        line that would be too long is written with 0 in the columns the
        reader skips (6, 8 and 10), which keeps most such lines whole.

        Both outputs go to temporary files first and replace their targets
        together at the end; in a folder that takes no new file, a writable
        target is written in place, its room reserved before any old byte
        is overwritten. A write that fails leaves both targets as they were,
        and one replaced before the other failed is put back. A target that
        is not a regular file (a device, a FIFO) is never replaced; a link
        is followed, so two names of one file are refused as one.
    --overwrite-input
        Allow an output to be one of the input files. Without it such an
        output, also under another name or through a hard link, is refused,
        and so is one file named for both outputs.
    -h, --help
        Print this page.
    --version
        Print the version of brakkenfold the checker belongs to.

EXIT STATUS
    0   the game would load the files without an error
    1   the heroes load stops with a conversion error
    2   bad usage, an input that cannot be read or is not a regular file,
        an output that is an input, one the game would read otherwise, or
        one that cannot be written
    3   the maps load, but the player&apos;s side file restores nothing

EXAMPLES
    Check a map:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt
    Turn a hand-written map into the form the game saves:
        brakkenfold-mapcheck --territory draft.txt --heroes draft-heroes.txt             --write-territory yard.txt --write-heroes yard-heroes.txt
    See what a saved game gives back to the player:
        brakkenfold-mapcheck --territory town.txt --heroes town-heroes.txt             --player town-heroes.txt.player
    Look at the characters a map places:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt             --dump | jq &apos;.heroes&apos;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: %1
Try &apos;brakkenfold-mapcheck --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang takes ru or en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given an empty file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given for both outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output &apos;%1&apos; is also an input; add --overwrite-input to write over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot read: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: the game would read the outputs otherwise, so nothing is written
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot write: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: the heroes load stopped, so nothing is written
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: %1 [TERRITORY HEROES]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Starts the game at its menu. Given a territory file and a heroes file, loads them at
start as &quot;Загрузить карту&quot; does with those two files picked, then the game runs.

  --lang ru|en  speak this language this time, whatever the options say
  -h, --help    print this help and exit
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Местность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Персонажи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный код: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Земля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет персонажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x: %1, y: %2 — %3, персонаж: %4 — территория: строка %5, символ %6; герои: строка %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка персонажа в файле героев вышла бы длиннее %1 символов, и игра прочла бы её и всё после неё иначе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оба слоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слой «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ничего не выделено: выделите клетки инструментом «Выделение» (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; клеток с кодами, которых игра не знает, оставлено: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В буфере обмена нет штампа карты: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В штампе нет слоя «%1»; Ctrl+Shift+V вставляет его слои</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штамп %1 × %2, %3: щелчок ставит его, X и Y отражают, Escape или правая кнопка убирают</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>первая строка не «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидалось «%1» или «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лишняя строка после штампа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в штампе нет ни одной клетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидались ширина и высота от 1 до 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет строки столбца %1 местности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидалось знаков: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» не код местности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет строки клетки (%1, %2) героев</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>клетка есть в местности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>клетки нет в местности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидалось %1 чисел через запятую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не вид персонажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>текст длиннее любого штампа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кисть: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ластик: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заливка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Персонаж (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать оба слоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вырезать оба слоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить оба слоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отразить штамп слева направо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отразить штамп сверху вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение %1 × %2 точек слишком велико: вся карта выводится не крупнее 200 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение %1 × %2 точек сохранено в %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра прервёт загрузку героев: %1
При сохранении редактор спросит имена файлов, чтобы не испортить эти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения в новой карте?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения в мире «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Редактор карт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор карт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра не установлена: brakkenfold нет ни рядом с редактором, ни в ../games/ от него, ни в PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить игру: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Миникарта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;начало&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние миры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт изображения…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Играть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить мир и запустить игру на нём (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слой выше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слой ниже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кисть %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На слое «%1» нет кисти %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инструменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контур</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник только контуром (O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к клетке…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 точек — слишком много</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечания (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти к клетке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слои</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файлы нужно назвать заново</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это файл территории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>игра прочла бы сохранённое иначе, поэтому ни один файл не изменён; что и где — в «Замечаниях»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Палитра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиша %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У ботаников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У гопников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У неформалов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У рэперов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У учителей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочее уважение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле пусто: нужно целое число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не целое число: нужны только цифры, можно со знаком минус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число вне пределов поля: от %1 до %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клетка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Местность:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Персонаж:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не выбрана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра ставит это значение при загрузке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (код %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контур: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линия: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставка: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Персонаж ставится только на землю: клетка x %1, y %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кисть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ластик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клетка (0, 0), с которой игрок начинает, — стена: он не сможет сдвинуться с места.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Вырезано: оба слоя, клеток: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: оба слоя, клеток: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вырезано: слой «%1», клеток: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: слой «%1», клеток: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Изменится клеток: %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>--lang takes ru or en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a world is two files, TERRITORY and HEROES; %1 given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: brakkenfold-editor [TERRITORY HEROES]
       brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]
       brakkenfold-editor --help | --version

The map editor of brakkenfold. With TERRITORY and HEROES it opens that pair of
map files, reading them as the game does; without them it starts with a new
world of ground.

Options:
      --lang ru|en
                 speak this language this time, whatever the settings say
  -h, --help     print this help and exit
      --version  print the version and exit
      --export-png OUT.png
                 open no window: write the pair&apos;s whole map as a PNG picture,
                 as the editor draws it; exit 0 when it is written, 1 when the
                 heroes load stops (nothing is written), 2 on bad usage or a
                 file that cannot be read or written
      --zoom N   the picture&apos;s zoom in percent, 25 to 400 (default 100)

The keys, tools and docks are described in brakkenfold-editor(6).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brakkenfold-editor: %1
Try &apos;brakkenfold-editor --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Стена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дикорастущий канабис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лужа крови</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Какашки лицеистов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ботаник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неформал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рэпер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Училка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нарк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Барыга</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Странник</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFileTexts</name>
    <message>
        <source>Открыть карту территории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть карту героев</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить карту территории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить карту героев</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось восстановить игрока из файла %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>Поговорить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зашмонать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Испиздить до смерти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить закурить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить дорогу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угостить семечками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Послать на хуй</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Списать домашку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попросить калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить про концерт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попросить гитару</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зачитать рэп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценить кроссовки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поздороваться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выебать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить оценку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдать дневник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Купить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дать на дозу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поторговаться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить, что нового</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спросить о смысле жизни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угостить чаем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проводить до ворот</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Покурить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Понюхать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сорвать листик на память</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выпить кровь !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Посмотреть, чья это кровь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съесть каку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положить в вещмешок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искупаться в фекалиях</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ты правда хочешь расхуярить стенку ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пока что ты хуевый каратист ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл меню недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ты проиграл по полной беспезды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. И твое здоровье -10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тебя запалили за шмоном - Авторитет у учителей -10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На хуй твоя жопа хороша ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А тот чувак то поздоровее тебя будет ... лучше его не трогай. А ешь побольше кашки т.е какашек :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дааа .. пизды получат все :)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Звуки по дороге потерялись ??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ты проебал кудато самый главный саундтрек :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра сохранена, но файл %1 не загрузится таким, каким сохранён: строка персонажа на клетке %2 длиннее %3 символов, и с этого места игра прочтёт файл иначе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра сохранена, но файл %1 не загрузится таким, каким сохранён: строки персонажей на клетках %2 длиннее %3 символов, и с этого места игра прочтёт файл иначе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось запустить редактор карт: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Опции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Без звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка у края карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб окна меняется при следующем запуске игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык меняется при следующем запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>поле %1 не целое число от %2 до %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не JSON (%1 у байта %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не объект JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет поля version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>версия %1, а читается только %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестное поле %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет поля %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле %1 = %2 вне %3 … %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет поля Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле Authority не список из %1 чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>байт %1 — не код местности; клетка %2 получает Kind %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байт 0x00 — не код местности; клетка %1 получает Kind 0, а сохранение запишет её землёй «0»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке больше %1 символов, а не %2: все клетки начиная с %3 сдвинуты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4 (всего на %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байт 0x1A завершает файл: все клетки начиная с %1 (клеток: %2) получают Kind -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл кончается: все клетки начиная с %1 (клеток: %2) получают Kind -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтение останавливается после %1 символов: остаток файла не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка длиннее %1 символов: её остаток читается как строка элемента %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка длиннее %1 символов: её остаток не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 значений: остаток строки не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>персонаж вида %1 на клетке %2 пропадает: под ним Kind %3, а не земля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значений %1 из %2: столбцы с %3 по %2 берут значения предыдущей строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байт 0x1A завершает файл: все элементы начиная с %1 остаются прежними</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл кончается: все элементы начиная с %1 остаются прежними</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чтение останавливается после %1 строк: остаток файла не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>территория не загружена: у всех клеток Kind 0, поэтому все персонажи пропадают</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — не целое число: загрузка остановлена, элемент %2 и все после него не загружены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>клетка %1 сохраняется как Kind %2, а читается обратно как %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>персонаж на клетке %1 читается обратно иначе: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>байт %1 игра не записывает; поэтому первое сохранение спросит имена файлов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>Деньги: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здоровье: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У ботаников: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У гопников: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У реперов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У нефоров: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У учителей: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила удара: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запас какашек: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>Доступ запрещён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет такого файла или папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файловая система только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слишком много символических ссылок подряд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл занят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устройство или ресурс заняты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл уже есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыто слишком много файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В системе открыто слишком много файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет такого устройства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ресурс временно недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы на разных устройствах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не хватает памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимый аргумент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция не поддерживается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл на сетевом диске больше недоступен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Меню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сила удара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Авторитет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У ботаников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У гопников</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У нефоров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У реперов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У учителей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запас какашек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Купить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить карту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Редактор карт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вернуться к игре</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Еда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оружие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инструменты садистов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Магазин: &quot;Все для лицеиста&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хотдоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пирожки с говном</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пиво &quot;Багбир&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пиво &quot;Толстяк&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Водка Столичная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Флагман</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нож</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кастет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нун-чаки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Монтировка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заточка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бита (бейсбольная)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цепь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пистолет ТТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомат АК-47</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напильник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щипцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Иголки (вставлять под ногти)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гандоны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тетрадки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вибраторы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сумки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Портфели</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кепка (как у Зюмбрякова)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модные очки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerrainActions</name>
    <message>
        <source>Энергия какашек помогает в драке - Сила +5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Какашка в рюкзаке никогда не бывает лишней - Запас какашек +10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Купание в какашках увеличивает ваш авторитет в лицейском коллективе - Авторитет +10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Питье крови необходимо для поддержания спортивной формы - Здоровье +10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают ваш выбор Авторитет +1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>гавномет обыкновенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рогатка (для метания говна)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>говномет продвинутый</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldNames</name>
    <message>
        <source>Карты (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
