#!/usr/bin/env python3
"""Exports the pictures of one SVG source, plain and "-hd" at twice the size.

A picture is a nested <svg> directly under the root whose id is its file name, relative to the
folder of the source:

    <svg id="button_next_11.png" x="0" y="0" width="57" height="57" viewBox="-28.5 -28.5 57 57">

Its x and y only place it on the source's canvas; its width and height are the plain size in
pixels. It is drawn alone, but may <use> anything in the file. A source without such elements is
one picture, named after the file.
"""

import argparse
import copy
import math
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
SIZES = {"": 1, "-hd": 2}

ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def is_picture(element):
    return element.tag == f"{{{SVG}}}svg" and element.get("id", "").endswith(".png")


def isolate(root, picture):
    """A document that shows only `picture`, with the rest of the source at hand as definitions."""
    width, height = picture.get("width"), picture.get("height")
    document = ElementTree.Element(root.tag, root.attrib)
    document.attrib.update(width=width, height=height, viewBox=f"0 0 {width} {height}")
    definitions = ElementTree.SubElement(document, f"{{{SVG}}}defs")
    definitions.extend(child for child in root if child is not picture)
    shown = copy.deepcopy(picture)
    shown.attrib.update(x="0", y="0")
    document.append(shown)
    return document


def pictures_of(source):
    root = ElementTree.parse(source).getroot()
    pictures = [(child.get("id"), isolate(root, child)) for child in root if is_picture(child)]
    return pictures or [(source.stem + ".png", root)]


def render(document, target, scale):
    width, height = (math.ceil(float(document.get(side))) * scale for side in ("width", "height"))
    target.parent.mkdir(parents=True, exist_ok=True)
    command = ["rsvg-convert", f"--width={width}", f"--height={height}", f"--output={target}"]
    subprocess.run(command, input=ElementTree.tostring(document), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("folder", type=Path, help="where the pictures go")
    parser.add_argument("--list", type=Path, help="a record of the exported files; those of the last run are removed")
    options = parser.parse_args()

    if options.list and options.list.exists():
        for stale in options.list.read_text().splitlines():
            Path(stale).unlink(missing_ok=True)

    exported = []
    try:
        for name, document in pictures_of(options.source):
            for suffix, scale in SIZES.items():
                target = options.folder / (name.removesuffix(".png") + suffix + ".png")
                render(document, target, scale)
                exported.append(target)
    except (ElementTree.ParseError, subprocess.CalledProcessError, TypeError, ValueError) as error:
        sys.exit(f"{options.source}: {error}")

    if options.list:
        options.list.parent.mkdir(parents=True, exist_ok=True)
        options.list.write_text("".join(f"{target}\n" for target in exported))


if __name__ == "__main__":
    main()
