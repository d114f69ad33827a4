#pragma once
// The controls of a form, without any toolkit. A control holds its state and the rules the
// handlers rely on (a spin edit's value, the Enter key, focus leaving a field); a widgetset may
// attach a peer that shows it on screen. A control without a peer behaves the same.
//
// Setters store the value and then tell the peer. What the user does arrives as a User... call,
// which updates the control and runs its event through the application's Dispatch.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "platform/text.h"

class TControl;
class TForm;
class TTabSheet;

using TNotifyEvent = std::function<void()>;

// What changed on a control, so that its peer updates only that.
enum class TProperty : std::uint8_t {
  All,
  Bounds,
  Visible,
  Font,
  Color,
  Caption,  // caption of a label, static text, button, group box, tab sheet, form; text of an edit
  Items,
  ItemIndex,
  Lines,
  ReadOnly,
  Picture,
  ActivePage,
  TabOrder,
  TabStop,
  Alignment,  // of a label's caption, of the status bar's panel text
  Border,     // of a static text, a memo, a form
  MaxLength,
  ScrollBars,
  WordWrap,
  Default,  // a button drawn as the default
  Stretch,
  BorderIcons,  // the form's maximise button
  Position,
  Icon,
};

// The widgetset's side of one control.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;
  virtual void Update(TProperty what) = 0;
  // The control is going away: the peer must not touch it again.
  virtual void ControlDestroyed() {}
};

// Measures a text in a font, in pixels of the form's layout. The widgetset installs one; until
// then an estimate from the font height serves.
using TTextMeasurer = std::function<TSize(const AnsiString& text, const TFont& font)>;
void SetTextMeasurer(TTextMeasurer measurer);
TSize MeasureText(const AnsiString& text, const TFont& font);

// The system beep; the widgetset installs the sound, a test a counter.
void SetBeepHandler(std::function<void()> handler);
void Beep();

// The decimal separator of the user's locale, which a spin edit accepts as a typed character.
void SetDecimalSeparator(char separator);
char DecimalSeparator();

class TComponent {
 public:
  TComponent(TComponent* owner, AnsiString name);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  const AnsiString& Name() const { return name_; }
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const AnsiString& name) const;

 private:
  TComponent* owner_;
  AnsiString name_;
  std::vector<TComponent*> components_;
};

class TControl : public TComponent {
 public:
  TControl(TComponent* owner, AnsiString name);
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  // The tree of controls belongs to the form's description: a widgetset builds a form's widgets
  // once, so a control takes another parent only before its form is realised.
  // Throws EArgumentException for the control itself or one that stands on it.
  void SetParent(TControl* parent);
  const std::vector<TControl*>& Children() const { return children_; }
  // The children by their tab order; those without one follow in the order they were made.
  std::vector<TControl*> ChildrenInTabOrder() const;
  // The form this control stands on (the control itself for a form).
  TForm* Form();
  // The tab sheet this control stands on, if any.
  TTabSheet* Sheet();

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible itself, on a visible parent, and on the page on view where it stands on a page.
  virtual bool Showing() const;

  // The own font, or the parent's while ParentFont holds.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);
  bool ParentFont() const { return parent_font_; }

  // The background, or the parent's while ParentColor holds.
  TColor Color() const;
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool stop);

  // Focus leaves the control.
  virtual void DoExit() {}

  TControlPeer* Peer() const { return peer_; }
  // Attaching a peer replays the whole state to it; nullptr detaches.
  virtual void AttachPeer(TControlPeer* peer);

 protected:
  void Changed(TProperty what);
  // Stores a property's new value and tells the peer, where it changed.
  template <typename T>
  void Store(T& field, const T& value, TProperty what) {
    if (field == value) return;
    field = value;
    Changed(what);
  }
  // Parent font or colour changed: tell this control and those below it that inherit.
  // A change of colour alone leaves the size of a caption as it was.
  void InheritedFontChanged(bool metrics_changed = true);
  void InheritedColorChanged();

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool parent_font_ = true;
  TFont font_;
  bool parent_color_ = true;
  TColor color_ = clBtnFace;
  int tab_order_ = -1;
  bool tab_stop_ = false;
  TControlPeer* peer_ = nullptr;
};

// Opaque text that sizes itself to its caption and keeps its left edge.
class TLabel : public TControl {
 public:
  using TControl::TControl;
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  void AttachPeer(TControlPeer* peer) override;
  // Takes the size of the caption in the label's font.
  void AdjustSize();

  // The room of a grid's cell that the caption must stay in, in the parent's coordinates. A
  // caption that fits between its designed left edge and the cell's right edge stands as
  // designed. A longer one that the cell still holds in the label's font is centred across the
  // cell at the designed top. One wider than the cell takes a font just small enough and is
  // centred across the cell, its middle at the height of the designed caption's middle. Once a
  // caption fits at the designed place again, the designed font and place (where the label stood
  // before it moved) come back.
  void SetCell(const TRect& cell);
  // The font the caption is drawn in: the label's font, at a smaller height while it is shrunk.
  TFont ShownFont() const;

 private:
  // The label's size for its caption in a font.
  TSize Extent(const TFont& font) const;
  void FitIntoCell(TSize designed);
  // Puts the caption where its cell wants it; a shrunk height of 0 is the label's own font.
  void ShowInCell(int left, int top, TSize size, int shrunk_height);

  AnsiString caption_;
  TAlignment alignment_ = TAlignment::LeftJustify;
  TRect cell_;
  bool displaced_ = false;  // moved away from the designed place, or shrunk
  int shrunk_height_ = 0;   // the height of the shown font while shrunk, else 0
  int designed_left_ = 0;
  int designed_top_ = 0;
};

enum class TStaticBorderStyle : std::uint8_t { None, Single, Sunken };

// A caption in a frame; "soft bevel" is the sunken border. Sizes itself like a label, leaving
// room for the frame on every side; the caption stands in the middle unless aligned otherwise.
class TStaticText : public TLabel {
 public:
  TStaticText(TComponent* owner, AnsiString name);
  TStaticBorderStyle BorderStyle() const { return border_; }
  void SetBorderStyle(TStaticBorderStyle border);

 private:
  TStaticBorderStyle border_ = TStaticBorderStyle::Sunken;
};

class TEdit : public TControl {
 public:
  TEdit(TComponent* owner, AnsiString name);
  const AnsiString& Text() const { return text_; }
  void SetText(const AnsiString& text);
  int MaxLength() const { return max_length_; }  // 0: no limit
  // A text longer than the new limit is cut to it.
  void SetMaxLength(int length);

  // The user typed, pasted, cut or deleted: the whole new text (cut to MaxLength).
  void UserChangedText(const AnsiString& text);
  // A typed character, before it enters the text: false refuses it.
  virtual bool UserKeyPress(char c);

 private:
  AnsiString text_;
  int max_length_ = 0;
};

// A whole number between MinValue and MaxValue, typed or stepped. The field shows the text
// alone: the limits and the increment act through the rules below.
class TSpinEdit : public TEdit {
 public:
  TSpinEdit(TComponent* owner, AnsiString name);
  int MinValue() const { return min_value_; }
  int MaxValue() const { return max_value_; }
  // Equal limits mean none. Throws EArgumentOutOfRangeException for a minimum above the maximum.
  void SetLimits(int min_value, int max_value);
  int Increment() const { return increment_; }
  void SetIncrement(int increment) { increment_ = increment; }

  // The text as a signed whole number, or MinValue when it is none; never clamped.
  int Value() const;
  // Clamped to the limits (unless they are equal), written as decimal text.
  void SetValue(int value);

  // Digits, signs, the decimal separator and control keys pass; anything else beeps.
  bool UserKeyPress(char c) override;
  // Up/Down arrows and the spin buttons: read, add or take the increment, set with clamping.
  void UserStep(int direction);
  // An integer outside the limits is replaced by the nearer limit; any other text stays.
  void DoExit() override;

 private:
  int Clamp(int value) const;
  int min_value_ = 0;
  int max_value_ = 100;
  int increment_ = 1;
};

// A list restricted to its items: the user picks one, and the program can set none (-1).
class TComboBox : public TControl {
 public:
  TComboBox(TComponent* owner, AnsiString name);
  const std::vector<AnsiString>& Items() const { return items_; }
  void SetItems(std::vector<AnsiString> items);
  void AddItem(const AnsiString& item);
  int ItemIndex() const { return item_index_; }
  // Fires no OnChange.
  void SetItemIndex(int index);
  // The selected item's text, empty when none is selected.
  AnsiString Text() const;

  // The user picked item i (mouse or keyboard): focus arrives first, then OnChange runs.
  void UserPicked(int index);

  TNotifyEvent OnChange;

 private:
  std::vector<AnsiString> items_;
  int item_index_ = -1;
};

class TStrings {
 public:
  explicit TStrings(std::function<void()> on_change) : on_change_(std::move(on_change)) {}
  void Clear();
  void Add(const AnsiString& line);
  void Assign(std::vector<AnsiString> lines);
  int Count() const { return static_cast<int>(lines_.size()); }
  const AnsiString& operator[](int index) const { return lines_.at(index); }
  const std::vector<AnsiString>& Items() const { return lines_; }
  // The lines joined by line breaks ("\n"), without a break after the last.
  AnsiString Text() const;

 private:
  std::vector<AnsiString> lines_;
  std::function<void()> on_change_;
};

enum class TScrollStyle : std::uint8_t { None, Horizontal, Vertical, Both };

class TMemo : public TControl {
 public:
  TMemo(TComponent* owner, AnsiString name);
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle bars);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  bool Bordered() const { return bordered_; }
  void SetBordered(bool bordered);

  // The user edited the text of an editable memo: the whole text, lines split at "\n".
  void UserChangedText(const AnsiString& text);

 private:
  TStrings lines_;
  bool read_only_ = false;
  TScrollStyle scroll_bars_ = TScrollStyle::None;
  bool word_wrap_ = true;
  bool bordered_ = true;
};

class TButton : public TControl {
 public:
  TButton(TComponent* owner, AnsiString name);
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  bool Default() const { return default_; }
  void SetDefault(bool is_default);
  // Runs OnClick through the application's Dispatch (does nothing while the button is not showing).
  void Click();

  TNotifyEvent OnClick;

 private:
  AnsiString caption_;
  bool default_ = false;
};

class TGroupBox : public TControl {
 public:
  using TControl::TControl;
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);

 private:
  AnsiString caption_;
};

// A vector picture by resource name (":/assets/strannik.svg"), stretched or at its own size.
class TImage : public TControl {
 public:
  using TControl::TControl;
  const AnsiString& Picture() const { return picture_; }
  void SetPicture(const AnsiString& resource);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  AnsiString picture_;
  bool stretch_ = false;
};

class TPageControl;

class TTabSheet : public TControl {
 public:
  using TControl::TControl;
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  TPageControl* PageControl() const;
  bool Showing() const override;

 private:
  AnsiString caption_;
};

class TPageControl : public TControl {
 public:
  // The tab strip is a tab stop of its own, before the controls of the page on view.
  TPageControl(TComponent* owner, AnsiString name);
  // The tab sheets in tab order: the children that are tab sheets.
  std::vector<TTabSheet*> Pages() const;
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;

  // The user clicked a tab: focus leaves the field of the page that is left first.
  void UserSelectPage(TTabSheet* page);
  // Ctrl+Tab (forward) and Ctrl+Shift+Tab, wrapping round.
  void UserSelectNextPage(bool forward);

 private:
  TTabSheet* active_ = nullptr;
};

class TStatusBar : public TControl {
 public:
  using TControl::TControl;
  // The one panel, spanning the whole bar.
  const AnsiString& PanelText() const { return text_; }
  void SetPanelText(const AnsiString& text);
  TAlignment PanelAlignment() const { return alignment_; }
  void SetPanelAlignment(TAlignment alignment);

 private:
  AnsiString text_;
  TAlignment alignment_ = TAlignment::LeftJustify;
};

enum class TFormBorderStyle : std::uint8_t { Sizeable, Single };
enum class TPosition : std::uint8_t { Designed, DesktopCenter };

class TForm : public TControl {
 public:
  explicit TForm(AnsiString name);

  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style);
  bool MaximizeButton() const { return maximize_button_; }
  void SetMaximizeButton(bool shown);
  // Where the window opens; changed while it is shown, the window goes there at once.
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  // A picture by resource name, as TImage takes it.
  const AnsiString& Icon() const { return icon_; }
  void SetIcon(const AnsiString& resource);

  bool Showing() const override { return Visible(); }

  // The control that has the keyboard focus. Moving it runs the exit rule of the one it leaves.
  TControl* FocusedControl() const { return focused_; }
  void SetFocusedControl(TControl* control);

  // Enter pressed in a control. Returns false where the control keeps the key for itself (a
  // memo), so that the widget handles it. A spin edit refuses it with a beep; a button is
  // pressed; elsewhere the default button of the page on view, where it has one.
  bool UserPressedEnter(TControl* control, bool shift = false, bool ctrl = false, bool alt = false);
  // The user clicked a button: focus moves to it first, then its OnClick runs.
  void UserClick(TButton& button);
  // The tab stop that Tab (forward) or Shift+Tab reaches from a control: every tab stop of the
  // form that is showing, in the tab order, a parent before its children, round again.
  TControl* FindNextControl(TControl* from, bool forward);
  // Tab or Shift+Tab pressed in a control: the focus moves on (running the exit rule of the
  // control left). Returns the control that has the focus now; null when the form has no stop.
  TControl* UserTab(TControl* from, bool forward);

  TNotifyEvent OnCreate;

 private:
  TButton* DefaultButtonOnView();

  AnsiString caption_;
  TFormBorderStyle border_style_ = TFormBorderStyle::Sizeable;
  bool maximize_button_ = true;
  TPosition position_ = TPosition::Designed;
  AnsiString icon_;
  TControl* focused_ = nullptr;
};

// Shows forms on screen and runs the message loop.
class TWidgetset {
 public:
  virtual ~TWidgetset() = default;
  virtual void Realize(TForm& form) = 0;
  virtual int Run(TForm& main_form) = 0;
  virtual void ShowMessageBox(const AnsiString& title, const AnsiString& text) = 0;
};

class TApplication {
 public:
  const AnsiString& Title() const { return title_; }
  void SetTitle(const AnsiString& title) { title_ = title; }

  // Runs an event handler. Any exception that escapes it ends the handler and is shown as an
  // error box under the application title, so that none reaches the toolkit's event loop.
  void Dispatch(const TNotifyEvent& handler);
  void ShowException(const AnsiString& message);
  // The text of the error box: a closing full stop is added when the last character comes
  // after "." in character order.
  static AnsiString ErrorBoxText(const AnsiString& message);
  // The error boxes shown so far (the text of each), for tests and for a widgetset to read.
  const std::vector<AnsiString>& ShownErrors() const { return shown_errors_; }
  void ClearShownErrors() { shown_errors_.clear(); }

  void SetWidgetset(TWidgetset* widgetset) { widgetset_ = widgetset; }
  TWidgetset* Widgetset() const { return widgetset_; }

  // Builds the form, runs its OnCreate through Dispatch, and makes it the main form.
  template <typename Form>
  Form& CreateForm(std::unique_ptr<Form>& holder) {
    holder = std::make_unique<Form>();
    main_form_ = holder.get();
    if (holder->OnCreate) Dispatch(holder->OnCreate);
    return *holder;
  }
  TForm* MainForm() const { return main_form_; }
  // Shows the main form through the widgetset and runs the loop until it closes.
  int Run();

 private:
  AnsiString title_;
  std::vector<AnsiString> shown_errors_;
  TWidgetset* widgetset_ = nullptr;
  TForm* main_form_ = nullptr;
};

extern TApplication Application;

// A numbered family of controls (lSp1..lSp9), each named by the prefix and its number, with a
// 1-based accessor.
template <typename T>
class TNumbered {
 public:
  TNumbered(TComponent* owner, const char* prefix, int count) {
    for (int i = 1; i <= count; ++i)
      items_.push_back(std::make_unique<T>(owner, prefix + IntToStr(i)));
  }
  T& operator[](int number) { return *items_.at(number - 1); }
  const T& operator[](int number) const { return *items_.at(number - 1); }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};
