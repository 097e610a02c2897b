#!/usr/bin/env python3
"""What the package says of itself agrees wherever it is said: the source package builds with
exactly the packages the set-up script installs for a build, its Debian changelog is of this
version, every file names one homepage, the software centre's release lists are the changelog's
releases, and its screenshots are pictures kept in the tree."""

import argparse
import email.utils
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

METAINFO = ("io.github.brakkenfold", "io.github.brakkenfold.editor")


class Failure(Exception):
    pass


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def control_fields(text):
    """The fields of each stanza of a Debian control file, with continuation lines joined."""
    stanzas, fields, name = [], {}, None
    for line in text.splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                stanzas.append(fields)
            fields, name = {}, None
        elif line[0].isspace() and name:
            fields[name] += "\n" + line.strip()
        else:
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return stanzas


def words(text):
    return " ".join(text.split())


def build_depends_are_the_build_group(source):
    source_stanza = control_fields(read(os.path.join(source, "debian", "control")))[0]
    named = [re.split(r"[\s(<\[]", item.strip())[0]
             for item in source_stanza["Build-Depends"].split(",") if item.strip()]
    listed = subprocess.run([os.path.join(source, "scripts", "setup-deps"), "--list", "build"],
                            capture_output=True, text=True, check=True).stdout.split()
    named = [n for n in named if n != "debhelper-compat"]
    if sorted(named) != sorted(listed) or len(set(named)) != len(named):
        raise Failure(f"debian/control builds with {sorted(named)}, scripts/setup-deps installs "
                      f"{sorted(listed)} for a build")


def upstream_changelog(build):
    """[(version, date, [bullet, ...]), ...] of the changelog that the build made."""
    entries = []
    for block in re.split(r"\n(?=\S)", read(os.path.join(build, "dist", "package", "changelog"))):
        head = re.match(r"brakkenfold \(([^)]+)\)", block)
        trailer = re.search(r"^ -- .+?  (.+)$", block, re.MULTILINE)
        if not head or not trailer:
            continue
        date = email.utils.parsedate_to_datetime(trailer.group(1)).date().isoformat()
        bullets = [words(b) for b in re.findall(r"^  \* (.+(?:\n    .+)*)", block, re.MULTILINE)]
        entries.append((head.group(1), date, bullets))
    if not entries:
        raise Failure("the build's changelog has no entries")
    return entries


def debian_changelog_is_this_version(source, build):
    first = read(os.path.join(source, "debian", "changelog")).split("\n\n")[0]
    version = re.match(r"brakkenfold \(([^)]+)\)", first).group(1)
    latest = upstream_changelog(build)[0][0]
    if version.rsplit("-", 1)[0] != latest or "-" not in version:
        raise Failure(f"debian/changelog is at {version}, not a Debian revision of {latest}")


def metainfo(build, component):
    return ElementTree.parse(os.path.join(build, "dist", f"{component}.metainfo.xml")).getroot()


def one_homepage(source, build):
    control = control_fields(read(os.path.join(source, "debian", "control")))[0]
    home = control["Homepage"]
    said = {
        "debian/copyright Source": re.search(r"^Source: (\S+)", read(
            os.path.join(source, "debian", "copyright")), re.MULTILINE).group(1),
        "debian/upstream/metadata": re.search(r"^Repository-Browse: (\S+)", read(
            os.path.join(source, "debian", "upstream", "metadata")), re.MULTILINE).group(1),
        "debian/control Vcs-Browser": control["Vcs-Browser"],
    }
    for component in METAINFO:
        said[f"{component} homepage"] = metainfo(build, component).find(
            "url[@type='homepage']").text
    wrong = {where: url for where, url in said.items() if url != home}
    watch = [line for line in read(os.path.join(source, "debian", "watch")).splitlines()
             if line.strip().startswith("http")]
    if not watch or not watch[0].strip().startswith(home + "/"):
        wrong["debian/watch"] = watch
    if wrong:
        raise Failure(f"the homepage is {home} in debian/control, but {wrong}")


def releases(root):
    found = []
    for release in root.findall("releases/release"):
        texts = [words("".join(e.itertext())) for e in release.iter() if e.tag in ("p", "li")]
        items = [words("".join(e.itertext())) for e in release.iter("li")]
        found.append((release.get("version"), release.get("date"), texts, items))
    return found


def releases_are_the_changelogs(build):
    changelog = upstream_changelog(build)
    dated = [(version, date) for version, date, _ in changelog]
    for component in METAINFO:
        listed = releases(metainfo(build, component))
        if [(version, date) for version, date, _, _ in listed] != dated:
            raise Failure(f"{component} lists the releases {[r[:2] for r in listed]}, the "
                          f"changelog {dated}")
        for (version, _, texts, items), (_, _, bullets) in zip(listed, changelog):
            # The game's notes are the changelog's; the editor's tell only its own part of them.
            if component == METAINFO[0] and texts != bullets:
                raise Failure(f"the game's notes of {version} are {texts}, the changelog's "
                              f"{bullets}")
            if not items or any(item not in bullets for item in items):
                raise Failure(f"{component}'s notes of {version} ({items}) are not among the "
                              f"changelog's {bullets}")


def screenshots_are_in_the_tree(source, build):
    for component in METAINFO:
        images = [i.text for i in metainfo(build, component).iter("image")]
        if not images:
            raise Failure(f"{component} shows no screenshots")
        for url in images:
            path = re.search(r"/(docs/[^/]+)$", url)
            if not path or not os.path.isfile(os.path.join(source, path.group(1))):
                raise Failure(f"{component}'s screenshot {url} is not a picture in docs/")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True, help="a configured build tree")
    args = parser.parse_args()
    checks = [("build-depends", lambda: build_depends_are_the_build_group(args.source)),
              ("debian changelog", lambda: debian_changelog_is_this_version(args.source,
                                                                           args.build)),
              ("homepage", lambda: one_homepage(args.source, args.build)),
              ("releases", lambda: releases_are_the_changelogs(args.build)),
              ("screenshots", lambda: screenshots_are_in_the_tree(args.source, args.build))]
    failed = 0
    for name, check in checks:
        try:
            check()
            print(f"{name}: ok")
        except Failure as failure:
            print(f"FAILED at {name}: {failure}", file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
