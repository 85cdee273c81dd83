"""The question export, run as a teacher runs it, on a bank of a few questions."""

import hashlib
import json
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))
from questions import rules  # noqa: E402
from questions.bank import load_bank  # noqa: E402

QUESTIONS = "content/questions/satu/ipa.txt"
SQUARE = ('<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="20">'
          '<rect width="9" height="9"/></svg>')
SOUND_QUESTION = "? Hasil dari 1.500 : 4 adalah ....\n[kotak]\n+ 375\n- 325\n- 37,5\n- 6.000\n= 1.500 : 4\n"
SOURCES = {
    "content/questions/catalogue.toml": """
        shipped = {version = "1", detail = []}
        served = {version = "2", detail = ["Baru"]}
        subject = [{key = "ipa", name = "IPA", icon = "ipa.png", voice = "ipa.mp3"}]
        set = [{key = "satu", name = "Satu", ships = true}, {key = "dua", name = "Dua", ships = false}]
        """,
    "content/store/store.toml": """
        store = {author = "Guru", spotlight = "air"}
        [[packet]]
        key = "air"
        name = "Air"
        version = "1"
        categories = ["IPA"]
        test_questions = 1
        test_minutes = 5
        """,
    QUESTIONS: SOUND_QUESTION,
    "content/questions/dua/ipa.txt": "? Dua\n+ a\n- b\n- c\n- d\n",
    "content/store/air.txt": "? Air\n+ [kotak]\n- b\n- c\n- d\n",
    "content/questions/pictures/kotak.svg": SQUARE.format(20),
    "content/questions/pictures/lebar.svg": SQUARE.format(700),
    "content/store/pictures/air.svg": SQUARE.format(21),
    "content/store/pictures/banner.svg": SQUARE.format(22),
}


def export(root, *options):
    return subprocess.run([PROJECT / "tools/export-questions", "--root", root, *options],
                          capture_output=True, text=True, check=False)


class ExportQuestions(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text, encoding="utf-8")

    def run_export(self):
        result = export(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path: path.read_bytes() for path in self.root.rglob("*") if path.is_file()}

    def test_a_faulty_question_is_refused_by_file_and_line_and_nothing_is_written(self):
        cases = [  # Each follows the sound question, so it begins on line 8.
            ("? Apa\n- a\n- b\n- c", 8, "one right answer"),
            ("? Apa\n+ a\n- b\n- c", 8, "three wrong answers"),
            ("?\n+ a\n- b\n- c\n- d", 8, "no text"),
            ("? Apa\n+ a\n- b\n- a\n- d", 11, "two answers are equal"),
            ("? Apa\n[hilang]\n+ a\n- b\n- c\n- d", 9, "no picture named 'hilang'"),
            ("? Apa\n+ a\n- [lebar]\n- c\n- d", 10, "larger than"),
            ("? Apa\n  ∠A\n+ a\n- b\n- c\n- d", 9, "U+2220"),
            ("? Apa\n+ a\n- b\n- c\n- " + "panjang " * 20, 12, "more than 4 lines"),
            ("? Apa\n+ jawaban yang lengkap\n- b\n- c\n- d", 9, "longest"),
            ("? Apa\n+ 2/5\n- 1\n- 2\n- 3\n= 1/2 + 1/3", 13, "gives 5/6"),
            ("? Apa\n+ 1 1/2\n- 1,5\n- 2\n- 3\n= 3 : 2", 10, "wrong answer equals"),
            ("? Apa\n+ 0,375\n- 3,8\n- 0,38\n- 37,5\n= 3/8", 11, "result rounded"),
            (SOUND_QUESTION.replace("1.500 : 4", "750 : 2"), 8, "repeats"),
            ("? Apa\n+ a\n- b\n- c\n- d\nlepas", 13, "cannot read"),
            ("? Apa\n+ dipetik adik\n- dipetik pagi\n- dibeli kemarin\n- dijual", 9, "written 'Adik'"),
            ("? Apa\n+ a\n- b\n- c\n- Buku dibaca oleh ibu", 12, "written 'Ibu'"),
        ]
        for question, line, complaint in cases:
            with self.subTest(complaint):
                self.write(QUESTIONS, SOUND_QUESTION + question)
                result = export(self.root)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"{QUESTIONS}:{line}: "), result.stderr)
                self.assertIn(complaint, result.stderr)
                self.assertFalse((self.root / "assets").exists())

    def test_a_key_that_is_no_plain_name_is_refused(self):
        self.write("content/luar/ipa.txt", "? Luar\n+ a\n- b\n- c\n- d\n")
        self.write("content/store/Air.txt", SOURCES["content/store/air.txt"])
        cases = [("content/questions/catalogue.toml", '"dua"', '"../luar"'),  # beside soal/
                 ("content/store/store.toml", '"air"\n', '"Air"\n')]
        for name, old, new in cases:
            with self.subTest(new):
                self.write(name, SOURCES[name].replace(old, new))
                result = export(self.root)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"{name}: "), result.stderr)
                self.assertIn("is not a plain name", result.stderr)
                self.assertFalse((self.root / "server").exists())
                self.write(name, SOURCES[name])

    def test_a_question_on_capitals_may_misspell_a_name_in_its_wrong_answers(self):
        self.write(QUESTIONS, SOUND_QUESTION + "? Penulisan yang benar adalah ....\n"
                   "+ Bunga dipetik Adik.\n- Bunga dipetik adik.\n- bunga dipetik Adik.\n"
                   "- Bunga dipetik adik\n")
        self.run_export()

    def test_the_export_tells_how_often_the_longest_answer_is_the_right_one(self):
        # The sound question's longest answer, 6.000, is a wrong one and not clearly longest.
        self.write(QUESTIONS, SOUND_QUESTION + (
            "? Satu\n+ kucing bertotol\n- kucing hitam\n- anjing\n- kuda\n"  # the right one
            "? Kedua\n+ kucing hitam\n- kucing bertotol\n- anjing\n- kuda\n"  # a wrong one
            "? Tiga\n+ 100 m\n- 1.000 m\n- 10 m\n- 10.000 m\n"  # two longer, too alike
            "? Empat\n+ abcdefghij\n- abcdefghi\n- abc\n- ab\n"  # longer, not by two
            "? Lima\n+ abcd\n- abce\n- ab\n- a\n"))  # none is longer than every other
        result = export(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertIn("The longest answer is the right one in 2 of 5 questions (40 %); "
                      "by chance it would be in a quarter.", lines)
        self.assertIn("The clearly longest answer is the right one in 1 of 2 questions (50 %); "
                      "by chance it would be in a quarter.", lines)

    def test_the_export_tells_where_the_right_amount_lies_among_the_others(self):
        # The sound question's 375 lies between 37,5 and 6.000.
        self.write(QUESTIONS, SOUND_QUESTION + (
            "? Pukul\n+ 09.30\n- 10.15\n- 11.00\n- 13.45\n"  # times of day
            "? Lama\n+ 3 jam 50 menit\n- 4 jam 5 menit\n- 4 jam 35 menit\n- 5 jam 25 menit\n"
            "? Berat\n+ 2 1/2 kg\n- 1,5 kg\n- 3/4 kg\n- 2 kg\n"
            "? Suhu\n+ −2\n- −5\n- 0\n- 3\n"
            "? Terbesar\n+ 3/4\n- 0,7\n- 72%\n- 2/3\n"  # 72% is 0,72
            "? Kalimat\n+ Ibu membeli 5 kg beras.\n- Ibu membeli 5 Kg beras.\n"
            "- Ibu membeli 5 kg. beras.\n- Ibu membeli 5 k.g. beras.\n"  # sentences
            "? Prima\n+ 2, 3, 5\n- 1, 2, 3\n- 3, 5, 7\n- 2, 4, 6\n"))  # several numbers
        self.write("content/store/air.txt", SOURCES["content/store/air.txt"] + (
            "? Volume\n+ 10 liter\n- 1 liter\n- 100 liter\n- 1.000 liter\n"
            "? Harga\n+ Rp1.500,00\n- Rp150,00\n- Rp1.050,00\n- Rp1.005,00\n"))
        result = export(self.root)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertIn("Of the 6 questions of the sets whose answers are all amounts, the right one is "
                      "the smallest in 2 (33 %), the largest in 2 (33 %) and between the others in "
                      "2 (33 %); by chance it would be a quarter, a quarter and a half.", lines)
        self.assertIn("Of the 2 questions of the store whose answers are all amounts, the right one is "
                      "the smallest in 0 (0 %), the largest in 1 (50 %) and between the others in "
                      "1 (50 %); by chance it would be a quarter, a quarter and a half.", lines)

    def test_a_file_whose_answers_point_at_the_key_is_refused(self):
        # A pupil who picks by a tell wins the questions where it points at the key, and guessing
        # wins a quarter; more than two beyond that is refused, as in all but the last case. The
        # sound question's 375 lies between the others, and its longest answer is 6.000.
        def alike(count, answers):
            things = ["apel", "buku", "cangkir", "daun", "ember", "garam", "jeruk", "kapur"]
            return "".join(f"? Berapa banyak {thing} itu?\n{answers}" for thing in things[:count])

        cases = [
            ("the longest answer", alike(4, "+ abcd\n- abc\n- abd\n- acd\n"), True),
            ("the clearly longest answer",
             alike(3, "+ kucing bertotol\n- kucing hitam\n- anjing\n- kuda\n"), True),
            ("the smallest amount", alike(4, "+ 10\n- 20\n- 30\n- 40\n"), True),
            ("an amount between the others", alike(8, "+ 20\n- 10\n- 30\n- 40\n"), True),
            ("the smallest amount", alike(3, "+ 10\n- 20\n- 30\n- 40\n"), False),  # just two
        ]
        for tell, questions, refused in cases:
            with self.subTest(tell, refused=refused):
                self.write(QUESTIONS, SOUND_QUESTION + questions)
                result = export(self.root)
                self.assertEqual(result.returncode, int(refused), result.stderr)
                if refused:
                    self.assertTrue(result.stderr.startswith(f"{QUESTIONS}: a pupil who picks {tell} "),
                                    result.stderr)
                    self.assertFalse((self.root / "assets").exists())

    def test_a_unit_stays_on_its_numbers_line_and_a_count_does_not(self):
        self.write(QUESTIONS, "? Air 4 1/2 liter mengalir 2 jam 15 menit untuk 3 orang.\n"
                              "+ 5 kg\n- 30 detik\n- 2 hari\n- 1 lusin\n")
        self.run_export()
        question, = plistlib.loads((self.root / "assets/soal/satu/ipa.plist").read_bytes())
        self.assertEqual(question["pertanyaan"], "Air 4\u00a0\u00a01/2\u00a0liter mengalir "
                                                 "2\u00a0jam 15\u00a0menit untuk 3 orang.")
        self.assertEqual([question["jawaban_benar"]] + [answer["teks"] for answer in question["jawaban"]],
                         ["5\u00a0kg", "30\u00a0detik", "2\u00a0hari", "1\u00a0lusin"])

    def test_the_longest_answer_of_the_bank_is_right_about_as_often_as_by_chance(self):
        questions = load_bank(PROJECT).questions
        for longest in (rules.strictly_longest, rules.clearly_longest):
            with self.subTest(longest.__name__):
                right, among = rules.longest_as_key(questions, longest)
                self.assertGreater(among, 0)
                self.assertTrue(0.2 <= right / among <= 0.3, f"right in {right} of {among}")

    def test_the_right_amount_of_the_sets_and_the_store_is_at_either_end_about_as_often_as_by_chance(self):
        bank = load_bank(PROJECT)
        for name, questions in (("sets", bank.set_questions), ("store", bank.packet_questions)):
            with self.subTest(name):
                places = rules.key_places(questions)
                among = sum(places.values())
                self.assertGreater(among, 0)
                self.assertLessEqual(places["between"] / among, 0.6, places)
                for end in ("smallest", "largest"):
                    self.assertGreaterEqual(places[end] / among, 0.15, places)

    def test_manifests_describe_the_files_and_only_the_server_has_the_later_set(self):
        self.run_export()
        for folder, manifest, sets in (("assets", "res/project.manifest", ["satu"]),
                                       ("server/assets", "project.manifest", ["satu", "dua"])):
            base = self.root / folder
            self.assertEqual([c["db_key"] for c in plistlib.loads((base / "datasoal.xml").read_bytes())], sets)
            listed = json.loads((base / manifest).read_bytes())["assets"]
            self.assertIn("soal/gambar/kotak.png", listed)
            for path, entry in listed.items():
                data = (base / path).read_bytes()
                self.assertEqual(entry, {"sha256": hashlib.sha256(data).hexdigest(), "size": len(data)})

        store = self.root / "server/store"
        location = json.loads((store / "list.manifest").read_bytes())["datasoal"][0]["location"]
        manifest = json.loads((store / location).read_bytes())
        self.assertEqual(manifest["plist"][:-4] + ".manifest", location)
        question, = plistlib.loads((store / manifest["plist"]).read_bytes())["data_soal"]
        self.assertEqual(manifest["assets"], [question["jawaban_benar"]["image"]])
        self.assertTrue((store / manifest["assets"][0]).exists())

    def test_a_fresh_export_gives_the_same_bytes(self):
        first = self.run_export()
        for folder in ("assets", "server"):
            shutil.rmtree(self.root / folder)
        self.assertEqual(self.run_export(), first)

    def test_check_fails_from_a_change_until_the_next_export(self):
        for name, text in ((QUESTIONS, SOUND_QUESTION.replace("325", "350")),
                           ("content/questions/pictures/kotak.svg", SQUARE.format(30)),
                           ("server/store/sisa.png", "")):
            with self.subTest(name):
                self.run_export()
                self.assertEqual(export(self.root, "--check").returncode, 0)
                self.write(name, text)
                self.assertEqual(export(self.root, "--check").returncode, 1)

    def test_the_committed_export_is_current(self):
        result = export(PROJECT, "--check")
        self.assertEqual(result.returncode, 0, result.stderr)
