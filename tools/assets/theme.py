"""Merges the theme's styles, kept by topic, into the one theme file that layouts are styled by.

    theme.py OUT SOURCE...

Each SOURCE is a <theme> of <style name="…"> elements. A style named in two files fails the build with both names.
"""
import pathlib
import sys

from outputs import write_if_changed
import xml.etree.ElementTree as ElementTree


def main(out, sources):
    merged, origin, faults = ElementTree.Element('theme'), {}, []
    for source in sorted(sources):
        try:
            root = ElementTree.parse(source).getroot()
        except ElementTree.ParseError as error:
            faults.append(f'{source}: error: {error}')
            continue
        for style in root.iter('style'):
            name = style.get('name')
            if not name:
                faults.append(f'{source}: error: a style has no name')
            elif name in origin:
                faults.append(f'{source}: error: style "{name}" is also in {origin[name]}')
            else:
                origin[name] = source
                merged.append(style)
    if faults:
        sys.exit('\n'.join(faults))
    ElementTree.indent(merged)
    text = ElementTree.tostring(merged, encoding='unicode') + '\n'
    write_if_changed(out, text)


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
