#!/usr/bin/env python3
"""The Debian package as a player gets it: CPack makes it from the build (or, with --changes,
dpkg-buildpackage made it from debian/), lintian finds nothing to say, it holds exactly what
`cmake --install` installs, it depends on the font the game is drawn with, one version runs
through it, its programs are hardened and its desktop files valid, and from the unpacked package
the checker accepts the sample worlds and the game plays one. The source package's -dbgsym
package holds the debug symbols of every program."""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # run from the source tree, which stays clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xgame import SKIP, Failure, XSession  # noqa: E402
from yard import Game  # noqa: E402


# The tools' own words are what is read here (readelf's "Type:", dpkg-deb's fields): in English
# whatever the locale of the run, which would translate them.
TOOLS_ENV = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")


def run(*argv, cwd=None):
    result = subprocess.run(argv, cwd=cwd, capture_output=True, text=True, timeout=300,
                            env=TOOLS_ENV)
    if result.returncode != 0:
        raise Failure(f"{' '.join(argv)} exited with {result.returncode}:\n"
                      f"{result.stdout}{result.stderr}")
    return result.stdout


def files_under(root):
    """Every file and link below root, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def make_package(args, tmp):
    os.umask(0o022)  # as make deb packs, so that the folders come out world-readable
    run(args.cpack, "--config", os.path.join(args.build, "CPackConfig.cmake"),
        "-B", os.path.join(tmp, "out"))
    debs = [f for f in os.listdir(os.path.join(tmp, "out")) if f.endswith(".deb")]
    if len(debs) != 1:
        raise Failure(f"CPack made {debs}, not one package")
    version = run("dpkg-deb", "--field", os.path.join(tmp, "out", debs[0]), "Version").strip()
    arch = run("dpkg", "--print-architecture").strip()
    if debs[0] != f"brakkenfold_{version}_{arch}.deb":
        raise Failure(f"the package is named {debs[0]}, not as apt users expect")
    return os.path.join(tmp, "out", debs[0]), version


def packages_of(changes):
    """The game's package and its -dbgsym package, as the .changes file lists them beside the
    whole source package (so that lintian checks the source as well)."""
    folder = os.path.dirname(os.path.abspath(changes))
    listed = re.findall(r"^ \S+ \d+ \S+ \S+ (\S+)$", open(changes, encoding="utf-8").read(),
                        re.MULTILINE)
    source = [f for f in listed if re.search(r"\.(dsc|orig\.tar\.gz|debian\.tar\.xz)$", f)]
    if len(source) != 3:
        raise Failure(f"{changes} lists {listed}, not the .dsc, the upstream tarball and the "
                      "Debian tarball")
    files = [f for f in listed if f.endswith(".deb")]
    game = [f for f in files if f.startswith("brakkenfold_")]
    symbols = [f for f in files if f.startswith("brakkenfold-dbgsym_")]
    if len(game) != 1 or len(symbols) != 1:
        raise Failure(f"{changes} lists {files}, not the game's package and its -dbgsym")
    deb = os.path.join(folder, game[0])
    return deb, os.path.join(folder, symbols[0]), run("dpkg-deb", "--field", deb,
                                                      "Version").strip()


def lintian_is_silent(deb, every_override_used=False):
    """every_override_used: an override that hides nothing any more has lost its reason, and
    fails too (the package that make deb builds lacks the Debian changelog one of them is for)."""
    result = subprocess.run(["lintian", "--display-info", "--fail-on", "error,warning", deb],
                            capture_output=True, text=True, timeout=300, env=TOOLS_ENV)
    said = [line for line in result.stdout.splitlines()
            if re.match(r"[EW]: ", line) or (every_override_used and " unused-override " in line)]
    if result.returncode != 0 or said:
        raise Failure("lintian:\n" + (result.stdout + result.stderr).strip())


def holds_what_cmake_installs(args, deb, tmp, debian_own=()):
    """debian_own: what a package built from debian/ adds of its own, such as its changelog."""
    prefix = os.path.join(tmp, "install")
    run(args.cmake, "--install", args.build, "--prefix", prefix)
    installed = {os.path.join("usr", path) for path in files_under(prefix)} | set(debian_own)
    packaged = set()
    for line in run("dpkg-deb", "--contents", deb).splitlines():
        mode, path = line.split()[0], line.split(None, 5)[5]
        if not mode.startswith("d"):
            packaged.add(os.path.normpath(path.split(" -> ")[0]))
    if installed != packaged:
        raise Failure(f"installed but not packaged: {sorted(installed - packaged)}; "
                      f"packaged but not installed: {sorted(packaged - installed)}")


def one_version(root, version):
    version = version.rsplit("-", 1)[0]  # the Debian revision of a source package's build
    checker = os.path.join(root, "usr", "bin", "brakkenfold-mapcheck")
    printed = run(checker, "--version")
    if printed != f"brakkenfold-mapcheck {version}\n":
        raise Failure(f"the checker says {printed!r}, the package is {version}")
    metainfo = ElementTree.parse(
        os.path.join(root, "usr", "share", "metainfo", "io.github.brakkenfold.metainfo.xml"))
    latest = metainfo.find("releases/release")
    if latest is None or latest.get("version") != version:
        raise Failure(f"the metainfo's latest release is not {version}")
    changelog = gzip.open(os.path.join(root, "usr", "share", "doc", "brakkenfold", "changelog.gz"),
                          "rt", encoding="utf-8").readline()
    if not changelog.startswith(f"brakkenfold ({version}) "):
        raise Failure(f"the changelog starts with {changelog!r}, the package is {version}")


def depends_on_its_font(deb):
    """Liberation Sans, the face of the game's buttons and lists, comes with the package."""
    depends = [d.strip().split()[0] for d in
               run("dpkg-deb", "--field", deb, "Depends").split(",") if d.strip()]
    if "fonts-liberation2" not in depends:
        raise Failure(f"the package depends on {depends}, not on fonts-liberation2")


def programs_of(root):
    return [os.path.join(root, "usr", folder, name)
            for folder in ("games", "bin") if os.path.isdir(os.path.join(root, "usr", folder))
            for name in sorted(os.listdir(os.path.join(root, "usr", folder)))]


def programs_are_hardened(root):
    """Position-independent, bound at start (bindnow) and without the compiler's notes."""
    programs = programs_of(root)
    if len(programs) < 3:
        raise Failure(f"the package holds only the programs {programs}")
    for program in programs:
        header, dynamic = run("readelf", "-h", program), run("readelf", "-d", program)
        sections = run("readelf", "-S", "-W", program)
        name = os.path.relpath(program, root)
        if not re.search(r"Type:\s+DYN", header):
            raise Failure(f"{name} is not position-independent")
        if not re.search(r"\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\).*\bNOW\b", dynamic):
            raise Failure(f"{name} is not bound at start (no BIND_NOW)")
        if re.search(r"\s\.comment\s", sections):
            raise Failure(f"{name} keeps its .comment section")


def debug_symbols_of_every_program(root, symbols, tmp):
    folder = os.path.join(tmp, "dbgsym")
    run("dpkg-deb", "-x", symbols, folder)
    for program in programs_of(root):
        build_id = re.search(r"Build ID: ([0-9a-f]+)", run("readelf", "-n", program))
        if not build_id:
            raise Failure(f"{os.path.relpath(program, root)} has no build ID")
        debug = os.path.join(folder, "usr", "lib", "debug", ".build-id", build_id.group(1)[:2],
                             build_id.group(1)[2:] + ".debug")
        if not os.path.isfile(debug):
            raise Failure(f"the -dbgsym package has no symbols of {os.path.relpath(program, root)}")


def png_size(path):
    data = open(path, "rb").read(24)
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG picture")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def icons_of_every_size(root):
    """Each desktop entry's icon in the theme's sizes and as a scalable picture."""
    applications = os.path.join(root, "usr", "share", "applications")
    theme = os.path.join(root, "usr", "share", "icons", "hicolor")
    for entry in sorted(os.listdir(applications)):
        icon = re.search(r"^Icon=(\S+)", open(os.path.join(applications, entry),
                                               encoding="utf-8").read(), re.MULTILINE).group(1)
        for size in (48, 64, 128):
            path = os.path.join(theme, f"{size}x{size}", "apps", icon + ".png")
            if not os.path.isfile(path) or png_size(path) != (size, size):
                raise Failure(f"{entry}'s icon {icon} is not there as {size} × {size}")
        svg = os.path.join(theme, "scalable", "apps", icon + ".svg")
        if not os.path.isfile(svg) or ElementTree.parse(svg).getroot().tag != \
                "{http://www.w3.org/2000/svg}svg":
            raise Failure(f"{entry}'s icon {icon} is not there as a scalable SVG picture")


# Debian 12's AppStream (0.16) does not know <developer> yet; the metainfo gives it for newer
# software centres beside the <developer_name> that this one reads.
KNOWN_NEWER_TAG = re.compile(r"^I: [\w.]+:\d+: unknown-tag developer$")


def desktop_files_validate(root):
    share = os.path.join(root, "usr", "share")
    for entry in sorted(os.listdir(os.path.join(share, "applications"))):
        said = run("desktop-file-validate", os.path.join(share, "applications", entry)).strip()
        if said:
            raise Failure(f"desktop-file-validate on {entry}:\n{said}")
    metainfo = sorted(os.listdir(os.path.join(share, "metainfo")))
    if len(metainfo) != 2:
        raise Failure(f"the package holds the metainfo files {metainfo}")
    for name in metainfo:
        said = run("appstreamcli", "validate", "--pedantic", "--no-net", "--no-color",
                   os.path.join(share, "metainfo", name))
        issues = [line for line in said.splitlines()
                  if line.strip() and not line.startswith("✔") and not KNOWN_NEWER_TAG.match(line)]
        if issues:
            raise Failure(f"appstreamcli validate --pedantic on {name}:\n" + "\n".join(issues))


def checker_accepts_sample_worlds(root):
    checker = os.path.join(root, "usr", "bin", "brakkenfold-mapcheck")
    maps = os.path.join(root, "usr", "share", "brakkenfold", "maps")
    worlds = sorted(n[:-len("-territory.txt")] for n in os.listdir(maps)
                    if n.endswith("-territory.txt"))
    if not worlds:
        raise Failure("the package has no sample worlds")
    for world in worlds:
        report = run(checker, "--territory", os.path.join(maps, f"{world}-territory.txt"),
                     "--heroes", os.path.join(maps, f"{world}-heroes.txt"))
        if report:
            raise Failure(f"the checker reports on the packaged {world}:\n{report}")


def manual_says_what_help_says(root):
    """The checker's manual page explains, under its own heading, every option and exit status
    of its --help."""
    help_text = run(os.path.join(root, "usr", "bin", "brakkenfold-mapcheck"), "--help")
    page = gzip.open(os.path.join(root, "usr", "share", "man", "man1",
                                  "brakkenfold-mapcheck.1.gz"), "rt", encoding="utf-8").read()
    options = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", help_text))
    statuses = re.findall(r"^ {4}(\d+) {2,}", help_text, re.MULTILINE)
    if not options or not statuses:
        raise Failure("the checker's --help names no options or exit statuses")

    lines = page.splitlines()
    tags = [lines[i + 1] for i, line in enumerate(lines[:-1]) if line == ".TP"]

    def heading(word):
        bold = "\\fB" + word.replace("-", "\\-") + "\\fR"
        return any(bold in tag for tag in tags)

    missing = [o for o in sorted(options) if not heading(o)]
    missing += [f"exit status {n}" for n in statuses if not heading(n)]
    if missing:
        raise Failure(f"the checker's manual page lacks {missing}")


def launcher_program(root):
    """The program the packaged desktop entry starts, looked up where the package put it."""
    entry = open(os.path.join(root, "usr", "share", "applications", "brakkenfold.desktop"),
                 encoding="utf-8").read()
    program = re.search(r"^Exec=(\S+)", entry, re.MULTILINE).group(1)
    for folder in ("games", "bin"):
        path = os.path.join(root, "usr", folder, program)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    raise Failure(f"the desktop entry starts {program!r}, which the package does not hold")


def game_plays(root, out):
    data = os.path.join(root, "usr", "share", "brakkenfold")
    with XSession() as session:
        game = Game(session, launcher_program(root), data, os.path.join(data, "maps"),
                    os.path.join(out, "deb-package-game.log"))
        try:
            game.start_screen()
            game.load()
            game.quit()
        except Failure:
            if game.process.poll() is None:
                session.save_shot(os.path.join(out, "deb-package-failure.png"))
            raise


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the configured and built tree")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    parser.add_argument("--changes", help="check the packages of this .changes file, which "
                                          "dpkg-buildpackage made in --build, instead of one "
                                          "that CPack makes")
    parser.add_argument("--out", required=True, help="where the game's log and, on failure, "
                                                    "the last screen are written")
    args = parser.parse_args()
    missing = [t for t in ("dpkg-deb", "dpkg-shlibdeps", "lintian", "readelf",
                           "desktop-file-validate", "appstreamcli") if not shutil.which(t)]
    if missing:
        print(f"SKIPPED: {', '.join(missing)} not installed (scripts/setup-deps installs them)",
              file=sys.stderr)
        return SKIP
    os.makedirs(args.out, exist_ok=True)

    tmp = tempfile.mkdtemp(prefix="bf-deb-")
    root = os.path.join(tmp, "root")
    made = {}
    if args.changes:
        debian_changelog = os.path.join("usr", "share", "doc", "brakkenfold", "changelog.Debian.gz")
        steps = [("packages", lambda: made.update(zip(("deb", "symbols", "version"),
                                                      packages_of(args.changes)))),
                 ("lintian", lambda: lintian_is_silent(args.changes, every_override_used=True)),
                 ("contents", lambda: holds_what_cmake_installs(args, made["deb"], tmp,
                                                                [debian_changelog]))]
    else:
        steps = [("package", lambda: made.update(zip(("deb", "version"),
                                                     make_package(args, tmp)))),
                 ("lintian", lambda: lintian_is_silent(made["deb"])),
                 ("contents", lambda: holds_what_cmake_installs(args, made["deb"], tmp))]
    steps += [("font", lambda: depends_on_its_font(made["deb"])),
              ("unpack", lambda: run("dpkg-deb", "-x", made["deb"], root)),
              ("version", lambda: one_version(root, made["version"]))]
    # A package build has Debian's flags; the build that CPack packs here may have any.
    if args.changes:
        steps += [("hardening", lambda: programs_are_hardened(root)),
                  ("debug symbols", lambda: debug_symbols_of_every_program(root, made["symbols"],
                                                                          tmp))]
    steps += [("icons", lambda: icons_of_every_size(root)),
              ("desktop files", lambda: desktop_files_validate(root)),
              ("manual", lambda: manual_says_what_help_says(root)),
              ("sample worlds", lambda: checker_accepts_sample_worlds(root)),
              ("game", lambda: game_plays(root, args.out))]
    try:
        for name, step in steps:
            try:
                step()
            except Failure as failure:
                print(f"FAILED at {name}: {failure}", file=sys.stderr)
                return 1
            print(f"{name}: ok", flush=True)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
