/*
 * Computes the five core numbers from the birth date and the name fields. Each step takes an
 * unreduced value, reduces it for display, and searches the unreduced value for a karmic number,
 * which reduction would lose: 13 becomes 4. The result goes to a caption and its mirror, to
 * ModuleState, and back to the caller. ResetKarmicLabels has to run before the other steps.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

using Ostrel::CalcConsonantNumber;
using Ostrel::CalcNameNumber;
using Ostrel::CalcVowelNumber;
using Ostrel::FindKarmicNumber;
using Ostrel::ReduceKeepMaster;

namespace {

const AnsiString& KarmicCaption() {
  static const AnsiString caption = Ansi("Кармическое Число ");
  return caption;
}

template <typename NameNumber>
std::int32_t SumOfNames(const TEdit& first, const TEdit& middle, const TEdit& last,
                        NameNumber number) {
  // The three results are added unreduced; a field without letters adds 0.
  return number(first.Text()) + number(middle.Text()) + number(last.Text());
}

// Keeps a core number for the handlers that follow, shows it, and repeats it on "Синтез".
void ShowCoreNumber(std::int32_t value, std::int32_t& kept, TStaticText& shown, TLabel& mirror) {
  kept = value;
  shown.SetCaption(IntToStr(value));
  mirror.SetCaption(shown.Caption());
}

}  // namespace

// Restores the bare prefix, since ApplyKarmicLabel appends to the caption it finds; otherwise a
// second run would show the number twice.
void TMainForm::ResetKarmicLabels() {
  ModuleState.DigitMarks.fill(0);
  for (TLabel* label : {&lBDayKarma, &lPathKarma, &lExpressKarma, &lSoulKarma, &lPersonKarma}) {
    label->SetCaption(KarmicCaption());
    label->SetVisible(false);
  }
}

// Expects the value before reduction. When no karmic number is found, the label stays hidden as
// ResetKarmicLabels left it.
void TMainForm::ApplyKarmicLabel(TLabel& label, std::int32_t t) {
  const std::int32_t karmic = FindKarmicNumber(t);
  if (karmic == 0) return;
  label.SetCaption(label.Caption() + IntToStr(karmic));
  label.SetVisible(true);
}

std::int32_t TMainForm::ShowBirthdayNumber() {
  const std::int32_t bday = ReduceKeepMaster(seDay.Value());
  ModuleState.BDayNumber = bday;
  stBDay.SetCaption(IntToStr(bday));
  // The karmic number of the day is sought in the day as entered, not in its reduction.
  ApplyKarmicLabel(lBDayKarma, seDay.Value());
  lShowBDay.SetCaption(stBDay.Caption());
  return bday;
}

std::int32_t TMainForm::ShowLifePath(std::int32_t bday) {
  // Each part is reduced before the addition: 3.1.1971 gives 1 + 3 + 9 = 13, so the path is 4 with
  // karmic number 13.
  const std::int32_t sum =
      ReduceKeepMaster(seMonth.Value()) + bday + ReduceKeepMaster(seYear.Value());
  const std::int32_t path = ReduceKeepMaster(sum);
  ApplyKarmicLabel(lPathKarma, sum);
  ShowCoreNumber(path, ModuleState.PathNumber, stPath, lShowPath);
  return path;
}

std::int32_t TMainForm::ShowExpression() {
  const std::int32_t sum = SumOfNames(edFirst, edMiddle, edLast, CalcNameNumber);
  const std::int32_t express = ReduceKeepMaster(sum);
  // Uses the first name alone, and is not kept in ModuleState.
  stRost.SetCaption(IntToStr(ReduceKeepMaster(CalcNameNumber(edFirst.Text()))));
  ShowCoreNumber(express, ModuleState.ExpressNumber, stExpress, lShowExpress);
  ApplyKarmicLabel(lExpressKarma, sum);
  return express;
}

std::int32_t TMainForm::ShowSoulUrge() {
  const std::int32_t sum = SumOfNames(edFirst, edMiddle, edLast, CalcVowelNumber);
  const std::int32_t soul = ReduceKeepMaster(sum);
  ShowCoreNumber(soul, ModuleState.SoulNumber, stSoul, lShowSoul);
  ApplyKarmicLabel(lSoulKarma, sum);
  return soul;
}

std::int32_t TMainForm::ShowPersonality() {
  // For "Ян" the vowel and the consonant give 6 each, while the expression is 12, reduced to 3.
  const std::int32_t sum = SumOfNames(edFirst, edMiddle, edLast, CalcConsonantNumber);
  const std::int32_t person = ReduceKeepMaster(sum);
  ShowCoreNumber(person, ModuleState.PersonNumber, stPerson, lShowPerson);
  ApplyKarmicLabel(lPersonKarma, sum);
  return person;
}
