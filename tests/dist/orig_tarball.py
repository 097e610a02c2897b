#!/usr/bin/env python3
"""The source package's upstream tarball (scripts/orig-tarball) is the tree's files without
debian/, under brakkenfold-VERSION/, every member root's with the tree's own time and no write
bit for group or others; and two copies of the tree at other paths, under umasks 022 and 077 and
in two time zones, give the same bytes."""

import argparse
import gzip
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

SKIP = 77


class Failure(Exception):
    pass


def run(argv, cwd=None, env=None, umask=None):
    result = subprocess.run(argv, cwd=cwd, env=env, capture_output=True, text=True,
                            preexec_fn=(lambda: os.umask(umask)) if umask is not None else None)
    if result.returncode != 0:
        raise Failure(f"{' '.join(argv)} exited with {result.returncode}:\n{result.stderr}")
    return result.stdout


def tarball_of(source, tmp, name, umask, tz):
    tree = os.path.join(tmp, name, "brakkenfold")
    run([os.path.join(source, "scripts", "copy-tree"), "--with-git", tree], umask=umask)
    env = dict(os.environ, TZ=tz)
    env.pop("SOURCE_DATE_EPOCH", None)
    return run([os.path.join(tree, "scripts", "orig-tarball"), os.path.join(tmp, name, "out")],
               env=env, umask=umask).strip(), tree


def check(source, tmp):
    first, tree = tarball_of(source, tmp, "first", 0o022, "UTC0")
    second, _ = tarball_of(source, tmp, os.path.join("second", "a", "longer", "path"), 0o077,
                           "<+11>-11")
    if open(first, "rb").read() != open(second, "rb").read():
        raise Failure("two copies of the tree give different tarballs")
    version = run(["dpkg-parsechangelog", "-S", "Version"], cwd=source).strip().rsplit("-", 1)[0]
    if os.path.basename(first) != f"brakkenfold_{version}.orig.tar.gz":
        raise Failure(f"the tarball is named {os.path.basename(first)}")
    with open(first, "rb") as f:
        header = f.read(10)
    if header[4:8] != b"\0\0\0\0" or header[3] & 0x08:
        raise Failure("gzip keeps a time or a file name")

    epoch = int(run([os.path.join(tree, "scripts", "source-date-epoch")]).strip())
    listed = {p for p in run([os.path.join(tree, "scripts", "copy-tree"), "--list"]).split("\0")
              if p and not p.startswith("debian/")}
    prefix = f"brakkenfold-{version}/"
    with tarfile.open(first) as archive:
        members = archive.getmembers()
    names = [m.name for m in members]
    if names != sorted(names):
        raise Failure("the members are not in the order of their names")
    if {n[len(prefix):] for n in names if n.startswith(prefix)} != listed or \
            len(names) != len(listed):
        raise Failure(f"the tarball does not hold the tree's files, debian/ left out, under "
                      f"{prefix}")
    odd = [m.name for m in members if (m.uid, m.gid, m.uname, m.gname) != (0, 0, "", "") or
           m.mtime != epoch or m.mode & 0o022 or not m.mode & 0o444 == 0o444]
    if odd:
        raise Failure(f"members not root's, of another time or with odd modes: {odd[:5]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    if not shutil.which("dpkg-parsechangelog"):
        print("SKIPPED: dpkg-parsechangelog not installed (scripts/setup-deps installs dpkg-dev)",
              file=sys.stderr)
        return SKIP
    tmp = tempfile.mkdtemp(prefix="bf-orig-")
    try:
        check(args.source, tmp)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("orig tarball: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
