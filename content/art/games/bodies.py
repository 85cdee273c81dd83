"""data.json, gathered from the outlines that the games keep beside their pictures."""

import json

from games import bee, soccer, squirrel
from kit.svg import TextFile

OUTLINES = [bee.OUTLINE, *squirrel.OUTLINES, *soccer.OUTLINES]


def pictures():
    bodies = ",\n".join("  " + json.dumps(outline.body()) for outline in OUTLINES)
    yield TextFile("data.json", f'{{"rigidBodies": [\n{bodies}\n]}}\n')
