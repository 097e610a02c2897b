#!/usr/bin/env python3
"""Writes a program's manual page from its --help, which is laid out as one: headings at the
margin, text indented by four, an option's or an exit status's explanation by eight, and the
lines after one that ends in a colon kept as they are (a command, a JSON shape)."""

import argparse
import re
import subprocess
import sys

INDENT = 4


def escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def tag(text):
    """An option with its argument (-h, --help; --heroes FILE), or an exit status."""
    words = []
    for word in re.split(r"(\s+|,)", text):
        if word.startswith("-") or word.isdigit():
            word = f"\\fB{escape(word)}\\fR"
        elif word.isupper():
            word = f"\\fI{escape(word)}\\fR"
        else:
            word = escape(word)
        words.append(word)
    return "".join(words)


def sections(text):
    """The (heading, body lines) pairs; body lines lose the text's own indent."""
    result = []
    for line in text.rstrip().splitlines():
        if line and not line[0].isspace():
            result.append((line.strip(), []))
        elif result:
            result[-1][1].append(line[INDENT:] if line.strip() else "")
        else:
            raise SystemExit(f"help-to-man: text before the first heading: {line!r}")
    for heading, body in result:
        while body and not body[-1]:
            body.pop()
    return result


def indent_of(line):
    return len(line) - len(line.lstrip())


def preformatted(lines, start):
    """The lines from start on that stay as they are: up to a blank line or one that is less
    indented than the first."""
    base = indent_of(lines[start])
    end = start
    while end < len(lines) and lines[end] and indent_of(lines[end]) >= base:
        end += 1
    return [escape(line[base:]) for line in lines[start:end]], end


def body(lines, keep_lines):
    if keep_lines:
        return [".nf"] + [escape(line) for line in lines] + [".fi"]
    out = []
    in_item = False
    after_kept = False
    i = 0
    while i < len(lines):
        line = lines[i]
        stripped = line.strip()
        if not stripped:
            i += 1
            continue
        starts_paragraph = i == 0 or not lines[i - 1] or after_kept
        after_kept = False
        status = re.match(r"(\d+)\s{2,}(.*)", line)
        if indent_of(line) == 0 and (stripped.startswith("-") or status):
            out.append(".TP")
            if status:
                out += [tag(status.group(1)), escape(status.group(2))]
            else:
                out.append(tag(stripped))
            in_item = True
        elif indent_of(line) == 0 and in_item and starts_paragraph:
            out.append(".PP")
            out.append(escape(stripped))
            in_item = False
        elif starts_paragraph and out and (in_item or indent_of(line) == 0):
            out.append(".IP" if in_item else ".PP")
            out.append(escape(stripped))
        else:
            out.append(escape(stripped))
        i += 1
        if stripped.endswith(":") and i < len(lines) and lines[i]:
            kept, i = preformatted(lines, i)
            after_kept = True
            nested = not in_item
            out += ([".RS"] if nested else []) + [".nf"] + kept + [".fi"] + (
                [".RE"] if nested else [])
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the program whose --help is turned into its page")
    parser.add_argument("--section", required=True)
    parser.add_argument("--source", required=True, help="e.g. 'brakkenfold 0.1.0'")
    parser.add_argument("--manual", required=True, help="e.g. 'User Commands'")
    parser.add_argument("--date", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    help_text = subprocess.run([args.program, "--help"], check=True, capture_output=True,
                               env={"LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen"}
                               ).stdout.decode("utf-8")
    name = args.program.rsplit("/", 1)[-1]
    page = [f'.TH "{name.upper()}" "{args.section}" "{args.date}" "{args.source}" '
            f'"{args.manual}"']
    for heading, lines in sections(help_text):
        page.append(f'.SH "{heading}"')
        page += body(lines, keep_lines=heading == "SYNOPSIS")
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(page) + "\n")


if __name__ == "__main__":
    sys.exit(main())
