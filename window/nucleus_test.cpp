/*
 * Drives the main calculation through the window's own controls and checks the core numbers, their
 * karmic labels, the mirrors and the module state. A table of worked runs is typed in row by row
 * and compared field by field. The remaining tests cover the start-up run, repeated runs, clamping
 * of the day and the Enter key.
 */
#include <optional>

#include "window/test_support.h"

namespace {

using NucleusTest = WindowTest;

struct WorkedRun {
  const char* day;  // as typed into the day field
  int month, year;
  const char* first;
  const char* middle;
  const char* last;
  int bday, path, growth, express, soul, person;
  // The karmic number each label shows, or 0 where the label stays hidden.
  int bday_karma, path_karma, express_karma, soul_karma, person_karma;
};

// The life path adds the reduced day, month and year. For 3.1.1971 the year gives 18 and then 9,
// so 3 + 1 + 9 = 13: path 4 with karmic number 13. For the 29th the day stays 11, and 11 + 1 + 8 =
// 20 gives 2. In "Ян" both letters count 6, so the expression is 12, reduced to 3, while soul and
// personality are 6 each.
const WorkedRun kRuns[] = {
    {"1", 1, 1970, "", "", "", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"13", 1, 1970, "", "", "", 4, 4, 0, 0, 0, 0, 13, 13, 0, 0, 0},
    {"3", 1, 1971, "", "", "", 3, 4, 0, 0, 0, 0, 0, 13, 0, 0, 0},
    {"29", 1, 1970, "", "", "", 11, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"22", 1, 1970, "", "", "", 22, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"14", 4, 1970, "Мария", "Сергеевна", "Иванова", 5, 8, 22, 5, 1, 4, 14, 0, 0, 0, 13},
    {"1", 1, 1970, "Ян", "", "", 1, 1, 3, 3, 6, 6, 0, 0, 0, 0, 0},
    // An empty day field counts as its minimum, 1, and stays empty.
    {"", 1, 1970, "", "", "", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // The year 0 adds nothing to the life path.
    {"1", 1, 0, "", "", "", 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // Names of blanks, digits and punctuation hold no letters.
    {"1", 1, 1970, "  ", "123", "-.,", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// A hidden label must also be back to the bare prefix, trailing space included, because the next
// karmic number is appended to it.
void ExpectKarma(const TLabel& label, int karmic) {
  SCOPED_TRACE(label.Name());
  if (karmic == 0) {
    EXPECT_FALSE(label.Visible());
    EXPECT_EQ(U(label.Caption()), "Кармическое Число ");
  } else {
    EXPECT_TRUE(label.Visible());
    EXPECT_EQ(U(label.Caption()), "Кармическое Число " + std::to_string(karmic));
  }
}

TEST_F(NucleusTest, WorkedRunsShowEveryCoreNumber) {
  TMainForm& f = Start();
  // All rows share one window, so a label left over from the row before would fail here; every
  // field is typed anew for the same reason.
  for (const WorkedRun& r : kRuns) {
    SCOPED_TRACE(std::string(r.day) + "." + std::to_string(r.month) + "." + std::to_string(r.year) +
                 " " + r.first);
    Type(f.seDay, r.day);
    Type(f.seMonth, std::to_string(r.month).c_str());
    Type(f.seYear, std::to_string(r.year).c_str());
    Type(f.edFirst, r.first);
    Type(f.edMiddle, r.middle);
    Type(f.edLast, r.last);
    Click(f.bnDoit);

    EXPECT_EQ(U(f.seDay.Text()), r.day);
    EXPECT_EQ(f.stBDay.Caption(), IntToStr(r.bday));
    EXPECT_EQ(f.stPath.Caption(), IntToStr(r.path));
    EXPECT_EQ(f.stRost.Caption(), IntToStr(r.growth));
    EXPECT_EQ(f.stExpress.Caption(), IntToStr(r.express));
    EXPECT_EQ(f.stSoul.Caption(), IntToStr(r.soul));
    EXPECT_EQ(f.stPerson.Caption(), IntToStr(r.person));
    ExpectKarma(f.lBDayKarma, r.bday_karma);
    ExpectKarma(f.lPathKarma, r.path_karma);
    ExpectKarma(f.lExpressKarma, r.express_karma);
    ExpectKarma(f.lSoulKarma, r.soul_karma);
    ExpectKarma(f.lPersonKarma, r.person_karma);

    // The mirrors on "Синтез" repeat the captions; the module state keeps the numbers.
    EXPECT_EQ(f.lShowBDay.Caption(), f.stBDay.Caption());
    EXPECT_EQ(f.lShowPath.Caption(), f.stPath.Caption());
    EXPECT_EQ(f.lShowExpress.Caption(), f.stExpress.Caption());
    EXPECT_EQ(f.lShowSoul.Caption(), f.stSoul.Caption());
    EXPECT_EQ(f.lShowPerson.Caption(), f.stPerson.Caption());
    EXPECT_EQ(ModuleState.BDayNumber, r.bday);
    EXPECT_EQ(ModuleState.PathNumber, r.path);
    EXPECT_EQ(ModuleState.ExpressNumber, r.express);
    EXPECT_EQ(ModuleState.SoulNumber, r.soul);
    EXPECT_EQ(ModuleState.PersonNumber, r.person);
  }
}

// Nothing is clicked: the values come from the run that FormCreate makes, 1 + 1 + 8 = 10, which
// reduces to 1.
TEST_F(NucleusTest, StartUpRunFillsThePageBeforeItIsShown) {
  TMainForm& f = Start();
  EXPECT_EQ(U(f.seYear.Text()), "1970");
  EXPECT_EQ(U(f.stPath.Caption()), "1");
  EXPECT_EQ(U(f.stBDay.Caption()), "1");
  EXPECT_EQ(ModuleState.PathNumber, 1);
  EXPECT_EQ(ModuleState.BDayNumber, 1);
  for (TLabel* l : {&f.lBDayKarma, &f.lPathKarma, &f.lExpressKarma, &f.lSoulKarma, &f.lPersonKarma})
    ExpectKarma(*l, 0);
}

TEST_F(NucleusTest, KarmicLabelIsRebuiltInEveryRun) {
  TMainForm& f = Start();
  Type(f.seDay, "13");
  Click(f.bnDoit);
  Click(f.bnDoit);  // shown once more, not appended to the previous caption
  ExpectKarma(f.lBDayKarma, 13);
  // Day 2 gives a path sum of 2 + 1 + 8 = 11, which is not karmic, so both labels must hide again.
  Type(f.seDay, "2");
  Click(f.bnDoit);
  ExpectKarma(f.lBDayKarma, 0);
  ExpectKarma(f.lPathKarma, 0);
}

TEST_F(NucleusTest, DayOutsideItsLimitsIsClampedBeforeTheCalculation) {
  TMainForm& f = Start();
  Type(f.seDay, "45");
  Click(f.bnDoit);
  EXPECT_EQ(U(f.seDay.Text()), "31");
  EXPECT_EQ(U(f.stBDay.Caption()), "4");  // 31 -> 4
}

TEST_F(NucleusTest, EnterInANameFieldRunsTheCalculationButNotInADateField) {
  TMainForm& f = Start();
  Type(f.edFirst, "Ян");
  Enter(f.edFirst);
  EXPECT_EQ(U(f.stExpress.Caption()), "3");
  Type(f.edFirst, "");
  // With the name emptied and the day set to 13, a run would change the expression to 0 and show
  // the day's karmic label. The old 3 and the hidden label prove that Enter only beeped.
  Type(f.seDay, "13");
  Enter(f.seDay);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(U(f.stExpress.Caption()), "3");
  EXPECT_FALSE(f.lBDayKarma.Visible());
}

}  // namespace
