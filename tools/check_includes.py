"""Fails when a floor includes from anywhere but itself and the floors named after it on the command line."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')


def faults(folder, allowed):
    floors = {path.name for path in folder.parent.iterdir()} if folder.exists() else set()
    for path in sorted(folder.rglob('*.h')) + sorted(folder.rglob('*.cpp')):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if match := INCLUDE.match(line):
                steps = match[2].split('/')
                ours = match[1] == '"' or steps[0] in floors
                if ours and (steps[0] not in allowed or '..' in steps):
                    yield f'{path}:{number}: error: {folder.name}/ may not include {match[2]}'


if __name__ == '__main__':
    floor = pathlib.Path(sys.argv[1])
    sys.exit('\n'.join(faults(floor, {floor.name, *sys.argv[2:]})) or 0)
