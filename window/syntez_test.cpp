#include <string>

#include "window/test_support.h"

namespace {

using SyntezTest = WindowTest;

// The life path comes from the date (month 1 or 3 of 1970), the expression and soul urge from
// Latin first names: A1 B2 D4 E5 F6 G7 H8 I9 O6 Y7, vowels A E I O Y.
struct ComparisonRun {
  int day, month;
  const char* first;
  int path, express, soul;
  const char* voz_spo;
  const char* voz_mot;
  const char* spo_mot;
};

const ComparisonRun kComparisons[] = {
    // 11 ranks as 10: 10 - 5 is 5, the band of 3 to 5, although 11 - 5 = 6.
    {2, 1, "AD", 11, 5, 1, "Возможности превышают Способности",
     "Возможности значительно превышают Мотивацию", "Способности превышают Мотивацию"},
    {11, 3, "IIIOH", 22, 5, 33, "Возможности значительно превышают Способности",
     "Возможности равны или примерно равны Мотивации",
     "Мотивация значительно превышает Способности"},
    {22, 3, "YB", 33, 9, 7, "Возможности превышают Способности", "Возможности превышают Мотивацию",
     "Способности равны или примерно равны Мотивации"},
    {2, 1, "EOG", 11, 9, 11, "Способности равны или примерно равны Возможностям",
     "Возможности равны или примерно равны Мотивации",
     "Способности равны или примерно равны Мотивации"},
    {3, 1, "I", 3, 9, 9, "Способности значительно превышают Возможности",
     "Мотивация значительно превышает Возможности",
     "Способности равны или примерно равны Мотивации"},
    {4, 1, "AF", 4, 7, 1, "Способности превышают Возможности", "Возможности превышают Мотивацию",
     "Способности значительно превышают Мотивацию"},
    {6, 1, "ID", 6, 4, 9, "Способности равны или примерно равны Возможностям",
     "Мотивация превышает Возможности", "Мотивация превышает Способности"},
    // Empty names: expression and soul urge are 0.
    {6, 1, "", 6, 0, 0, "Возможности значительно превышают Способности",
     "Возможности значительно превышают Мотивацию",
     "Способности равны или примерно равны Мотивации"},
};

void ExpectOneLine(const TMemo& memo, const char* sentence) {
  SCOPED_TRACE(memo.Name());
  ASSERT_EQ(memo.Lines().Count(), 1);
  EXPECT_EQ(U(memo.Lines()[0]), sentence);
}

// All runs share one window, so each also shows that a run replaces the previous sentence.
TEST_F(SyntezTest, ComparisonsRankMasterNumbersAboveNine) {
  TMainForm& f = Start();
  for (const ComparisonRun& r : kComparisons) {
    SCOPED_TRACE(std::to_string(r.day) + "." + std::to_string(r.month) + " " + r.first);
    Type(f.seDay, std::to_string(r.day).c_str());
    Type(f.seMonth, std::to_string(r.month).c_str());
    Type(f.edFirst, r.first);
    Click(f.bnDoit);
    ASSERT_EQ(f.stPath.Caption(), IntToStr(r.path));
    ASSERT_EQ(f.stExpress.Caption(), IntToStr(r.express));
    ASSERT_EQ(f.stSoul.Caption(), IntToStr(r.soul));
    ExpectOneLine(f.meVozSpo, r.voz_spo);
    ExpectOneLine(f.meVozMot, r.voz_mot);
    ExpectOneLine(f.meSpoMot, r.spo_mot);
  }
}

TEST_F(SyntezTest, StartUpRunFillsThePage) {
  TMainForm& f = Start();
  ExpectOneLine(f.meVozSpo, "Способности равны или примерно равны Возможностям");
  ExpectOneLine(f.meVozMot, "Возможности равны или примерно равны Мотивации");
  ExpectOneLine(f.meSpoMot, "Способности равны или примерно равны Мотивации");
  EXPECT_EQ(U(f.stRealize.Caption()), "1");
  EXPECT_EQ(U(f.lPEBridge.Caption()), "1");
  EXPECT_EQ(U(f.lSPBridge.Caption()), "0");
  EXPECT_EQ(U(f.lESBridge.Caption()), "0");
  EXPECT_EQ(U(f.stReason.Caption()), "1");
}

struct NumbersRun {
  int day;
  const char* first;
  const char* middle;
  int path, express, soul, person;
  int realize, pe, sp, es, reason;
};

const NumbersRun kNumbers[] = {
    // Realization keeps the master numbers; the bridges take 11 as 2, 22 as 4, 33 as 6.
    {2, "IID", "", 11, 22, 9, 4, 33, 2, 5, 5, 6},
    {9, "D", "", 9, 4, 0, 4, 4, 5, 4, 4, 4},
    {2, "EORRD", "", 11, 33, 11, 22, 8, 4, 2, 4, 8},
    // The reason number takes the first name only.
    {2, "", "IB", 11, 11, 9, 2, 22, 0, 7, 7, 2},
    {29, "", "", 2, 0, 0, 0, 2, 2, 0, 0, 11},
};

TEST_F(SyntezTest, RealizationBridgesAndReason) {
  TMainForm& f = Start();
  for (const NumbersRun& r : kNumbers) {
    SCOPED_TRACE(std::to_string(r.day) + " " + r.first + " " + r.middle);
    Type(f.seDay, std::to_string(r.day).c_str());
    Type(f.edFirst, r.first);
    Type(f.edMiddle, r.middle);
    Click(f.bnDoit);
    ASSERT_EQ(f.stPath.Caption(), IntToStr(r.path));
    ASSERT_EQ(f.stExpress.Caption(), IntToStr(r.express));
    ASSERT_EQ(f.stSoul.Caption(), IntToStr(r.soul));
    ASSERT_EQ(f.stPerson.Caption(), IntToStr(r.person));
    EXPECT_EQ(f.stRealize.Caption(), IntToStr(r.realize));
    EXPECT_EQ(f.lPEBridge.Caption(), IntToStr(r.pe));
    EXPECT_EQ(f.lSPBridge.Caption(), IntToStr(r.sp));
    EXPECT_EQ(f.lESBridge.Caption(), IntToStr(r.es));
    EXPECT_EQ(f.stReason.Caption(), IntToStr(r.reason));
  }
}

}  // namespace
