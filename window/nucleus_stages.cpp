#include "window/main_form.h"
#include "window/form_helpers.h"
#include "window/module_state.h"

void TMainForm::ResetKarmicLabels() {}
std::int32_t TMainForm::ShowBirthdayNumber() { return 0; }
std::int32_t TMainForm::ShowLifePath(std::int32_t) { return 0; }
std::int32_t TMainForm::ShowExpression() { return 0; }
std::int32_t TMainForm::ShowSoulUrge() { return 0; }
std::int32_t TMainForm::ShowPersonality() { return 0; }
void TMainForm::ApplyKarmicLabel(TLabel&, std::int32_t) {}
