"""Reads the text form of a question file (docs/questions.md describes it)."""

import re
from dataclasses import dataclass, field


class Refused(Exception):
    """The sources cannot be exported; each problem names its file and line."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = problems


@dataclass
class Line:
    """A piece of a question, and where it was written ("file:line")."""

    text: str
    place: str

    @property
    def picture(self):
        """The name in a line of the form "[name]", else None."""
        match = re.fullmatch(r"\[([\w-]+)\]", self.text)
        return match and match[1]


@dataclass
class Question:
    place: str
    lines: list = field(default_factory=list)
    illustrations: list = field(default_factory=list)
    right: list = field(default_factory=list)
    wrong: list = field(default_factory=list)
    calculations: list = field(default_factory=list)

    @property
    def text(self):
        return "\n".join(line.text for line in self.lines)

    @property
    def answers(self):
        return self.right + self.wrong

    @property
    def picture(self):
        return self.illustrations[0].picture if self.illustrations else None

    @property
    def picture_lines(self):
        return self.illustrations + [answer for answer in self.answers if answer.picture]


def parse_questions(text, file_name, problems):
    """Returns the file's questions and appends unreadable lines to `problems`."""
    questions = []
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        place = f"{file_name}:{number}"
        mark, rest = raw[0], Line(raw[1:].strip(), place)
        if mark == "?":
            questions.append(Question(place, [rest]))
        elif not questions:
            problems.append(f"{place}: a question must begin with '?'")
        elif mark.isspace() and not questions[-1].answers:
            questions[-1].lines.append(rest)
        elif mark == "[" and Line(raw.strip(), place).picture:
            questions[-1].illustrations.append(Line(raw.strip(), place))
        elif mark == "+":
            questions[-1].right.append(rest)
        elif mark == "-":
            questions[-1].wrong.append(rest)
        elif mark == "=":
            questions[-1].calculations.append(rest)
        else:
            problems.append(f"{place}: cannot read this line")
    return questions
