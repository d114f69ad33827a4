/*
 * Drives the partner page through its form controls and compares the exact text left in the result
 * memo. A test types the person and runs the main calculation, types the partner, then clicks the
 * partner button and reads the memo back. The order matters: the handler takes the person from the
 * state that the main calculation stored, but reads the partner's fields at the moment of the
 * click. Messages are compared in sequence, first the pairs of core numbers, then the digits 1 to
 * 9, so reordering the handler's loops breaks these tests even when the matches stay the same.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "window/test_support.h"

namespace {

using SynastryTest = WindowTest;

// Every message is followed by an empty line.
std::vector<std::string> WithEmptyLines(const std::vector<std::string>& messages) {
  // Mirrors the handler's write lambda, which adds the message and then "". The sentence for no
  // matches does not pass through that lambda, so tests that expect it must not use this helper.
  std::vector<std::string> lines;
  for (const std::string& m : messages) {
    lines.push_back(m);
    lines.push_back("");
  }
  return lines;
}

std::vector<std::string> Lines(const TMemo& memo) {
  std::vector<std::string> lines;
  for (const AnsiString& line : memo.Lines().Items()) lines.push_back(U(line));
  return lines;
}

// Keeps the two sides apart: Person ends with a calculation, Partner merely fills fields, and
// Compare runs the handler. Values are passed as text because they are typed into the controls,
// the days and years included.
class PartnerTest : public WindowTest {
 protected:
  void Person(const char* day, const char* month, const char* year, const char* first,
              const char* middle, const char* last) {
    TMainForm& f = Form();
    Type(f.seDay, day);
    Type(f.seMonth, month);
    Type(f.seYear, year);
    Type(f.edFirst, first);
    Type(f.edMiddle, middle);
    Type(f.edLast, last);
    // Without this click the comparison would still use the numbers and digit marks of the
    // previous calculation, whatever the fields now show.
    Click(f.bnDoit);
  }
  // No click is needed here, because bnPartnerClick computes the partner's numbers and marks
  // afresh from these fields on every run.
  void Partner(const char* day, const char* month, const char* year, const char* first,
               const char* middle, const char* last) {
    TMainForm& f = Form();
    Type(f.sePartnerDay, day);
    Type(f.sePartnerMonth, month);
    Type(f.sePartnerYear, year);
    Type(f.edPartnerFirst, first);
    Type(f.edPartnerMiddle, middle);
    Type(f.edPartnerLast, last);
  }
  // The comparison as the user starts it, from the partner's page.
  std::vector<std::string> Compare() {
    TMainForm& f = Form();
    f.pcPages.SetActivePage(&f.tsSynastry);
    Click(f.bnPartner);
    // These checks hold for an accepted run alone. A refused run returns with the memo hidden and
    // both labels shown, so tests of a refusal click bnPartner themselves.
    EXPECT_TRUE(f.meResult.Visible());
    EXPECT_FALSE(f.lNoFirst.Visible());
    EXPECT_FALSE(f.lNoFirst2.Visible());
    return Lines(f.meResult);
  }
};

TEST_F(PartnerTest, PartnerWithATieOfThreeHiddenPassions) {
  Start();
  Person("14", "4", "1970", "Мария", "Сергеевна", "Иванова");
  Partner("2", "2", "1970", "Иван", "Петрович", "Сидоров");
  // One pair of core numbers matches; the rest comes from the digit loop in the order 1, 2, 4, 6.
  // Within digit 1 the person's mark is written before the partner's. Of the partner's tied hidden
  // passions, just 1 meets something of the person's, so the others leave no line.
  EXPECT_EQ(Compare(), WithEmptyLines({
                           "Личность совпадает с Душевным Побуждением партнера",
                           "Скрытая Страсть 1 совпадает со Скрытой Страстью партнера",
                           "Душевное Побуждение совпадает со Скрытой Страстью 1 партнера",
                           "Кармический Урок 2 совпадает с Днем Рождения партнера",
                           "Личность совпадает с Кармичаским Уроком 4 партнера",
                           "Скрытая Страсть 6 совпадает с Экспрессией партнера",
                       }));
}

TEST_F(PartnerTest, PartnerAtTheStartValuesHasEveryValueAsAKarmicLesson) {
  Start();
  Person("14", "4", "1970", "Мария", "Сергеевна", "Иванова");
  // With no partner name every count is 0, which makes each digit a karmic lesson, and a length of
  // 0 gives a standard of 0, so no excess and no hidden passion arises. The person's marks 1, 2, 6
  // and 8 therefore each meet a karmic lesson.
  EXPECT_EQ(Compare(), WithEmptyLines({
                           "Душевное Побуждение совпадает с Жизненным Путем партнера",
                           "Душевное Побуждение совпадает с Днем Рождения партнера",
                           "Скрытая Страсть 1 совпадает с Жизненным Путем партнера",
                           "Скрытая Страсть 1 совпадает с Днем Рождения партнера",
                           "Скрытая Страсть 1 совпадает с Кармическим Уроком партнера",
                           "Душевное Побуждение совпадает с Кармичаским Уроком 1 партнера",
                           "Кармический Урок 2 совпадает с Кармическим Уроком партнера",
                           "Личность совпадает с Кармичаским Уроком 4 партнера",
                           "Экспрессия совпадает с Кармичаским Уроком 5 партнера",
                           "День Рождения совпадает с Кармичаским Уроком 5 партнера",
                           "Скрытая Страсть 6 совпадает с Кармическим Уроком партнера",
                           "Кармический Урок 8 совпадает с Кармическим Уроком партнера",
                           "Жизненный Путь совпадает с Кармичаским Уроком 8 партнера",
                       }));
}

TEST_F(PartnerTest, PersonIsTakenFromTheLastCalculationNotFromTheFields) {
  TMainForm& f = Start();
  Type(f.edFirst, "Мария");  // typed, but "Рассчитать" is not pressed
  // The typed name merely gets past the check for a blank person. The numbers and marks are still
  // those of the start values, equal to the untouched partner's, hence the coinciding name
  // numbers.
  std::vector<std::string> messages = {
      "Жизненный Путь совпадает с Жизненным Путем партнера",
      "Жизненный Путь совпадает с Днем Рождения партнера",
      "Экспрессия совпадает с Экспрессией партнера",
      "Экспрессия совпадает с Душевным Побуждением партнера",
      "Экспрессия совпадает с Личностью партнера",
      "Душевное Побуждение совпадает с Экспрессией партнера",
      "Душевное Побуждение совпадает с Душевным Побуждением партнера",
      "Душевное Побуждение совпадает с Личностью партнера",
      "Личность совпадает с Экспрессией партнера",
      "Личность совпадает с Душевным Побуждением партнера",
      "Личность совпадает с Личностью партнера",
      "День Рождения совпадает с Жизненным Путем партнера",
      "День Рождения совпадает с Днем Рождения партнера",
      "Кармический Урок 1 совпадает с Жизненным Путем партнера",
      "Кармический Урок 1 совпадает с Днем Рождения партнера",
      "Кармический Урок 1 совпадает с Кармическим Уроком партнера",
      "Жизненный Путь совпадает с Кармичаским Уроком 1 партнера",
      "День Рождения совпадает с Кармичаским Уроком 1 партнера",
  };
  // No core number on either side lies between 2 and 9 here, so each of these digits yields a
  // single message, lesson against lesson.
  for (int n = 2; n <= 9; ++n) {
    messages.push_back("Кармический Урок " + std::to_string(n) +
                       " совпадает с Кармическим Уроком партнера");
  }
  EXPECT_EQ(Compare(), WithEmptyLines(messages));
}

TEST_F(PartnerTest, BlankPersonIsRefusedUntilANameIsGiven) {
  TMainForm& f = Start();
  f.pcPages.SetActivePage(&f.tsSynastry);
  // Blanks, a tab and a carriage return count as nothing, because the handler trims each field
  // before testing it.
  for (const char* blank : {"", "  ", "\t \r"}) {
    SCOPED_TRACE(blank);
    Type(f.edFirst, blank);
    Type(f.edMiddle, blank);
    Type(f.edLast, " ");
    Click(f.bnPartner);
    EXPECT_TRUE(f.lNoFirst.Visible());
    EXPECT_TRUE(f.lNoFirst2.Visible());
    EXPECT_FALSE(f.meResult.Visible());
    EXPECT_EQ(f.meResult.Lines().Count(), 0);
  }
  // The sentence is split over two labels, so the captions are joined before the comparison.
  EXPECT_EQ(U(f.lNoFirst.Caption() + f.lNoFirst2.Caption()),
            "Не введены исходные данные для первого партнера!");

  // One character in any field is enough; the refusal is then taken back.
  Type(f.edLast, "x");
  EXPECT_FALSE(Compare().empty());

  // A refused run also clears and hides a list that stood before it.
  Type(f.edLast, "");
  // The memo holds lines from the accepted run just above, so this click proves the clearing,
  // which the loop could not do with a memo that was empty from the start.
  Click(f.bnPartner);
  EXPECT_FALSE(f.meResult.Visible());
  EXPECT_EQ(f.meResult.Lines().Count(), 0);
}

TEST_F(PartnerTest, NothingInCommonIsOneLine) {
  Start();
  // Life path 3, expression 22, soul urge and personality 11, birthday number 1; karmic lesson 2,
  // hidden passion 3. The partner: 8, 5, 8, 6, 4; karmic lesson 8, hidden passion 4.
  Person("1", "3", "1970", "Эдуард", "Фёдорович", "Жуковская");
  Partner("4", "5", "1970", "Эдуард", "Глебович", "Фёдорова");
  // Matches inside one person do not count: life path 3 and hidden passion 3 are both the person's
  // own. Changing any name or date here may create a match and remove the sentence.
  EXPECT_EQ(Compare(), std::vector<std::string>{"Нет значимых совпадений"});
  // The next run starts from an empty memo, not after the sentence.
  EXPECT_EQ(Compare(), std::vector<std::string>{"Нет значимых совпадений"});
}

TEST_F(PartnerTest, EmptyPartnerFirstNameTakesTheLatinStandard) {
  Start();
  // Life path 7 and birthday number 9: with the Russian standard the partner's 9 would be a
  // hidden passion as well as the 7.
  Person("9", "8", "1970", "Ян", "", "");
  Partner("1", "1", "1970", "", "Петрович", "Сидоров");
  // The name length is 15. The Latin row gives value 7 a standard of 15 * 2 / 28, rounded to 1,
  // and value 9 one of 15 * 4 / 28, rounded to 2. The Russian row would give 15 * 5 / 27 = 3 and
  // 15 * 2 / 27 = 1, lowering the excess of 7 and raising that of 9.
  const std::vector<std::string> lines = Compare();
  const auto has = [&](const std::string& message) {
    return std::find(lines.begin(), lines.end(), message) != lines.end();
  };
  EXPECT_TRUE(has("Жизненный Путь совпадает со Скрытой Страстью 7 партнера"));
  EXPECT_FALSE(has("День Рождения совпадает со Скрытой Страстью 9 партнера"));
}

TEST_F(PartnerTest, PartnersBirthdayKeepsItsMasterNumber) {
  TMainForm& f = Start();
  // A partner born on the 11th, the 22nd or the 29th keeps the master number 11, 22 or 11 as
  // birthday number, as the person does, so the two birthday numbers coincide.
  struct Case {
    const char* person_day;
    const char* partner_day;
  };
  for (const Case& c : {Case{"11", "29"}, Case{"22", "22"}, Case{"29", "11"}}) {
    SCOPED_TRACE(c.partner_day);
    // Compare leaves the partner page active, so each round goes back before the person is
    // entered.
    f.pcPages.SetActivePage(&f.tsNucleus);
    Person(c.person_day, "1", "1970", "Мария", "", "");
    Partner(c.partner_day, "1", "1970", "Иван", "", "");
    const std::vector<std::string> lines = Compare();
    // Other matches may occur and are ignored. The handler writes this pair at most once, so a
    // count of 1 means that it was found: 29 gives 2 + 9 = 11, which is kept and not reduced to 2.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "День Рождения совпадает с Днем Рождения партнера"),
        1);
  }
}

TEST_F(PartnerTest, CountOfTwoHundredFiftyIsOnlyACount) {
  Start();
  // Expression and soul urge 1, birthday number 2.
  Person("2", "1", "1970", "А", "", "");
  // 250 letters of value 1, and 300 of value 2, which alone exceeds its standard the most.
  Partner("1", "1", "1970", std::string(250, 'a').c_str(), std::string(300, 'b').c_str(), "");
  // The length is 550 and the first name starts with a Latin letter. Value 1 has the standard 550
  // * 4 / 28 = 79 and the excess 171; value 2 has 550 * 3 / 28 = 59 and the excess 241, so 2 alone
  // is the hidden passion.
  const std::vector<std::string> lines = Compare();
  const auto has = [&](const std::string& message) {
    return std::find(lines.begin(), lines.end(), message) != lines.end();
  };
  EXPECT_TRUE(has("День Рождения совпадает со Скрытой Страстью 2 партнера"));
  EXPECT_FALSE(has("Экспрессия совпадает со Скрытой Страстью 1 партнера"));
  // A count of 250 must not be mistaken for a mark: value 1 is neither a lesson nor the passion,
  // although the person's expression is 1.
  EXPECT_FALSE(has("Экспрессия совпадает с Кармичаским Уроком 1 партнера"));
}

TEST_F(SynastryTest, PageAtStart) {
  TMainForm& f = Start();
  EXPECT_TRUE(f.meResult.Visible());
  EXPECT_EQ(f.meResult.Lines().Count(), 0);
  EXPECT_FALSE(f.meResult.ReadOnly());
  EXPECT_TRUE(f.meResult.WordWrap());
  EXPECT_EQ(f.meResult.ScrollBars(), TScrollStyle::Vertical);
  EXPECT_EQ(f.meResult.Left(), 0);
  EXPECT_EQ(f.meResult.Width(), 249);
  EXPECT_EQ(f.meResult.Height(), 302);
  EXPECT_LT(f.gbPartner.TabOrder(), f.meResult.TabOrder());
  EXPECT_EQ(U(f.gbPartner.Caption()), "Исходные Данные Партнера");
  EXPECT_FALSE(f.lNoFirst.Visible());
  EXPECT_FALSE(f.lNoFirst2.Visible());
  EXPECT_EQ(f.lNoFirst.Font(), MakeFont("MS Sans Serif", 13, true, clRed));

  struct Date {
    const TSpinEdit& field;
    const TLabel& title;
    const char* caption;
    int min, max, length;
    const char* text;
  };
  // The start texts 1, 1 and 1970 also feed the tests that leave the partner untouched; another
  // default would change their expected matches.
  for (const Date& d : {Date{f.sePartnerDay, f.lPartnerDay, "День:", 1, 31, 2, "1"},
                        Date{f.sePartnerMonth, f.lPartnerMonth, "Месяц:", 1, 12, 2, "1"},
                        Date{f.sePartnerYear, f.lPartnerYear, "Год:", 0, 2050, 4, "1970"}}) {
    SCOPED_TRACE(d.caption);
    EXPECT_EQ(U(d.title.Caption()), d.caption);
    EXPECT_EQ(d.field.MinValue(), d.min);
    EXPECT_EQ(d.field.MaxValue(), d.max);
    EXPECT_EQ(d.field.MaxLength(), d.length);
    EXPECT_EQ(U(d.field.Text()), d.text);
    EXPECT_LT(d.title.Left(), d.field.Left());
  }

  const TControl* tab_order[] = {&f.sePartnerDay,   &f.sePartnerMonth,  &f.sePartnerYear,
                                 &f.edPartnerFirst, &f.edPartnerMiddle, &f.edPartnerLast,
                                 &f.bnPartner};
  // The array is in tab order, so the index is the expected value, and the bound must follow its
  // size.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(tab_order[i]->TabOrder(), i) << tab_order[i]->Name();
    EXPECT_EQ(tab_order[i]->Parent(), &f.gbPartner);
  }
  // Being the default button is what lets Enter in a name field start the comparison.
  EXPECT_TRUE(f.bnPartner.Default());
  EXPECT_EQ(U(f.bnPartner.Caption()), "Рассчитать");
}

TEST_F(PartnerTest, EnterInAPartnerNameFieldRunsTheComparison) {
  TMainForm& f = Start();
  Person("14", "4", "1970", "Мария", "Сергеевна", "Иванова");
  f.pcPages.SetActivePage(&f.tsSynastry);
  Enter(f.edPartnerLast);
  // The partner keeps the start values, which give 13 messages for this person, each with its
  // empty line: 13 * 2 = 26.
  EXPECT_EQ(f.meResult.Lines().Count(), 26);
}

}  // namespace
