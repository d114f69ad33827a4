#pragma once
// What one handler leaves for another: the person's core numbers and digit marks from the last
// main calculation, and the personal year and month of the chosen year and month.

#include <array>
#include <cstdint>

struct TModuleState {
  std::int32_t PathNumber = 0;
  std::int32_t ExpressNumber = 0;
  std::int32_t SoulNumber = 0;
  std::int32_t PersonNumber = 0;
  std::int32_t BDayNumber = 0;
  // Index 1 to 9 (0 unused): 0 nothing, 1 karmic lesson, 3 hidden passion.
  std::array<std::uint8_t, 10> DigitMarks{};
  std::int32_t IndYear = 0;
  std::int32_t IndMonth = 0;
};

constexpr std::uint8_t kKarmicLessonMark = 1;
constexpr std::uint8_t kHiddenPassionMark = 3;

extern TModuleState ModuleState;
