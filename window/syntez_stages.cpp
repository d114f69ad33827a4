#include <array>
#include <cstdlib>

#include "window/form_helpers.h"
#include "window/main_form.h"

using Ostrel::CalcNameNumber;
using Ostrel::ReduceKeepMaster;
using Ostrel::ReduceToDigit;

namespace {

// The comparisons rank the master numbers just above 9, in their own order; ten is never a
// reduced number, so no two values meet.
std::int32_t MapMaster(std::int32_t n) {
  switch (n) {
    case 11:
      return 10;
    case 22:
      return 11;
    case 33:
      return 12;
    default:
      return n;
  }
}

// The distance between two ranked numbers: far apart from 6 on, apart from 3 on, and below that
// about equal.
constexpr std::int32_t kFarApart = 6;
constexpr std::int32_t kApart = 3;

enum TComparison { kVozSpo, kVozMot, kSpoMot };

// For each comparison of a with b: a far above b, b far above a, a above b, b above a, and the
// one sentence for values about equal.
constexpr const char* kSentences[3][5] = {
    {"Возможности значительно превышают Способности",
     "Способности значительно превышают Возможности", "Возможности превышают Способности",
     "Способности превышают Возможности", "Способности равны или примерно равны Возможностям"},
    {"Возможности значительно превышают Мотивацию", "Мотивация значительно превышает Возможности",
     "Возможности превышают Мотивацию", "Мотивация превышает Возможности",
     "Возможности равны или примерно равны Мотивации"},
    {"Способности значительно превышают Мотивацию", "Мотивация значительно превышает Способности",
     "Способности превышают Мотивацию", "Мотивация превышает Способности",
     "Способности равны или примерно равны Мотивации"},
};

// The fixed texts of the stages, converted once: they run on every calculation.
struct TSyntezTexts {
  std::array<std::array<AnsiString, 5>, 3> sentences = AnsiTable(kSentences);
};

const TSyntezTexts& Texts() {
  static const TSyntezTexts texts;
  return texts;
}

const AnsiString& Sentence(TComparison comparison, std::int32_t a, std::int32_t b) {
  const std::int32_t d = std::abs(a - b);
  const int second_larger = b < a ? 0 : 1;
  int index = 4;
  if (d >= kFarApart)
    index = second_larger;
  else if (d >= kApart)
    index = 2 + second_larger;
  return Texts().sentences[comparison][index];
}

}  // namespace

void TMainForm::ShowComparisons(const TCoreNumbers& core) {
  meVozSpo.Lines().Clear();
  meVozMot.Lines().Clear();
  meSpoMot.Lines().Clear();
  const std::int32_t p = MapMaster(core.Path);
  const std::int32_t e = MapMaster(core.Express);
  const std::int32_t s = MapMaster(core.Soul);
  meVozSpo.Lines().Add(Sentence(kVozSpo, p, e));
  meVozMot.Lines().Add(Sentence(kVozMot, p, s));
  meSpoMot.Lines().Add(Sentence(kSpoMot, e, s));
}

void TMainForm::ShowRealization(const TCoreNumbers& core) {
  stRealize.SetCaption(IntToStr(ReduceKeepMaster(core.Path + core.Express)));
}

// A bridge is a distance between plain digits: a master number counts as its digit sum here.
void TMainForm::ShowBridges(const TCoreNumbers& core) {
  const std::int32_t p1 = ReduceToDigit(core.Path);
  const std::int32_t e1 = ReduceToDigit(core.Express);
  const std::int32_t s1 = ReduceToDigit(core.Soul);
  const std::int32_t k1 = ReduceToDigit(core.Person);
  lPEBridge.SetCaption(IntToStr(std::abs(p1 - e1)));
  lSPBridge.SetCaption(IntToStr(std::abs(s1 - k1)));
  lESBridge.SetCaption(IntToStr(std::abs(e1 - s1)));
}

void TMainForm::ShowReason(const TCoreNumbers& core) {
  stReason.SetCaption(IntToStr(ReduceKeepMaster(CalcNameNumber(edFirst.Text()) + core.BDay)));
}
