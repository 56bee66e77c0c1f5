"""Copies a folder of game data into the build after checking that its JSON and XML files are well formed.

    copy_data.py SOURCE_DIR OUT_DIR STAMP

Only changed files are written. Files that an earlier run copied and that are gone from the source are removed;
the stamp lists what was copied.
"""
import json
import pathlib
import shutil
import sys
import xml.etree.ElementTree as ElementTree


def check(path):
    try:
        if path.suffix == '.json':
            json.loads(path.read_text(encoding='utf-8'))
        elif path.suffix == '.xml':
            ElementTree.parse(path)
    except (ValueError, ElementTree.ParseError) as error:
        return f'{path}: error: {error}'
    return None


def copy_if_changed(source, target):
    if target.exists() and target.read_bytes() == source.read_bytes():
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def main(source, out, stamp):
    source, out, stamp = pathlib.Path(source), pathlib.Path(out), pathlib.Path(stamp)
    files = sorted(p.relative_to(source) for p in source.rglob('*') if p.is_file() and not p.name.startswith('.'))
    if faults := [fault for fault in (check(source / f) for f in files) if fault]:
        sys.exit('\n'.join(faults))
    for name in files:
        copy_if_changed(source / name, out / name)
    before = stamp.read_text().splitlines() if stamp.exists() else []
    for name in set(before) - {str(f) for f in files}:
        (out / name).unlink(missing_ok=True)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(''.join(f'{f}\n' for f in files))


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
