#!/usr/bin/env python3
"""controles_a_la_vista.py - what the shared census of the controls does not see: how each named control shows.

Usage: controles_a_la_vista.py TOOLS DESIGN DUMP.json

TOOLS is the shared tools' folder (its controls_census.py reads the design and says which window each
of its sections builds and how a control's name is found); DESIGN the design's folder; DUMP the windows' census
dump, each widget with "visible", "hidden" (by itself, not with a frame that holds it), "icon", "picture", "image" (the picture's number an icon button
loaded) and "parents" (the names of its named ancestors inside the window, nearest first).

For every dumped window and each section of the design that window builds, one line per fault:
    <window>\t<control>\t<kind>\t<what>
kind is
  element  an element of a named range (`A(0)` to `A(3)`, `A` (elements 0 and 1)) the window lacks;
  hidden   a control of the section's tables that the window holds hidden (by itself, not with its
           frame), while its section says nothing of its being hidden or shown;
  frame    a control the window holds outside the frame its section puts it in ("`F` ... holds `C`",
           "`F` ... carries ... `C`", "the frame `F` with its ... `C`");
  picture  an icon button whose picture is not the one its section gives it.
Always exits 0.
"""
import importlib.machinery
import json
import os
import re
import sys
import types

NAME = r'[A-Za-z][A-Za-z0-9]*'
RANGE_TO = re.compile(r'`(' + NAME + r')\((\d+)\)` (?:to|through) `\1\((\d+)\)`')
RANGE_OF = re.compile(r'`(' + NAME + r')`[^`|.;]{0,40}?\((?:elements?|items?) (\d+) (and|to|-) (\d+)\)')
ELEMENT_OF = re.compile(r'elements? (\d+) of `(' + NAME + r')`')
# "element 0 of `IcoN1` gets type 22, image "1031"" and "`IcoN1(1)` as type 14 for command "9352""
PICTURE_OF = re.compile(r'element (\d+)(?: of `(' + NAME + r')`)?(?: gets)? type \d+, image "(\d+)"')
PICTURE_AS = re.compile(r'`(' + NAME + r')\((\d+)\)` as type \d+ for command "(\d+)"')
LOAD_OF = re.compile(r'the load event of `([A-Za-z][A-Za-z0-9_]*)`')
FRAME = re.compile(r'^(?:Fra|fra|Frame|FRA|Picture|pic)')
HOLDS = re.compile(r'\b(holds|carries|with its)\b')
TICKED = re.compile(r'`(' + NAME + r'(?:\(\d+\))?)`')
# A section that speaks of a control's being shown or hidden leaves its visibility to the program.
SHOWN = re.compile(r'\bhidden\b|\bhides?\b|invisible|\bvisible\b|\bshown\b', re.I)
# "shows `labInforma`", "showing its `FraInf`": a control the program shows when it needs it.
SHOWS = re.compile(r'\b(?:shows?|showing|displays?)\b[^`.;]{0,30}`(' + NAME + r'(?:\(\d+\))?)`', re.I)


def census(tools):
    cargador = importlib.machinery.SourceFileLoader('controls_census', os.path.join(tools, 'controls_census.py'))
    m = types.ModuleType(cargador.name)
    m.__file__ = cargador.path
    sys.modules[cargador.name] = m
    cargador.exec_module(m)
    return m


def part_texts(design_dir, pattern):
    texts = {}
    for name in sorted(os.listdir(design_dir)):
        if not (name.startswith('piece-') and name.endswith('.md')):
            continue
        cur = None
        for line in open(os.path.join(design_dir, name), encoding='utf-8'):
            m = pattern.match(line)
            if m:
                cur = m.group(1)
                texts.setdefault(cur, [])
            elif cur is not None:
                texts[cur].append(line.rstrip('\n'))
    return texts


def base_of(c):
    return c.split('(')[0]


def index_of(c):
    m = re.match(r'\w+\((\d+)\)$', c)
    return int(m.group(1)) if m else None


def ranges(lines):
    """Each named range's elements, as "A(i)"."""
    out = set()
    for line in lines:
        for b, i, j in RANGE_TO.findall(line):
            if int(j) - int(i) <= 64:
                out |= {f'{b}({k})' for k in range(int(i), int(j) + 1)}
        for b, i, how, j in RANGE_OF.findall(line):
            ks = [int(i), int(j)] if how == 'and' else range(int(i), int(j) + 1)
            if int(j) - int(i) <= 64:
                out |= {f'{b}({k})' for k in ks}
        for i, b in ELEMENT_OF.findall(line):
            out.add(f'{b}({i})')
    return out


def frames(lines, named):
    """(frame, control) pairs: a frame's row or sentence that holds, carries or comes with the control."""
    out = set()
    for line in lines:
        if line.startswith('|'):
            cells = line.split('|')
            first = TICKED.findall(cells[1]) if len(cells) > 1 else []
            if len(first) == 1 and FRAME.match(first[0]):
                m = HOLDS.search(line)
                if m:
                    for c in TICKED.findall(line[m.end():]):
                        if c in named or base_of(c) in named:
                            out.add((first[0], c))
            continue
        for sentence in re.split(r'(?<=[.;])\s', line):
            ticks = [(m.start(), m.group(1)) for m in TICKED.finditer(sentence)]
            for k, (pos, f) in enumerate(ticks):
                if not FRAME.match(f):
                    continue
                m = HOLDS.search(sentence, pos)
                if not m:
                    continue
                # Only what the verb governs: up to the next frame named in the sentence.
                for p2, c in ticks[k + 1:]:
                    if FRAME.match(c):
                        break
                    if p2 > m.start() and c != f and (c in named or base_of(c) in named):
                        out.add((f, c))
    return out


def pictures(lines):
    """Each icon button's pictures its section gives: in words, or in a table with a "Picture" column
    (its rows an element `A(0)`, `A` 0, or a bare index of the range the text before it names); a
    picture that changes with a state ("9368 (expanded) / 9352 (collapsed)") gives each. Each with
    whether a table gave it: a table of a panel's or a frame's buttons speaks of those in it."""
    out = {}
    array = None  # the range the text before a table of bare indices names
    header = None
    for line in lines:
        if not line.startswith('|'):
            header = None
            m = RANGE_TO.search(line)
            if m:
                array = m.group(1)
        base = None  # "element 0 of `A` gets ..., and element 1 type ...": the last array named
        for i, b, img in PICTURE_OF.findall(line):
            base = b or base
            if base:
                out[f'{base}({i})'] = ({img}, False)
        for b, i, img in PICTURE_AS.findall(line):
            out[f'{b}({i})'] = ({img}, False)
        if not line.startswith('|'):
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if header is None:
            header = cells
            continue
        if set(''.join(cells)) <= set('-: '):
            continue
        col = next((k for k, h in enumerate(header) if h == 'Picture'), None)
        if col is None or col >= len(cells):
            continue
        imgs = set(re.findall(r'\b(\d{3,})\b', cells[col]))
        first = cells[0]
        m = re.fullmatch(r'`(' + NAME + r')\((\d+)\)`', first) or re.fullmatch(r'`(' + NAME + r')` (\d+)', first)
        if m:
            c = f'{m.group(1)}({m.group(2)})'
        elif re.fullmatch(r'\d+', first) and array:
            c = f'{array}({first})'
        else:
            continue
        if imgs:
            out[c] = (imgs, True)
    return out


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 0
    tools, design_dir, dump_path = argv[1:]
    cc = census(tools)
    parts = cc.read_parts(design_dir)
    texts = part_texts(design_dir, cc.PART)
    # A section that gives a window's load event builds that window, whichever
    # other window its text names first.
    for p, v in parts.items():
        for line in texts.get(p, []):
            for w in LOAD_OF.findall(line):
                v['windows'] = set(v['windows']) | {w}
    dump = json.load(open(dump_path, encoding='utf-8'))
    faults = set()
    for w in dump.get('windows', []):
        wname = w['name']
        widgets = [x for x in w.get('widgets', []) if x.get('name')]
        names = {x['name'] for x in widgets}

        def matches(c):
            """The dumped widgets that are control c (an element, or every element of an array)."""
            forms = set(cc.forms_of(c))
            if '(' in c:
                return [x for x in widgets if x['name'] in forms]
            pat = re.compile(re.escape(c) + r'(?:\(\d+\)|_\d+|\[\d+\]|\d+)?$')
            return [x for x in widgets if pat.match(x['name'])]

        speaks = {}
        for p, v in parts.items():
            if wname not in v['windows']:
                continue
            for line in texts.get(p, []):
                for sentence in [line] if line.startswith('|') else re.split(r'(?<=[.;])\s', line):
                    if SHOWN.search(sentence):
                        for c in TICKED.findall(sentence):
                            speaks[c] = speaks[base_of(c)] = True
                    for c in SHOWS.findall(sentence):
                        speaks[c] = speaks[base_of(c)] = True
        held = {}
        for p, v in parts.items():
            if wname in v['windows']:
                for f, c in frames(texts.get(p, []), v['controls']):
                    held.setdefault(c, set()).update(cc.forms_of(f))
        for p, v in parts.items():
            if wname not in v['windows']:
                continue
            lines = texts.get(p, [])
            named = v['controls']
            for c in sorted(ranges(lines)):
                # An element of a range the window has none of is the census's miss, not a lost element.
                if not cc.found(c, names) and cc.found(base_of(c), names):
                    faults.add((wname, c, 'element', 'an element of a named range is not there'))
            # The controls of the section's tables of its window's controls, as
            # the window is built: those that no sentence or row of a section of
            # this window says are hidden or shown on a condition.
            rows = set()
            for line in lines:
                if line.startswith('|'):
                    cells = line.split('|')
                    if len(cells) > 2:
                        rows.update(c for c in TICKED.findall(cells[1]) if c in named or base_of(c) in named)
            for c in sorted(rows):
                if speaks.get(c) or speaks.get(base_of(c)):
                    continue
                for x in matches(c):
                    if x.get('hidden'):
                        faults.add((wname, c, 'hidden', f'{x["name"]} is hidden'))
            # A namesake elsewhere in the window is not the control: one of
            # that name must be in the frame. A window without the frame has
            # only namesakes of what the frame holds.
            for f, c in sorted(frames(lines, named)):
                xs = matches(c)
                if not xs or any(any(a in cc.forms_of(f) for a in x.get('parents', [])) for x in xs):
                    continue
                inside = ', '.join(sorted({(x.get('parents') or ['the window itself'])[0] for x in xs}))
                where = f'not in {f}' if cc.found(f, names) else f'and the window has no {f}'
                faults.add((wname, c, 'frame', f'{xs[0]["name"]} is in {inside}, {where}'))
            # A control a section of the window puts in a frame is the one in
            # that frame: a namesake elsewhere in the window shows its own picture.
            mentioned = {t for line in lines for t in TICKED.findall(line)}
            for c, (img, of_table) in sorted(pictures(lines).items()):
                xs = matches(c)
                if of_table:
                    # The buttons of the panel or frame the section is about (one it names), or the window's own.
                    xs = [x for x in xs if not x.get('parents') or mentioned & set(x['parents'])]
                elif c in held:
                    xs = [x for x in xs if held[c] & set(x.get('parents', []))]
                for x in xs:
                    if x.get('icon') and x.get('image') is not None and x['image'] not in img:
                        faults.add((wname, c, 'picture',
                                    f'{x["name"]} shows picture {x["image"]}, not {" or ".join(sorted(img))}'))
    for f in sorted(faults):
        print('\t'.join(f))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
