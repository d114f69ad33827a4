#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

using Ostrel::CalcConsonantNumber;
using Ostrel::CalcNameNumber;
using Ostrel::CalcVowelNumber;
using Ostrel::FindKarmicNumber;
using Ostrel::ReduceKeepMaster;
using Ostrel::TReducedSum;

namespace {

// The fixed texts of the stages, converted once: they run on every calculation.
struct TNucleusTexts {
  AnsiString karmic = Ansi("Кармическое Число ");
};

const TNucleusTexts& Texts() {
  static const TNucleusTexts texts;
  return texts;
}

// Keeps a core number for the handlers that follow, shows it, and repeats it on "Синтез".
void ShowCoreNumber(std::int32_t value, std::int32_t& kept, TStaticText& shown, TLabel& mirror) {
  kept = value;
  shown.SetCaption(IntToStr(value));
  mirror.SetCaption(shown.Caption());
}

}  // namespace

void TMainForm::ResetKarmicLabels() {
  ModuleState.DigitMarks.fill(0);
  for (TLabel* label : {&lBDayKarma, &lPathKarma, &lExpressKarma, &lSoulKarma, &lPersonKarma}) {
    label->SetCaption(Texts().karmic);
    label->SetVisible(false);
  }
}

void TMainForm::ApplyKarmicLabel(TLabel& label, std::int64_t t) {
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
  // The birthday number is the day reduced, which reduces to itself.
  const TReducedSum path = Ostrel::LifePath(bday, seMonth.Value(), seYear.Value());
  ApplyKarmicLabel(lPathKarma, path.sum);
  ShowCoreNumber(path.number, ModuleState.PathNumber, stPath, lShowPath);
  return path.number;
}

std::int32_t TMainForm::ShowExpression() {
  const TReducedSum express =
      Ostrel::NameTotal(edFirst.Text(), edMiddle.Text(), edLast.Text(), CalcNameNumber);
  stRost.SetCaption(IntToStr(ReduceKeepMaster(CalcNameNumber(edFirst.Text()))));
  ShowCoreNumber(express.number, ModuleState.ExpressNumber, stExpress, lShowExpress);
  ApplyKarmicLabel(lExpressKarma, express.sum);
  return express.number;
}

std::int32_t TMainForm::ShowSoulUrge() {
  const TReducedSum soul =
      Ostrel::NameTotal(edFirst.Text(), edMiddle.Text(), edLast.Text(), CalcVowelNumber);
  ShowCoreNumber(soul.number, ModuleState.SoulNumber, stSoul, lShowSoul);
  ApplyKarmicLabel(lSoulKarma, soul.sum);
  return soul.number;
}

std::int32_t TMainForm::ShowPersonality() {
  const TReducedSum person =
      Ostrel::NameTotal(edFirst.Text(), edMiddle.Text(), edLast.Text(), CalcConsonantNumber);
  ShowCoreNumber(person.number, ModuleState.PersonNumber, stPerson, lShowPerson);
  ApplyKarmicLabel(lPersonKarma, person.sum);
  return person.number;
}
