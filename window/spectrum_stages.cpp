#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

using Ostrel::ReduceKeepMaster;

namespace {

// The fixed texts of the stages, converted once: they run on every calculation.
struct TSpectrumTexts {
  AnsiString karmic_lessons = Ansi("Кармические Уроки:");
  AnsiString much_more = Ansi("Значительно больше Эталона:");
  AnsiString much_less = Ansi("Значительно меньше Эталона:");
  AnsiString hidden_passion = Ansi("Число Скрытой Страсти:");
  AnsiString none = Ansi(" нет");
  AnsiString name_length = Ansi("Общая длина имени: ");
  AnsiString russian = Ansi("Алфавит: русский");
  AnsiString latin = Ansi("Алфавит: английский");
  AnsiString no_alphabet = Ansi("Алфавит: -");
};

const TSpectrumTexts& Texts() {
  static const TSpectrumTexts texts;
  return texts;
}

// One of the four lists under the grids: its heading, then the values in ascending order
// ("Кармические Уроки: 2, 7"), or " нет" when the run lists none.
class TDigitList {
 public:
  TDigitList(TLabel& label, const AnsiString& heading) : label_(label) {
    label_.SetCaption(heading);
  }
  void Append(int value) {
    AnsiString item = empty_ ? " " : ", ";
    item += static_cast<char>('0' + value);
    label_.SetCaption(label_.Caption() + item);
    empty_ = false;
  }
  void Close() {
    if (empty_) label_.SetCaption(label_.Caption() + Texts().none);
  }

 private:
  TLabel& label_;
  bool empty_ = true;
};

}  // namespace

Ostrel::TSpectrum TMainForm::ShowSpectrum() {
  TDigitList lessons(lKarLes, Texts().karmic_lessons);
  Ostrel::TSpectrum counts;
  // Only letters count, so the names need no separator and no trimming.
  Ostrel::CountSpectrum(edFirst.Text() + edMiddle.Text() + edLast.Text(), counts);
  for (int k = 1; k <= 9; ++k) {
    TLabel& cell = lSp[k];
    if (Ostrel::IsKarmicLesson(counts, k)) {
      cell.SetCaption("-");
      cell.SetFontColor(clRed);
      lessons.Append(k);
      ModuleState.DigitMarks[k] = kKarmicLessonMark;
    } else {
      cell.SetCaption(IntToStr(counts[k]));
      cell.SetFontColor(clBlack);
    }
  }
  lessons.Close();
  return counts;
}

std::int64_t TMainForm::ShowNameLength() {
  const std::int64_t length = NameLength(edFirst.Text(), edMiddle.Text(), edLast.Text());
  lNameLength.SetCaption(Texts().name_length + IntToStr(length));
  stRavno.SetCaption(IntToStr(ReduceKeepMaster(length)));
  return length;
}

TStandard TMainForm::ShowStandard(std::int64_t name_length) {
  const TEtalon etalon = CalcEtalon(name_length, edFirst.Text());
  lAlphabet.SetCaption(etalon.alphabet == TAlphabet::Russian ? Texts().russian : Texts().latin);
  // Without a first name the Latin standard serves, but no alphabet is claimed for it.
  if (etalon.first_name_empty) lAlphabet.SetCaption(Texts().no_alphabet);
  for (int k = 1; k <= 9; ++k) lEt[k].SetCaption(IntToStr(etalon.standard[k]));
  return etalon.standard;
}

void TMainForm::ShowDeviations(const Ostrel::TSpectrum& counts, const TStandard& standard) {
  TDigitList more(lMuchMore, Texts().much_more);
  TDigitList less(lMuchLess, Texts().much_less);
  for (int k = 1; k <= 9; ++k) {
    // A difference of one is within the standard. Neither side comes near the top of 64 bits.
    if (counts[k] >= standard[k] + 2) {
      lSp[k].SetFontColor(clGreen);
      more.Append(k);
    } else if (standard[k] >= counts[k] + 2) {
      // A missing value keeps the red of a karmic lesson.
      if (counts[k] != 0) lSp[k].SetFontColor(clNavy);
      less.Append(k);
    }
  }
  more.Close();
  less.Close();
}

void TMainForm::ShowHiddenPassion(const Ostrel::TSpectrum& counts, const TStandard& standard) {
  TDigitList passion_list(lHidPas, Texts().hidden_passion);
  for (int k : FindHiddenPassion(counts, standard).values) {
    // Purple is set last, over the green or black of the earlier stages.
    lSp[k].SetFontColor(clPurple);
    passion_list.Append(k);
    ModuleState.DigitMarks[k] = kHiddenPassionMark;
  }
  passion_list.Close();
}
