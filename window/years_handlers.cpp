#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

void TMainForm::ShowPersonalYear(std::int32_t, std::int32_t) {}
void TMainForm::cbYearChange() {}
void TMainForm::cbMonthChange() {}
void TMainForm::FillDayGrid() {}
