"""What a question must satisfy before a pupil sees it."""

import collections
import functools
import math
import logging
import re
from fractions import Fraction

from fontTools.ttLib import TTFont

from .calculation import NUMBER, calculate, numbers_in
from .pictures import picture_size

logging.getLogger("fontTools").setLevel(logging.ERROR)  # it remarks on the fonts' dates

# The question card is set in the first font and the worked review in the second.
CARD_FONT = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf"
REVIEW_FONT = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"

# Room on the card as (font size, width, lines), and for pictures as (width, height).
# The worked review shows pictures unscaled, which sets the widths.
QUESTION_ROOM = (40, 600, 16)
ANSWER_ROOM = (36, 450, 4)
QUESTION_PICTURE_ROOM = (580, 480)
ANSWER_PICTURE_ROOM = (450, 220)

# A kinship word that names the doer of a passive verb stands for a person, so it is written
# with a capital, as the bank's own spelling questions teach: "Bunga itu dipetik Adik."
# "ibu kota", "ibu jari" and "kakak kelas" are ordinary nouns.
KINSHIP_AS_NAME = re.compile(r"\b(?i:di[a-z]{3,}|oleh) (adik|kakak|ibu|ayah|bapak|nenek|kakek"
                             r"|paman|bibi)\b(?! (?:kota|jari|kelas|tiri)\b)")


@functools.cache
def _advances(font_file):
    """The width of each character of a font, in ems."""
    with TTFont(font_file) as font:
        em, metrics = font["head"].unitsPerEm, font["hmtx"]
        return {chr(code): metrics[glyph][0] / em for code, glyph in font.getBestCmap().items()}


def _line_count(text, size, width):
    advances = _advances(CARD_FONT)
    count = 0
    for paragraph in text.split("\n"):
        used = None
        for word in paragraph.split():
            length = size * sum(advances.get(character, 0) for character in word)
            if used is not None and used + size * advances[" "] + length <= width:
                used += size * advances[" "] + length
            else:
                count, used = count + 1, length
    return count


def missing_characters(text, place):
    for character in sorted(set(text) - {"\n"}):
        if any(character not in _advances(font) for font in (CARD_FONT, REVIEW_FONT)):
            yield f"{place}: the fonts lack the character '{character}' (U+{ord(character):04X})"


def _fields(question):
    if not question.text.strip():
        yield f"{question.place}: the question has no text"
    if len(question.right) != 1:
        yield f"{question.place}: needs one right answer (+), has {len(question.right)}"
    if len(question.wrong) != 3:
        yield f"{question.place}: needs three wrong answers (-), has {len(question.wrong)}"
    for extra in question.illustrations[1:]:
        yield f"{extra.place}: a question has room for one picture only"
    for answer in question.answers:
        if not answer.text:
            yield f"{answer.place}: the answer is empty"


def _equal_answers(question, pictures):
    # Case counts: it is the very point of a question on capital letters.
    seen = set()
    for answer in question.answers:
        look = pictures.get(answer.picture) or " ".join(answer.text.split())
        if look in seen:
            yield f"{answer.place}: two answers are equal"
        seen.add(look)


def _pictures(question, pictures):
    for line in question.picture_lines:
        room = QUESTION_PICTURE_ROOM if line in question.illustrations else ANSWER_PICTURE_ROOM
        if line.picture not in pictures:
            yield f"{line.place}: there is no picture named '{line.picture}'"
            continue
        size = picture_size(pictures[line.picture])
        if not size:
            yield f"{line.place}: the picture needs a width and a height in pixels"
        elif size[0] > room[0] or size[1] > room[1]:
            yield f"{line.place}: the picture is larger than {room[0]} x {room[1]}"


def _texts(question):
    for line in question.lines + question.answers:
        yield from missing_characters(line.text, line.place)
    texts = [(question, QUESTION_ROOM)] + [(answer, ANSWER_ROOM) for answer in question.answers]
    for piece, (size, width, lines) in texts:
        if _line_count(piece.text, size, width) > lines:
            yield f"{piece.place}: the text takes more than {lines} lines on the card"


def _given_away(question):
    right = question.right[0]
    longest_wrong = max(len(answer.text) for answer in question.wrong)
    if not right.picture and len(right.text) > longest_wrong * 1.1 + 3:
        yield f"{right.place}: the right answer is given away by being much the longest"


def _longest_two(question):
    """The longest answer and the next, by characters; None for answers that are pictures."""
    if any(answer.picture for answer in question.answers):
        return None
    return sorted(question.answers, key=lambda answer: len(answer.text), reverse=True)[:2]


def strictly_longest(question):
    """The answer longer than every other, by however little, if there is one.

    Were it seldom the key, a pupil who counts letters would learn to rule it out.
    """
    two = _longest_two(question)
    if two and len(two[0].text) > len(two[1].text):
        return two[0]
    return None


def clearly_longest(question):
    """The answer longer than every other by a tenth and by two characters, if there is one.

    A pupil sees that much at a glance; were it seldom the key, they would learn to rule it out.
    """
    two = _longest_two(question)
    if two and len(two[0].text) >= max(1.1 * len(two[1].text), len(two[1].text) + 2):
        return two[0]
    return None


# A time of day ("07.45") or a span of hours ("4 jam 35 menit") is one amount, of minutes.
HOURS_AND_MINUTES = re.compile(r"(\d{1,2})\.(\d{2})|(\d+) jam (\d+) menit")


def amount(answer):
    """The one amount that an answer states, such as "Rp1.250,00", "3/4 bagian", "72%" or "07.45";
    None for a sentence, several numbers or a picture."""
    if answer.picture:
        return None
    if clock := HOURS_AND_MINUTES.fullmatch(answer.text):
        hours, minutes = (int(part) for part in clock.groups() if part)
        return 60 * hours + minutes
    numbers = numbers_in(answer.text)
    beside = NUMBER.sub(" ", answer.text).split()  # a unit such as "cm³", "Rp" or "buah"
    if len(numbers) != 1 or len(beside) > 1:
        return None
    return numbers[0] / 100 if beside == ["%"] else numbers[0]  # 72% lies between 0,7 and 3/4


def key_place(question):
    """Where the right answer lies among answers that are all amounts: "smallest", "largest" or
    "between"; None when they are not all amounts.

    Were it seldom at either end, as when wrong answers step a little either side of the key,
    a pupil would rule out the smallest and the largest unread.
    """
    amounts = [amount(answer) for answer in question.answers]
    if None in amounts:
        return None
    if amounts[0] == min(amounts):
        return "smallest"
    return "largest" if amounts[0] == max(amounts) else "between"


def longest_as_key(questions, longest=clearly_longest):
    """(right, among): of the `among` questions that have a `longest` answer, in how many that
    answer is the right one."""
    found = [(question, answer) for question in questions if (answer := longest(question))]
    return sum(answer is question.right[0] for question, answer in found), len(found)


def key_places(questions):
    """How often the right answer is the "smallest", the "largest" and "between" the others, in
    the questions whose answers are all amounts."""
    places = collections.Counter(key_place(question) for question in questions)
    return {place: places[place] for place in ("smallest", "largest", "between")}


# A pupil who picks by a tell instead of reading wins the questions where it points at the key,
# where guessing wins a quarter of them. Chance strays about two questions from that in a file of
# the bank's size; a tell that wins more is worth a pupil's learning.
TELL_ALLOWANCE = 2


def _bets(questions):
    """(what a pupil picks, the questions it wins, among how many it can be picked) for each tell.
    Ruling out both ends leaves two amounts to guess between."""
    places = key_places(questions)
    amounts = sum(places.values())
    return [("the longest answer", *longest_as_key(questions, strictly_longest)),
            ("the clearly longest answer", *longest_as_key(questions, clearly_longest)),
            ("the smallest amount", places["smallest"], amounts),
            ("the largest amount", places["largest"], amounts),
            ("an amount between the others", places["between"] / 2, amounts)]


def tells_of_file(questions, file_name):
    """Yields a problem for each tell that wins a pupil too many of a file's questions unread.

    The bank as a whole may be at chance while one file is not, and a pupil works through one
    file at a time."""
    complete = [question for question in questions if not any(_fields(question))]
    for what, wins, among in _bets(complete):
        if wins - among / 4 > TELL_ALLOWANCE:
            yield (f"{file_name}: a pupil who picks {what} unread wins {wins:g} of the {among} "
                   f"questions where it can, {wins - among / 4:g} more than by guessing; "
                   f"vary the answers so that it is right about a quarter of the time")


def _is_about_writing(question):
    """Whether the answers differ only in capitals and punctuation, so that some are misspelt
    on purpose."""
    words = {re.sub(r"\W+", " ", answer.text.lower()).strip() for answer in question.answers}
    return len(words) == 1


def _kinship_names(question):
    lines = question.lines + (question.right if _is_about_writing(question) else question.answers)
    for line in lines:
        for match in KINSHIP_AS_NAME.finditer(line.text):
            yield (f"{line.place}: '{match[1]}' names a person here, so it is written "
                   f"'{match[1].capitalize()}'")


def _rounds_to(result, text):
    """Whether the one number of `text` is the one number of `result` rounded to as many decimals
    as `text` writes."""
    numbers = numbers_in(text)
    decimals = re.fullmatch(r"\D*\d[\d.]*,(\d+)\D*", text)
    if len(result) != 1 or len(numbers) != 1 or not decimals:
        return False
    step = Fraction(1, 10 ** len(decimals[1]))
    return math.floor(result[0] / step + Fraction(1, 2)) * step == numbers[0]


def _calculation(question):
    for formula in question.calculations:
        try:
            result = calculate(formula.text)
        except ValueError as error:
            yield f"{formula.place}: cannot calculate this ({error})"
            continue
        if numbers_in(question.right[0].text) != result:
            shown = "; ".join(str(value) for value in result)
            yield f"{formula.place}: the calculation gives {shown}, not the right answer"
        for answer in question.wrong:
            if numbers_in(answer.text) == result:
                yield f"{answer.place}: this wrong answer equals the calculation's result"
            elif _rounds_to(result, answer.text):
                yield (f"{answer.place}: this wrong answer is the calculation's result rounded, "
                       "which a pupil could argue for")


def problems_of(questions, pictures):
    """Yields every problem of the questions, given the pictures by name."""
    first_seen = {}
    for question in questions:
        incomplete = list(_fields(question))
        if incomplete:
            yield from incomplete
            continue
        yield from _equal_answers(question, pictures)
        yield from _pictures(question, pictures)
        yield from _texts(question)
        yield from _given_away(question)
        yield from _kinship_names(question)
        yield from _calculation(question)
        sentence = re.sub(r"\d[\d.,/]*", "0", " ".join(question.text.lower().split()))
        if first_seen.setdefault(sentence, question) is not question:
            yield f"{question.place}: repeats the question at {first_seen[sentence].place}"
