// Text of --help, laid out as a manual page.
#include "Usage.h"

#include <QCoreApplication>

namespace bf::mapcheck {

// Returns the whole help page as one string, looked up as a single message in the "Checker"
// translation context. The lookup uses the translators installed at the moment of the call, so
// parse() in main.cpp handles --lang before it tests for --help; called earlier, the page would
// come back as the text below. Nothing is filled in from the program: limits, option names and
// exit codes are typed out by hand and must be changed along with the code. For example, exit
// status 3 is ExitPlayerNotRestored, and the 10 100 characters of a territory are StreamCells, 100
// columns of 101 characters each.
QString manualPage() {
    // The entire literal is the lookup key, so changing even one space or line break in it makes
    // an existing translation miss, and the page falls back to this text until the translation is
    // updated too. In a raw string the backslashes ending the example lines are printed, not taken
    // as line joins, and a closing parenthesis directly followed by a double quote would end the
    // text early. NAME follows the opening parenthesis at once so that no blank line comes first,
    // and the last line break stays inside because print() adds none. translate() decodes the
    // bytes as UTF-8, which the Russian menu names need.
    return QCoreApplication::translate("Checker", R"(NAME
    brakkenfold-mapcheck - check brakkenfold map files the way the game loads them

SYNOPSIS
    brakkenfold-mapcheck [--territory FILE] [--heroes FILE] [--player FILE]
                         [--dump] [--write-territory FILE]
                         [--write-heroes FILE] [--overwrite-input]
    brakkenfold-mapcheck --help
    brakkenfold-mapcheck --version

DESCRIPTION
    Loads a territory map file and then a heroes map file into a fresh world,
    with the game's own readers and in the order of "Загрузить карту", and
    prints one line for each thing that loads differently from how the file
    looks: a territory line that is not 100 characters long and the cells it
    shifts, bytes that are not terrain kinds, a byte 0x1A that ends a file, a
    heroes line cut at 59 characters, a line with fewer than sixteen values
    that keeps the rest from the line before, a character dropped because its
    cell is not Ground, and the value that stops the heroes load, with the
    message the game shows. A byte 0x00 reads as Kind 0, which the game's
    writer saves as Ground; the checker says so. Each line reads
    FILE:LINE:COLUMN: message, lines and columns counted from 1, columns in
    bytes.

    Without a territory file every terrain cell keeps Kind 0, so the game
    drops every character of the heroes file; the checker says so once.

    "Сохранить игру" also keeps the player: his place, money, health,
    standing, power, poop supply and the view go to a side file beside the
    heroes file, its name with ".player" added. After both maps have loaded,
    "Загрузить карту" restores him from that file if there is one. With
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
        Read FILE as the player's side file (the game reads HEROES.player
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
        {"territory": [[Kind of (x, y) for y = 0..100] for x = 0..99],
         "heroes": [{"x": X, "y": Y, "fields": [23 fields in record order]}
                    for every element with a non-zero field],
         "error": null or the message of the failed heroes load,
         "player": null without --player, or
                   {"fields": {"X": .., "Y": .., "Money": .., "Health": ..,
                               "Authority": [8 values], "Power": ..,
                               "PoopStock": .., "Weapon": .., "ViewX": ..,
                               "ViewY": ..} or null,
                    "error": null or why nothing is restored}}
    --write-territory FILE
        Save the loaded territory to FILE as the game saves it.
    --write-heroes FILE
        Save the loaded heroes to FILE as the game saves them.

        Outputs are written only when the loads went through; after a
        conversion error nothing is written. Before anything is written the
        outputs are read back with the game's readers: where the game would
        read them otherwise (a heroes line longer than its reader takes,
        whose values were read from shorter text such as "$7FFFFFFF"), each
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
    3   the maps load, but the player's side file restores nothing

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
            --dump | jq '.heroes'
)");
}

} // namespace bf::mapcheck
