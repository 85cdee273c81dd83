"""Gathers everything under content/ that goes into the export, and checks it."""

import re
import runpy
import sys
import tomllib
from dataclasses import dataclass

from . import rules
from .source import Refused, parse_questions

CATALOGUE = "content/questions/catalogue.toml"
STORE = "content/store/store.toml"

# Keys name folders and files on the servers and on the pupil's device, and are part of the keys
# under which progress is stored, so they are plain names.
PLAIN_NAME = re.compile(r"[a-z0-9]+(?:-[a-z0-9]+)*")


@dataclass
class Bank:
    catalogue: dict
    store: dict
    files: dict  # "paket1/ipa" or a packet's key -> its questions
    pictures: dict  # name -> SVG text
    covers: dict  # a packet's key, or "banner" -> SVG text
    formulas: dict  # topic -> SVG text of each card

    @property
    def questions(self):
        return [question for questions in self.files.values() for question in questions]

    @property
    def packet_questions(self):
        return [question for packet in self.store["packet"] for question in self.files[packet["key"]]]

    @property
    def set_questions(self):
        packets = {packet["key"] for packet in self.store["packet"]}
        return [question for key, questions in self.files.items() if key not in packets
                for question in questions]


def _read(root, name):
    try:
        return (root / name).read_text(encoding="utf-8-sig")
    except (OSError, UnicodeDecodeError) as error:
        raise Refused([f"{name}: cannot be read ({error})"]) from error


def _settings(root, name, required):
    """Reads a TOML file; `required` gives the keys that each table, or list of them, needs."""
    try:
        settings = tomllib.loads(_read(root, name))
    except tomllib.TOMLDecodeError as error:
        raise Refused([f"{name}: {error}"]) from error
    problems = list(rules.missing_characters(_read(root, name), name))
    for section, keys in required.items():
        tables = settings.get(section, {})
        for table in tables if isinstance(tables, list) else [tables]:
            problems += [f"{name}: [{section}] lacks '{key}'" for key in keys if key not in table]
    if problems:
        raise Refused(problems)
    return settings


def _drawings(root, folder, script):
    """The pictures that a folder's script draws, and the SVG files in its pictures/."""
    drawings = {}
    if (root / folder / script).exists():
        drawings.update(runpy.run_path(str(root / folder / script))["PICTURES"])
    for path in sorted((root / folder / "pictures").glob("*.svg")):
        drawings[path.stem] = path.read_text(encoding="utf-8")
    return drawings


def _store_problems(bank):
    keys = [packet["key"] for packet in bank.store["packet"]]
    if bank.store["store"]["spotlight"] not in keys:
        yield f"{STORE}: the spotlight is not the key of a packet"
    for key in keys + ["banner"]:
        if key not in bank.covers:
            yield f"{STORE}: there is no cover picture named '{key}'"
    for packet in bank.store["packet"]:
        if not 1 <= packet["test_questions"] <= len(bank.files[packet["key"]]):
            yield f"{STORE}: '{packet['key']}' cannot fill a test of {packet['test_questions']}"


def _key_problems(catalogue, store):
    for name, tables in ((CATALOGUE, catalogue["set"] + catalogue["subject"]),
                         (STORE, store["packet"])):
        for table in tables:
            if not PLAIN_NAME.fullmatch(str(table["key"])):
                yield (f"{name}: the key '{table['key']}' is not a plain name "
                       f"of small letters, digits and hyphens")


def load_bank(root):
    """Returns the checked bank, or raises Refused with every problem found."""
    catalogue = _settings(root, CATALOGUE, {
        "shipped": ["version", "detail"], "served": ["version", "detail"],
        "subject": ["key", "name", "icon", "voice"], "set": ["key", "name", "ships"]})
    store = _settings(root, STORE, {
        "store": ["author", "spotlight"],
        "packet": ["key", "name", "version", "categories", "test_questions", "test_minutes"]})
    problems = list(_key_problems(catalogue, store))
    if problems:
        raise Refused(problems)

    subjects = [f"{exam_set['key']}/{subject['key']}"
                for exam_set in catalogue["set"] for subject in catalogue["subject"]]
    sources = {key: f"content/questions/{key}.txt" for key in subjects}
    sources |= {packet["key"]: f"content/store/{packet['key']}.txt" for packet in store["packet"]}
    problems, files = [], {}
    for key, name in sources.items():
        files[key] = parse_questions(_read(root, name), name, problems)
        if not files[key]:
            problems.append(f"{name}:1: the file holds no question")

    sys.path.append(str(root / "content/questions"))  # where the scripts find drawing.py
    bank = Bank(catalogue, store, files,
                pictures=_drawings(root, "content/questions", "figures.py"),
                covers=_drawings(root, "content/store", "covers.py"),
                formulas=_drawings(root, "content/formulas", "cards.py"))
    problems += rules.problems_of(bank.questions, bank.pictures)
    for key, name in sources.items():
        problems += rules.tells_of_file(files[key], name)
    problems += _store_problems(bank)
    if problems:
        raise Refused(problems)
    return bank
