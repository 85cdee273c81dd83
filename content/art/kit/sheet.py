"""Illustrations kept as SVG in content/art/drawings/.

A sheet holds any number of drawings, each an element with an id, drawn around its own origin.
Colours are palette names ($ink, $gold_lip); a drawing may also leave names of its own for the
caller to fill in. <use href="#id"> reuses another drawing of the same sheet, and attributes on
the root, such as the outline, apply to all of them.
"""

from pathlib import Path
from string import Template
from xml.etree import ElementTree

from kit import palette
from kit.svg import at, element, group

DRAWINGS = Path(__file__).resolve().parent.parent / "drawings"


class Sheet:
    def __init__(self, name):
        root = ElementTree.parse(DRAWINGS / f"{name}.svg").getroot()
        self._style = {key: value for key, value in root.attrib.items() if key.startswith(("stroke", "fill"))}
        self._drawings = {node.get("id"): node for node in root.iter() if node.get("id")}

    def __call__(self, name, x=0, y=0, scale=1, rotate=0, mirror=False, **colours):
        """The drawing `name` with its origin at (x, y)."""
        markup = group(self._markup(self._drawings[name]), **self._style)
        coloured = Template(markup).substitute(palette.by_name(), **colours)
        return at(x, y, coloured, scale=scale, rotate=rotate, mirror=mirror)

    def _markup(self, node):
        tag = node.tag.rpartition("}")[2]
        attributes = dict(node.attrib)
        if tag == "use":
            used = self._drawings[attributes.pop("href").lstrip("#")]
            return group(at(float(attributes.pop("x", 0)), float(attributes.pop("y", 0)), self._markup(used)),
                         **attributes)
        return element(tag, (node.text or "").strip(), map(self._markup, node), **attributes)


symbol = Sheet("symbols")  # the signs on buttons, about 64 across
