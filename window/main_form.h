#pragma once
// The calculator's one window.
//
// How this module is built:
// - The form description, one file a page (form_frame.cpp for the window, its tab strip, the
//   status bar and "О Программе"; form_nucleus.cpp for "Ядро"; form_syntez.cpp for "Синтез", and
//   so on): declarative code that places every control, sets its fixed texts, fonts, colours and
//   limits, and binds the events. Read it like a table.
// - The handlers, one file a page (nucleus_stages.cpp, syntez_stages.cpp, ...). The main
//   calculation bnDoitClick runs twenty steps in a fixed order; values of one run pass from step
//   to step as arguments, never through the module state.
// - The fixed texts that a handler file writes: one struct of them, converted from the UTF-8 of
//   the source when its Texts() is first called, and kept for every run after.
// - The module state (module_state.h): the few numbers that one handler leaves for another.
// - Rules that two pages share: the life path, a name's total and the karmic lessons are
//   numerology rules (numerology/ostrel.h); the name standard and the hidden passion belong to
//   this window (spectrum_rules.h).

#include <cstdint>

#include "numerology/ostrel.h"
#include "platform/controls.h"
#include "window/spectrum_rules.h"

// The cells of the calendar on "Годы и Дни", a week to a row from Monday: as many as a month of
// 31 days needs when it begins on a Sunday.
inline constexpr int kCalendarCells = 37;

class TMainForm : public TForm {
 public:
  TMainForm();

  // ---- the window ----
  TPageControl pcPages{this, "pcPages"};
  TTabSheet tsNucleus{this, "tsNucleus"};
  TTabSheet tsSyntez{this, "tsSyntez"};
  TTabSheet tsSpectrum{this, "tsSpectrum"};
  TTabSheet tsSynastry{this, "tsSynastry"};
  TTabSheet tsPinnacles{this, "tsPinnacles"};
  TTabSheet tsYears{this, "tsYears"};
  TTabSheet tsMisc{this, "tsMisc"};
  TTabSheet tsAbout{this, "tsAbout"};
  TStatusBar sbMessage{this, "sbMessage"};
  TMemo meAuthor{this, "meAuthor"};

  // ---- "Ядро" ----
  TLabel lPath{this, "lPath"};
  TStaticText stPath{this, "stPath"};
  TLabel lPathKarma{this, "lPathKarma"};
  TLabel lExpress{this, "lExpress"};
  TStaticText stExpress{this, "stExpress"};
  TLabel lExpressKarma{this, "lExpressKarma"};
  TLabel lSoul{this, "lSoul"};
  TStaticText stSoul{this, "stSoul"};
  TLabel lSoulKarma{this, "lSoulKarma"};
  TLabel lBDay{this, "lBDay"};
  TStaticText stBDay{this, "stBDay"};
  TLabel lBDayKarma{this, "lBDayKarma"};
  TLabel lPerson{this, "lPerson"};
  TStaticText stPerson{this, "stPerson"};
  TLabel lPersonKarma{this, "lPersonKarma"};
  TGroupBox gbData{this, "gbData"};
  TLabel lDay{this, "lDay"};
  TSpinEdit seDay{this, "seDay"};
  TLabel lMonth{this, "lMonth"};
  TSpinEdit seMonth{this, "seMonth"};
  TLabel lYear{this, "lYear"};
  TSpinEdit seYear{this, "seYear"};
  TLabel lName{this, "lName"};
  TEdit edFirst{this, "edFirst"};
  TLabel lSecond{this, "lSecond"};
  TEdit edMiddle{this, "edMiddle"};
  TLabel lLast{this, "lLast"};
  TEdit edLast{this, "edLast"};
  TButton bnDoit{this, "bnDoit"};

  // ---- "Синтез" ----
  TImage imStrannik{this, "imStrannik"};
  TImage imPath{this, "imPath"};
  TImage Image1{this, "Image1"};
  TLabel lShowSoul{this, "lShowSoul"};
  TLabel lShowExpress{this, "lShowExpress"};
  TLabel lShowPerson{this, "lShowPerson"};
  TLabel lShowBDay{this, "lShowBDay"};
  TLabel lShowPath{this, "lShowPath"};
  TMemo meVozSpo{this, "meVozSpo"};
  TMemo meVozMot{this, "meVozMot"};
  TMemo meSpoMot{this, "meSpoMot"};
  TLabel lRealize{this, "lRealize"};
  TStaticText stRealize{this, "stRealize"};
  TLabel Label4{this, "Label4"};
  TStaticText stReason{this, "stReason"};
  TGroupBox gbBridges{this, "gbBridges"};
  TLabel lPE{this, "lPE"};
  TLabel lPEBridge{this, "lPEBridge"};
  TLabel lSP{this, "lSP"};
  TLabel lSPBridge{this, "lSPBridge"};
  TLabel lES{this, "lES"};
  TLabel lESBridge{this, "lESBridge"};

  // ---- "Спектр" ----
  TLabel lSpectre{this, "lSpectre"};
  TImage imSpectrum{this, "imSpectrum"};
  TNumbered<TLabel> lSp{this, "lSp", 9};
  TLabel lEtalonTitle{this, "lEtalonTitle"};
  TImage imEtalon{this, "imEtalon"};
  TNumbered<TLabel> lEt{this, "lEt", 9};
  TLabel lNameLength{this, "lNameLength"};
  TLabel lAlphabet{this, "lAlphabet"};
  TLabel lRavno{this, "lRavno"};
  TStaticText stRavno{this, "stRavno"};
  TLabel lRost{this, "lRost"};
  TStaticText stRost{this, "stRost"};
  TLabel lKarLes{this, "lKarLes"};
  TLabel lHidPas{this, "lHidPas"};
  TLabel lMuchMore{this, "lMuchMore"};
  TLabel lMuchLess{this, "lMuchLess"};

  // ---- "Партнерство" ----
  TMemo meResult{this, "meResult"};
  TGroupBox gbPartner{this, "gbPartner"};
  TLabel lPartnerDay{this, "lPartnerDay"};
  TSpinEdit sePartnerDay{this, "sePartnerDay"};
  TLabel lPartnerMonth{this, "lPartnerMonth"};
  TSpinEdit sePartnerMonth{this, "sePartnerMonth"};
  TLabel lPartnerYear{this, "lPartnerYear"};
  TSpinEdit sePartnerYear{this, "sePartnerYear"};
  TLabel lPartnerFirst{this, "lPartnerFirst"};
  TEdit edPartnerFirst{this, "edPartnerFirst"};
  TLabel lPartnerMiddle{this, "lPartnerMiddle"};
  TEdit edPartnerMiddle{this, "edPartnerMiddle"};
  TLabel lPartnerLast{this, "lPartnerLast"};
  TEdit edPartnerLast{this, "edPartnerLast"};
  TLabel lNoFirst{this, "lNoFirst"};
  TLabel lNoFirst2{this, "lNoFirst2"};
  TButton bnPartner{this, "bnPartner"};

  // ---- "Периоды" ----
  TImage imPinnacles{this, "imPinnacles"};
  TLabel lPinTitle{this, "lPinTitle"};
  TNumbered<TLabel> lPin{this, "lPin", 4};
  TNumbered<TLabel> lPinStart{this, "lPinStart", 4};
  TLabel lIspTitle{this, "lIspTitle"};
  TNumbered<TLabel> lIsp{this, "lIsp", 4};
  TLabel lPerTitle{this, "lPerTitle"};
  TImage imPeriods{this, "imPeriods"};
  TNumbered<TLabel> lPer{this, "lPer", 3};
  TNumbered<TLabel> lPerStart{this, "lPerStart", 3};

  // ---- "Годы и Дни" ----
  TLabel lCurYear{this, "lCurYear"};
  TComboBox cbYear{this, "cbYear"};
  TLabel liYear{this, "liYear"};
  TLabel lCurMonth{this, "lCurMonth"};
  TComboBox cbMonth{this, "cbMonth"};
  TLabel liMonth{this, "liMonth"};
  TLabel liDayTitle{this, "liDayTitle"};
  TImage imGrid{this, "imGrid"};
  TNumbered<TLabel> liDay{this, "liDay", kCalendarCells};
  // lDay1..lDay37; "lDay" is the day field's title
  TNumbered<TLabel> lDays{this, "lDay", kCalendarCells};
  TLabel Label1{this, "Label1"};
  TLabel Label2{this, "Label2"};

  // ---- "Разное" ----
  TEdit edMisc{this, "edMisc"};
  TLabel lSumma{this, "lSumma"};
  TLabel lKarma{this, "lKarma"};
  TImage Image2{this, "Image2"};
  TNumbered<TLabel> lMisc{this, "lMisc", 9};
  TMemo meMisc{this, "meMisc"};
  TButton bnMisc{this, "bnMisc"};

  // ---- the six event handlers ----
  void FormCreate();
  void bnDoitClick();
  void bnPartnerClick();
  void cbYearChange();
  void cbMonthChange();
  void bnMiscClick();

  // Fills the calendar of "Годы и Дни"; the last step of the three writers of that page.
  void FillDayGrid();

 private:
  // The five core numbers of one run of the main calculation.
  struct TCoreNumbers {
    std::int32_t BDay = 0;
    std::int32_t Path = 0;
    std::int32_t Express = 0;
    std::int32_t Soul = 0;
    std::int32_t Person = 0;
  };

  // The form description, page by page.
  void CreateFrame();
  void CreateNucleusPage();
  void CreateSyntezPage();
  void CreateSpectrumPage();
  void CreateSynastryPage();
  void CreatePinnaclesPage();
  void CreateYearsPage();
  void CreateMiscPage();
  void CreateAboutPage();

  // The steps of bnDoitClick, in their running order; ShowPeriods also gives the reduced month.
  void ResetKarmicLabels();                                                            // A
  std::int32_t ShowBirthdayNumber();                                                   // B
  std::int32_t ShowLifePath(std::int32_t bday);                                        // C
  std::int32_t ShowExpression();                                                       // D
  std::int32_t ShowSoulUrge();                                                         // E
  std::int32_t ShowPersonality();                                                      // F
  void ShowComparisons(const TCoreNumbers& core);                                      // G
  void ShowRealization(const TCoreNumbers& core);                                      // H
  void ShowBridges(const TCoreNumbers& core);                                          // I
  void ShowReason(const TCoreNumbers& core);                                           // J
  Ostrel::TSpectrum ShowSpectrum();                                                    // K
  std::int64_t ShowNameLength();                                                       // L
  TStandard ShowStandard(std::int64_t name_length);                                    // M
  void ShowDeviations(const Ostrel::TSpectrum& counts, const TStandard& standard);     // N
  void ShowHiddenPassion(const Ostrel::TSpectrum& counts, const TStandard& standard);  // O
  void ShowPinnacles(const TCoreNumbers& core);                                        // P
  std::int32_t ShowPeriods(const TCoreNumbers& core);                                  // Q
  void ShowChallenges(const TCoreNumbers& core);                                       // R
  void ShowPersonalYear(std::int32_t bday, std::int32_t reduced_month);  // S (T is FillDayGrid)

  // Shows a karmic label when t has a karmic number.
  void ApplyKarmicLabel(TLabel& label, std::int64_t t);
};

// The one window, as the application created it.
extern TMainForm* MainForm;
