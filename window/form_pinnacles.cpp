/*
 * Lays out the timeline page: a picture of arches with two rows of four numbers and their start
 * dates, and below it a bar with three life periods. Pictures are placed before the labels that
 * stand on them. The numbers and dates are placeholders here. The label groups count from 1 and
 * the coordinate arrays from 0, hence the shifted indexes.
 */
#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

// A number over an arch: it grows to the right from its left edge as the caption widens.
void PlaceNumber(TLabel& label, TControl& page, int left, int top, TColor color) {
  Place(label, page, left, top);
  label.SetFont(MakeFont("Arial", 20, true, color));
  label.SetAlignment(TAlignment::Center);
  label.SetCaption("0");
}

void PlaceHeading(TLabel& label, TControl& page, int left, int top, const char* caption,
                  TColor color = clWindowText) {
  Place(label, page, left, top);
  label.SetFont(MakeFont("Arial", 15, true, color));
  label.SetCaption(Ansi(caption));
}

// The start dates stand in the form's font; the captions here are only placeholders.
void PlaceDate(TLabel& label, TControl& page, int left, int top, const AnsiString& caption) {
  // Takes text already in Windows-1251, unlike PlaceHeading, because some callers pass a control's
  // name.
  Place(label, page, left, top);
  label.SetCaption(caption);
}

void PlacePicture(TImage& image, TControl& page, int left, int top, int width, int height,
                  const char* resource) {
  Place(image, page, left, top, width, height);
  image.SetPicture(resource);
  // The picture is scaled to the given box, so the label coordinates depend on that box and not on
  // the picture's own size.
  image.SetStretch(true);
}

}  // namespace

void TMainForm::CreatePinnaclesPage() {
  TControl& page = tsPinnacles;

  PlacePicture(imPinnacles, page, 24, 28, 617, 135, ":/assets/pinnacles.svg");
  PlaceHeading(lPinTitle, page, 19, 3, "Вершины");
  const int pinnacle_left[] = {133, 286, 361, 515};
  for (int i = 1; i <= 4; ++i) PlaceNumber(lPin[i], page, pinnacle_left[i - 1], 4, clGreen);
  PlaceDate(lPinStart[1], page, 3, 166, "1.01.1970");
  const int pinnacle_start_left[] = {233, 310, 388};
  // The first date stands apart at the left edge, so this array begins with the second:
  // lPinStart[2] takes element 0, which is 233.
  for (int i = 2; i <= 4; ++i) {
    PlaceDate(lPinStart[i], page, pinnacle_start_left[i - 2], 166, lPinStart[i].Name());
  }

  PlaceHeading(lIspTitle, page, 96, 66, "Испытания", clMaroon);
  // Shares pinnacle_left with the upper row, so moving an arch's number moves the one beneath it
  // as well.
  for (int i = 1; i <= 4; ++i) PlaceNumber(lIsp[i], page, pinnacle_left[i - 1], 89, clMaroon);

  PlaceHeading(lPerTitle, page, 17, 200, "Периоды Жизненного Пути");
  PlacePicture(imPeriods, page, 23, 244, 625, 41, ":/assets/periods.svg");
  const int period_left[] = {123, 331, 542};
  const int period_start_left[] = {3, 211, 418};
  // From top to bottom a period has its number at 219, the bar from 244 to 285, and its start date
  // at 289.
  for (int i = 1; i <= 3; ++i) {
    PlaceNumber(lPer[i], page, period_left[i - 1], 219, clPurple);
    PlaceDate(lPerStart[i], page, period_start_left[i - 1], 289, lPerStart[i].Name());
  }
}
