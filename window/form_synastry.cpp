#include "window/form_helpers.h"
#include "window/main_form.h"

void TMainForm::CreateSynastryPage() {
  TTabSheet& page = tsSynastry;

  // The partner's inputs come first in the tab order, the list of coincidences after them.
  Place(gbPartner, page, 264, 12, 396, 302);
  gbPartner.SetCaption(Ansi("Исходные Данные Партнера"));
  gbPartner.SetFont(MakeFont("MS Sans Serif", 13, false, clWindowText, TFontCharset::Russian));
  gbPartner.SetTabOrder(0);

  Place(meResult, page, 0, 12, 249, 302);
  meResult.SetScrollBars(TScrollStyle::Vertical);
  meResult.SetWordWrap(true);
  // The one memo the user may type into; the next comparison discards what was typed.
  meResult.SetReadOnly(false);
  meResult.SetTabOrder(1);

  struct DateField {
    TLabel& title;
    TSpinEdit& field;
    const char* caption;
    TDatePart part;
    int title_left, field_left, width;
  };
  const DateField dates[] = {
      {lPartnerDay, sePartnerDay, "День:", TDatePart::Day, 16, 52, 56},
      {lPartnerMonth, sePartnerMonth, "Месяц:", TDatePart::Month, 124, 176, 56},
      {lPartnerYear, sePartnerYear, "Год:", TDatePart::Year, 248, 280, 96},
  };
  int order = 0;
  for (const DateField& d : dates) {
    PlaceLabel(d.title, gbPartner, d.title_left, 34, d.caption);
    Place(d.field, gbPartner, d.field_left, 30, d.width, 24);
    SetUpDateField(d.field, d.part, order++);
  }

  struct NameField {
    TLabel& title;
    TEdit& field;
    const char* caption;
  };
  const NameField names[] = {{lPartnerFirst, edPartnerFirst, "Имя:"},
                             {lPartnerMiddle, edPartnerMiddle, "Отчество:"},
                             {lPartnerLast, edPartnerLast, "Фамилия:"}};
  int name_top = 76;
  for (const NameField& n : names) {
    PlaceLabel(n.title, gbPartner, 16, name_top + 4, n.caption);
    Place(n.field, gbPartner, 96, name_top, 284, 24);
    n.field.SetTabOrder(order++);
    name_top += 36;
  }

  // Two lines under the surname that read as one sentence; shown only while the person has no name.
  struct Warning {
    TLabel& label;
    int top;
    const char* caption;
  };
  const Warning warnings[] = {{lNoFirst, 190, "Не введены исходные данные "},
                              {lNoFirst2, 208, "для первого партнера!"}};
  for (const Warning& w : warnings) {
    Place(w.label, gbPartner, 16, w.top);
    w.label.SetFont(MakeFont("MS Sans Serif", 13, true, clRed));
    w.label.SetCaption(Ansi(w.caption));
    w.label.SetVisible(false);
  }

  Place(bnPartner, gbPartner, 256, 256, 124, 30);
  bnPartner.SetCaption(Ansi("Рассчитать"));
  bnPartner.SetDefault(true);
  bnPartner.SetTabOrder(order);
  bnPartner.OnClick = [this] { bnPartnerClick(); };
}
