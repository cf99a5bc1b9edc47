// Card texts shared by the drills, and the width of a text in half-width cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numbario {

// The question and the answer of one card, in UTF-8.
struct CardTexts {
  std::string question;
  std::string answer;
};

// The end card's text.
inline constexpr const char* kEndCardText = "おわり";

// The answer form of a number: two blanks on each side ("  12  ").
std::string AnswerText(std::int32_t n);

// The text without the blanks around it ("  12  " gives "12").
std::string WithoutBlanks(std::string_view text);

// Length in half-width cells, the Shift-JIS byte count: ASCII and half-width katakana count 1,
// every other character (kana, kanji, "×", "÷", "□", full-width digits) counts 2.
int HalfWidthCells(std::string_view utf8);

}  // namespace numbario
