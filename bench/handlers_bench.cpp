// The four handlers on the model window with no peers: the calculation and the writes into the
// controls, without a screen; for a full Russian name, and for texts as long as an edit holds.

#include <array>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "platform/dates.h"

namespace {

// Times the form's click and change handlers on one window that all the benchmarks share, built at
// the first call with its date fixed beforehand. No widgetset is set, so the writes stay in the
// controls. Whatever one benchmark enters is still there for the next, so each enters the inputs
// its handler needs, and those that build on the main calculation run it first, outside the
// timing.
TMainForm& Window() {
  static const std::unique_ptr<TMainForm> form = [] {
    SetClock([] { return TDate{2026, 3, 15}; });
    std::unique_ptr<TMainForm> created;
    Application.CreateForm(created);
    return created;
  }();
  return *form;
}

void BM_bnDoitClick(benchmark::State& state) {
  TMainForm& f = Window();
  TimeRuns(
      state, [&](int i) { EnterPerson(f, kPeople[i]); }, [&] { f.bnDoitClick(); });
}

void BM_bnPartnerClick(benchmark::State& state) {
  TMainForm& f = Window();
  EnterPerson(f, kPeople[0]);
  // The partner's handler works from the main person's results, so they are calculated once before
  // the timed runs.
  f.bnDoitClick();
  TimeRuns(
      state, [&](int i) { EnterPartner(f, kPartners[i]); }, [&] { f.bnPartnerClick(); });
}

void BM_cbMonthChange(benchmark::State& state) {
  TMainForm& f = Window();
  EnterPerson(f, kPeople[0]);
  f.bnDoitClick();
  // Items count from 0, so the runs alternate between March and September.
  TimeRuns(
      state, [&](int i) { f.cbMonth.SetItemIndex(i == 0 ? 2 : 8); }, [&] { f.cbMonthChange(); });
}

void BM_bnMiscClick(benchmark::State& state) {
  TMainForm& f = Window();
  TimeRuns(
      state, [&](int i) { f.edMisc.SetText(FromUtf8(kMiscTexts[i])); }, [&] { f.bnMiscClick(); });
}

// Texts of 32,767 characters, the most that a classic edit control holds, two of each; the
// first of each pair is the one whose results window/long_input_test.cpp checks.
constexpr int kLong = 32767;

AnsiString Repeat(const char* utf8, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += utf8;
  return FromUtf8(text);
}

const std::array<std::array<AnsiString, 3>, 2>& LongNames() {
  static const std::array<std::array<AnsiString, 3>, 2> names = {{
      {Repeat("Я", kLong), Repeat("Ж", kLong), " " + Repeat("a", kLong - 2) + " "},
      {Repeat("А", kLong), Repeat("б", kLong), Repeat("Я", kLong)},
  }};
  return names;
}

void EnterLongNames(TEdit& first, TEdit& middle, TEdit& last, int i) {
  first.SetText(LongNames()[i][0]);
  middle.SetText(LongNames()[i][1]);
  last.SetText(LongNames()[i][2]);
}

void BM_bnDoitClick_LongNames(benchmark::State& state) {
  TMainForm& f = Window();
  // Supplies the date; the names are replaced before each run.
  EnterPerson(f, kPeople[0]);
  TimeRuns(
      state, [&](int i) { EnterLongNames(f.edFirst, f.edMiddle, f.edLast, i); },
      [&] { f.bnDoitClick(); });
}

// The person's names are long as well: the comparison reads them to see whether they are blank.
void BM_bnPartnerClick_LongNames(benchmark::State& state) {
  TMainForm& f = Window();
  EnterPerson(f, kPeople[0]);
  EnterLongNames(f.edFirst, f.edMiddle, f.edLast, 0);
  f.bnDoitClick();
  TimeRuns(
      state,
      [&](int i) { EnterLongNames(f.edPartnerFirst, f.edPartnerMiddle, f.edPartnerLast, i); },
      [&] { f.bnPartnerClick(); });
}

void BM_bnMiscClick_LongText(benchmark::State& state) {
  TMainForm& f = Window();
  static const std::array<AnsiString, 2> texts = {
      " " + Repeat("Я5", kLong / 2 - 1) + "! ",
      Repeat("+7 (495) 123-45-67 ", kLong / 19) + Repeat("9", kLong % 19)};
  TimeRuns(
      state, [&](int i) { f.edMisc.SetText(texts[i]); }, [&] { f.bnMiscClick(); });
}

// Manual time makes the library use the seconds that TimeRuns reports; otherwise entering the
// inputs would be counted too.
BENCHMARK(BM_bnDoitClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnPartnerClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_cbMonthChange)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnMiscClick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnDoitClick_LongNames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnPartnerClick_LongNames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bnMiscClick_LongText)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
