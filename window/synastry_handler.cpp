#include <array>

#include "window/form_helpers.h"
#include "window/main_form.h"
#include "window/module_state.h"

using Ostrel::CalcConsonantNumber;
using Ostrel::CalcNameNumber;
using Ostrel::CalcVowelNumber;
using Ostrel::ReduceKeepMaster;

namespace {

// Both people's five core numbers are compared in this order: life path, expression, soul urge,
// personality, birthday number.
constexpr int kCore = 5;
using TCoreList = std::array<std::int32_t, kCore>;

// By the person's number (row) and the partner's (column).
constexpr const char* kPairSentences[kCore][kCore] = {
    {"Жизненный Путь совпадает с Жизненным Путем партнера",
     "Жизненный Путь совпадает с Экспрессией партнера",
     "Жизненный Путь совпадает с Душевным Побуждением партнера",
     "Жизненный Путь совпадает с Личностью партнера",
     "Жизненный Путь совпадает с Днем Рождения партнера"},
    {"Экспрессия совпадает с Жизненным Путем партнера",
     "Экспрессия совпадает с Экспрессией партнера",
     "Экспрессия совпадает с Душевным Побуждением партнера",
     "Экспрессия совпадает с Личностью партнера", "Экспрессия совпадает с Днем Рождения партнера"},
    {"Душевное Побуждение совпадает с Жизненным Путем партнера",
     "Душевное Побуждение совпадает с Экспрессией партнера",
     "Душевное Побуждение совпадает с Душевным Побуждением партнера",
     "Душевное Побуждение совпадает с Личностью партнера",
     "Душевное Побуждение совпадает с Днем Рождения партнера"},
    {"Личность совпадает с Жизненным Путем партнера", "Личность совпадает с Экспрессией партнера",
     "Личность совпадает с Душевным Побуждением партнера",
     "Личность совпадает с Личностью партнера", "Личность совпадает с Днем Рождения партнера"},
    {"День Рождения совпадает с Жизненным Путем партнера",
     "День Рождения совпадает с Экспрессией партнера",
     "День Рождения совпадает с Душевным Побуждением партнера",
     "День Рождения совпадает с Личностью партнера",
     "День Рождения совпадает с Днем Рождения партнера"},
};

// After "Кармический Урок n" or "Скрытая Страсть n" of the person: the partner's five numbers,
// then the partner's karmic lesson and hidden passion.
constexpr const char* kPersonMarkEndings[kCore + 2] = {
    " совпадает с Жизненным Путем партнера",      " совпадает с Экспрессией партнера",
    " совпадает с Душевным Побуждением партнера", " совпадает с Личностью партнера",
    " совпадает с Днем Рождения партнера",        " совпадает с Кармическим Уроком партнера",
    " совпадает со Скрытой Страстью партнера",
};

// Before n of the partner's karmic lesson (first column) or hidden passion, by the person's
// number; "Кармичаским" is the program's own spelling.
constexpr const char* kPartnerMarkOpenings[kCore][2] = {
    {"Жизненный Путь совпадает с Кармичаским Уроком ",
     "Жизненный Путь совпадает со Скрытой Страстью "},
    {"Экспрессия совпадает с Кармичаским Уроком ", "Экспрессия совпадает со Скрытой Страстью "},
    {"Душевное Побуждение совпадает с Кармичаским Уроком ",
     "Душевное Побуждение совпадает со Скрытой Страстью "},
    {"Личность совпадает с Кармичаским Уроком ", "Личность совпадает со Скрытой Страстью "},
    {"День Рождения совпадает с Кармичаским Уроком ",
     "День Рождения совпадает со Скрытой Страстью "},
};

// The fixed texts of the handler, converted once: it may run many times.
struct TSynastryTexts {
  std::array<std::array<AnsiString, kCore>, kCore> pairs = AnsiTable(kPairSentences);
  std::array<AnsiString, kCore + 2> person_mark_endings = AnsiTable(kPersonMarkEndings);
  std::array<std::array<AnsiString, 2>, kCore> partner_mark_openings =
      AnsiTable(kPartnerMarkOpenings);
  AnsiString karmic_lesson = Ansi("Кармический Урок ");
  AnsiString hidden_passion = Ansi("Скрытая Страсть ");
  AnsiString partner = Ansi(" партнера");
  AnsiString nothing = Ansi("Нет значимых совпадений");
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later clicks convert nothing.
const TSynastryTexts& Texts() {
  static const TSynastryTexts texts;
  return texts;
}

// Fields holding just spaces or tabs count as blank; one other character in any of the three is
// enough to make this false, even a digit or a hyphen.
bool AllBlank(const TEdit& first, const TEdit& middle, const TEdit& last) {
  return Trim(first.Text()).empty() && Trim(middle.Text()).empty() && Trim(last.Text()).empty();
}

}  // namespace

void TMainForm::bnPartnerClick() {
  const TSynastryTexts& texts = Texts();
  // Hidden while it is filled, shown once at the end.
  meResult.SetVisible(false);
  meResult.Lines().Clear();
  lNoFirst.SetVisible(false);
  lNoFirst2.SetVisible(false);
  bool found = false;

  // The person's numbers are those of the last main calculation; only the names are looked at
  // here, to refuse a comparison with nobody.
  if (AllBlank(edFirst, edMiddle, edLast)) {
    lNoFirst.SetVisible(true);
    lNoFirst2.SetVisible(true);
    return;
  }

  const AnsiString& first = edPartnerFirst.Text();
  const AnsiString& middle = edPartnerMiddle.Text();
  const AnsiString& last = edPartnerLast.Text();
  const TCoreList partner = {
      Ostrel::LifePath(sePartnerDay.Value(), sePartnerMonth.Value(), sePartnerYear.Value()).number,
      Ostrel::NameTotal(first, middle, last, CalcNameNumber).number,
      Ostrel::NameTotal(first, middle, last, CalcVowelNumber).number,
      Ostrel::NameTotal(first, middle, last, CalcConsonantNumber).number,
      ReduceKeepMaster(sePartnerDay.Value()),
  };

  Ostrel::TSpectrum spectrum;
  Ostrel::CountSpectrum(first + middle + last, spectrum);
  const TStandard standard = CalcEtalon(NameLength(first, middle, last), first).standard;
  // The partner's marks, coded as the person's DigitMarks, and kept apart from the counts so that
  // any count, however large, reads as itself.
  std::array<std::uint8_t, 10> partner_marks{};
  for (int k = 1; k <= 9; ++k) {
    if (Ostrel::IsKarmicLesson(spectrum, k)) partner_marks[k] = kKarmicLessonMark;
  }
  for (int k : FindHiddenPassion(spectrum, standard).values) partner_marks[k] = kHiddenPassionMark;

  const TCoreList person = {ModuleState.PathNumber, ModuleState.ExpressNumber,
                            ModuleState.SoulNumber, ModuleState.PersonNumber,
                            ModuleState.BDayNumber};

  const auto write = [&](const AnsiString& message) {
    meResult.Lines().Add(message);
    meResult.Lines().Add("");
    found = true;
  };

  for (int i = 0; i < kCore; ++i) {
    for (int j = 0; j < kCore; ++j) {
      if (person[i] == partner[j]) write(texts.pairs[i][j]);
    }
  }

  for (int n = 1; n <= 9; ++n) {
    const AnsiString digit = IntToStr(n);
    const std::uint8_t mark = ModuleState.DigitMarks[n];
    const std::uint8_t partner_mark = partner_marks[n];

    const auto person_marked = [&](const AnsiString& opening) {
      for (int j = 0; j < kCore; ++j) {
        if (n == partner[j]) write(opening + digit + texts.person_mark_endings[j]);
      }
      if (partner_mark == kKarmicLessonMark) {
        write(opening + digit + texts.person_mark_endings[kCore]);
      }
      if (partner_mark == kHiddenPassionMark) {
        write(opening + digit + texts.person_mark_endings[kCore + 1]);
      }
    };
    const auto partner_marked = [&](int column) {
      for (int i = 0; i < kCore; ++i) {
        if (n == person[i]) write(texts.partner_mark_openings[i][column] + digit + texts.partner);
      }
    };

    if (mark == kKarmicLessonMark) person_marked(texts.karmic_lesson);
    if (mark == kHiddenPassionMark) person_marked(texts.hidden_passion);
    if (partner_mark == kKarmicLessonMark) partner_marked(0);
    if (partner_mark == kHiddenPassionMark) partner_marked(1);
  }

  if (!found) meResult.Lines().Add(texts.nothing);
  meResult.SetVisible(true);
}
