"""Exact arithmetic in Indonesian notation, to prove a key by computing it."""

import ast
import math
import operator
import re
import statistics
from fractions import Fraction

DECIMAL = r"\d+(?:\.\d{3}(?!\d))*(?:,\d+)?"
SUPERSCRIPTS = "⁰¹²³⁴⁵⁶⁷⁸⁹"
NUMBER = re.compile(
    rf"(?P<minus>−)?(?:(?:(?P<whole>\d+) )?(?P<top>\d+)/(?P<bottom>\d+)"
    rf"|(?P<decimal>{DECIMAL})(?P<power>[{SUPERSCRIPTS}])?)")


def _decimal(text):
    return Fraction(text.replace(".", "").replace(",", "."))


def numbers_in(text):
    """Every number of an answer: "Rp1.250,50", "2 1/4", "−3", "2³"; "07.45" is 7 and 45."""
    numbers = []
    for match in NUMBER.finditer(text):
        if match["top"]:
            value = int(match["whole"] or 0) + Fraction(int(match["top"]), int(match["bottom"]))
        else:
            value = _decimal(match["decimal"]) ** SUPERSCRIPTS.index(match["power"] or "¹")
        numbers.append(-value if match["minus"] else value)
    return numbers


def _root(value, degree):
    root = Fraction(float(value) ** (1 / degree)).limit_denominator(1000)
    if root ** degree != value:
        raise ValueError(f"{value} has no exact root")
    return root


def _whole(values):
    if any(value.denominator != 1 for value in values):
        raise ValueError("whole numbers expected")
    return [int(value) for value in values]


def _prime_powers(value):
    rest, = _whole([value])
    powers = []
    for prime in range(2, rest + 1):
        power = 1
        while rest % prime == 0:
            rest, power = rest // prime, power * prime
        if power > 1:
            powers.append(power)
    return powers


FUNCTIONS = {
    "kpk": lambda *values: Fraction(math.lcm(*_whole(values))),
    "fpb": lambda *values: Fraction(math.gcd(*_whole(values))),
    "faktorisasi": _prime_powers,
    "akar": lambda value: _root(value, 2),
    "akar3": lambda value: _root(value, 3),
    "rata": lambda *values: statistics.mean(values),
    "median": lambda *values: statistics.median(values),
    "modus": lambda *values: statistics.multimode(values),
    "maks": max,
    "min": min,
    "naik": lambda *values: sorted(values),
    "turun": lambda *values: sorted(values, reverse=True),
    "ulang": lambda value, times: [value] * int(times),
    "jam": lambda minutes: list(divmod(minutes, 60)),
    "rasio": lambda a, b: list((a / b).as_integer_ratio()),
}
OPERATORS = {ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul,
             ast.Div: operator.truediv, ast.Pow: operator.pow}
SIGNS = str.maketrans({"×": "*", ":": "/", "−": "-", "^": "**", ";": ","})


def _values(nodes):
    values = []
    for node in nodes:
        value = _value(node)
        values += value if isinstance(value, list) else [value]
    return values


def _value(node):
    match node:
        case ast.Constant(value=str(text)):
            return _decimal(text)
        case ast.UnaryOp(op=ast.USub()):
            return -_value(node.operand)
        case ast.BinOp() if type(node.op) in OPERATORS:
            return OPERATORS[type(node.op)](_value(node.left), _value(node.right))
        case ast.Call(func=ast.Name(id=name)) if name in FUNCTIONS:
            return FUNCTIONS[name](*_values(node.args))
        case ast.Tuple():
            return _values(node.elts)
    raise ValueError(f"unknown: {ast.unparse(node)}")


def calculate(formula):
    """The values of a formula such as "kpk(4; 6) × 1,5"; raises ValueError for a bad one."""
    quoted = re.sub(rf"(?<!\w){DECIMAL}", r"'\g<0>'", formula).translate(SIGNS)
    try:
        return _values([ast.parse(quoted, mode="eval").body])
    except (SyntaxError, TypeError, ZeroDivisionError) as error:
        raise ValueError(str(error)) from error
