#pragma once
// What the benchmarks share: the people they calculate for and the timing of one handler run.
// There are two of each kind, so that every run writes captions that differ from those of the
// run before, as a real click does.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/controls.h"
#include "window/main_form.h"

struct TBenchPerson {
  const char* day;
  const char* month;
  const char* year;
  const char* first;
  const char* middle;
  const char* last;
};

inline constexpr TBenchPerson kPeople[2] = {
    {"14", "4", "1970", "Мария", "Сергеевна", "Иванова"},
    {"29", "11", "1939", "Александр", "Николаевич", "Воронцов"},
};

inline constexpr TBenchPerson kPartners[2] = {
    {"2", "2", "1970", "Иван", "Петрович", "Сидоров"},
    {"5", "9", "1985", "Наталья", "Ивановна", "Новикова"},
};

// What "Разное" sums: a full name.
inline constexpr const char* kMiscTexts[2] = {"Мария Сергеевна Иванова",
                                              "Александр Николаевич Воронцов"};

inline void EnterPerson(TMainForm& form, const TBenchPerson& p) {
  form.seDay.SetText(FromUtf8(p.day));
  form.seMonth.SetText(FromUtf8(p.month));
  form.seYear.SetText(FromUtf8(p.year));
  form.edFirst.SetText(FromUtf8(p.first));
  form.edMiddle.SetText(FromUtf8(p.middle));
  form.edLast.SetText(FromUtf8(p.last));
}

inline void EnterPartner(TMainForm& form, const TBenchPerson& p) {
  form.sePartnerDay.SetText(FromUtf8(p.day));
  form.sePartnerMonth.SetText(FromUtf8(p.month));
  form.sePartnerYear.SetText(FromUtf8(p.year));
  form.edPartnerFirst.SetText(FromUtf8(p.first));
  form.edPartnerMiddle.SetText(FromUtf8(p.middle));
  form.edPartnerLast.SetText(FromUtf8(p.last));
}

// Times the handler alone: the inputs of each run are entered before the clock starts.
template <typename Prepare, typename Run>
void TimeRuns(benchmark::State& state, Prepare prepare, Run run) {
  int n = 0;
  for (auto _ : state) {
    prepare(n++ % 2);
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
