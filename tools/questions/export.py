"""Lays the bank out as the files that the app ships and the two servers serve."""

import hashlib
import json
import plistlib
import re
from concurrent.futures import ThreadPoolExecutor

from . import pictures

# These folders hold nothing but this export, so any other file in them is left over.
OWNED_FOLDERS = ("assets/soal", "server/assets", "server/store")

# Spaces at which a line must not break.
BINDING_SPACE = re.compile(r"""
    (?<=\(\d\))\ (?=[A-Z“])                     # after the number of a sentence
  | \ (?=\.{3})                                  # before the dots that stand for the answer
  | (?<=\d)\ (?=(?:[kcdm]?m|k?g|m[lL]|°C)[²³]?\b)  # between a number and its unit
  | (?<=\d)\ (?=(?:liter|detik|menit|jam|hari|minggu|bulan|tahun|windu|abad|ton|kuintal|ons
               |hektare|are|lusin|gros|kodi|rim)\b)  # or a unit written as a word
  | (?<=[\d)π²³])\ (?=[+−×:=]\ [\d(−√])           # before the sign in a sum
  | (?<=[\d)π²³]\ [+−×:=])\ (?=[\d(−√])           # and after it
""", re.VERBOSE)
# The review's font has so narrow a space that "1 1/4" would read as "11/4".
SPACE_IN_MIXED_NUMBER = re.compile(r"(?<=\d) (?=\d+/\d)")
NO_BREAK = "\N{NO-BREAK SPACE}"


def _json(value):
    return (json.dumps(value, indent=2, ensure_ascii=False) + "\n").encode()


def _typeset(text):
    return BINDING_SPACE.sub(NO_BREAK, SPACE_IN_MIXED_NUMBER.sub(2 * NO_BREAK, text))


def _question_maps(questions, folder):
    def answer_map(answer):
        if answer.picture:
            return {"image": f"{folder}/{answer.picture}.png"}
        return {"teks": _typeset(answer.text)}

    maps = []
    for question in questions:
        right = question.right[0]
        maps.append({"pertanyaan": _typeset(question.text),
                     "jawaban_benar": answer_map(right) if right.picture else _typeset(right.text),
                     "jawaban": [answer_map(answer) for answer in question.wrong]})
        if question.picture:
            maps[-1]["image"] = f"{folder}/{question.picture}.png"
    return maps


def _picture_files(bank, questions, folder):
    return {f"{folder}/{line.picture}.png": bank.pictures[line.picture]
            for question in questions for line in question.picture_lines}


def _question_data(bank, exam_sets):
    """The catalogue of these sets with all that it names, and the formula sheet."""
    files, classes = {}, []
    for exam_set in exam_sets:
        key, levels = exam_set["key"], []
        for subject in bank.catalogue["subject"]:
            questions = bank.files[f"{key}/{subject['key']}"]
            path = f"soal/{key}/{subject['key']}.plist"
            files[path] = plistlib.dumps(_question_maps(questions, "soal/gambar"))
            files |= _picture_files(bank, questions, "soal/gambar")
            levels.append({"plist": path, "mapel": subject["name"], "icon": subject["icon"],
                           "suara": subject["voice"]})
        classes.append({"nama": exam_set["name"], "db_key": key, "button": f"stage/{key}.png",
                        "button_on": f"stage/{key}.png", "button_off": f"stage/{key}_2.png",
                        "sound": f"sound/{key}.mp3", "soal": levels,
                        "kelas": [{"soal": level["plist"]} for level in levels]})
    files["datasoal.xml"] = plistlib.dumps(classes)

    topics = []
    for topic, cards in bank.formulas.items():
        stem = "soal/rumus/" + topic.lower().replace(" ", "-")
        paths = [f"{stem}-{number}.png" for number in range(1, len(cards) + 1)]
        files.update(zip(paths, cards))
        topics.append({"nama": topic, "gambar": paths})
    files["rumus.plist"] = plistlib.dumps(topics)
    return files


def _store(bank):
    author = bank.store["store"]["author"]
    files, items, categories = {"spotlight.png": bank.covers["banner"]}, [], {}
    for index, packet in enumerate(bank.store["packet"]):
        folder, questions = f"paket/{packet['key']}", bank.files[packet["key"]]
        # The app finds the manifest by cutting four characters off the packet file's name.
        plist, manifest = f"{folder}/soal.xml", f"{folder}/soal.manifest"
        icon = f"{folder}/sampul.png"
        figures = _picture_files(bank, questions, f"{folder}/gambar")
        files |= figures
        files[icon] = bank.covers[packet["key"]]
        files[plist] = plistlib.dumps({
            "nama_mapel": packet["name"], "penulis": author, "icon": icon,
            "ujian_soal": packet["test_questions"], "ujian_waktu": packet["test_minutes"],
            "data_soal": _question_maps(questions, f"{folder}/gambar")})
        files[manifest] = _json({"version": str(packet["version"]), "plist": plist, "icon": icon,
                                 "assets": sorted(figures)})
        items.append({"location": manifest, "nama": packet["name"], "penulis": author,
                      "version": str(packet["version"]), "icon": icon})
        for category in packet["categories"]:
            categories.setdefault(category, []).append(index)
    spotlight = [packet["key"] for packet in bank.store["packet"]].index(bank.store["store"]["spotlight"])
    files["list.manifest"] = _json({
        "spotlight": {"index": spotlight, "bg": "spotlight.png"},
        "list": [{"name": name, "items": indices} for name, indices in categories.items()],
        "datasoal": items})
    return files


def _manifest(release, files):
    return _json({"version": str(release["version"]), "detail": release["detail"],
                  "assets": {path: {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data)}
                             for path, data in sorted(files.items())}})


def _all_files(bank, root, draw):
    """Every exported file's bytes by path. Only new or changed pictures go to `draw`."""
    trees = {"assets": _question_data(bank, [s for s in bank.catalogue["set"] if s["ships"]]),
             "server/assets": _question_data(bank, bank.catalogue["set"]),
             "server/store": _store(bank)}
    # Until here a picture is its SVG text, and every other file is bytes.
    drawings = [(root / folder / path, svg) for folder, tree in trees.items()
                for path, svg in tree.items() if isinstance(svg, str)]
    pngs = {svg: path.read_bytes() for path, svg in drawings
            if path.exists() and pictures.is_drawn_from(path.read_bytes(), svg)}
    changed = sorted({svg for _, svg in drawings} - pngs.keys())
    with ThreadPoolExecutor(4) as pool:
        pngs.update(zip(changed, pool.map(draw, changed)))
    for tree in trees.values():
        tree.update({path: pngs[svg] for path, svg in tree.items() if isinstance(svg, str)})

    trees["assets"]["res/project.manifest"] = _manifest(bank.catalogue["shipped"], trees["assets"])
    served = trees["server/assets"]
    served["project.manifest"] = _manifest(bank.catalogue["served"], served)
    return {root / folder / path: data for folder, tree in trees.items() for path, data in tree.items()}


def _differing(files):
    return [path for path, data in files.items() if not path.exists() or path.read_bytes() != data]


def _left_over(files, root):
    return [path for folder in OWNED_FOLDERS for path in sorted((root / folder).rglob("*"))
            if path.is_file() and path not in files]


def write(bank, root):
    files = _all_files(bank, root, pictures.draw)
    for path in _differing(files):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(files[path])
    for path in _left_over(files, root):
        path.unlink()


def out_of_date(bank, root):
    files = _all_files(bank, root, draw=lambda svg: b"not drawn yet")
    return [f"{path.relative_to(root)}: out of date; run tools/export-questions"
            for path in _differing(files) + _left_over(files, root)]
