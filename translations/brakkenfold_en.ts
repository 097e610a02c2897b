<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CellCommands</name>
    <message>
        <source>Случайная кисть: %1</source>
        <translation>Random brush: %1</translation>
    </message>
    <message>
        <source>%1 (%2, %3): %4 → %5</source>
        <translation>%1 (%2, %3): %4 → %5</translation>
    </message>
</context>
<context>
    <name>CellGridAccessible</name>
    <message>
        <source>x %1</source>
        <translation>x %1</translation>
    </message>
    <message>
        <source>y %1</source>
        <translation>y %1</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>the heroes load stopped, so the game does not read it</source>
        <translation>the heroes load stopped, so the game does not read it</translation>
    </message>
    <message>
        <source>no such file, so the game leaves the player as he is</source>
        <translation>no such file, so the game leaves the player as he is</translation>
    </message>
    <message>
        <source>%1: restores nothing: %2</source>
        <translation>%1: restores nothing: %2</translation>
    </message>
    <message>
        <source>%1: restores the player at (%2, %3) with Money %4, Health %5, Authority %6, Power %7, PoopStock %8, Weapon %9, and the view at (%10, %11)</source>
        <translation>%1: restores the player at (%2, %3) with Money %4, Health %5, Authority %6, Power %7, PoopStock %8, Weapon %9, and the view at (%10, %11)</translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: %1
Try &apos;brakkenfold-mapcheck --help&apos;.
</source>
        <translation>brakkenfold-mapcheck: %1
Try &apos;brakkenfold-mapcheck --help&apos;.
</translation>
    </message>
    <message>
        <source>--lang takes ru or en</source>
        <translation>--lang takes ru or en</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 is given an empty file name</source>
        <translation>--%1 is given an empty file name</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nothing to do</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given for both outputs</source>
        <translation>&apos;%1&apos; is given for both outputs</translation>
    </message>
    <message>
        <source>output &apos;%1&apos; is also an input; add --overwrite-input to write over it</source>
        <translation>output &apos;%1&apos; is also an input; add --overwrite-input to write over it</translation>
    </message>
    <message>
        <source>%1: cannot open: %2
</source>
        <translation>%1: cannot open: %2
</translation>
    </message>
    <message>
        <source>%1: cannot read: %2
</source>
        <translation>%1: cannot read: %2
</translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: the game would read the outputs otherwise, so nothing is written
</source>
        <translation>brakkenfold-mapcheck: the game would read the outputs otherwise, so nothing is written
</translation>
    </message>
    <message>
        <source>%1: cannot write: %2
</source>
        <translation>%1: cannot write: %2
</translation>
    </message>
    <message>
        <source>brakkenfold-mapcheck: the heroes load stopped, so nothing is written
</source>
        <translation>brakkenfold-mapcheck: the heroes load stopped, so nothing is written
</translation>
    </message>
    <message>
        <source>NAME
    brakkenfold-mapcheck - check brakkenfold map files the way the game loads them

SYNOPSIS
    brakkenfold-mapcheck [--territory FILE] [--heroes FILE] [--player FILE]
                         [--dump] [--write-territory FILE]
                         [--write-heroes FILE] [--overwrite-input]
                         [--lang ru|en]
    brakkenfold-mapcheck --help
    brakkenfold-mapcheck --version

DESCRIPTION
    Loads a territory map file and then a heroes map file into a fresh world,
    with the game&apos;s own readers and in the order of &quot;Загрузить карту&quot;, and
    prints one line for each thing that loads differently from how the file
    looks: a territory line that is not 100 characters long and the cells it
    shifts, bytes that are not terrain kinds, a byte 0x1A that ends a file
    (also one after all the reader takes, with bytes after it), a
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

        Both outputs are saved as one commit, as the game and the editor
        save: each goes to a temporary file beside its target and onto the
        disk, then a small journal naming them, then they replace their
        targets, then the journal goes. In a folder that takes no new file,
        a writable target is written in place, its room reserved and its
        old and new bytes kept first in $XDG_STATE_HOME/brakkenfold/recovery
        (~/.local/state without it); where no such copy can be made, the
        checker says so before it writes. A write that fails leaves both
        targets as they were, and one replaced before the other failed is
        put back. Whenever a file is read or saved, a commit a kill left
        unfinished beside it is finished, or undone where its new files are
        not whole, and temporary files left by a killed save are removed. A
        target that is not a regular file (a device, a FIFO) is never
        replaced; links and &quot;..&quot; are followed as the system follows them,
        so two names of one file are refused as one.
    --overwrite-input
        Allow an output to be one of the input files. Without it such an
        output, also under another name or through a hard link, is refused,
        and so is one file named for both outputs.
    --lang ru|en
        Speak Russian or English: the report lines and the reasons a side
        file restores nothing, in the game&apos;s words. Without it the report
        lines are English and the reasons Russian, as they have always been.
    -h, --help
        Print this page.
    --version
        Print the version of brakkenfold the checker belongs to.

EXIT STATUS
    0   the game would load the files without an error
    1   the heroes load stops with a conversion error
    2   bad usage, an input that cannot be read or is not a regular file,
        an output that is an input, one the game would read otherwise, or
        one that cannot be written, or a report or dump that does not all
        reach standard output (a full disk)
    3   the maps load, but the player&apos;s side file restores nothing

EXAMPLES
    Check a map:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt
    Turn a hand-written map into the form the game saves:
        brakkenfold-mapcheck --territory draft.txt --heroes draft-heroes.txt \
            --write-territory yard.txt --write-heroes yard-heroes.txt
    See what a saved game gives back to the player:
        brakkenfold-mapcheck --territory town.txt --heroes town-heroes.txt \
            --player town-heroes.txt.player
    Look at the characters a map places:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt \
            --dump | jq &apos;.heroes&apos;
</source>
        <translation>NAME
    brakkenfold-mapcheck - check brakkenfold map files the way the game loads them

SYNOPSIS
    brakkenfold-mapcheck [--territory FILE] [--heroes FILE] [--player FILE]
                         [--dump] [--write-territory FILE]
                         [--write-heroes FILE] [--overwrite-input]
                         [--lang ru|en]
    brakkenfold-mapcheck --help
    brakkenfold-mapcheck --version

DESCRIPTION
    Loads a territory map file and then a heroes map file into a fresh world,
    with the game&apos;s own readers and in the order of &quot;Load map&quot;, and
    prints one line for each thing that loads differently from how the file
    looks: a territory line that is not 100 characters long and the cells it
    shifts, bytes that are not terrain kinds, a byte 0x1A that ends a file
    (also one after all the reader takes, with bytes after it), a
    heroes line cut at 59 characters, a line with fewer than sixteen values
    that keeps the rest from the line before, a character dropped because its
    cell is not Ground, and the value that stops the heroes load, with the
    message the game shows. A byte 0x00 reads as Kind 0, which the game&apos;s
    writer saves as Ground; the checker says so. Each line reads
    FILE:LINE:COLUMN: message, lines and columns counted from 1, columns in
    bytes.

    Without a territory file every terrain cell keeps Kind 0, so the game
    drops every character of the heroes file; the checker says so once.

    &quot;Save game&quot; also keeps the player: his place, money, health,
    standing, power, poop supply and the view go to a side file beside the
    heroes file, its name with &quot;.player&quot; added. After both maps have loaded,
    &quot;Load map&quot; restores him from that file if there is one. With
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

        Both outputs are saved as one commit, as the game and the editor
        save: each goes to a temporary file beside its target and onto the
        disk, then a small journal naming them, then they replace their
        targets, then the journal goes. In a folder that takes no new file,
        a writable target is written in place, its room reserved and its
        old and new bytes kept first in $XDG_STATE_HOME/brakkenfold/recovery
        (~/.local/state without it); where no such copy can be made, the
        checker says so before it writes. A write that fails leaves both
        targets as they were, and one replaced before the other failed is
        put back. Whenever a file is read or saved, a commit a kill left
        unfinished beside it is finished, or undone where its new files are
        not whole, and temporary files left by a killed save are removed. A
        target that is not a regular file (a device, a FIFO) is never
        replaced; links and &quot;..&quot; are followed as the system follows them,
        so two names of one file are refused as one.
    --overwrite-input
        Allow an output to be one of the input files. Without it such an
        output, also under another name or through a hard link, is refused,
        and so is one file named for both outputs.
    --lang ru|en
        Speak Russian or English: the report lines and the reasons a side
        file restores nothing, in the game&apos;s words. Without it the report
        lines are English and the reasons Russian, as they have always been.
    -h, --help
        Print this page.
    --version
        Print the version of brakkenfold the checker belongs to.

EXIT STATUS
    0   the game would load the files without an error
    1   the heroes load stops with a conversion error
    2   bad usage, an input that cannot be read or is not a regular file,
        an output that is an input, one the game would read otherwise, or
        one that cannot be written, or a report or dump that does not all
        reach standard output (a full disk)
    3   the maps load, but the player&apos;s side file restores nothing

EXAMPLES
    Check a map:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt
    Turn a hand-written map into the form the game saves:
        brakkenfold-mapcheck --territory draft.txt --heroes draft-heroes.txt \
            --write-territory yard.txt --write-heroes yard-heroes.txt
    See what a saved game gives back to the player:
        brakkenfold-mapcheck --territory town.txt --heroes town-heroes.txt \
            --player town-heroes.txt.player
    Look at the characters a map places:
        brakkenfold-mapcheck --territory yard.txt --heroes yard-heroes.txt \
            --dump | jq &apos;.heroes&apos;
</translation>
    </message>
    <message>
        <source>%1: written in place with no copy of its old bytes: a crash while it is written would leave it damaged
</source>
        <translation>%1: written in place with no copy of its old bytes: a crash while it is written would leave it damaged
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: %1 [TERRITORY HEROES]
</source>
        <translation>usage: %1 [TERRITORY HEROES]
</translation>
    </message>
    <message>
        <source>%1
Starts the game at its menu. Given a territory file and a heroes file, loads them at
start as &quot;Загрузить карту&quot; does with those two files picked, then the game runs.

  --lang ru|en  speak this language this time, whatever the options say
  -h, --help    print this help and exit
</source>
        <translation>%1
Starts the game at its menu. Given a territory file and a heroes file, loads them at
start as &quot;Load map&quot; does with those two files picked, then the game runs.

  --lang ru|en  speak this language this time, whatever the options say
  -h, --help    print this help and exit
</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Местность</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Персонажи</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>число %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>Неизвестный код: %1</source>
        <translation>Unknown code: %1</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Нет персонажа</source>
        <translation>No character</translation>
    </message>
    <message>
        <source>x: %1, y: %2 — %3, персонаж: %4 — территория: строка %5, символ %6; герои: строка %7</source>
        <translation>x: %1, y: %2 — %3, character: %4 — territory: line %5, character %6; heroes: line %7</translation>
    </message>
    <message>
        <source>Строка персонажа в файле героев вышла бы длиннее %1 символов, и игра прочла бы её и всё после неё иначе</source>
        <translation>The character&apos;s line in the heroes file would be longer than %1 characters, and the game would read it and everything after it otherwise</translation>
    </message>
    <message>
        <source>оба слоя</source>
        <translation>both layers</translation>
    </message>
    <message>
        <source>слой «%1»</source>
        <translation>layer “%1”</translation>
    </message>
    <message>
        <source>Ничего не выделено: выделите клетки инструментом «Выделение» (R)</source>
        <translation>Nothing is selected: select cells with the “Select” tool (R)</translation>
    </message>
    <message>
        <source>%1; клеток с кодами, которых игра не знает, оставлено: %2</source>
        <translation>%1; cells with codes the game does not know, left behind: %2</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>В буфере обмена нет штампа карты: %1.</source>
        <translation>The clipboard holds no map stamp: %1.</translation>
    </message>
    <message>
        <source>В штампе нет слоя «%1»; Ctrl+Shift+V вставляет его слои</source>
        <translation>The stamp has no layer “%1”; Ctrl+Shift+V pastes the layers it has</translation>
    </message>
    <message>
        <source>Штамп %1 × %2, %3: щелчок ставит его, X и Y отражают, Escape или правая кнопка убирают</source>
        <translation>Stamp %1 × %2, %3: a click places it, X and Y flip it, Escape or the right button drops it</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>первая строка не «%1»</source>
        <translation>the first line is not “%1”</translation>
    </message>
    <message>
        <source>ожидалось «%1» или «%2»</source>
        <translation>expected “%1” or “%2”</translation>
    </message>
    <message>
        <source>лишняя строка после штампа</source>
        <translation>an extra line after the stamp</translation>
    </message>
    <message>
        <source>в штампе нет ни одной клетки</source>
        <translation>the stamp has no cells</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>ожидались ширина и высота от 1 до 100</source>
        <translation>expected a width and a height from 1 to 100</translation>
    </message>
    <message>
        <source>нет строки столбца %1 местности</source>
        <translation>no line for terrain column %1</translation>
    </message>
    <message>
        <source>ожидалось знаков: %1</source>
        <translation>characters expected: %1</translation>
    </message>
    <message>
        <source>«%1» не код местности</source>
        <translation>“%1” is not a terrain code</translation>
    </message>
    <message>
        <source>нет строки клетки (%1, %2) героев</source>
        <translation>no heroes line for cell (%1, %2)</translation>
    </message>
    <message>
        <source>клетка есть в местности</source>
        <translation>the cell is in the terrain</translation>
    </message>
    <message>
        <source>клетки нет в местности</source>
        <translation>the cell is not in the terrain</translation>
    </message>
    <message>
        <source>ожидалось %1 чисел через запятую</source>
        <translation>expected %1 numbers separated by commas</translation>
    </message>
    <message>
        <source>«%1» не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1 не вид персонажа</source>
        <translation>%1 is not a character kind</translation>
    </message>
    <message>
        <source>текст длиннее любого штампа</source>
        <translation>the text is longer than any stamp</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Что</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Сколько</source>
        <translation>How many</translation>
    </message>
    <message>
        <source>Кисть: %1</source>
        <translation>Brush: %1</translation>
    </message>
    <message>
        <source>Ластик: %1</source>
        <translation>Eraser: %1</translation>
    </message>
    <message>
        <source>Прямоугольник: %1</source>
        <translation>Rectangle: %1</translation>
    </message>
    <message>
        <source>Заливка: %1</source>
        <translation>Fill: %1</translation>
    </message>
    <message>
        <source>Персонаж (%1, %2)</source>
        <translation>Character (%1, %2)</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Снять выделение</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копировать оба слоя</source>
        <translation>Copy both layers</translation>
    </message>
    <message>
        <source>Вырезать оба слоя</source>
        <translation>Cut both layers</translation>
    </message>
    <message>
        <source>Вставить оба слоя</source>
        <translation>Paste both layers</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Отразить штамп слева направо</source>
        <translation>Flip the stamp left to right</translation>
    </message>
    <message>
        <source>Отразить штамп сверху вниз</source>
        <translation>Flip the stamp top to bottom</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Экспорт изображения</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Изображение %1 × %2 точек слишком велико: вся карта выводится не крупнее 200 %.</source>
        <translation>A picture of %1 × %2 pixels is too big: the whole map is exported at 200 % at most.</translation>
    </message>
    <message>
        <source>Изображение %1 × %2 точек сохранено в %3</source>
        <translation>Picture of %1 × %2 pixels saved to %3</translation>
    </message>
    <message>
        <source>Игра прервёт загрузку героев: %1
При сохранении редактор спросит имена файлов, чтобы не испортить эти.</source>
        <translation>The game will stop loading the heroes: %1
On saving, the editor will ask for file names, so as not to spoil these.</translation>
    </message>
    <message>
        <source>Сохранить изменения в новой карте?</source>
        <translation>Save the changes to the new map?</translation>
    </message>
    <message>
        <source>Сохранить изменения в мире «%1»?</source>
        <translation>Save the changes to the world “%1”?</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>%1[*] — Редактор карт</source>
        <translation>%1[*] — Map editor</translation>
    </message>
    <message>
        <source>Редактор карт</source>
        <translation>Map editor</translation>
    </message>
    <message>
        <source>Игра не установлена: brakkenfold нет ни рядом с редактором, ни в ../games/ от него, ни в PATH</source>
        <translation>The game is not installed: brakkenfold is neither beside the editor, nor in ../games/ from it, nor on the PATH</translation>
    </message>
    <message>
        <source>Не удалось запустить игру: %1</source>
        <translation>Could not start the game: %1</translation>
    </message>
    <message>
        <source>Миникарта</source>
        <translation>Minimap</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&lt;начало&gt;</source>
        <translation>&lt;start&gt;</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Недавние миры</source>
        <translation>Recent worlds</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Экспорт изображения…</source>
        <translation>Export image…</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Сохранить мир и запустить игру на нём (F5)</source>
        <translation>Save the world and start the game on it (F5)</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Слой выше</source>
        <translation>Layer up</translation>
    </message>
    <message>
        <source>Слой ниже</source>
        <translation>Layer down</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Кисть %1</source>
        <translation>Brush %1</translation>
    </message>
    <message>
        <source>На слое «%1» нет кисти %2</source>
        <translation>Layer “%1” has no brush %2</translation>
    </message>
    <message>
        <source>Инструменты</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Контур</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Прямоугольник только контуром (O)</source>
        <translation>Rectangle as an outline only (O)</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Масштаб 100 %</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Перейти к клетке…</source>
        <translation>Go to cell…</translation>
    </message>
    <message>
        <source>Масштаб изображения</source>
        <translation>Picture zoom</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>%1 × %2 точек</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>%1 × %2 точек — слишком много</source>
        <translation>%1 × %2 pixels — too many</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Замечания (%1)</source>
        <translation>Findings (%1)</translation>
    </message>
    <message>
        <source>Перейти к клетке</source>
        <translation>Go to cell</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске.</source>
        <translation>The language changes the next time the editor starts.</translation>
    </message>
    <message>
        <source>Слои</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>файлы нужно назвать заново</source>
        <translation>the files must be named anew</translation>
    </message>
    <message>
        <source>это файл территории</source>
        <translation>it is the territory file</translation>
    </message>
    <message>
        <source>игра прочла бы сохранённое иначе, поэтому ни один файл не изменён; что и где — в «Замечаниях»</source>
        <translation>the game would read what was saved otherwise, so no file is changed; what and where is in “Findings”</translation>
    </message>
    <message>
        <source>Палитра</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Клавиша %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Сила</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>Цена 1</source>
        <translation>Price 1</translation>
    </message>
    <message>
        <source>Цена 2</source>
        <translation>Price 2</translation>
    </message>
    <message>
        <source>Цена 3</source>
        <translation>Price 3</translation>
    </message>
    <message>
        <source>Прочее уважение</source>
        <translation>Other standing</translation>
    </message>
    <message>
        <source>Поле пусто: нужно целое число</source>
        <translation>The field is empty: a whole number is needed</translation>
    </message>
    <message>
        <source>Не целое число: нужны только цифры, можно со знаком минус</source>
        <translation>Not a whole number: digits only, a minus sign allowed</translation>
    </message>
    <message>
        <source>Число вне пределов поля: от %1 до %2</source>
        <translation>Number out of the field&apos;s range: %1 to %2</translation>
    </message>
    <message>
        <source>Свойства</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Клетка:</source>
        <translation>Cell:</translation>
    </message>
    <message>
        <source>Местность:</source>
        <translation>Terrain:</translation>
    </message>
    <message>
        <source>Персонаж:</source>
        <translation>Character:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>не выбрана</source>
        <translation>none chosen</translation>
    </message>
    <message>
        <source>Игра ставит это значение при загрузке</source>
        <translation>The game sets this value on loading</translation>
    </message>
    <message>
        <source>%1 (код %2)</source>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Контур: %1</source>
        <translation>Outline: %1</translation>
    </message>
    <message>
        <source>Линия: %1</source>
        <translation>Line: %1</translation>
    </message>
    <message>
        <source>Вставка: %1 × %2</source>
        <translation>Paste: %1 × %2</translation>
    </message>
    <message>
        <source>Персонаж ставится только на землю: клетка x %1, y %2 — %3</source>
        <translation>A character goes on Ground only: cell x %1, y %2 is %3</translation>
    </message>
    <message>
        <source>Кисть</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Заливка</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Ластик</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Выделение</source>
        <translation>Select</translation>
    </message>
    <message numerus="yes">
        <source>Вырезано: оба слоя, клеток: %n</source>
        <translation>
            <numerusform>Cut: both layers, %n cell</numerusform>
            <numerusform>Cut: both layers, %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: оба слоя, клеток: %n</source>
        <translation>
            <numerusform>Copied: both layers, %n cell</numerusform>
            <numerusform>Copied: both layers, %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Вырезано: слой «%1», клеток: %n</source>
        <translation>
            <numerusform>Cut: layer “%1”, %n cell</numerusform>
            <numerusform>Cut: layer “%1”, %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Скопировано: слой «%1», клеток: %n</source>
        <translation>
            <numerusform>Copied: layer “%1”, %n cell</numerusform>
            <numerusform>Copied: layer “%1”, %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Изменится клеток: %n</source>
        <translation>
            <numerusform>%n cell will change</numerusform>
            <numerusform>%n cells will change</numerusform>
        </translation>
    </message>
    <message>
        <source>Клетка (%1, %2), с которой игрок начинает, — стена: он не сможет сдвинуться с места.</source>
        <translation>Cell (%1, %2), where the player starts, is a wall: he won&apos;t be able to move.</translation>
    </message>
</context>
<context>
    <name>EditorAccessible</name>
    <message>
        <source>x %1, y %2: %3, здоровье %4</source>
        <translation>x %1, y %2: %3, health %4</translation>
    </message>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2: %3</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Стрелки двигают рамку, пробел или Enter применяют инструмент, Ctrl+стрелки прокручивают</source>
        <translation>Arrows move the frame, Space or Enter use the tool, Ctrl+arrows scroll</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>--lang takes ru or en</source>
        <translation>--lang takes ru or en</translation>
    </message>
    <message>
        <source>a world is two files, TERRITORY and HEROES; %1 given</source>
        <translation>a world is two files, TERRITORY and HEROES; %1 given</translation>
    </message>
    <message>
        <source>brakkenfold-editor: %1
Try &apos;brakkenfold-editor --help&apos;.
</source>
        <translation>brakkenfold-editor: %1
Try &apos;brakkenfold-editor --help&apos;.
</translation>
    </message>
    <message>
        <source>Usage: brakkenfold-editor [TERRITORY HEROES | MAPFILE]
       brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]
       brakkenfold-editor --help | --version

The map editor of brakkenfold. With TERRITORY and HEROES it opens that pair of
map files, reading them as the game does; without them it starts with a new
world of ground. With one MAPFILE it opens the pair that file belongs to,
X-territory.txt with X-heroes.txt beside it, or says in a box what is missing.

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
        <translation>Usage: brakkenfold-editor [TERRITORY HEROES | MAPFILE]
       brakkenfold-editor --export-png OUT.png TERRITORY HEROES [--zoom N]
       brakkenfold-editor --help | --version

The map editor of brakkenfold. With TERRITORY and HEROES it opens that pair of
map files, reading them as the game does; without them it starts with a new
world of ground. With one MAPFILE it opens the pair that file belongs to,
X-territory.txt with X-heroes.txt beside it, or says in a box what is missing.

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
</translation>
    </message>
    <message>
        <source>Файла %1 нет.</source>
        <translation>There is no file %1.</translation>
    </message>
    <message>
        <source>Мир — это два файла, «…-territory.txt» и «…-heroes.txt»; по имени %1 второй не найти. Откройте оба через «Открыть…».</source>
        <translation>A world is two files, “…-territory.txt” and “…-heroes.txt”; the name %1 does not tell the other one. Open both with “Open…”.</translation>
    </message>
    <message>
        <source>Второго файла мира нет: к %1 нужен %2.</source>
        <translation>The world&apos;s other file is missing: %1 needs %2.</translation>
    </message>
</context>
<context>
    <name>GameAccessible</name>
    <message>
        <source>Деньги: %1</source>
        <translation>Cash: %1</translation>
    </message>
    <message>
        <source>Здоровье: %1</source>
        <translation>Health: %1</translation>
    </message>
    <message>
        <source>Сила удара: %1</source>
        <translation>Punch: %1</translation>
    </message>
    <message>
        <source>У ботаников: %1</source>
        <translation>Nerds: %1</translation>
    </message>
    <message>
        <source>У гопников: %1</source>
        <translation>Gopniks: %1</translation>
    </message>
    <message>
        <source>У нефоров: %1</source>
        <translation>Punks: %1</translation>
    </message>
    <message>
        <source>У реперов: %1</source>
        <translation>Rappers: %1</translation>
    </message>
    <message>
        <source>У учителей: %1</source>
        <translation>Teachers: %1</translation>
    </message>
    <message>
        <source>Земля</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Ты на x %1, y %2: %3</source>
        <translation>You&apos;re at x %1, y %2: %3</translation>
    </message>
    <message>
        <source>x %1, y %2: %3, здоровье %4</source>
        <translation>x %1, y %2: %3, health %4</translation>
    </message>
    <message>
        <source>x %1, y %2: %3</source>
        <translation>x %1, y %2: %3</translation>
    </message>
    <message>
        <source>Портрет</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Портрет: %1</source>
        <translation>Portrait: %1</translation>
    </message>
    <message>
        <source>Картинка местности</source>
        <translation>Terrain picture</translation>
    </message>
    <message>
        <source>Картинка местности: %1</source>
        <translation>Terrain picture: %1</translation>
    </message>
    <message>
        <source>Миникарта: вид с x %1, y %2</source>
        <translation>Minimap: view from x %1, y %2</translation>
    </message>
    <message>
        <source>Brakkenfold</source>
        <translation>Brakkenfold</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Стрелки двигают рамку, Enter идёт, пробел осматривает, F1 — все клавиши</source>
        <translation>Arrows move the frame, Enter walks, Space inspects, F1 — all the keys</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Боковая панель</source>
        <translation>Side panel</translation>
    </message>
    <message>
        <source>Твои показатели</source>
        <translation>Your stats</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Местность</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Персонаж</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Сообщение игры</source>
        <translation>The game&apos;s message</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Действия с персонажем</source>
        <translation>What to do with the character</translation>
    </message>
    <message>
        <source>Действия с предметом</source>
        <translation>What to do with the thing</translation>
    </message>
    <message>
        <source>Цены</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Еда</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Оружие</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Инструменты садистов</source>
        <translation>Sadists&apos; tools</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Odds and ends</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Деревянный фон меню</source>
        <translation>The menu&apos;s wooden background</translation>
    </message>
    <message>
        <source>Пусто</source>
        <translation>Empty</translation>
    </message>
</context>
<context>
    <name>GameKeys</name>
    <message>
        <source>Стрелки: двигать рамку по карте; Home, End: начало и конец ряда; PgUp, PgDn: верх и низ столбца.
Enter: идти к рамке; пробел: осмотреть клетку рамки.
Enter в списке действий: выбрать действие; Esc: назад к карте.
Tab: следующая кнопка; пробел или Enter: нажать её.
Esc: закрыть окно или открыть меню; F10: меню.
Ctrl+O: загрузить карту; Ctrl+S: сохранить игру; Ctrl+Q: выход.</source>
        <translation>Arrows: move the frame over the map; Home, End: start and end of the row; PgUp, PgDn: top and bottom of the column.
Enter: walk to the frame; Space: inspect the framed cell.
Enter in the list of actions: pick the action; Esc: back to the map.
Tab: next button; Space or Enter: press it.
Esc: close the window or open the menu; F10: menu.
Ctrl+O: load map; Ctrl+S: save game; Ctrl+Q: quit.</translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>Стена</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Дикорастущий канабис</source>
        <translation>Wild weed</translation>
    </message>
    <message>
        <source>Лужа крови</source>
        <translation>Pool of blood</translation>
    </message>
    <message>
        <source>Какашки лицеистов</source>
        <translation>Students&apos; poop</translation>
    </message>
    <message>
        <source>Гоп</source>
        <translation>Gopnik</translation>
    </message>
    <message>
        <source>Ботаник</source>
        <translation>Nerd</translation>
    </message>
    <message>
        <source>Неформал</source>
        <translation>Punk</translation>
    </message>
    <message>
        <source>Рэпер</source>
        <translation>Rapper</translation>
    </message>
    <message>
        <source>Училка</source>
        <translation>Teach</translation>
    </message>
    <message>
        <source>Нарк</source>
        <translation>Junkie</translation>
    </message>
    <message>
        <source>Барыга</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Странник</source>
        <translation>Wanderer</translation>
    </message>
</context>
<context>
    <name>MapFileTexts</name>
    <message>
        <source>Открыть карту территории</source>
        <translation>Open territory map</translation>
    </message>
    <message>
        <source>Открыть карту героев</source>
        <translation>Open heroes map</translation>
    </message>
    <message>
        <source>Сохранить карту территории</source>
        <translation>Save territory map</translation>
    </message>
    <message>
        <source>Сохранить карту героев</source>
        <translation>Save heroes map</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>Could not save file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось восстановить игрока из файла %1: %2</source>
        <translation>Could not restore the player from file %1: %2</translation>
    </message>
    <message>
        <source>Файлы %1 и %2 — один и тот же файл: игра не сохранена.</source>
        <translation>Files %1 and %2 are one and the same file: the game is not saved.</translation>
    </message>
    <message>
        <source>Файл %1 будет записан на месте, а копию его прежнего содержимого сохранить негде: если программа прервётся во время записи, файл останется испорченным.</source>
        <translation>File %1 will be written in place, and there is nowhere to keep a copy of what it held: if the program is cut off while writing, the file stays damaged.</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>Поговорить</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Зашмонать</source>
        <translation>Shake down</translation>
    </message>
    <message>
        <source>Испиздить до смерти</source>
        <translation>Beat the shit out of him</translation>
    </message>
    <message>
        <source>Спросить закурить</source>
        <translation>Bum a smoke</translation>
    </message>
    <message>
        <source>Спросить дорогу</source>
        <translation>Ask the way</translation>
    </message>
    <message>
        <source>Угостить семечками</source>
        <translation>Offer sunflower seeds</translation>
    </message>
    <message>
        <source>Послать на хуй</source>
        <translation>Tell him to fuck off</translation>
    </message>
    <message>
        <source>Списать домашку</source>
        <translation>Copy the homework</translation>
    </message>
    <message>
        <source>Попросить калькулятор</source>
        <translation>Borrow the calculator</translation>
    </message>
    <message>
        <source>Спросить про концерт</source>
        <translation>Ask about the gig</translation>
    </message>
    <message>
        <source>Попросить гитару</source>
        <translation>Borrow the guitar</translation>
    </message>
    <message>
        <source>Зачитать рэп</source>
        <translation>Drop a rhyme</translation>
    </message>
    <message>
        <source>Оценить кроссовки</source>
        <translation>Rate the sneakers</translation>
    </message>
    <message>
        <source>Поздороваться</source>
        <translation>Say hello</translation>
    </message>
    <message>
        <source>Выебать</source>
        <translation>Screw her</translation>
    </message>
    <message>
        <source>Спросить оценку</source>
        <translation>Ask about your grade</translation>
    </message>
    <message>
        <source>Сдать дневник</source>
        <translation>Hand in the report book</translation>
    </message>
    <message>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Дать на дозу</source>
        <translation>Chip in for a fix</translation>
    </message>
    <message>
        <source>Поторговаться</source>
        <translation>Haggle</translation>
    </message>
    <message>
        <source>Спросить, что нового</source>
        <translation>Ask what&apos;s new</translation>
    </message>
    <message>
        <source>Спросить о смысле жизни</source>
        <translation>Ask the meaning of life</translation>
    </message>
    <message>
        <source>Угостить чаем</source>
        <translation>Offer some tea</translation>
    </message>
    <message>
        <source>Проводить до ворот</source>
        <translation>Walk him to the gate</translation>
    </message>
    <message>
        <source>Покурить</source>
        <translation>Smoke it</translation>
    </message>
    <message>
        <source>Понюхать</source>
        <translation>Sniff it</translation>
    </message>
    <message>
        <source>Сорвать листик на память</source>
        <translation>Pick a leaf to remember</translation>
    </message>
    <message>
        <source>Выпить кровь !!!</source>
        <translation>Drink the blood !!!</translation>
    </message>
    <message>
        <source>Посмотреть, чья это кровь</source>
        <translation>See whose blood it is</translation>
    </message>
    <message>
        <source>Съесть каку</source>
        <translation>Eat the poo</translation>
    </message>
    <message>
        <source>Положить в вещмешок</source>
        <translation>Put it in the kit bag</translation>
    </message>
    <message>
        <source>Искупаться в фекалиях</source>
        <translation>Bathe in the crap</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ты правда хочешь расхуярить стенку ???</source>
        <translation>You really wanna smash the fucking wall ???</translation>
    </message>
    <message>
        <source>Пока что ты хуевый каратист ...</source>
        <translation>So far you&apos;re a shit karate kid ...</translation>
    </message>
    <message>
        <source>Файл меню недоступен</source>
        <translation>The menu file is not there</translation>
    </message>
    <message>
        <source>Ты проиграл по полной беспезды</source>
        <translation>You lost big time, no fucking doubt</translation>
    </message>
    <message>
        <source>Пацан есть рубль ? А два ? А телефон позвонить ? За пиздеж в рот берешь ?</source>
        <translation>Kid, got a buck ? How about two ? Lend us your phone ? Talkin&apos; back, are ya ?</translation>
    </message>
    <message>
        <source>Ты получил пизды - чувак оказался сильнее. Он отобрал у тебя все деньги. И твое здоровье -10</source>
        <translation>You got your ass kicked - the dude was stronger. He took all your money. And your health -10</translation>
    </message>
    <message>
        <source>Тебя запалили за шмоном - Авторитет у учителей -10</source>
        <translation>You got busted shaking him down - Standing with teachers -10</translation>
    </message>
    <message>
        <source>На хуй твоя жопа хороша ...</source>
        <translation>Fuck off, your ass is pretty ...</translation>
    </message>
    <message>
        <source>Ебля училок повышает ваш авторитет в преподавательском составе - Авторитет +10</source>
        <translation>Screwing the teachers raises your standing in the staff room - Standing +10</translation>
    </message>
    <message>
        <source>А тот чувак то поздоровее тебя будет ... лучше его не трогай. А ешь побольше кашки т.е какашек :)</source>
        <translation>That dude is bigger than you ... better leave him alone. And eat more porridge, i.e. poop :)</translation>
    </message>
    <message>
        <source>Дааа .. пизды получат все :)</source>
        <translation>Yeaaah .. everybody gets their ass kicked :)</translation>
    </message>
    <message>
        <source>Звуки по дороге потерялись ??</source>
        <translation>Lost the sounds on the way ??</translation>
    </message>
    <message>
        <source>Ты проебал кудато самый главный саундтрек :(</source>
        <translation>You fucking lost the main soundtrack somewhere :(</translation>
    </message>
    <message>
        <source>Игра сохранена, но файл %1 не загрузится таким, каким сохранён: строка персонажа на клетке %2 длиннее %3 символов, и с этого места игра прочтёт файл иначе.</source>
        <translation>The game is saved, but file %1 will not load back as it was saved: the character&apos;s line at cell %2 is longer than %3 characters, and from there on the game will read the file otherwise.</translation>
    </message>
    <message>
        <source>Игра сохранена, но файл %1 не загрузится таким, каким сохранён: строки персонажей на клетках %2 длиннее %3 символов, и с этого места игра прочтёт файл иначе.</source>
        <translation>The game is saved, but file %1 will not load back as it was saved: the characters&apos; lines at cells %2 are longer than %3 characters, and from there on the game will read the file otherwise.</translation>
    </message>
    <message>
        <source>Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH</source>
        <translation>The map editor is not installed: brakkenfold-editor is neither beside the game nor on the PATH</translation>
    </message>
    <message>
        <source>Не удалось запустить редактор карт: %1</source>
        <translation>Could not start the map editor: %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Без звука</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>Прокрутка у края карты</source>
        <translation>Scroll at the map&apos;s edges</translation>
    </message>
    <message>
        <source>Масштаб окна меняется при следующем запуске игры.</source>
        <translation>The window scale changes the next time the game starts.</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Язык меняется при следующем запуске.</source>
        <translation>The language changes the next time the game starts.</translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Масштаб окна</source>
        <translation>Window scale</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>поле %1 не целое число от %2 до %3</source>
        <translation>field %1 is not a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>не JSON (%1 у байта %2)</source>
        <translation>not JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>не объект JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>нет поля version</source>
        <translation>no field version</translation>
    </message>
    <message>
        <source>версия %1, а читается только %2</source>
        <translation>version %1, but only %2 is read</translation>
    </message>
    <message>
        <source>неизвестное поле %1</source>
        <translation>unknown field %1</translation>
    </message>
    <message>
        <source>нет поля %1</source>
        <translation>no field %1</translation>
    </message>
    <message>
        <source>поле %1 = %2 вне %3 … %4</source>
        <translation>field %1 = %2 outside %3 … %4</translation>
    </message>
    <message>
        <source>нет поля Authority</source>
        <translation>no field Authority</translation>
    </message>
    <message>
        <source>поле Authority не список из %1 чисел</source>
        <translation>field Authority is not a list of %1 numbers</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is over %1 bytes</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Картинка клетки</source>
        <translation>The cell&apos;s picture</translation>
    </message>
    <message>
        <source>Картинка клетки: %1</source>
        <translation>The cell&apos;s picture: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not make the folder %1</translation>
    </message>
    <message>
        <source>не удалось занять %1</source>
        <translation>could not take %1</translation>
    </message>
    <message>
        <source>%1: запись о копии не читается</source>
        <translation>%1: the copy&apos;s note cannot be read</translation>
    </message>
    <message>
        <source>%1: запись о копии называет чужой файл</source>
        <translation>%1: the copy&apos;s note names somebody else&apos;s file</translation>
    </message>
    <message>
        <source>%1: содержимое не совпадает с записанным</source>
        <translation>%1: the contents do not match what was written</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>байт %1 — не код местности; клетка %2 получает Kind %3</source>
        <translation>byte %1 is not a terrain kind; cell %2 gets Kind %3</translation>
    </message>
    <message>
        <source>байт 0x00 — не код местности; клетка %1 получает Kind 0, а сохранение запишет её землёй «0»</source>
        <translation>byte 0x00 is not a terrain kind; cell %1 gets Kind 0, which a save writes as Ground &apos;0&apos;</translation>
    </message>
    <message>
        <source>в строке больше %1 символов, а не %2: все клетки начиная с %3 сдвинуты</source>
        <translation>line has more than %1 characters, not %2: every cell from %3 on is shifted</translation>
    </message>
    <message>
        <source>в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4</source>
        <translation>line has %1 characters, not %2: every cell from %3 on is shifted by %4</translation>
    </message>
    <message>
        <source>в строке %1 символов, а не %2: все клетки начиная с %3 сдвинуты на %4 (всего на %5)</source>
        <translation>line has %1 characters, not %2: every cell from %3 on is shifted by %4 (%5 in all)</translation>
    </message>
    <message>
        <source>байт 0x1A завершает файл: все клетки начиная с %1 (клеток: %2) получают Kind -1</source>
        <translation>byte 0x1A ends the file: every cell from %1 on (%2 cells) gets Kind -1</translation>
    </message>
    <message>
        <source>файл кончается: все клетки начиная с %1 (клеток: %2) получают Kind -1</source>
        <translation>the file ends: every cell from %1 on (%2 cells) gets Kind -1</translation>
    </message>
    <message>
        <source>чтение останавливается после %1 символов: остаток файла не читается</source>
        <translation>the reading stops after %1 characters: the rest of the file is ignored</translation>
    </message>
    <message>
        <source>строка длиннее %1 символов: её остаток читается как строка элемента %2</source>
        <translation>line is longer than %1 characters: the rest is read as the line of element %2</translation>
    </message>
    <message>
        <source>строка длиннее %1 символов: её остаток не читается</source>
        <translation>line is longer than %1 characters: the rest is ignored</translation>
    </message>
    <message>
        <source>больше %1 значений: остаток строки не читается</source>
        <translation>more than %1 values: the rest of the line is ignored</translation>
    </message>
    <message>
        <source>персонаж вида %1 на клетке %2 пропадает: под ним Kind %3, а не земля</source>
        <translation>character of kind %1 at %2 is dropped: its terrain is Kind %3, not Ground</translation>
    </message>
    <message>
        <source>значений %1 из %2: столбцы с %3 по %2 берут значения предыдущей строки</source>
        <translation>%1 of %2 values: columns %3 to %2 keep the values of the line before</translation>
    </message>
    <message>
        <source>байт 0x1A завершает файл: все элементы начиная с %1 остаются прежними</source>
        <translation>byte 0x1A ends the file: every element from %1 on keeps its previous values</translation>
    </message>
    <message>
        <source>файл кончается: все элементы начиная с %1 остаются прежними</source>
        <translation>the file ends: every element from %1 on keeps its previous values</translation>
    </message>
    <message>
        <source>чтение останавливается после %1 строк: остаток файла не читается</source>
        <translation>the reading stops after %1 lines: the rest of the file is ignored</translation>
    </message>
    <message>
        <source>территория не загружена: у всех клеток Kind 0, поэтому все персонажи пропадают</source>
        <translation>no territory loaded: every terrain Kind is 0, so every character is dropped</translation>
    </message>
    <message>
        <source>«%1» — не целое число: загрузка остановлена, элемент %2 и все после него не загружены</source>
        <translation>&apos;%1&apos; is not a whole number: the load stops, element %2 and all after it are not loaded</translation>
    </message>
    <message>
        <source>клетка %1 сохраняется как Kind %2, а читается обратно как %3</source>
        <translation>cell %1 is saved as Kind %2 but reads back as %3</translation>
    </message>
    <message>
        <source>персонаж на клетке %1 читается обратно иначе: %2</source>
        <translation>the character at %1 reads back otherwise: %2</translation>
    </message>
    <message>
        <source>байт %1 игра не записывает; поэтому первое сохранение спросит имена файлов</source>
        <translation>byte %1 is never written by the game, so the first save asks for the file names</translation>
    </message>
    <message>
        <source>байт 0x1A завершает файл здесь: байты после него не читаются</source>
        <translation>byte 0x1A ends the file here: the bytes after it are not read</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Файл настроек %1 не прочитан: %2. Настройки — по умолчанию, и до конца работы они не сохраняются.</source>
        <translation>The settings file %1 is not read: %2. The settings are the defaults, and nothing is saved for the rest of this run.</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <source>Деньги: %1</source>
        <translation>Cash: %1</translation>
    </message>
    <message>
        <source>Здоровье: %1</source>
        <translation>Health: %1</translation>
    </message>
    <message>
        <source>У ботаников: %1</source>
        <translation>Nerds: %1</translation>
    </message>
    <message>
        <source>У гопников: %1</source>
        <translation>Gopniks: %1</translation>
    </message>
    <message>
        <source>У реперов: %1</source>
        <translation>Rappers: %1</translation>
    </message>
    <message>
        <source>У нефоров: %1</source>
        <translation>Punks: %1</translation>
    </message>
    <message>
        <source>У учителей: %1</source>
        <translation>Teachers: %1</translation>
    </message>
    <message>
        <source>Сила удара: %1</source>
        <translation>Punch: %1</translation>
    </message>
    <message>
        <source>Запас какашек: %1</source>
        <translation>Poop stash: %1</translation>
    </message>
</context>
<context>
    <name>StandingGroups</name>
    <message>
        <source>У ботаников</source>
        <translation>Nerds</translation>
    </message>
    <message>
        <source>У гопников</source>
        <translation>Gopniks</translation>
    </message>
    <message>
        <source>У нефоров</source>
        <translation>Punks</translation>
    </message>
    <message>
        <source>У реперов</source>
        <translation>Rappers</translation>
    </message>
    <message>
        <source>У учителей</source>
        <translation>Teachers</translation>
    </message>
</context>
<context>
    <name>SystemReasons</name>
    <message>
        <source>Доступ запрещён</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Операция не позволена</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Нет такого файла или папки</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Это папка</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Это не папка</source>
        <translation>It is not a folder</translation>
    </message>
    <message>
        <source>Файловая система только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>На диске не осталось места</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Слишком много символических ссылок подряд</source>
        <translation>Too many symbolic links in a row</translation>
    </message>
    <message>
        <source>Файл занят</source>
        <translation>File busy</translation>
    </message>
    <message>
        <source>Устройство или ресурс заняты</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Файл уже есть</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Открыто слишком много файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>В системе открыто слишком много файлов</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Нет такого устройства или адреса</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Нет такого устройства</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Ресурс временно недоступен</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Файлы на разных устройствах</source>
        <translation>The files are on different devices</translation>
    </message>
    <message>
        <source>Не хватает памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Операция не поддерживается</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>Файл на сетевом диске больше недоступен</source>
        <translation>The file on the network drive is gone</translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>Not a regular file</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Деньги</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Сила удара</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>Авторитет</source>
        <translation>Standing</translation>
    </message>
    <message>
        <source>Запас какашек</source>
        <translation>Poop stash</translation>
    </message>
    <message>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Загрузить карту</source>
        <translation>Load map</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Редактор карт</source>
        <translation>Map editor</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Вернуться к игре</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Еда</source>
        <translation>Food</translation>
    </message>
    <message>
        <source>Оружие</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Инструменты садистов</source>
        <translation>Sadists&apos; tools</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Odds and ends</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Магазин: &quot;Все для лицеиста&quot;</source>
        <translation>Shop: &quot;All for the Lyceum Kid&quot;</translation>
    </message>
    <message>
        <source>Хотдоги</source>
        <translation>Hot dogs</translation>
    </message>
    <message>
        <source>Пирожки с говном</source>
        <translation>Crap pies</translation>
    </message>
    <message>
        <source>Пиво &quot;Багбир&quot;</source>
        <translation>Beer &quot;Bugbeer&quot;</translation>
    </message>
    <message>
        <source>Пиво &quot;Толстяк&quot;</source>
        <translation>Beer &quot;Fatso&quot;</translation>
    </message>
    <message>
        <source>Водка Столичная</source>
        <translation>Stolichnaya vodka</translation>
    </message>
    <message>
        <source>Флагман</source>
        <translation>Flagman vodka</translation>
    </message>
    <message>
        <source>Нож</source>
        <translation>Knife</translation>
    </message>
    <message>
        <source>Кастет</source>
        <translation>Brass knuckles</translation>
    </message>
    <message>
        <source>Нун-чаки</source>
        <translation>Nunchucks</translation>
    </message>
    <message>
        <source>Монтировка</source>
        <translation>Crowbar</translation>
    </message>
    <message>
        <source>Заточка</source>
        <translation>Shiv</translation>
    </message>
    <message>
        <source>Бита (бейсбольная)</source>
        <translation>Bat (baseball)</translation>
    </message>
    <message>
        <source>Цепь</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Пистолет ТТ</source>
        <translation>TT pistol</translation>
    </message>
    <message>
        <source>Автомат АК-47</source>
        <translation>AK-47 rifle</translation>
    </message>
    <message>
        <source>Напильник</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Щипцы</source>
        <translation>Pliers</translation>
    </message>
    <message>
        <source>Иголки (вставлять под ногти)</source>
        <translation>Needles (under nails)</translation>
    </message>
    <message>
        <source>Гандоны</source>
        <translation>Rubbers</translation>
    </message>
    <message>
        <source>Тетрадки</source>
        <translation>Exercise books</translation>
    </message>
    <message>
        <source>Вибраторы</source>
        <translation>Vibrators</translation>
    </message>
    <message>
        <source>Сумки</source>
        <translation>Bags</translation>
    </message>
    <message>
        <source>Портфели</source>
        <translation>School bags</translation>
    </message>
    <message>
        <source>Кепка (как у Зюмбрякова)</source>
        <translation>Zyumbryakov&apos;s cap</translation>
    </message>
    <message>
        <source>Модные очки</source>
        <translation>Cool shades</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Magazine</translation>
    </message>
</context>
<context>
    <name>TerrainActions</name>
    <message>
        <source>Энергия какашек помогает в драке - Сила +5</source>
        <translation>Poop power helps in a fight - Punch +5</translation>
    </message>
    <message>
        <source>Какашка в рюкзаке никогда не бывает лишней - Запас какашек +10</source>
        <translation>A turd in your backpack always comes in handy - Poop stash +10</translation>
    </message>
    <message>
        <source>Купание в какашках увеличивает ваш авторитет в лицейском коллективе - Авторитет +10</source>
        <translation>A bath in the poop raises your standing among the lyceum crowd - Standing +10</translation>
    </message>
    <message>
        <source>Питье крови необходимо для поддержания спортивной формы - Здоровье +10</source>
        <translation>Drinking blood keeps you fit - Health +10</translation>
    </message>
    <message>
        <source>Куря ганджу, иммунитет вашего организма растет - Здоровье +5.И учителя уважают ваш выбор Авторитет +1</source>
        <translation>Smoking ganja boosts your immune system - Health +5.And the teachers respect your choice Standing +1</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>гавномет обыкновенный</source>
        <translation>ordinary crap launcher</translation>
    </message>
    <message>
        <source>рогатка (для метания говна)</source>
        <translation>slingshot (for flinging crap)</translation>
    </message>
    <message>
        <source>говномет продвинутый</source>
        <translation>advanced crap launcher</translation>
    </message>
</context>
<context>
    <name>WorldNames</name>
    <message>
        <source>Карты (*.txt)</source>
        <translation>Maps (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>bf::editor::ToolBox</name>
    <message>
        <source>Слой «%1» скрыт: по нему не выделяется</source>
        <translation>Layer “%1” is hidden: nothing is selected by it</translation>
    </message>
    <message>
        <source>Выделение одинаковых</source>
        <translation>Select same</translation>
    </message>
    <message>
        <source>Одинаковые</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>Слой «%1» заперт: правка не сделана</source>
        <translation>Layer “%1” is locked: nothing was changed</translation>
    </message>
    <message>
        <source>Слой «%1» скрыт: правка не сделана</source>
        <translation>Layer “%1” is hidden: nothing was changed</translation>
    </message>
    <message>
        <source>Волшебная палочка</source>
        <translation>Magic wand</translation>
    </message>
    <message>
        <source>Палочка</source>
        <translation>Wand</translation>
    </message>
</context>
<context>
    <name>bf::editor_window::EditorWindow</name>
    <message>
        <source>Обратить выделение</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Повернуть штамп по часовой стрелке</source>
        <translation>Rotate the stamp clockwise</translation>
    </message>
    <message>
        <source>Повернуть штамп против часовой стрелки</source>
        <translation>Rotate the stamp anticlockwise</translation>
    </message>
    <message>
        <source>Изменится клеток: %1, персонажей уберёт: %2</source>
        <translation>Cells to change: %1, characters to remove: %2</translation>
    </message>
    <message>
        <source>Случайный режим</source>
        <translation>Random mode</translation>
    </message>
    <message>
        <source>Кисть и заливка кладут в каждую клетку случайную из кистей, выбранных в палитре с Ctrl (D)</source>
        <translation>The brush and the fill put in each cell a random one of the brushes picked in the palette with Ctrl (D)</translation>
    </message>
    <message>
        <source>Вся карта</source>
        <translation>Whole map</translation>
    </message>
    <message>
        <source>Выделить текущий слой</source>
        <translation>Highlight the current layer</translation>
    </message>
    <message>
        <source>Остальные слои бледнее (H)</source>
        <translation>The other layers fainter (H)</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Случайно, семя: %1</source>
        <translation>Random, seed: %1</translation>
    </message>
    <message>
        <source>Другая программа изменила %1: мир загружен заново</source>
        <translation>Another program changed %1: the world is loaded again</translation>
    </message>
    <message>
        <source>Другая программа изменила файлы мира:
%1
Загрузить мир заново, отбросив несохранённые изменения, или продолжить правку?</source>
        <translation>Another program changed the world&apos;s files:
%1
Load the world again, dropping the unsaved changes, or go on editing?</translation>
    </message>
    <message>
        <source>Загрузить заново</source>
        <translation>Load again</translation>
    </message>
    <message>
        <source>Продолжить правку</source>
        <translation>Go on editing</translation>
    </message>
    <message>
        <source>Мир загружен заново из %1</source>
        <translation>The world is loaded again from %1</translation>
    </message>
    <message>
        <source>Новая карта ещё не сохранена: загружать нечего</source>
        <translation>The new map is not saved yet: there is nothing to load</translation>
    </message>
    <message>
        <source>Загрузить мир заново с диска? Несохранённые изменения будут потеряны.</source>
        <translation>Load the world again from the disk? The unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Мир загружен заново с диска</source>
        <translation>The world is loaded again from the disk</translation>
    </message>
    <message>
        <source>Другая программа изменила после открытия или сохранения:
%1
Сохранить мир поверх этих изменений?</source>
        <translation>Another program changed, since it was opened or saved:
%1
Save the world over those changes?</translation>
    </message>
    <message>
        <source>Сохранить поверх</source>
        <translation>Save over them</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не удалось записать копию несохранённых изменений: %1</source>
        <translation>Could not write a copy of the unsaved changes: %1</translation>
    </message>
    <message>
        <source>Копия несохранённых изменений повреждена, и редактор её не загружает: %1
Она оставлена в папке %2.</source>
        <translation>The copy of the unsaved changes is damaged, and the editor does not load it: %1
It is left in the folder %2.</translation>
    </message>
    <message>
        <source>Редактор карт закрылся, не сохранив изменения мира «%1» (%2, копия от %3). Восстановить их?</source>
        <translation>The map editor closed without saving the changes to the world “%1” (%2, copy of %3). Bring them back?</translation>
    </message>
    <message>
        <source>Редактор карт закрылся, не сохранив новую карту (копия от %1). Восстановить её?</source>
        <translation>The map editor closed without saving the new map (copy of %1). Bring it back?</translation>
    </message>
    <message>
        <source>Восстановить</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>Открыть сохранённое</source>
        <translation>Open the saved one</translation>
    </message>
    <message>
        <source>Не сейчас</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Отбросить</source>
        <translation>Drop them</translation>
    </message>
    <message>
        <source>Несохранённые изменения восстановлены</source>
        <translation>The unsaved changes are back</translation>
    </message>
    <message>
        <source>Обновить с диска</source>
        <translation>Reload from disk</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Клетка под указателем</source>
        <translation>Cell under the pointer</translation>
    </message>
    <message>
        <source>Изменится клеток</source>
        <translation>Cells to change</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Значения персонажа</source>
        <translation>The character&apos;s values</translation>
    </message>
</context>
<context>
    <name>bf::editor_window::LayerDock</name>
    <message>
        <source>Показать или скрыть слой «%1»</source>
        <translation>Show or hide layer “%1”</translation>
    </message>
    <message>
        <source>Запереть слой «%1» от правок</source>
        <translation>Lock layer “%1” against edits</translation>
    </message>
</context>
</TS>
