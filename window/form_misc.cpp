#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

void TMainForm::CreateMiscPage() {}
