/*
 * Builds the outer window, its eight tab sheets and status bar, and fills the page with the
 * author's letter. CreateFrame gives the sheets their parent, size and caption, while
 * CreateAboutPage puts a read-only memo on one of them. Russian literals are UTF-8 in the source
 * and go through Ansi before a control gets them.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

// The credit line of the companion book; the title and the publisher stand in straight quotes.
AnsiString CreditLine() {
  // The straight quotes are ASCII, the same byte in both encodings, so they skip Ansi. The chain
  // starts with an AnsiString because two bare literals cannot be added.
  return Ansi("Приложение к книге Т.Р. Ливарина ") + "\"" + Ansi("Лирамон") + "\"" +
         Ansi(", М., ") + "\"" + Ansi("Стравел") + "\"" + Ansi(", 2004 г. ");
}

// The author's letter to the users, broken by hand as it is to be read.
constexpr const char* kAuthorLetter[] = {
    "Уважаемые пользователи!",
    "",
    "Нумерологический калькулятор Веск 3.1 выполняет все расчеты, ",
    "о которых я рассказываю в своей книге \"Лирамон\". Книга ",
    "появится в книжных магазинах к Новому 2005 году, и с ней ",
    "вам ",
    "будет легко понять, как толковать и использовать каждый параметр.",
    "",
    "Если вам что-то непонятно, пишите мне по адресу livarin@example.com, ",
    "а также пишите, если у вас есть какие-либо пожелания.",
    "",
    "Основы нумерологии можно изучить и на моем сайте www.example.org, ",
    "где ",
    "для всех желающих проходят бесплатные уроки. На сайте объясняются ",
    "лишь некоторые из параметров, а полный материал, со множеством ",
    "примеров, есть только в книге. ",
    "",
    "Тимолай Ливарин",
};

}  // namespace

void TMainForm::CreateFrame() {
  SetCaption(Ansi("Нумерологический Калькулятор Vesk 3.1"));
  // The height is the sum of the two strips below: 360 for the pages and 21 for the status bar.
  // Change one and the others must follow.
  SetClientSize(681, 381);
  SetBorderStyle(TFormBorderStyle::Single);
  SetMaximizeButton(false);
  SetPosition(TPosition::DesktopCenter);
  SetColor(clBtnFace);
  SetFont(FormFont());
  SetIcon(":/assets/icon.svg");

  Place(pcPages, *this, 0, 0, 681, 360);
  const std::pair<TTabSheet*, const char*> pages[] = {
      {&tsNucleus, "Ядро"},         {&tsSyntez, "Синтез"},     {&tsSpectrum, "Спектр"},
      {&tsSynastry, "Партнерство"}, {&tsPinnacles, "Периоды"}, {&tsYears, "Годы и Дни"},
      {&tsMisc, "Разное"},          {&tsAbout, "О Программе"},
  };
  for (const auto& [sheet, caption] : pages) {
    // The sheet leaves a 4-pixel rim inside the 681 by 360 page control: 4 + 673 + 4 = 681 and 24
    // + 332 + 4 = 360, with the top 24 left for the tabs.
    Place(*sheet, pcPages, 4, 24, 673, 332);
    sheet->SetCaption(Ansi(caption));
  }
  TFont russian = FormFont();
  russian.Charset = TFontCharset::Russian;
  tsNucleus.SetFont(russian);
  pcPages.SetActivePage(&tsNucleus);

  Place(sbMessage, *this, 0, 360, 681, 21);
  sbMessage.SetPanelAlignment(TAlignment::Center);
  sbMessage.SetPanelText(CreditLine());
}

void TMainForm::CreateAboutPage() {
  Place(meAuthor, tsAbout, 5, 5, 648, 308);
  meAuthor.SetReadOnly(true);
  meAuthor.SetScrollBars(TScrollStyle::Vertical);
  std::vector<AnsiString> lines;
  // One array element becomes one memo line, so an empty string is a blank line and the breaks
  // stay where the letter has them.
  for (const char* line : kAuthorLetter) lines.push_back(Ansi(line));
  meAuthor.Lines().Assign(std::move(lines));
}
