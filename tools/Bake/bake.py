#!/usr/bin/env python3
"""Turns Assets/ into what the client loads: drawings into PNG, sound recipes into WAV, and an index of it all.

Only what has changed since the last run is made again. docs/content.md describes the source formats.
"""

import argparse
import hashlib
import json
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path
from typing import Callable

SOUND_FORMAT = ["-r", "44100", "-c", "1"]
EFFECT_PEAK_DB = -6
MUSIC_PEAK_DB = -14
COLOUR_OR_WORDING = re.compile(r"#[0-9a-fA-F]{6}\b|[^<>]+(?=</text>)")


class BakeError(Exception):
    pass


@dataclass
class Product:
    """One file of the baked tree."""

    path: Path  # relative to the baked tree
    kind: str  # its section of the index
    recipe: str  # everything that its bytes depend on
    make: Callable[[Path], None]
    facts: dict = field(default_factory=dict)  # what the index says of it


def run(command, stdin=None):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, text=True)
    if done.returncode != 0:
        raise BakeError(done.stderr.strip())


def table_rows(text):
    """The lines of a palette or recipe file as lists of words, without comments and blank lines."""
    rows = (shlex.split(line.partition("//")[0]) for line in text.splitlines())
    return [row for row in rows if row]


# Drawings


def with_shared_definitions(svg, shared):
    """Adds those gradients and filters of Shared.svg that the drawing uses and does not define itself."""
    wanted = set(re.findall(r"url\(#([\w-]+)\)", svg)) - set(re.findall(r'\bid="([\w-]+)"', svg))
    if unknown := wanted - shared.keys():
        raise BakeError(f"nothing defines #{min(unknown)}")
    return svg.replace("</svg>", f"<defs>{''.join(shared[name] for name in sorted(wanted))}</defs></svg>")


def colour_variants(svg, source, palette_name, root):
    """The drawing once for each row of its palette, whose first row holds the colours that it is drawn in."""
    folders = [folder for folder in source.parents if folder.is_relative_to(root)] + [root]
    palette = next((path for folder in folders if (path := folder / f"{palette_name}.palette").exists()), None)
    if not palette:
        raise BakeError(f"no {palette_name}.palette in its folder or above")
    rows = table_rows(palette.read_text())
    for name, *colours in rows:
        if len(colours) != len(rows[0]) - 1:
            raise BakeError(f"row {name} of {palette.name} is not as long as the first")
        swap = dict(zip((colour.lower() for colour in rows[0][1:]), colours))
        yield f"_{name}", COLOUR_OR_WORDING.sub(lambda found: swap.get(found[0].lower(), found[0]), svg)


def render_drawing(svg, scale, target):
    run(["rsvg-convert", "--zoom", scale, "--output", target], stdin=svg)


def drawings(source, root, shared):
    svg = source.read_text()
    tag = re.search(r"<svg\b[^>]*>", svg)
    attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', tag[0])) if tag else {}
    if "width" not in attributes or "height" not in attributes:
        raise BakeError("the <svg> element needs a width and a height")

    facts = {"size": [float(attributes["width"]), float(attributes["height"])]}
    for name in ("border", "pivot"):
        if numbers := attributes.get(f"data-{name}"):
            facts[name] = [float(number) for number in numbers.split()]
    scale = attributes.get("data-scale", "1")

    svg = with_shared_definitions(svg, shared)
    palette = attributes.get("data-palette")
    for suffix, variant in colour_variants(svg, source, palette, root) if palette else [("", svg)]:
        path = source.relative_to(root).with_name(f"{source.stem}{suffix}.png")
        yield Product(path, "sprites", variant, partial(render_drawing, variant, scale), facts)


# Sounds


def split_at(words, separator):
    groups = [[]]
    for word in words:
        if word == separator:
            groups.append([])
        else:
            groups[-1].append(word)
    return groups


def synthesise(target, effects):
    # -R makes noise repeatable. The gain leaves room for effects that add level, and for mixing.
    run(["sox", "-R", *SOUND_FORMAT, "-n", "-b", "32", "-e", "float", target, *effects, "gain", "-12"])


def mix_down(layers, target, effects):
    run(["sox", "-R", *(["-m"] if len(layers) > 1 else []), *layers, "-b", "16", "-e", "signed", target, *effects])


def render_effect(words, target):
    """Layers joined by "+" sound together; "=" starts effects that apply to their mix."""
    layers, *master = split_at(words, "=")
    with tempfile.TemporaryDirectory() as scratch:
        files = []
        for layer in split_at(layers, "+"):
            files.append(Path(scratch, f"{len(files)}.wav"))
            synthesise(files[-1], layer)
        mix_down(files, target, ["norm", EFFECT_PEAK_DB, *(master[0] if master else [])])


def effects(source, root):
    for name, *words in table_rows(source.read_text()):
        path = source.relative_to(root).with_name(f"{name}.wav")
        yield Product(path, "clips", " ".join(words), partial(render_effect, words))


def render_voice(target, instrument, notes, step_samples, scratch):
    """Plays one note a step: "-" holds the note before it, "." is a rest, and "C4,E4" is a chord."""
    files = []
    for held in re.findall(r"[^\s-]\S*(?: -)*", " ".join(notes)):
        note, *holds = held.split()
        samples = step_samples * (1 + len(holds))
        files.append(Path(scratch, f"{target.stem}-{note}-{samples}.wav"))
        if files[-1].exists():
            continue
        wave, *shaping = instrument
        tones = [word for pitch in note.split(",") for word in ([wave] if pitch == "x" else [wave, pitch])]
        sound = ["synth", f"{samples}s", *tones, "remix", "-", *shaping, "fade", "0.003", f"{samples}s", "0.008"]
        sound = [] if note == "." else sound
        channels = 1 if note == "." else len(note.split(","))
        run(["sox", "-R", "-r", "44100", "-c", channels, "-n", "-c", "1", "-b", "32", "-e", "float", files[-1],
             *sound, "trim", "0", f"{samples}s", "gain", "-12"])
    run(["sox", *files, target])


def render_song(text, target):
    instruments, notes, step_samples = {}, {}, 0
    for name, *words in table_rows(text):
        if name == "step":
            step_samples = round(float(words[0]) * 44100)
        elif name == "voice":
            instruments[words[0]] = words[1:]
        elif name in instruments:
            notes.setdefault(name, []).extend(word for word in words if word != "|")
        else:
            raise BakeError(f"no voice is called {name}")

    steps = max(len(line) for line in notes.values())
    with tempfile.TemporaryDirectory() as scratch:
        for name, line in notes.items():
            if steps % len(line):
                raise BakeError(f"the {len(line)} steps of {name} do not divide the song's {steps}")
            render_voice(Path(scratch, f"{name}.wav"), instruments[name], line * (steps // len(line)), step_samples, scratch)
        mix_down([Path(scratch, f"{name}.wav") for name in notes], target, ["norm", MUSIC_PEAK_DB])


# The tree


def copy_of(source, path, kind):
    stat = source.stat()
    return Product(path, kind, f"{source} {stat.st_size} {stat.st_mtime_ns}", partial(shutil.copyfile, source))


def products_of(source, root, shared):
    path = source.relative_to(root)
    if source.suffix == ".svg" and source != root / "Shared.svg":
        yield from drawings(source, root, shared)
    elif source.suffix == ".sounds":
        yield from effects(source, root)
    elif source.suffix == ".song":
        text = source.read_text()
        yield Product(path.with_suffix(".wav"), "clips", text, partial(render_song, text))
    elif source.name.endswith(".table.json"):
        yield copy_of(source, path.with_suffix(""), "tables")
    elif source.suffix == ".json":
        yield copy_of(source, path, "scenes" if "Resources" not in path.parts else "templates")


def index_of(products):
    """Kind, then the name that the client asks for, then the file and its facts."""
    index = {kind: {} for kind in ("sprites", "clips", "scenes", "templates", "tables", "fonts")}
    for product in products:
        parts = product.path.with_suffix("").parts
        name = "/".join(parts[parts.index("Resources") + 1:] if "Resources" in parts else ("Assets", *parts))
        if rival := index[product.kind].get(name):
            raise BakeError(f"{product.path} and {rival['file']} are both called {name}")
        index[product.kind][name] = {"file": str(product.path), **product.facts}
    return index


def bake(root, out, fonts):
    shared_svg = (root / "Shared.svg").read_text()
    shared = {found[2]: found[0] for found in re.finditer(r'<(\w+) id="([\w-]+)".*?</\1>', shared_svg, re.DOTALL)}
    products = [copy_of(font, Path("Fonts", f"{name}.ttf"), "fonts") for name, font in fonts.items()]
    for source in sorted(root.rglob("*")):
        try:
            products += products_of(source, root, shared)
        except (BakeError, ValueError) as error:
            raise BakeError(f"{source}: {error}") from error
    index = index_of(products)

    ledger = out / "ledger.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    script = Path(__file__).read_text()
    after = {str(each.path): hashlib.sha1((script + each.recipe).encode()).hexdigest() for each in products}

    def refresh(product):
        target = out / product.path
        if before.get(str(product.path)) == after[str(product.path)] and target.exists():
            return
        target.parent.mkdir(parents=True, exist_ok=True)
        try:
            product.make(target)
        except BakeError as error:
            target.unlink(missing_ok=True)
            raise BakeError(f"{product.path}: {error}") from error

    with ThreadPoolExecutor() as pool:
        list(pool.map(refresh, products))
    for stale in before.keys() - after.keys():
        (out / stale).unlink(missing_ok=True)
    (out / "index.json").write_text(json.dumps(index))
    ledger.write_text(json.dumps(after))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--font", type=Path, required=True)
    parser.add_argument("--fallback-font", type=Path, required=True)
    arguments = parser.parse_args()
    try:
        bake(arguments.source, arguments.out, {"Main": arguments.font, "Fallback": arguments.fallback_font})
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
