#include "window/spectrum_rules.h"

#include <array>

#include "platform/text.h"

namespace {

struct TWeights {
  std::array<std::uint64_t, 9> weight;
  std::uint64_t divisor;  // the sum of the row
};

constexpr TWeights RusWeights{{5, 3, 3, 2, 2, 4, 5, 1, 2}, 27};
constexpr TWeights EngWeights{{4, 3, 3, 2, 5, 3, 2, 2, 4}, 28};

// The integer nearest to n / d; a quotient exactly halfway goes to the even neighbour.
std::uint64_t RoundHalfEven(std::uint64_t n, std::uint64_t d) {
  const std::uint64_t quotient = n / d;
  const std::uint64_t twice_rest = 2 * (n % d);
  if (twice_rest > d || (twice_rest == d && quotient % 2 == 1)) return quotient + 1;
  return quotient;
}

}  // namespace

bool IsRusLetter(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code == 168 || code == 184 || code >= 192;
}

std::int64_t NameLength(std::string_view first, std::string_view middle, std::string_view last) {
  return static_cast<std::int64_t>(Trim(first).size() + Trim(middle).size() + Trim(last).size());
}

TEtalon CalcEtalon(std::int64_t name_length, std::string_view first_name) {
  const AnsiString first = Trim(first_name);
  TEtalon etalon;
  etalon.first_name_empty = first.empty();
  // The first character alone decides; a name written in any other script is measured as Latin.
  etalon.alphabet =
      !first.empty() && IsRusLetter(first.front()) ? TAlphabet::Russian : TAlphabet::Latin;
  const TWeights& w = etalon.alphabet == TAlphabet::Russian ? RusWeights : EngWeights;
  // A length is a count of characters, never negative; one that memory can hold times a weight
  // of at most 5 stays far inside 64 bits.
  const auto length = static_cast<std::uint64_t>(name_length);
  for (int k = 1; k <= 9; ++k) {
    etalon.standard[k] = RoundHalfEven(length * w.weight[k - 1], w.divisor);
  }
  return etalon;
}

THiddenPassion FindHiddenPassion(const Ostrel::TSpectrum& counts, const TStandard& standard) {
  THiddenPassion passion;
  for (int k = 1; k <= 9; ++k) {
    passion.excess[k] = counts[k] > standard[k] ? counts[k] - standard[k] : 0;
    if (passion.excess[k] > passion.max) passion.max = passion.excess[k];
  }
  if (passion.max == 0) return passion;
  for (int k = 1; k <= 9; ++k) {
    if (passion.excess[k] == passion.max) passion.values.push_back(k);
  }
  return passion;
}
