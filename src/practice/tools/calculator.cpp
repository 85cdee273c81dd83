/*
 * Turns key presses into an expression on the display and computes it on "=". Until then press
 * only edits the text; evaluate completes it, rewrites it in postfix with "#" after each token,
 * and runs that on a stack of floats. The result becomes the display's text, so the next key can
 * either replace it or build on it. The editing methods read the display's last character, so they
 * keep it from becoming empty.
 */
#include "practice/tools/calculator.h"

#include <array>
#include <charconv>

#include "frame/my_helper.h"
#include "platform/core/log.h"

namespace lumora {
namespace {

constexpr std::string_view kOperators = "+-/x";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kOperandCharacters = "0123456789.";

/// The value as the keys could have typed it, however large or small.
std::string withoutExponent(float value) {
  // Fixed notation has no exponent; the largest float takes 39 digits, and the smallest ones also
  // fit in 64 characters.
  std::array<char, 64> text{};
  return {
      text.data(),
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

}  // namespace

void Calculator::press(std::string_view key) {
  if (key == "C") {
    *this = {};
  } else if (key == "DEL") {
    // Handled before the state is looked at, so C and DEL work after an error too, and a reset
    // clears error_.
    erase();
  } else if (display_ == "0" || resultShown_) {
    // On a lone "0" the sign key also ends up here and changes nothing, so "-0" is not shown.
    startOrContinue(key);
  } else if (key == "+/-") {
    changeSign();
  } else if (!error_) {
    type(key);
  }
}

void Calculator::startOrContinue(std::string_view key) {
  // The "e+06" of a result would otherwise be read as a sum.
  if (display_.find('e') != std::string::npos) display_ = withoutExponent(result_);
  resultShown_ = false;

  if (isOperand(key)) {
    // A digit replaces the "0" or the old result, while an operator or a point is added to it: "0"
    // becomes "7", but "0+" or "0.".
    display_ = key;
  } else if (isOperator(key) || key == ".") {
    display_ += key;
  }
}

void Calculator::type(std::string_view key) {
  const bool afterOperator = isOperator(display_.back());
  if (key == "=") {
    evaluate();
  } else if (isOperator(key) && afterOperator) {
    // The later operator wins: "5+" followed by "x" becomes "5x".
    display_.back() = key.front();
  } else if (key == "." && afterOperator) {
    append("0.");
  } else if (key != "." || display_.back() != '.') {
    append(key);
  }
}

void Calculator::append(std::string_view characters) {
  // Characters that do not fit are dropped together, so "0." is added whole or not at all.
  if (display_.size() + characters.size() <= kLongestExpression) display_ += characters;
}

void Calculator::erase() {
  // The history is filled by evaluate and emptied here by a reset, so once "=" has been pressed
  // DEL clears everything instead of one character. A single character resets as well, which
  // leaves no empty display.
  if (error_ || !history_.empty() || display_.size() < 2) {
    *this = {};
  } else {
    display_.pop_back();
  }
}

void Calculator::changeSign() {
  // The sign belongs to the last term: "5" becomes "-5" and back, and "2+3" becomes "2-3" and
  // back. After "x" or "/" nothing changes.
  const std::size_t sign = display_.find_last_of(kOperators);
  if (sign == std::string::npos) {
    if (display_.size() < kLongestExpression) display_.insert(0, 1, '-');
  } else if (display_[sign] == '+') {
    display_[sign] = '-';
  } else if (display_[sign] == '-' && sign > 0) {
    display_[sign] = '+';
  } else if (display_[sign] == '-') {
    display_ = display_.size() > 1 ? display_.substr(1) : "0";
  }
}

void Calculator::evaluate() {
  history_ = display_;
  // For "2+3x4" the postfix is "2#3#4#x#+#", which gives 14. Running it may already set error_, so
  // the checks below only add to that flag.
  result_ = EvaluatePostfix(InfixToPostfix(completedInfix()));
  // Neither zero nor "not a number" has a sign that a pupil should see.
  if (result_ == 0 || std::isnan(result_)) result_ = std::abs(result_);
  // A result too large to hold cannot be gone on from either.
  error_ = error_ || !std::isfinite(result_);
  display_ = MyHelper::ToString(result_);
  resultShown_ = true;
}

std::string Calculator::completedInfix() const {
  std::string infix = display_;
  // A trailing operator gets the operand that changes nothing: "5x" is computed as "5x1" and "5+"
  // as "5+0".
  if (isOperator(infix.back())) infix += GetOperatorWeight(infix.back()) == 2 ? '1' : '0';
  if (infix.front() != '-') return infix;

  // The search starts after the leading minus. Without a further operator it yields npos, which
  // min turns into the length, as substr would throw on npos.
  const std::size_t rest = std::min(infix.find_first_of(kOperators, 1), infix.size());
  // The leading minus becomes a subtraction from zero: "-5+3" turns into "(0-5)+3".
  infix = "(0" + infix.substr(0, rest) + ")" + infix.substr(rest);
  debugLog("finish infix: %s", infix.c_str());
  return infix;
}

std::string Calculator::InfixToPostfix(std::string_view infix) {
  std::string postfix;
  std::string stack;
  const auto moveTop = [&] {
    postfix += stack.back();
    stack.pop_back();
  };

  for (std::size_t at = 0; at < infix.size(); ++at) {
    const char character = infix[at];
    if (isOperand(character)) {
      postfix += character;
      // The mark follows only the last character of a number, so "12" stays one token.
      if (at + 1 == infix.size() || !isOperand(infix[at + 1])) postfix += '#';
    } else if (isOperator(character)) {
      // Equal weights are moved out too, which makes sums run from left to right: "8-3-2" becomes
      // "8#3#-#2#-#", which is 3 and not 7. An open parenthesis weighs -1 and stops the loop.
      for (; !stack.empty() && HasHigherPrecedence(stack.back(), character); postfix += '#') {
        moveTop();
      }
      stack += character;
    } else if (character == '(') {
      stack += character;
    } else if (character == ')') {
      while (!stack.empty() && stack.back() != '(') moveTop();
      if (!stack.empty()) stack.pop_back();
      // completedInfix puts just one operator between the parentheses, so one mark is enough to
      // end it.
      postfix += '#';
    }
  }
  for (; !stack.empty(); postfix += '#') moveTop();

  debugLog("postfix: %s", postfix.c_str());
  return postfix;
}

float Calculator::EvaluatePostfix(std::string_view postfix) {
  std::vector<float> stack;
  const auto pop = [&] {
    // A missing operand counts as zero, and an empty expression gives zero.
    if (stack.empty()) return 0.0F;
    const float top = stack.back();
    stack.pop_back();
    return top;
  };

  for (const std::string& token : MyHelper::split(postfix, '#')) {
    if (token.empty()) break;
    if (isOperator(token)) {
      // The right operand was pushed last, so it comes off first; the order matters for "-" and
      // "/".
      const float b = pop();
      const float a = pop();
      error_ = error_ || (token == "/" && b == 0);
      stack.push_back(PerformOperation(token, a, b));
    } else {
      stack.push_back(std::strtof(token.c_str(), nullptr));
    }
  }
  return pop();
}

bool Calculator::isOperator(char character) {
  debugLog("op %c", character);
  if (kOperators.find(character) == std::string_view::npos) return false;
  debugLog("is operator %c", character);
  return true;
}

bool Calculator::isOperator(std::string_view token) {
  const std::string text(token);
  debugLog("op %s", text.c_str());
  // The length check keeps out the "+/-" key and the empty text, which find would report as found.
  if (text.size() != 1 || kOperators.find(text) == std::string_view::npos) return false;
  debugLog("is operator %s", text.c_str());
  return true;
}

bool Calculator::isOperand(char character) {
  return kOperandCharacters.find(character) != std::string_view::npos;
}

bool Calculator::isOperand(std::string_view token) {
  // Unlike the test for one character, this leaves out the point, so press can treat "."
  // differently from a digit.
  return !token.empty() && token.find_first_not_of(kDigits) == std::string_view::npos;
}

int Calculator::GetOperatorWeight(char operation) {
  // Stays -1 for anything but the four operators, below each real weight.
  int weight = -1;
  if (operation == '+' || operation == '-') weight = 1;
  if (operation == 'x' || operation == '/') weight = 2;
  debugLog("weight: %d", weight);
  return weight;
}

bool Calculator::HasHigherPrecedence(char a, char b) {
  return GetOperatorWeight(a) >= GetOperatorWeight(b);
}

float Calculator::PerformOperation(std::string_view operation, float a, float b) {
  if (operation == "+") return a + b;
  if (operation == "-") return a - b;
  if (operation == "/") return a / b;
  if (operation == "x") return a * b;
  debugLog("Unexpected Error");
  return -1;
}

}  // namespace lumora
