"""What every picture script of the kit shares: the repository's folders, the kit's palette, the SVG wrapper with its
"Written by" line, the white shine, the `--out DIR` option and the writing of a folder of pictures.

A script in a folder under tools/ reaches it with

    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import svg_art
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

INK = "#2b1d3a"  # the kit's outline colour
PANEL = "#fff4dc"
FRAME = "#6a4fc4"


def writer(script_file):
    """The SVG wrapper of one script: each picture says which script wrote it.

    svg(width, height, parts, slice_=None, view_box=None): `slice_` gives the nine-slice borders (left bottom right
    top) of a picture that stretches; `view_box` defaults to the picture's own size.
    """
    script = os.path.relpath(os.path.abspath(script_file), ROOT).replace(os.sep, "/")

    def svg(width, height, parts, slice_=None, view_box=None):
        sliced = f' data-slice="{slice_}"' if slice_ else ""
        view = view_box or f"0 0 {width} {height}"
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{view}"{sliced}>\n'
                f'  <!-- Written by {script}. -->\n')
        text += "".join(f"  {part}\n" for part in parts)
        return text + "</svg>\n"

    return svg


def shine(x, y, rx, ry, opacity=0.5):
    """The white highlight on the upper left of a rounded shape."""
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="{opacity}"/>'


def assets_folder(argv):
    """The assets folder to write into: assets/, or DIR of `--out DIR`."""
    if "--out" in argv:
        return argv[argv.index("--out") + 1]
    return ASSETS


def write_pictures(folder, pictures):
    """Writes each (name, SVG text) as folder/name.svg, with LF line ends on every system."""
    os.makedirs(folder, exist_ok=True)
    for name, text in pictures:
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
