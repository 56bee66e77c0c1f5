"""Takes the flags and country names from the system's packages.

    countries.py flags FLAG_DIR OUT_DIR STAMP     copies <code>.png for every two-letter code, in lower case
    countries.py names ISO_3166_JSON OUT.json     writes [{"name": ..., "code": ...}], codes in lower case

A player whose country is unknown shows as "un", the United Nations, which the ISO list does not have.
"""
import json
import pathlib
import re
import shutil
import sys

UNKNOWN = {'code': 'un', 'name': 'United Nations', 'flag': '_united_nations.png'}


def flags(folder, out, stamp):
    folder, out = pathlib.Path(folder), pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    sources = {p.stem: p for p in folder.glob('*.png') if re.fullmatch(r'[a-z]{2}', p.stem)}
    sources.setdefault(UNKNOWN['code'], folder / UNKNOWN['flag'])
    for code, path in sorted(sources.items()):
        shutil.copyfile(path, out / f'{code}.png')
    pathlib.Path(stamp).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(stamp).write_text(''.join(f'{code}\n' for code in sorted(sources)))


def names(iso, out):
    countries = json.loads(pathlib.Path(iso).read_text(encoding='utf-8'))['3166-1']
    table = [{'name': c.get('common_name', c['name']), 'code': c['alpha_2'].lower()} for c in countries]
    table.append({'name': UNKNOWN['name'], 'code': UNKNOWN['code']})
    table.sort(key=lambda country: country['code'])
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(out).write_text(json.dumps(table, ensure_ascii=False, indent=0) + '\n', encoding='utf-8')


if __name__ == '__main__':
    commands = {'flags': (flags, 3), 'names': (names, 2)}
    if len(sys.argv) < 2 or sys.argv[1] not in commands or len(sys.argv) != 2 + commands[sys.argv[1]][1]:
        sys.exit(__doc__)
    commands[sys.argv[1]][0](*sys.argv[2:])
