#pragma once

#include <string>
#include <string_view>

namespace lumora {

/// What the calculator shows after each key. The keys are the digits, ".", "+", "-", "x", "/",
/// "+/-", "DEL", "C" and "=".
class Calculator {
 public:
  static constexpr std::size_t kLongestExpression = 1023;

  void press(std::string_view key);

  /// The expression being typed, or its result.
  const std::string& display() const { return display_; }
  /// The expression that was last worked out.
  const std::string& history() const { return history_; }

  /// Operands and operators in the order of evaluation, each followed by "#".
  static std::string InfixToPostfix(std::string_view infix);
  /// A missing operand counts as 0. Dividing by zero blocks the keys until "C" or "DEL".
  float EvaluatePostfix(std::string_view postfix);

  static bool isOperator(char character);
  static bool isOperator(std::string_view token);
  static bool isOperand(char character);
  static bool isOperand(std::string_view token);
  static int GetOperatorWeight(char operation);
  static bool HasHigherPrecedence(char a, char b);
  static float PerformOperation(std::string_view operation, float a, float b);

 private:
  void startOrContinue(std::string_view key);
  void type(std::string_view key);
  void append(std::string_view characters);
  void erase();
  void changeSign();
  void evaluate();
  std::string completedInfix() const;

  std::string display_ = "0";
  std::string history_;
  float result_ = 0;
  bool resultShown_ = false;
  bool error_ = false;
};

}  // namespace lumora
