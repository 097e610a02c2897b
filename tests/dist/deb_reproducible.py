#!/usr/bin/env python3
"""`make deb` gives the same bytes from two copies of the tree at different paths, built under
umasks 022 and 077, in two time zones and with SOURCE_DATE_EPOCH unset; every member of the
package is root's, with the modes of umask 022 and the tree's own time (the last commit's, or the
release date's without git); its programs are hardened as Debian's are. On a difference it prints
diffoscope's report where diffoscope is installed."""

import argparse
import hashlib
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

sys.dont_write_bytecode = True  # run from the source tree, which stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import deb_package  # noqa: E402

SKIP = 77

# Each copy lies at a path of its own, so that no build's path can hide in the other's bytes.
BUILDS = [
    {"folder": os.path.join("first", "brakkenfold"), "umask": 0o022, "tz": "UTC0"},
    {"folder": os.path.join("second", "a", "longer", "path", "brakkenfold-copy"),
     "umask": 0o077, "tz": "<+11>-11"},
]


Failure = deb_package.Failure


def run(argv, cwd=None, env=None, umask=None, log=None):
    def set_umask():
        os.umask(umask)

    result = subprocess.run(argv, cwd=cwd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True,
                            preexec_fn=set_umask if umask is not None else None)
    if log:
        with open(log, "w", encoding="utf-8") as f:
            f.write(result.stdout)
    if result.returncode != 0:
        tail = "\n".join(result.stdout.splitlines()[-40:])
        raise Failure(f"{' '.join(argv)} exited with {result.returncode}:\n{tail}")
    return result.stdout


def build(source, tmp, setup, jobs):
    tree = os.path.join(tmp, setup["folder"])
    run([os.path.join(source, "scripts", "copy-tree"), "--with-git", tree])
    env = {k: v for k, v in os.environ.items() if k not in ("SOURCE_DATE_EPOCH", "MAKEFLAGS",
                                                            "MAKELEVEL", "MFLAGS")}
    env["TZ"] = setup["tz"]
    # -o deps: a test installs nothing; a missing package made it skip before this.
    run(["make", "-o", "deps", "deb", f"JOBS={jobs}"], cwd=tree, env=env, umask=setup["umask"],
        log=os.path.join(tmp, os.path.basename(tree) + ".log"))
    out = os.path.join(tree, "build-deb")
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    if len(debs) != 1:
        raise Failure(f"make deb in {tree} made {debs}, not one package")
    return os.path.join(out, debs[0]), tree


def report_difference(first, second):
    if shutil.which("diffoscope"):
        result = subprocess.run(["diffoscope", "--no-progress", "--max-text-report-size",
                                 "100000", "--text", "-", first, second],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return result.stdout
    return ("diffoscope is not installed; what differs, member by member:\n"
            + "\n".join(member_differences(first, second)))


def described_members(deb):
    """Each ar member and each file of the tarballs, with its header fields and its bytes' hash."""
    described = {}
    for name, mtime, uid, gid, mode, body in ar_members(deb):
        described[name] = (f"time {mtime} owner {uid}/{gid} mode {mode:o} "
                           f"sha256 {hashlib.sha256(body).hexdigest()[:16]}")
        if name.endswith(".tar.gz"):
            with tarfile.open(fileobj=io.BytesIO(body), mode="r:gz") as tar:
                for entry in tar:
                    data = tar.extractfile(entry).read() if entry.isfile() else b""
                    described[f"{name}: {entry.name}"] = (
                        f"time {entry.mtime} owner {entry.uname}/{entry.gname} mode "
                        f"{entry.mode:o} sha256 {hashlib.sha256(data).hexdigest()[:16]}")
    return described


def member_differences(first, second):
    one, other = described_members(first), described_members(second)
    return [f"{name}: {one.get(name, 'missing')} | {other.get(name, 'missing')}"
            for name in sorted(one.keys() | other.keys()) if one.get(name) != other.get(name)]


def ar_members(deb):
    """(name, mtime, uid, gid, mode, bytes) of each member of the package's ar archive."""
    data = open(deb, "rb").read()
    if not data.startswith(b"!<arch>\n"):
        raise Failure(f"{deb} is not an ar archive")
    members, pos = [], 8
    while pos < len(data):
        header = data[pos:pos + 60]
        name, mtime, uid, gid, mode, size = (header[a:b].decode().strip() for a, b in
                                             ((0, 16), (16, 28), (28, 34), (34, 40), (40, 48),
                                              (48, 58)))
        body = data[pos + 60:pos + 60 + int(size)]
        members.append((name.rstrip("/"), int(mtime), int(uid), int(gid), int(mode, 8), body))
        pos += 60 + int(size) + int(size) % 2
    return members


def fixed_members(deb, epoch):
    """What differs from root's ownership, the tree's time and the modes of a umask of 022."""
    wrong = []
    for name, mtime, uid, gid, mode, body in ar_members(deb):
        if (mtime, uid, gid, mode) != (epoch, 0, 0, 0o100644):
            wrong.append(f"ar member {name}: time {mtime}, owner {uid}/{gid}, mode {mode:o}")
        if not name.endswith(".tar.gz"):
            continue
        # A gzip header's time is 0 (none) or the tree's.
        gzip_time = int.from_bytes(body[4:8], "little")
        if gzip_time not in (0, epoch):
            wrong.append(f"{name}: gzip time {gzip_time}")
        with tarfile.open(fileobj=io.BytesIO(body), mode="r:gz") as tar:
            for entry in tar:
                modes = (0o755,) if entry.isdir() else (0o644, 0o755)
                if (entry.mtime != epoch or (entry.uid, entry.gid) != (0, 0)
                        or (entry.uname, entry.gname) != ("root", "root")
                        or (not entry.issym() and entry.mode not in modes)):
                    wrong.append(f"{name}: {entry.name}: time {entry.mtime}, owner "
                                 f"{entry.uname}/{entry.gname} {entry.uid}/{entry.gid}, "
                                 f"mode {entry.mode:o}")
    return wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the source tree to copy")
    parser.add_argument("--jobs", type=int, default=2, help="compile jobs of each build")
    args = parser.parse_args()
    missing = [t for t in ("make", "cmake", "cpack", "ninja", "dpkg-buildflags", "dpkg-shlibdeps",
                           "lintian", "ar", "tar") if not shutil.which(t)]
    if missing:
        print(f"SKIPPED: {', '.join(missing)} not installed (scripts/setup-deps installs them)",
              file=sys.stderr)
        return SKIP

    tmp = tempfile.mkdtemp(prefix="bf-reproducible-")
    try:
        made = [build(args.source, tmp, setup, args.jobs) for setup in BUILDS]
        (first, first_tree), (second, _) = made
        print(f"built {first} and {second}", flush=True)
        if open(first, "rb").read() != open(second, "rb").read():
            print("FAILED: the two packages differ\n" + report_difference(first, second),
                  file=sys.stderr)
            return 1
        epoch = int(run([os.path.join(first_tree, "scripts", "source-date-epoch")]))
        wrong = fixed_members(first, epoch)
        if wrong:
            print(f"FAILED: members not root's, not of the tree's time {epoch} or not of "
                  "umask 022's modes:\n" + "\n".join(wrong), file=sys.stderr)
            return 1
        root = os.path.join(tmp, "unpacked")
        run(["dpkg-deb", "-x", first, root])
        deb_package.programs_are_hardened(root)
        print(f"the same bytes from both builds; every member root's, of umask 022's modes and "
              f"of the tree's time {epoch}; the programs hardened")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
