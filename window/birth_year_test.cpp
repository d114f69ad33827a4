// Birth years up to the last year of the year list: a child born in 2023 keeps its own year, and
// with it its own numbers, as the person and as the partner.

#include <string>
#include <vector>

#include "window/test_support.h"

namespace {

using BirthYearTest = WindowTest;

std::string Row(const TNumbered<TLabel>& cells) {
  std::string row;
  for (int k = 1; k <= cells.Count(); ++k) row += (k > 1 ? " " : "") + U(cells[k].Caption());
  return row;
}

std::vector<std::string> Lines(const TMemo& memo) {
  std::vector<std::string> lines;
  for (const AnsiString& line : memo.Lines().Items()) lines.push_back(U(line));
  return lines;
}

TEST_F(BirthYearTest, DateFieldsKeepTheirLimitsWhenLeft) {
  TMainForm& f = Start();
  struct Case {
    TSpinEdit TMainForm::*field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {&TMainForm::seYear, "2023", "2023"},
      {&TMainForm::seYear, "2021", "2021"},
      {&TMainForm::seYear, "2050", "2050"},
      {&TMainForm::seYear, "2051", "2050"},
      {&TMainForm::seYear, "9999", "2050"},
      {&TMainForm::seYear, "-5", "0"},
      {&TMainForm::sePartnerYear, "2023", "2023"},
      {&TMainForm::sePartnerYear, "2051", "2050"},
      {&TMainForm::sePartnerYear, "-5", "0"},
      {&TMainForm::seDay, "45", "31"},
      {&TMainForm::seDay, "0", "1"},
      {&TMainForm::sePartnerMonth, "13", "12"},
  };
  for (const Case& c : cases) {
    TSpinEdit& field = f.*c.field;
    SCOPED_TRACE(field.Name() + " " + c.typed);
    Type(field, c.typed);
    f.SetFocusedControl(&f.edFirst);
    EXPECT_EQ(U(field.Text()), c.shown);
    EXPECT_EQ(field.Value(), std::stoi(c.shown));
  }
}

// Born 15.6.2023: day 6, month 6, year 2+0+2+3 = 7, so the life path is 19 -> 1 with the karmic
// number 19 (with the year 2020 it would be 16 -> 7). Ева 1, Ивановна 28 -> 1, Петрова 36 -> 9;
// vowels 7, 10 -> 1, 14 -> 5; consonants 3, 18 -> 9, 22 kept.
class ChildBornIn2023 : public WindowTest {
 protected:
  void EnterChild(TSpinEdit& day, TSpinEdit& month, TSpinEdit& year, TEdit& first, TEdit& middle,
                  TEdit& last) {
    Type(day, "15");
    Type(month, "6");
    Type(year, "2023");
    Type(first, "Ева");
    Type(middle, "Ивановна");
    Type(last, "Петрова");
  }
};

TEST_F(ChildBornIn2023, MainCalculation) {
  TMainForm& f = Start();  // March 2026 chosen on "Годы и Дни"
  EnterChild(f.seDay, f.seMonth, f.seYear, f.edFirst, f.edMiddle, f.edLast);
  Click(f.bnDoit);
  EXPECT_EQ(U(f.seYear.Text()), "2023");

  // "Ядро": expression 1 + 1 + 9 = 11 kept; soul urge 7 + 1 + 5 = 13 -> 4, karmic 13;
  // personality 3 + 9 + 22 = 34 -> 7.
  EXPECT_EQ(U(f.stBDay.Caption()), "6");
  EXPECT_EQ(U(f.stPath.Caption()), "1");
  EXPECT_EQ(U(f.stExpress.Caption()), "11");
  EXPECT_EQ(U(f.stSoul.Caption()), "4");
  EXPECT_EQ(U(f.stPerson.Caption()), "7");
  EXPECT_EQ(U(f.stRost.Caption()), "1");
  EXPECT_FALSE(f.lBDayKarma.Visible());
  EXPECT_TRUE(f.lPathKarma.Visible());
  EXPECT_EQ(U(f.lPathKarma.Caption()), "Кармическое Число 19");
  EXPECT_FALSE(f.lExpressKarma.Visible());
  EXPECT_TRUE(f.lSoulKarma.Visible());
  EXPECT_EQ(U(f.lSoulKarma.Caption()), "Кармическое Число 13");
  EXPECT_FALSE(f.lPersonKarma.Visible());
  EXPECT_EQ(ModuleState.PathNumber, 1);
  EXPECT_EQ(ModuleState.ExpressNumber, 11);
  EXPECT_EQ(ModuleState.SoulNumber, 4);
  EXPECT_EQ(ModuleState.PersonNumber, 7);
  EXPECT_EQ(ModuleState.BDayNumber, 6);

  // "Синтез": ranked 1, 10 and 4; realization 1 + 11 = 12 -> 3; bridges between 1, 2, 4 and 7;
  // reason 1 + 6.
  EXPECT_EQ(U(f.lShowPath.Caption()), "1");
  EXPECT_EQ(U(f.lShowBDay.Caption()), "6");
  EXPECT_EQ(U(f.lShowExpress.Caption()), "11");
  EXPECT_EQ(U(f.lShowSoul.Caption()), "4");
  EXPECT_EQ(U(f.lShowPerson.Caption()), "7");
  EXPECT_EQ(Lines(f.meVozSpo),
            std::vector<std::string>{"Способности значительно превышают Возможности"});
  EXPECT_EQ(Lines(f.meVozMot), std::vector<std::string>{"Мотивация превышает Возможности"});
  EXPECT_EQ(Lines(f.meSpoMot),
            std::vector<std::string>{"Способности значительно превышают Мотивацию"});
  EXPECT_EQ(U(f.stRealize.Caption()), "3");
  EXPECT_EQ(U(f.lPEBridge.Caption()), "1");
  EXPECT_EQ(U(f.lSPBridge.Caption()), "3");
  EXPECT_EQ(U(f.lESBridge.Caption()), "2");
  EXPECT_EQ(U(f.stReason.Caption()), "7");

  // "Спектр": 18 letters, the Russian standard of 18 x weight / 27.
  EXPECT_EQ(Row(f.lSp), "5 1 4 - - 4 2 1 1");
  EXPECT_EQ(Row(f.lEt), "3 2 2 1 1 3 3 1 1");
  const TColor colours[] = {clPurple, clBlack, clPurple, clRed,  clRed,
                            clBlack,  clBlack, clBlack,  clBlack};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(f.lSp[k].Font().Color, colours[k - 1]) << k;
  EXPECT_EQ(U(f.lNameLength.Caption()), "Общая длина имени: 18");
  EXPECT_EQ(U(f.stRavno.Caption()), "9");
  EXPECT_EQ(U(f.lAlphabet.Caption()), "Алфавит: русский");
  EXPECT_EQ(U(f.lKarLes.Caption()), "Кармические Уроки: 4, 5");
  EXPECT_EQ(U(f.lMuchMore.Caption()), "Значительно больше Эталона: 1, 3");
  EXPECT_EQ(U(f.lMuchLess.Caption()), "Значительно меньше Эталона: нет");
  EXPECT_EQ(U(f.lHidPas.Caption()), "Число Скрытой Страсти: 1, 3");

  // "Периоды": day 6, month 6, year 7. The second period looks at 2051 (personal year 2) and
  // moves back one year; the third at 2079 (personal year 3) and moves back two.
  EXPECT_EQ(Row(f.lPin), "3 4 7 4");
  EXPECT_EQ(Row(f.lPinStart), "15.06.2023 1.01.2059 1.01.2068 1.01.2077");
  EXPECT_EQ(Row(f.lPer), "6 6 7");
  EXPECT_EQ(Row(f.lPerStart), "15.06.2023 1.01.2050 1.01.2077");
  EXPECT_EQ(Row(f.lIsp), "0 1 1 1");

  // "Годы и Дни", March 2026: personal year 1 + 6 + 6 = 13 -> 4, month 3 + 4 = 7. The month
  // begins on a Sunday; a day is purple where R(day) + 1 + 3 reduces to the life path 1.
  EXPECT_EQ(U(f.liYear.Caption()), "Индивидуальный Год 4");
  EXPECT_EQ(U(f.liMonth.Caption()), "Индивидуальный Месяц 7");
  for (int i = 1; i <= f.liDay.Count(); ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    const int day = i - 6;
    const bool shown = day >= 1;
    EXPECT_EQ(f.liDay[i].Visible(), shown);
    EXPECT_EQ(f.lDays[i].Visible(), shown);
    if (!shown) continue;
    EXPECT_EQ(f.lDays[i].Caption(), IntToStr(day));
    EXPECT_EQ(f.liDay[i].Caption(), IntToStr((7 + day - 1) % 9 + 1));
    const bool purple = day == 6 || day == 15 || day == 24;
    EXPECT_EQ(f.liDay[i].Font().Color, purple ? clPurple : clTeal);
  }
  EXPECT_TRUE(Application.ShownErrors().empty());
}

// The person, as in the comparison with a tie of three hidden passions: life path 8, expression 5,
// soul urge 1, personality 4, birthday number 5; karmic lessons 2 and 8, hidden passion 1 and 6.
// The child as partner: life path 1, expression 11, soul urge 4, personality 7, birthday number 6;
// karmic lessons 4 and 5, hidden passion 1 and 3.
TEST_F(ChildBornIn2023, AsPartner) {
  TMainForm& f = Start();
  Type(f.seDay, "14");
  Type(f.seMonth, "4");
  Type(f.edFirst, "Мария");
  Type(f.edMiddle, "Сергеевна");
  Type(f.edLast, "Иванова");
  Click(f.bnDoit);
  f.pcPages.SetActivePage(&f.tsSynastry);
  EnterChild(f.sePartnerDay, f.sePartnerMonth, f.sePartnerYear, f.edPartnerFirst, f.edPartnerMiddle,
             f.edPartnerLast);
  Click(f.bnPartner);
  EXPECT_EQ(U(f.sePartnerYear.Text()), "2023");

  std::vector<std::string> expected;
  for (const char* message : {
           "Душевное Побуждение совпадает с Жизненным Путем партнера",
           "Личность совпадает с Душевным Побуждением партнера",
           "Скрытая Страсть 1 совпадает с Жизненным Путем партнера",
           "Скрытая Страсть 1 совпадает со Скрытой Страстью партнера",
           "Душевное Побуждение совпадает со Скрытой Страстью 1 партнера",
           "Личность совпадает с Кармичаским Уроком 4 партнера",
           "Экспрессия совпадает с Кармичаским Уроком 5 партнера",
           "День Рождения совпадает с Кармичаским Уроком 5 партнера",
           "Скрытая Страсть 6 совпадает с Днем Рождения партнера",
       }) {
    expected.push_back(message);
    expected.push_back("");
  }
  EXPECT_TRUE(f.meResult.Visible());
  EXPECT_FALSE(f.lNoFirst.Visible());
  EXPECT_EQ(Lines(f.meResult), expected);
}

}  // namespace
