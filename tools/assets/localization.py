"""Merges the game's texts, kept by topic, into the one table that the game reads.

    localization.py OUT SOURCE...

Each SOURCE is a JSON object from key to its texts by language column ("English", "Japan", "BDN", "TBN",
"VietNam"). A key in two files, a row without English, or a language the game does not know fails the build with
the file's name.
"""
import json
import pathlib
import sys

from outputs import write_if_changed

LANGUAGES = {'English', 'Japan', 'BDN', 'TBN', 'VietNam'}


def main(out, sources):
    table, origin, faults = {}, {}, []
    for source in sorted(sources):
        try:
            rows = json.loads(pathlib.Path(source).read_text(encoding='utf-8'))
        except ValueError as error:
            faults.append(f'{source}: error: {error}')
            continue
        if not isinstance(rows, dict):
            faults.append(f'{source}: error: expected an object of keys')
            continue
        for key, texts in rows.items():
            if key in table:
                faults.append(f'{source}: error: "{key}" is also in {origin[key]}')
            elif not isinstance(texts, dict) or not isinstance(texts.get('English'), str):
                faults.append(f'{source}: error: "{key}" has no English text')
            elif unknown := set(texts) - LANGUAGES:
                faults.append(f'{source}: error: "{key}" has unknown languages {sorted(unknown)}')
            else:
                table[key], origin[key] = texts, source
    if faults:
        sys.exit('\n'.join(faults))
    text = json.dumps(table, ensure_ascii=False, indent=0, sort_keys=True) + '\n'
    write_if_changed(out, text)


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
