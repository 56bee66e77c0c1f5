"""Turns the art of one module (or a set of hand-drawn SVG files) into PNG sprites and a manifest for the packer.

    art.py OUT_DIR MANIFEST SCALE SOURCE...

A source is a Python module with a `sprites()` generator (see assets/art/lib/sprite.py) or an .svg file, whose
name is the sprite's and whose root may carry data-pivot="x y" and data-border="l t r b". Only pictures whose SVG
changed are rendered again; errors name the source file.
"""
import concurrent.futures
import hashlib
import importlib.util
import json
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

REFERENCE = re.compile(r'url\(#([^)]+)\)|href="#([^"]+)"')


class ArtError(Exception):
    pass


def load_module(path):
    sys.path[:0] = [str(path.parent.parent), str(path.parent)]  # the paint box, and what the folder's modules share
    loader_spec = importlib.util.spec_from_file_location(f'art_{path.parent.name}_{path.stem}', path)
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    if not hasattr(module, 'sprites'):
        raise ArtError('defines no sprites() generator')
    return module


def module_sprites(path):
    for sprite in load_module(path).sprites():
        yield sprite.name, sprite.svg(), {'size': [sprite.w, sprite.h], 'pivot': sprite.pivot, 'border': sprite.border}


def numbers(root, attribute, count):
    text = root.get(attribute)
    if text is None:
        return None
    values = [float(v) for v in text.replace(',', ' ').split()]
    if len(values) != count:
        raise ArtError(f'{attribute} needs {count} numbers, not "{text}"')
    return values


def svg_sprite(path):
    """A hand-drawn sprite: its size is the root's width and height in design units."""
    text = path.read_text()
    root = parse(text)
    try:
        size = [float(root.get('width')), float(root.get('height'))]
    except (TypeError, ValueError):
        raise ArtError('the <svg> root needs a plain width and height in design units') from None
    options = {'size': size, 'pivot': numbers(root, 'data-pivot', 2), 'border': numbers(root, 'data-border', 4)}
    yield path.stem, text, options


def parse(text):
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ArtError(f'malformed SVG: {error}') from None


def check(text):
    """rsvg-convert quietly paints nothing for a missing reference, so every url(#id) must resolve."""
    root = parse(text)
    ids = {element.get('id') for element in root.iter()}
    for match in REFERENCE.finditer(text):
        if (name := match[1] or match[2]) not in ids:
            raise ArtError(f'refers to #{name}, which is not defined')


def render(svg, png, scale):
    result = subprocess.run(['rsvg-convert', '--zoom', str(scale), '--output', str(png), str(svg)],
                            capture_output=True, text=True)
    if result.returncode or result.stderr.strip():
        png.unlink(missing_ok=True)
        raise ArtError(f'rsvg-convert: {result.stderr.strip() or "failed"}')


def write_if_changed(path, text):
    if path.exists() and path.read_text() == text:
        return False
    path.write_text(text)
    return True


def sprites_of(source):
    return svg_sprite(source) if source.suffix == '.svg' else module_sprites(source)


def prepare(out, source, name, text, options):
    """Writes one sprite's SVG; returns its manifest entry and whether its PNG must be rendered again."""
    try:
        check(text)
    except ArtError as error:
        raise ArtError(f'sprite "{name}": {error}') from None
    svg, png = out / f'{name}.svg', out / f'{name}.png'
    svg.parent.mkdir(parents=True, exist_ok=True)  # a name like "rivan/head" keeps its hero in a folder
    stale = write_if_changed(svg, text) or not png.exists()
    entry = dict(png=str(png), hash=hashlib.sha1(text.encode()).hexdigest(), source=str(source),
                 **{k: v for k, v in options.items() if v is not None})
    return entry, stale


def build(out, sources, scale):
    """Writes each sprite's SVG and PNG into `out`; returns the manifest entries."""
    entries, jobs = {}, []
    for source in sources:
        try:
            for name, text, options in sprites_of(source):
                if name in entries:
                    raise ArtError(f'sprite "{name}" is declared twice')
                entries[name], stale = prepare(out, source, name, text, options)
                if stale:
                    jobs.append((source, name, out / f'{name}.svg', out / f'{name}.png'))
        except ArtError as error:
            raise ArtError(f'{source}: error: {error}') from None
    run_renders(jobs, scale)
    return entries


def run_renders(jobs, scale):
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = [(job, pool.submit(render, job[2], job[3], scale)) for job in jobs]
    for (source, name, svg, _), result in results:
        if error := result.exception():
            svg.unlink(missing_ok=True)  # so that the next build tries it again
            raise ArtError(f'{source}: error: sprite "{name}": {error}')


def remove_stale(out, names):
    for path in out.rglob('*'):
        if path.suffix in ('.svg', '.png') and path.relative_to(out).with_suffix('').as_posix() not in names:
            path.unlink()


def main(out, manifest, scale, *sources):
    out, manifest = pathlib.Path(out), pathlib.Path(manifest)
    out.mkdir(parents=True, exist_ok=True)
    try:
        entries = build(out, [pathlib.Path(s) for s in sources], float(scale))
    except ArtError as error:
        sys.exit(str(error))
    remove_stale(out, entries)
    write_if_changed(manifest, json.dumps({'scale': float(scale), 'sprites': entries}, indent=1, sort_keys=True))


if __name__ == '__main__':
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
