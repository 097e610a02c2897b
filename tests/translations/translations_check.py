#!/usr/bin/env python3
"""The translations are complete and in step with the sources.

Fails when
- lupdate, run over the sources into a copy of each .ts file, would add a text or drop one
  (a text that was marked since and not translated, or an entry left over),
- the English file has an entry unfinished, obsolete or vanished,
- a translation's numbered arguments (%1 .. %99, %n) differ from its source's,
- a text's context is a namespace's name (a tr() outside any class, which the program looks up
  under another context than lupdate files it under),
- a Cyrillic text stands in the sources unmarked: every string literal (adjacent literals joined)
  of src/ and tools/mapcheck/ holding a Cyrillic letter, comments aside, must be the source of an
  entry of the English file. Marked where it stands (tr, translate, QT_TRANSLATE_NOOP) it is one;
  a text the game matches as its files spell it (a menu entry) is one through the table that
  marks the shown lines.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE = sys.argv[1]
LUPDATE = sys.argv[2]
TRANSLATIONS = os.path.join(SOURCE, 'translations')
CYRILLIC = re.compile('[\u0400-\u04FF]')
ARGUMENT = re.compile(r'%(\d{1,2}|n)')
failures = []


def sources():
    found = []
    for top in ('src', os.path.join('tools', 'mapcheck')):
        for folder, _, files in os.walk(os.path.join(SOURCE, top)):
            found += [os.path.join(folder, f) for f in files if f.endswith(('.cpp', '.h'))]
    return sorted(found)


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        for message in context.iter('message'):
            yield context.findtext('name'), message


def unescape(body):
    return re.sub(r'\\(["\\nt\'])', lambda m: {'n': '\n', 't': '\t'}.get(m[1], m[1]), body)


def literals(text):
    """The string literals of C++ text, adjacent ones joined, comments and characters passed."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"'
                         r"|'(?:[^'\\\n]|\\.)*'", re.S)
    joined, last_end, result = None, None, []
    for m in pattern.finditer(text):
        token = m[0]
        if token.startswith(('//', '/*')) or token.startswith("'"):
            continue
        value = m[2] if m[2] is not None else unescape(m[3])
        if joined is not None and text[last_end:m.start()].strip() == '':
            joined += value
        else:
            if joined is not None:
                result.append(joined)
            joined = value
        last_end = m.end()
    if joined is not None:
        result.append(joined)
    return result


# 1. lupdate over the sources changes nothing.
with tempfile.TemporaryDirectory() as scratch:
    listing = os.path.join(scratch, 'sources.lst')
    with open(listing, 'w') as f:
        f.write('\n'.join(sources()))
    for name, extra in (('brakkenfold_en.ts', []), ('brakkenfold_ru.ts', ['-pluralonly'])):
        copy = os.path.join(scratch, name)
        shutil.copy(os.path.join(TRANSLATIONS, name), copy)
        # With the sources' root to include from, as the build runs it: tr() in a class of a
        # namespace then has the class's full name for its context, as Qt looks it up.
        run = subprocess.run([LUPDATE, '-locations', 'none', '-no-obsolete', *extra,
                              '-I', os.path.join(SOURCE, 'src'), '@' + listing, '-ts', copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f'lupdate failed on {name}: {run.stderr}')
            continue
        before = {(c, m.findtext('source')) for c, m in messages(os.path.join(TRANSLATIONS, name))}
        after = {(c, m.findtext('source')) for c, m in messages(copy)}
        for context, text in sorted(after - before):
            failures.append(f'{name}: not in the file yet (run update_translations): {context}: {text!r}')
        for context, text in sorted(before - after):
            failures.append(f'{name}: no longer in the sources: {context}: {text!r}')

# 2. Every English entry finished, with its source's arguments.
english = os.path.join(TRANSLATIONS, 'brakkenfold_en.ts')
marked = set()
for context, message in messages(english):
    text = message.findtext('source')
    marked.add(text)
    translation = message.find('translation')
    kind = translation.get('type')
    if kind in ('unfinished', 'obsolete', 'vanished'):
        failures.append(f'{kind}: {context}: {text!r}')
        continue
    forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
    for form in forms:
        if not form:
            failures.append(f'empty translation: {context}: {text!r}')
        elif sorted(ARGUMENT.findall(form)) != sorted(ARGUMENT.findall(text)):
            failures.append(f'arguments differ: {context}: {text!r} -> {form!r}')

# 3. No context named after a namespace: lupdate gives one to a tr() it cannot tie to a class (a
# function of that name outside any), while the program looks the text up under another name.
for context in sorted({c for c, _ in messages(english)}):
    if context.split('::')[-1][:1].islower():
        failures.append(f'context {context!r} is a namespace: tr() outside a class; use '
                        f'QCoreApplication::translate with a context of its own')

# 4. No Cyrillic text outside the translation system.
for path in sources():
    with open(path, encoding='utf-8') as f:
        for literal in literals(f.read()):
            if CYRILLIC.search(literal) and literal not in marked:
                failures.append(f'{os.path.relpath(path, SOURCE)}: not marked for translation: {literal!r}')

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
