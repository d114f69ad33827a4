#include "window/spectrum_rules.h"

bool IsRusLetter(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code == 168 || code == 184 || code >= 192;
}

TEtalon CalcEtalon(std::int32_t, std::string_view) { return {}; }
THiddenPassion FindHiddenPassion(const Ostrel::TSpectrum&, const TStandard&) { return {}; }
