#pragma once
// The standard ("Эталон") of a name and its hidden passion: rules that the spectrum page and the
// partner page share.

#include <cstdint>
#include <string_view>
#include <vector>

#include "numerology/ostrel.h"

// Nine counts for the values 1 to 9, as the spectrum holds them.
using TStandard = Ostrel::TSpectrum;

enum class TAlphabet { Russian, Latin };

struct TEtalon {
  TStandard standard;
  TAlphabet alphabet = TAlphabet::Latin;
  bool first_name_empty = true;
};

// The Russian letters of the code page: Ё, ё and А..я.
bool IsRusLetter(char c);

// The length of a name for its standard: every character between the outer blanks of each of
// its three fields counts, inner blanks, hyphens and digits too.
std::int64_t NameLength(std::string_view first, std::string_view middle, std::string_view last);

// The letter counts that a name of the given length should have in the alphabet that the first
// character of the trimmed first name decides. The first name is passed as its field holds it.
TEtalon CalcEtalon(std::int64_t name_length, std::string_view first_name);

struct THiddenPassion {
  TStandard excess;         // count minus standard where the count is larger, else 0
  std::uint64_t max = 0;    // the largest excess
  std::vector<int> values;  // every value whose excess is max, ascending; empty when max is 0
};

THiddenPassion FindHiddenPassion(const Ostrel::TSpectrum& counts, const TStandard& standard);
