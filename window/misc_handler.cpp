#include <array>
#include <cstdint>

#include "window/form_helpers.h"
#include "window/main_form.h"

using Ostrel::FindKarmicNumber;
using Ostrel::GetLetterValue;
using Ostrel::ReduceKeepMaster;

namespace {

// The fixed texts of the handler, converted once: it may run many times.
struct TMiscTexts {
  AnsiString sum = Ansi("Сумма: ");
  AnsiString karmic = Ansi("Кармическое Число: ");
};

const TMiscTexts& Texts() {
  static const TMiscTexts texts;
  return texts;
}

bool IsEngLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigitChar(char c) {
  return c >= '0' && c <= '9';
}

// The value a character adds to the sum: letters by their letter value, digits by their own
// value, anything else 0.
std::int32_t CharValue(char c) {
  if (IsRusLetter(c) || IsEngLetter(c)) return GetLetterValue(c);
  if (IsDigitChar(c)) return c - '0';
  return 0;
}

// A number of any length may be typed, so neither the sum nor the counts are bounded.
struct TTotals {
  std::int64_t sum = 0;
  std::array<std::int64_t, 10> counts{};  // by value; counts[0] gathers what counts nowhere
};

TTotals Total(const AnsiString& text) {
  TTotals totals;
  for (char c : text) {
    const std::int32_t v = CharValue(c);
    totals.sum += v;
    ++totals.counts[v];
  }
  return totals;
}

}  // namespace

void TMainForm::bnMiscClick() {
  const AnsiString text = Trim(edMisc.Text());
  if (text.empty()) return;

  const TTotals totals = Total(text);
  lSumma.SetCaption(Texts().sum + IntToStr(ReduceKeepMaster(totals.sum)));
  const std::int32_t karmic = FindKarmicNumber(totals.sum);
  lKarma.SetCaption(Texts().karmic + (karmic > 0 ? IntToStr(karmic) : AnsiString("-")));
  for (int v = 1; v <= 9; ++v) lMisc[v].SetCaption(IntToStr(totals.counts[v]));
}
