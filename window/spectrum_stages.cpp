#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

Ostrel::TSpectrum TMainForm::ShowSpectrum() { return {}; }
std::int32_t TMainForm::ShowNameLength() { return 0; }
TStandard TMainForm::ShowStandard(std::int32_t) { return {}; }
void TMainForm::ShowDeviations(const Ostrel::TSpectrum&, const TStandard&) {}
void TMainForm::ShowHiddenPassion(const Ostrel::TSpectrum&, const TStandard&) {}
