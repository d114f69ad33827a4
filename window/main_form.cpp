/*
 * Builds the window's pages, fills the year list and drives the main calculation. The constructor
 * binds FormCreate to OnCreate, and FormCreate ends by running bnDoitClick, so the results are
 * filled at start-up. bnDoitClick gathers the core numbers in one struct and hands them to the
 * later steps.
 */
#include "window/main_form.h"

#include "platform/dates.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() : TForm("MainForm") {
  MainForm = this;
  CreateFrame();
  CreateNucleusPage();
  CreateSyntezPage();
  CreateSpectrumPage();
  CreateSynastryPage();
  CreatePinnaclesPage();
  CreateYearsPage();
  CreateMiscPage();
  CreateAboutPage();
  OnCreate = [this] { FormCreate(); };
}

void TMainForm::FormCreate() {
  seYear.SetValue(1970);
  for (int year = kFirstListYear; year <= kLastListYear; ++year) cbYear.AddItem(IntToStr(year));
  // Outside the list's years the index is out of range and the list keeps no selection.
  cbYear.SetItemIndex(CurrentYear() - kFirstListYear);
  cbMonth.SetItemIndex(MonthOf(Date()) - 1);
  bnDoitClick();
}

// The order matters: ApplyKarmicLabel appends to captions that ResetKarmicLabels has put back to
// the bare prefix, and ShowPeriods copies a caption that ShowPinnacles writes.
void TMainForm::bnDoitClick() {
  ResetKarmicLabels();
  TCoreNumbers core;
  core.BDay = ShowBirthdayNumber();
  core.Path = ShowLifePath(core.BDay);
  core.Express = ShowExpression();
  core.Soul = ShowSoulUrge();
  core.Person = ShowPersonality();

  ShowComparisons(core);
  ShowRealization(core);
  ShowBridges(core);
  ShowReason(core);

  const Ostrel::TSpectrum counts = ShowSpectrum();
  const std::int64_t name_length = ShowNameLength();
  const TStandard standard = ShowStandard(name_length);
  ShowDeviations(counts, standard);
  ShowHiddenPassion(counts, standard);

  ShowPinnacles(core);
  const std::int32_t reduced_month = ShowPeriods(core);
  ShowChallenges(core);

  ShowPersonalYear(core.BDay, reduced_month);
  FillDayGrid();
}
