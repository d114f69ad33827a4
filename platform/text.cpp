/*
 * Converts text between UTF-8 and a one-byte code page, and parses, formats and trims strings in
 * that form. Both converters share one table for the upper 128 bytes: going to UTF-8 indexes it,
 * coming back searches it, and bytes below 0x80 pass straight through. Input that cannot be mapped
 * comes out as '?' instead of raising an error. Integer parsing sits in one function that reports
 * failure by its result, and StrToInt turns that failure into an exception.
 */
#include "platform/text.h"

#include <array>
#include <limits>

#include "platform/exceptions.h"

namespace {

// Unicode code points of the bytes 0x80 to 0xFF; 0 marks the one unassigned byte.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
};

char EncodeCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    // The position in the table gives the byte: 0x0410 stands at index 64, so it becomes 0x80 + 64
    // = 0xC0.
    if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Three bytes are enough because the table entries are 16 bits wide. For example, 0x0410 is
// written as 0xD0 0x90 and 0x20AC as 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

AnsiString FromUtf8(std::string_view utf8) {
  AnsiString out;
  // Each output character uses up at least one input byte, so this capacity is never exceeded.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07;
    } else {
      out += '?';  // a stray continuation byte or an invalid lead byte
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    for (; j < utf8.size() && j <= i + extra; ++j) {
      const auto next = static_cast<unsigned char>(utf8[j]);
      // A byte that does not continue the sequence is left for the next round, where it is decoded
      // on its own.
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A sequence cut short gives a single '?' for all the bytes it used: 0xD0 followed by 'A'
    // becomes "?A".
    out += (j == i + 1 + extra) ? EncodeCodePoint(cp) : '?';
    i = j;
  }
  return out;
}

std::string ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size() * 2);
  for (char c : ansi) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      const char16_t cp = kHighHalf[byte - 0x80];
      AppendUtf8(out, cp == 0 ? U'?' : cp);
    }
  }
  return out;
}

AnsiString IntToStr(std::int64_t value) {
  return std::to_string(value);
}

// On failure the caller's value is left untouched, since it is written only after every check has
// passed.
bool TryStrToInt(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Catches both empty text and a sign with no digits after it.
  if (i == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
    // Checking after each digit keeps the 64-bit sum from overflowing however long the text is.
    // One more than the maximum is let through here because -2147483648 needs that magnitude;
    // without a minus sign it is refused below.
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
  }
  const std::int64_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(signed_value);
  return true;
}

std::int32_t StrToInt(std::string_view text) {
  std::int32_t value = 0;
  if (!TryStrToInt(text, value)) {
    throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
  }
  return value;
}

AnsiString Trim(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would count as blanks without the
  // cast, so Cyrillic letters would be trimmed away.
  auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  // For text made up only of blanks, first has reached last and the result is empty.
  return AnsiString(text.substr(first, last - first));
}
