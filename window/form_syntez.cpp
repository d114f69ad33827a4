#include "window/form_helpers.h"
#include "window/main_form.h"

namespace {

void PlacePicture(TImage& image, TControl& page, int left, int top, int width, int height,
                  const char* picture) {
  Place(image, page, left, top, width, height);
  image.SetPicture(picture);
  image.SetStretch(true);
}

// A core number repeated over the pictures, in the colours of the spot it stands on; on the
// road it takes the page's own face colour, and follows it.
void PlaceMirror(TLabel& mirror, TControl& page, int left, int top, TColor text, TColor back) {
  Place(mirror, page, left, top);
  mirror.SetFont(MakeFont("Arial", 23, true, text));
  if (back != clBtnFace) mirror.SetColor(back);
  mirror.SetCaption("9");
}

// A comparison sentence: two wrapped lines, for reading only, outside the tab order.
void PlaceComparison(TMemo& memo, TControl& page, int top, int width) {
  Place(memo, page, 408, top, width, 41);
  memo.SetReadOnly(true);
  memo.SetColor(clBtnFace);
  memo.SetTabStop(false);
  memo.SetWordWrap(true);
  memo.SetScrollBars(TScrollStyle::None);
}

void PlaceNumber(TStaticText& number, TControl& page, int left, int top) {
  Place(number, page, left, top);
  number.SetFont(ArialBold(17));
  number.SetBorderStyle(TStaticBorderStyle::Sunken);
  number.SetCaption("0");
}

// The values share one column, so the three distances read as a list.
void PlaceBridge(TLabel& title, TLabel& value, TControl& group, int top, const char* caption) {
  PlaceLabel(title, group, 8, top, caption);
  Place(value, group, 136, top);
  value.SetFont(SansBold());
  value.SetCaption("0");
}

}  // namespace

void TMainForm::CreateSyntezPage() {
  TTabSheet& page = tsSyntez;

  // The pictures come first, so that the mirror labels are drawn over them.
  PlacePicture(imStrannik, page, 8, 16, 225, 297, ":/assets/strannik.svg");
  PlacePicture(imPath, page, 456, 144, 209, 129, ":/assets/mountain.svg");
  PlacePicture(Image1, page, 176, 264, 369, 41, ":/assets/bricks.svg");

  PlaceMirror(lShowSoul, page, 184, 28, clBlack, clWhite);
  PlaceMirror(lShowExpress, page, 48, 100, clBlack, clMoneyGreen);
  PlaceMirror(lShowPerson, page, 128, 132, clBlack, clSilver);
  PlaceMirror(lShowBDay, page, 264, 252, clBlack, clBtnFace);
  PlaceMirror(lShowPath, page, 552, 236, clWhite, clPurple);

  PlaceComparison(meVozSpo, page, 8, 241);
  PlaceComparison(meVozMot, page, 52, 242);
  PlaceComparison(meSpoMot, page, 97, 243);

  PlaceLabel(lRealize, page, 235, 56, "Число Реализации:");
  PlaceNumber(stRealize, page, 372, 52);
  PlaceLabel(Label4, page, 267, 80, "Число Разума:");
  PlaceNumber(stReason, page, 372, 78);

  Place(gbBridges, page, 237, 144, 162, 81);
  gbBridges.SetCaption(Ansi("Мосты"));
  PlaceBridge(lPE, lPEBridge, gbBridges, 20, "Путь - Экспрессия:");
  PlaceBridge(lSP, lSPBridge, gbBridges, 38, "Душа - Личность:");
  PlaceBridge(lES, lESBridge, gbBridges, 56, "Экспрессия - Душа:");
}
