#pragma once
// Text as the controls hold it: one Windows-1251 byte per character. Unicode exists only at the
// toolkit boundary and in the source literals, which are converted once with FromUtf8.

#include <cstdint>
#include <string>
#include <string_view>

using AnsiString = std::string;

// UTF-8 to Windows-1251; a character the code page lacks becomes '?'.
AnsiString FromUtf8(std::string_view utf8);
// Windows-1251 to UTF-8; the one unassigned byte (0x98) becomes '?'.
std::string ToUtf8(std::string_view ansi);

AnsiString IntToStr(std::int64_t value);

// An optional sign followed by decimal digits, within the 32-bit range; nothing else.
bool TryStrToInt(std::string_view text, std::int32_t& value);
// As TryStrToInt, but throws EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Removes every character of code 0 to 32 from both ends.
AnsiString Trim(std::string_view text);
