/*
 * Checks the text helpers: conversion between UTF-8 and the single-byte code page, integer
 * printing and parsing, and trimming. The tables run each row through the helper and print the
 * row's text on failure, so a broken case can be told from its neighbours.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

namespace {

TEST(Text, ConvertsBetweenUtf8AndTheCodePage) {
  struct Case {
    const char* utf8;
    const char* ansi;
  };
  const Case cases[] = {
      {"Ёё", "\xA8\xB8"},
      {"АЯая", "\xC0\xDF\xE0\xFF"},
      {"ҐґЄєІіЇїЎў", "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF\xA1\xA2"},
      {"№\u00a0«»", "\xB9\xA0\xAB\xBB"},
      {"Abc 1-2", "Abc 1-2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromUtf8(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(ToUtf8(c.ansi), c.utf8) << c.utf8;
  }
  // Outside the code page: a question mark each, whatever the length of the sequence.
  EXPECT_EQ(FromUtf8("a\u00e9\u4e2d\U0001F600b"), "a???b");
  // Neither FF nor a lone continuation byte 80 can begin a UTF-8 sequence, so each becomes a
  // question mark of its own and decoding resumes at the x.
  EXPECT_EQ(FromUtf8("\xff\x80x"), "??x");
  // Windows-1251 assigns no character to code 98 hex.
  EXPECT_EQ(ToUtf8("\x98"), "?");
}

TEST(Text, IntegerConversions) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(1970), "1970");

  struct Case {
    const char* text;
    bool valid;
    // Compared only in valid rows; the 0 of a rejected row is filler.
    std::int32_t value;
  };
  // clang-format off
  const Case cases[] = {
      {"7", true, 7},          {"+7", true, 7},    {"07", true, 7},   {"-5", true, -5},
      {"2147483647", true, 2147483647},            {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"", false, 0},    {"-", false, 0},   {"+", false, 0},
      {"1.5", false, 0},       {" 7", false, 0},   {"7 ", false, 0},  {"abc", false, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  try {
    StrToInt("x1");
    // Reached only if StrToInt returns, so a missing exception fails the test.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x1' is not a valid integer value");
  }
}

TEST(Text, TrimRemovesControlCharactersAndBlanksAtBothEnds) {
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim(" \t\r\n\x01 "), "");
  EXPECT_EQ(Trim("  a b\t"), "a b");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // the non-breaking blank is code 160
}

}  // namespace
