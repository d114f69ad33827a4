#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

void TMainForm::ShowPinnacles(const TCoreNumbers&) {}
std::int32_t TMainForm::ShowPeriods(const TCoreNumbers&) { return 0; }
void TMainForm::ShowChallenges(const TCoreNumbers&) {}
