#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

void TMainForm::ShowComparisons(const TCoreNumbers&) {}
void TMainForm::ShowRealization(const TCoreNumbers&) {}
void TMainForm::ShowBridges(const TCoreNumbers&) {}
void TMainForm::ShowReason(const TCoreNumbers&) {}
