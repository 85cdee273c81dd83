"""Proof-reading aids: the spell check and a second reader's blind answering."""

import hashlib
import os
import re
import subprocess

from . import pictures, rules

ACCEPTED_WORDS = "content/questions/words.txt"
LETTERS = "ABCD"


def _longest_line(questions, name, longest):
    right, among = rules.longest_as_key(questions, longest)
    return (f"The {name} answer is the right one in {right} of {among} questions "
            f"({round(100 * right / among) if among else 0} %); by chance it would be in a quarter.")


def _places_line(questions, name):
    places = rules.key_places(questions)
    among = sum(places.values())
    share = {place: f"{count} ({round(100 * count / among) if among else 0} %)"
             for place, count in places.items()}
    return (f"Of the {among} questions {name} whose answers are all amounts, the right one is the "
            f"smallest in {share['smallest']}, the largest in {share['largest']} and between the "
            f"others in {share['between']}; by chance it would be a quarter, a quarter and a half.")


def summary(bank):
    questions = bank.questions
    worded = [question for question in questions if not question.right[0].picture]
    return "\n".join([
        f"{len(questions)} questions: {sum(bool(q.picture) for q in questions)} with a picture, "
        f"{len(questions) - len(worded)} with pictures as answers, "
        f"{sum(bool(q.calculations) for q in questions)} proved by calculation.",
        _longest_line(questions, "longest", rules.strictly_longest),
        _longest_line(questions, "clearly longest", rules.clearly_longest),
        _places_line(bank.set_questions, "of the sets"),
        _places_line(bank.packet_questions, "of the store")])


def unknown_words(bank, root):
    texts = [(line.place, line.text) for question in bank.questions
             for line in question.lines + question.answers if not line.picture]
    drawings = [*bank.pictures.items(), *bank.covers.items(),
                *((topic, card) for topic, cards in bank.formulas.items() for card in cards)]
    texts += [(f"picture '{name}'", pictures.picture_words(svg)) for name, svg in drawings]
    places = {}
    for place, text in texts:
        for word in re.findall(r"[A-Za-z]{3,}", text):
            places.setdefault(word, place)

    accepted = re.sub(r"#.*", "", (root / ACCEPTED_WORDS).read_text(encoding="utf-8")).lower().split()
    unknown = subprocess.run(["hunspell", "-d", "id_ID", "-l"], input="\n".join(places), text=True,
                             stdout=subprocess.PIPE, check=True,
                             env=os.environ | {"LC_ALL": "C.UTF-8"}).stdout.split()
    return [f"{places[word]}: unknown word '{word}'" for word in unknown if word.lower() not in accepted]


def _shuffled(question):
    """The answers in an order that is the same each time and does not depend on the key."""
    return sorted(question.answers,
                  key=lambda answer: hashlib.sha256((question.text + answer.text).encode()).digest())


def _numbered(bank):
    return {f"{key}/{number}": question for key, questions in bank.files.items()
            for number, question in enumerate(questions, 1)}


def write_blind_sheet(bank, folder):
    """Writes sheet.txt and its pictures, which are renamed lest a name give a key away."""
    folder.mkdir(parents=True, exist_ok=True)

    def shown(line, name):
        if not line.picture:
            return line.text
        file_name = name.replace("/", "-") + ".png"
        (folder / file_name).write_bytes(pictures.draw(bank.pictures[line.picture]))
        return f"[{file_name}]"

    sheet = ["Answer each question on a line of its own, such as: paket1/ipa/7 C",
             "Where more than one answer can be defended, give them all: paket1/ipa/7 AC"]
    for name, question in _numbered(bank).items():
        sheet += ["", name, *(shown(line, name) for line in question.illustrations), question.text]
        sheet += [f"  {letter}. {shown(answer, f'{name}-{letter}')}"
                  for letter, answer in zip(LETTERS, _shuffled(question))]
    (folder / "sheet.txt").write_text("\n".join(sheet) + "\n", encoding="utf-8")


def compare(bank, answers_text):
    given = dict(re.findall(r"^(\S+)[ \t]+([A-D]+)\b", answers_text, re.MULTILINE))
    problems = []
    for name, question in _numbered(bank).items():
        key = LETTERS[_shuffled(question).index(question.right[0])]
        if given.get(name) != key:
            problems.append(f"{question.place}: {name} has key {key}, "
                            f"the reader gave {given.get(name, 'nothing')}")
    return problems
