/*
 * Keeps the state of a window's controls and applies the rules for changing it, with or without a
 * real widgetset. Setters store a value and report it through Changed, which passes the property
 * on to the attached peer, if there is one. Input comes in through the User methods, which check
 * it, move the focus and run handlers through Application.Dispatch, where exceptions become
 * messages. Owners serve the search by name, while parents decide what shows, what font and colour
 * are inherited and where Tab goes. The text measurer, the beep and the decimal separator are
 * shared by the whole process.
 */
#include "platform/controls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>

#include "platform/exceptions.h"

TApplication Application;

namespace {

// Built at the first call, so that a control constructed during static initialisation finds it
// ready. It starts empty, which MeasureText takes as the sign to estimate.
TTextMeasurer& InstalledMeasurer() {
  static TTextMeasurer measurer;
  return measurer;
}

std::function<void()>& InstalledBeep() {
  static std::function<void()> beep;
  return beep;
}

char& StoredDecimalSeparator() {
  static char separator = '.';
  return separator;
}

// Without a widgetset: an average glyph a little over half the character height, and the
// line height of the form font (16 for 13).
TSize EstimateText(const AnsiString& text, const TFont& font) {
  // Ten characters at height 13, not bold, give 13 * 0.55 * 10 = 71.5, rounded up to 72, and a
  // line height of 16. An empty text is 0 wide but still a full line high.
  const double glyph = font.Height * (font.Bold ? 0.6 : 0.55);
  return TSize{static_cast<int>(std::ceil(glyph * static_cast<double>(text.size()))),
               static_cast<int>(std::lround(font.Height * 16.0 / 13.0))};
}

}  // namespace

// Labels measured before this call keep their old size until something makes them run AdjustSize
// again, such as a new caption or the attaching of a peer.
void SetTextMeasurer(TTextMeasurer measurer) {
  InstalledMeasurer() = std::move(measurer);
}

TSize MeasureText(const AnsiString& text, const TFont& font) {
  return InstalledMeasurer() ? InstalledMeasurer()(text, font) : EstimateText(text, font);
}

void SetBeepHandler(std::function<void()> handler) {
  InstalledBeep() = std::move(handler);
}
void Beep() {
  if (InstalledBeep()) InstalledBeep()();
}

void SetDecimalSeparator(char separator) {
  StoredDecimalSeparator() = separator;
}
char DecimalSeparator() {
  return StoredDecimalSeparator();
}

// ---- TComponent ----

TComponent::TComponent(TComponent* owner, AnsiString name) : owner_(owner), name_(std::move(name)) {
  if (owner_) owner_->components_.push_back(this);
}

// Owner and component may die in either order: a component takes itself off its owner's list, and
// an owner clears the back pointers of those it leaves behind. It does not delete them.
TComponent::~TComponent() {
  if (owner_) std::erase(owner_->components_, this);
  for (TComponent* child : components_) child->owner_ = nullptr;
}

// Searches the components registered directly with this one, not those further down. Of two with
// the same name the one registered first is found.
TComponent* TComponent::FindComponent(const AnsiString& name) const {
  for (TComponent* c : components_) {
    if (c->Name() == name) return c;
  }
  return nullptr;
}

// ---- TControl ----

TControl::TControl(TComponent* owner, AnsiString name) : TComponent(owner, std::move(name)) {}

TControl::~TControl() {
  // The derived part of the control is already destroyed here, so the peer may drop its link but
  // must not ask for a caption, a text or the like.
  if (peer_) peer_->ControlDestroyed();
  if (parent_) std::erase(parent_->children_, this);
  for (TControl* child : children_) child->parent_ = nullptr;
}

void TControl::SetParent(TControl* parent) {
  if (parent_ == parent) return;
  // A loop of parents would leave the search for the form and for what is showing without end.
  for (const TControl* above = parent; above; above = above->parent_) {
    // If B stands on A, then A.SetParent(B) climbs from B to A and throws. The test runs before
    // any link is touched, so a refused parent leaves the tree as it was.
    if (above == this) {
      throw EArgumentException(Name() +
                               ": cannot stand on itself or on a control that stands on it");
    }
  }
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed(TProperty::All);
  // What this control and those below it inherit comes from the new parent now.
  if (parent_font_) InheritedFontChanged();
  // Both calls go down the tree as well, which the update of all properties above does not: it
  // reaches this control's own peer.
  if (parent_color_) InheritedColorChanged();
}

// Climbs to the topmost control. The result is null while that one is not a form, as for a control
// that has not been placed yet.
TForm* TControl::Form() {
  TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(c);
}

TTabSheet* TControl::Sheet() {
  for (TControl* c = this; c; c = c->parent_) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(c)) return sheet;
  }
  return nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left, top_ = top, width_ = width, height_ = height;
  Changed(TProperty::Bounds);
}

void TControl::SetVisible(bool visible) {
  Store(visible_, visible, TProperty::Visible);
}

// A control without a parent does not show by this rule, whatever its own flag says.
bool TControl::Showing() const {
  return visible_ && parent_ && parent_->Showing();
}

const TFont& TControl::Font() const {
  return (parent_font_ && parent_) ? parent_->Font() : font_;
}

void TControl::SetFont(const TFont& font) {
  // Compared with the font shown: while inheriting, the stored one may equal the new one.
  const TFont shown = Font();
  // Setting a font ends the inheritance even when the new font equals the one shown, so later
  // changes of the parent's font no longer reach this control.
  parent_font_ = false;
  font_ = font;
  if (shown == font) return;
  // The old font with the new colour equals the new font exactly when nothing but the colour
  // differs. Text then keeps its extent, and the labels below need no new measuring.
  TFont recoloured = shown;
  recoloured.Color = font.Color;
  InheritedFontChanged(!(recoloured == font));
}

void TControl::SetFontColor(TColor color) {
  // The same colour is still set while the font is inherited, because the call must also detach
  // the control from its parent's font.
  if (Font().Color == color && !parent_font_) return;
  TFont font = Font();
  font.Color = color;
  SetFont(font);
}

TColor TControl::Color() const {
  return (parent_color_ && parent_) ? parent_->Color() : color_;
}

void TControl::SetColor(TColor color) {
  // Compared before the flag is cleared, since Color() reads the parent's colour while the flag is
  // on and the stored one afterwards.
  const bool unchanged = Color() == color;
  parent_color_ = false;
  color_ = color;
  if (!unchanged) InheritedColorChanged();
}

void TControl::SetTabOrder(int order) {
  // The place in the order only: whether Tab stops here is the control's own (a group box
  // holds stops but is none).
  tab_order_ = order;
  Changed(TProperty::TabOrder);
}

void TControl::SetTabStop(bool stop) {
  Store(tab_stop_, stop, TProperty::TabStop);
}

void TControl::AttachPeer(TControlPeer* peer) {
  peer_ = peer;
  // A new peer knows nothing yet, so it is told to take over every property. With a null peer this
  // call does nothing, which makes null the way to detach.
  Changed(TProperty::All);
}

void TControl::Changed(TProperty what) {
  if (peer_) peer_->Update(what);
}

// Goes down through the children that inherit and stops at one with a font of its own, because
// whatever inherits below that child takes its font from there. Labels are measured again unless
// the change was one of colour.
void TControl::InheritedFontChanged(bool metrics_changed) {
  Changed(TProperty::Font);
  if (auto* label = dynamic_cast<TLabel*>(this); label && metrics_changed) label->AdjustSize();
  for (TControl* child : children_) {
    if (child->parent_font_) child->InheritedFontChanged(metrics_changed);
  }
}

void TControl::InheritedColorChanged() {
  Changed(TProperty::Color);
  for (TControl* child : children_) {
    if (child->parent_color_) child->InheritedColorChanged();
  }
}

// ---- TLabel ----

void TLabel::SetCaption(const AnsiString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  // The size is settled before the caption is announced, so a peer that answers the caption update
  // by reading the bounds gets those of the new text.
  AdjustSize();
  Changed(TProperty::Caption);
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Changed(TProperty::Alignment);
}

void TLabel::AttachPeer(TControlPeer* peer) {
  // Measured afresh because the measurer may have been installed after the caption was set. Done
  // first, so that the full update of the new peer carries the right bounds.
  AdjustSize();
  TControl::AttachPeer(peer);
}

// The size of the caption in the given font, bevel included: a measured 72 by 16 stays so for a
// plain label and becomes 80 by 20 for a static text.
TSize TLabel::Extent(const TFont& font) const {
  const TSize size = MeasureText(caption_, font);
  // A static text leaves room round its caption for the bevel, a little more at the sides.
  const bool bevelled = dynamic_cast<const TStaticText*>(this) != nullptr;
  return TSize{size.Width + (bevelled ? 8 : 0), size.Height + (bevelled ? 4 : 0)};
}

void TLabel::AdjustSize() {
  const TSize designed = Extent(Font());
  // A cell without width means that the label has none. It then keeps its top left corner and
  // grows to the right and downwards with its caption.
  if (cell_.Width() > 0) {
    FitIntoCell(designed);
    return;
  }
  SetBounds(Left(), Top(), designed.Width, designed.Height);
}

void TLabel::SetCell(const TRect& cell) {
  cell_ = cell;
  AdjustSize();
}

// The font to draw and measure with. It differs from Font() in height alone, and only while the
// caption is shrunk to fit its cell; a shrunk height of 0 stands for no shrinking.
TFont TLabel::ShownFont() const {
  TFont font = Font();
  if (shrunk_height_ != 0) font.Height = shrunk_height_;
  return font;
}

void TLabel::FitIntoCell(TSize designed) {
  // While the label is displaced, Left() and Top() give the place it was moved to. Taking those as
  // the design would make it drift with each new caption.
  if (!displaced_) {
    designed_left_ = Left();
    designed_top_ = Top();
  }
  // Take a cell from 100 to 130 and a designed left of 110. A caption 15 wide ends at 125 and
  // stays; one 24 wide would end at 134, so it is centred at 100 + (30 - 24) / 2 = 103; one 43
  // wide must shrink. Only the width is tested, never the height.
  if (designed_left_ >= cell_.Left && designed_left_ + designed.Width <= cell_.Right) {
    ShowInCell(designed_left_, designed_top_, designed, 0);
    return;
  }
  const auto centred = [this](int width) { return cell_.Left + (cell_.Width() - width) / 2; };
  if (designed.Width <= cell_.Width()) {
    ShowInCell(centred(designed.Width), designed_top_, designed, 0);
    return;
  }
  // Nine digits, more than a text of any likely length counts, still fit a cell at this height.
  constexpr int kSmallestHeight = 7;
  TFont font = Font();
  TSize size = designed;
  // By the estimate, six characters at height 13 are 43 wide; in a cell of 30 the loop ends at
  // height 9, where they take 29.7, rounded up to 30. At the smallest height it ends even if the
  // text is still too wide, which then hangs over both sides of the cell.
  while (size.Width > cell_.Width() && font.Height > kSmallestHeight) {
    --font.Height;
    size = Extent(font);
  }
  ShowInCell(centred(size.Width), designed_top_ + (designed.Height - size.Height) / 2, size,
             font.Height);
}

void TLabel::ShowInCell(int left, int top, TSize size, int shrunk_height) {
  // Back at the designed place and height, the label no longer counts as displaced, so a later
  // move by SetBounds is taken as its new design position.
  displaced_ = left != designed_left_ || top != designed_top_ || shrunk_height != 0;
  const bool font_changed = shrunk_height != shrunk_height_;
  // Stored before the bounds change, so that a peer which reads ShownFont() on the bounds update
  // already gets the new height.
  shrunk_height_ = shrunk_height;
  SetBounds(left, top, size.Width, size.Height);
  if (font_changed) Changed(TProperty::Font);
}

// ---- TStaticText ----

TStaticText::TStaticText(TComponent* owner, AnsiString name) : TLabel(owner, std::move(name)) {
  SetAlignment(TAlignment::Center);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle border) {
  Store(border_, border, TProperty::Border);
}

// ---- TEdit ----

TEdit::TEdit(TComponent* owner, AnsiString name) : TControl(owner, std::move(name)) {
  SetTabStop(true);
}

void TEdit::SetText(const AnsiString& text) {
  Store(text_, text, TProperty::Caption);
}

void TEdit::UserChangedText(const AnsiString& text) {
  // A limit of 0 means none. With a limit of 5 and "12345" kept, a paste that makes "123456"
  // leaves the kept text as it was while the widget shows six characters.
  if (max_length_ > 0 && text.size() > static_cast<std::size_t>(max_length_)) {
    SetText(text.substr(0, max_length_));
    Changed(TProperty::Caption);  // the widget shows more than the control keeps
  } else {
    SetText(text);
  }
}

void TEdit::SetMaxLength(int length) {
  if (max_length_ == length) return;
  max_length_ = length;
  Changed(TProperty::MaxLength);
  if (max_length_ > 0 && text_.size() > static_cast<std::size_t>(max_length_)) {
    SetText(text_.substr(0, max_length_));
  }
}

bool TEdit::UserKeyPress(char) {
  return true;
}

// ---- TSpinEdit ----

TSpinEdit::TSpinEdit(TComponent* owner, AnsiString name) : TEdit(owner, std::move(name)) {}

void TSpinEdit::SetLimits(int min_value, int max_value) {
  if (min_value > max_value) {
    throw EArgumentOutOfRangeException(Name() + ": the minimum " + IntToStr(min_value) +
                                       " is above the maximum " + IntToStr(max_value));
  }
  min_value_ = min_value;
  max_value_ = max_value;
}

// A text that is no number counts as the minimum. A number outside the limits is returned as
// typed: with limits 1 to 31, "45" gives 45 until the field is left.
int TSpinEdit::Value() const {
  std::int32_t value = 0;
  return TryStrToInt(Text(), value) ? value : min_value_;
}

int TSpinEdit::Clamp(int value) const {
  // Equal limits, such as 0 and 0, mean no limits at all, so a spin edit cannot be pinned to a
  // single value this way.
  if (min_value_ == max_value_) return value;
  return std::clamp(value, min_value_, max_value_);
}

void TSpinEdit::SetValue(int value) {
  SetText(IntToStr(Clamp(value)));
}

bool TSpinEdit::UserKeyPress(char c) {
  // Where char is signed, a Russian letter such as code 192 would be negative, pass the test for
  // codes below 32 and be accepted as a control character.
  const auto code = static_cast<unsigned char>(c);
  // Filters single characters, not the whole text, so "+-" can still be typed; Value and DoExit
  // cope with such a text. Control characters such as Backspace pass, but Enter does not.
  const bool accepted = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == DecimalSeparator() ||
                        (code < 32 && c != '\r' && c != '\n');
  if (!accepted) Beep();
  return accepted;
}

void TSpinEdit::UserStep(int direction) {
  // A pasted number at the end of the 32-bit range must not overflow on the step, nor the most
  // negative increment when it is negated.
  const std::int64_t increment = increment_;
  // Steps from Value(), so a text that is no number steps from the minimum. 2147483647 plus 1 is
  // held as 2147483648 in 64 bits and cut back before SetValue applies the limits. A direction of
  // 0 counts as up.
  const std::int64_t next = std::int64_t{Value()} + (direction >= 0 ? increment : -increment);
  SetValue(static_cast<int>(std::clamp<std::int64_t>(next, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max())));
}

// With limits 1 to 31, "45" becomes "31" when the focus leaves. A text that is no number stays,
// and so does one within the limits, exactly as typed: "007" is not rewritten to "7".
void TSpinEdit::DoExit() {
  std::int32_t value = 0;
  if (TryStrToInt(Text(), value) && Clamp(value) != value) SetValue(value);
}

// ---- TComboBox ----

TComboBox::TComboBox(TComponent* owner, AnsiString name) : TControl(owner, std::move(name)) {
  SetTabStop(true);
}

void TComboBox::SetItems(std::vector<AnsiString> items) {
  items_ = std::move(items);
  // The selection is kept by position, not by text: index 2 survives a new list of three items,
  // even if another item stands there now, and is dropped for a list of two.
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  Changed(TProperty::Items);
}

void TComboBox::AddItem(const AnsiString& item) {
  items_.push_back(item);
  Changed(TProperty::Items);
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
  if (item_index_ == index) return;
  item_index_ = index;
  Changed(TProperty::ItemIndex);
}

AnsiString TComboBox::Text() const {
  return item_index_ < 0 ? AnsiString() : items_[item_index_];
}

void TComboBox::UserPicked(int index) {
  if (!Showing()) return;
  // The focus moves before the handler runs, so the field being left has applied its exit rule by
  // the time OnChange reads it. OnChange also runs when the same item is picked again;
  // SetItemIndex alone does not run it.
  if (TForm* form = Form()) form->SetFocusedControl(this);
  SetItemIndex(index);
  if (OnChange) Application.Dispatch(OnChange);
}

// ---- TStrings and TMemo ----

void TStrings::Clear() {
  lines_.clear();
  if (on_change_) on_change_();
}

void TStrings::Add(const AnsiString& line) {
  lines_.push_back(line);
  if (on_change_) on_change_();
}

void TStrings::Assign(std::vector<AnsiString> lines) {
  lines_ = std::move(lines);
  if (on_change_) on_change_();
}

// Lines are joined with no line break after the last. An empty list and a list of one empty line
// therefore give the same text.
AnsiString TStrings::Text() const {
  AnsiString text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) text += '\n';
    text += lines_[i];
  }
  return text;
}

// The line list calls back into this memo, so a change made directly on the list reaches the peer.
// The callback holds the memo's address, so the memo must stay where it was built.
TMemo::TMemo(TComponent* owner, AnsiString name)
    : TControl(owner, std::move(name)), lines_([this] { Changed(TProperty::Lines); }) {
  SetTabStop(true);
}

void TMemo::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  Changed(TProperty::ReadOnly);
}

void TMemo::SetScrollBars(TScrollStyle bars) {
  Store(scroll_bars_, bars, TProperty::ScrollBars);
}

void TMemo::SetWordWrap(bool wrap) {
  Store(word_wrap_, wrap, TProperty::WordWrap);
}

void TMemo::SetBordered(bool bordered) {
  Store(bordered_, bordered, TProperty::Border);
}

void TMemo::UserChangedText(const AnsiString& text) {
  if (read_only_) return;
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    AnsiString line = text.substr(start, end == AnsiString::npos ? AnsiString::npos : end - start);
    // Accepts both kinds of line end: "a\r\nb" and "a\nb" both give the lines "a" and "b". A break
    // at the end leaves an empty last line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == AnsiString::npos) break;
    start = end + 1;
  }
  // The loop yields one empty line for an empty text; that is stored as no lines, the same state
  // that Clear leaves.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  // Assign notifies without comparing, so a widget that echoes the text its peer has just set
  // would otherwise set off a further update.
  if (lines == lines_.Items()) return;
  lines_.Assign(std::move(lines));
}

// ---- TButton, TGroupBox, TImage, TStatusBar ----

TButton::TButton(TComponent* owner, AnsiString name) : TControl(owner, std::move(name)) {
  SetTabStop(true);
}

void TButton::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  Changed(TProperty::Caption);
}

void TButton::SetDefault(bool is_default) {
  Store(default_, is_default, TProperty::Default);
}

// A button that does not show ignores the click. The focus stays where it is; UserClick is the one
// that moves it.
void TButton::Click() {
  if (Showing() && OnClick) Application.Dispatch(OnClick);
}

void TGroupBox::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  Changed(TProperty::Caption);
}

void TImage::SetPicture(const AnsiString& resource) {
  picture_ = resource;
  Changed(TProperty::Picture);
}

void TImage::SetStretch(bool stretch) {
  Store(stretch_, stretch, TProperty::Stretch);
}

void TStatusBar::SetPanelText(const AnsiString& text) {
  text_ = text;
  Changed(TProperty::Caption);
}

void TStatusBar::SetPanelAlignment(TAlignment alignment) {
  Store(alignment_, alignment, TProperty::Alignment);
}

// ---- TTabSheet and TPageControl ----

void TTabSheet::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  Changed(TProperty::Caption);
}

TPageControl* TTabSheet::PageControl() const {
  return dynamic_cast<TPageControl*>(Parent());
}

bool TTabSheet::Showing() const {
  const TPageControl* pages = PageControl();
  // The page control is asked too, so a sheet on an inner page control is hidden when the outer
  // page that holds it is not the active one.
  return Visible() && pages && pages->ActivePage() == this && pages->Showing();
}

TPageControl::TPageControl(TComponent* owner, AnsiString name) : TControl(owner, std::move(name)) {
  SetTabStop(true);
}

// The pages come in the order of the children, which is the order in which they were given this
// parent; the tab order plays no part.
std::vector<TTabSheet*> TPageControl::Pages() const {
  std::vector<TTabSheet*> pages;
  for (TControl* child : Children()) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(child)) pages.push_back(sheet);
  }
  return pages;
}

// A change by the program: unlike UserSelectPage it leaves the focus alone, so no exit rule runs.
void TPageControl::SetActivePage(TTabSheet* page) {
  Store(active_, page, TProperty::ActivePage);
}

int TPageControl::ActivePageIndex() const {
  const auto pages = Pages();
  const auto it = std::find(pages.begin(), pages.end(), active_);
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TPageControl::UserSelectPage(TTabSheet* page) {
  if (page == active_) return;
  // The field on the page that is left loses the focus, and with it its exit rule runs.
  if (TForm* form = Form()) form->SetFocusedControl(this);
  SetActivePage(page);
}

void TPageControl::UserSelectNextPage(bool forward) {
  const auto pages = Pages();
  if (pages.empty()) return;
  const int count = static_cast<int>(pages.size());
  const int index = ActivePageIndex();
  // Adding count - 1 steps back without going negative: of three pages, 0 back gives 2 % 3 = 2,
  // and 2 forward gives 3 % 3 = 0. With no active page either direction starts at the first.
  const int next = index < 0 ? 0 : (index + (forward ? 1 : count - 1)) % count;
  UserSelectPage(pages[next]);
}

// ---- TForm ----

TForm::TForm(AnsiString name) : TControl(nullptr, std::move(name)) {
  SetFont(TFont{});
  SetColor(clBtnFace);
}

void TForm::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  Changed(TProperty::Caption);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  Store(border_style_, style, TProperty::Border);
}

void TForm::SetMaximizeButton(bool shown) {
  Store(maximize_button_, shown, TProperty::BorderIcons);
}

void TForm::SetPosition(TPosition position) {
  Store(position_, position, TProperty::Position);
}

void TForm::SetIcon(const AnsiString& resource) {
  Store(icon_, resource, TProperty::Icon);
}

void TForm::SetFocusedControl(TControl* control) {
  if (focused_ == control) return;
  TControl* left = focused_;
  // The new focus is stored before the exit rule runs, so code reached from DoExit already sees
  // it, and asking again for the same control returns at once.
  focused_ = control;
  if (left) left->DoExit();
}

// Searches depth first in child order, and the first default button that shows wins. Each page may
// thus have a default button of its own, since those on hidden pages are passed over.
TButton* TForm::DefaultButtonOnView() {
  TButton* found = nullptr;
  std::function<void(TControl*)> search = [&](TControl* c) {
    if (found) return;
    if (auto* button = dynamic_cast<TButton*>(c);
        button && button->Default() && button->Showing()) {
      found = button;
      return;
    }
    for (TControl* child : c->Children()) search(child);
  };
  search(this);
  return found;
}

bool TForm::UserPressedEnter(TControl* control, bool shift, bool ctrl, bool alt) {
  // A memo is left to handle Enter itself, whatever modifier is held. A spin edit comes next and
  // refuses the key with a beep, as its own key filter refuses a carriage return.
  if (dynamic_cast<TMemo*>(control)) return false;
  if (dynamic_cast<TSpinEdit*>(control)) {
    Beep();
    return true;
  }
  if (shift || ctrl || alt) return true;
  if (auto* button = dynamic_cast<TButton*>(control)) {
    UserClick(*button);
    return true;
  }
  // The default button is clicked without taking the focus, so the field in which Enter was
  // pressed is not left and its exit rule does not run.
  if (TButton* button = DefaultButtonOnView()) button->Click();
  return true;
}

void TForm::UserClick(TButton& button) {
  if (!button.Showing()) return;
  // The focus moves first, so a spin edit holding "45" with limits 1 to 31 has become "31" before
  // the click handler reads it.
  SetFocusedControl(&button);
  button.Click();
}

// Sorts a copy, so the child order itself stays. Controls with a negative tab order go last, and
// equal orders keep their child order because the sort is stable.
std::vector<TControl*> TControl::ChildrenInTabOrder() const {
  std::vector<TControl*> children = children_;
  std::stable_sort(children.begin(), children.end(), [](const TControl* a, const TControl* b) {
    const int order_a = a->TabOrder() < 0 ? INT_MAX : a->TabOrder();
    const int order_b = b->TabOrder() < 0 ? INT_MAX : b->TabOrder();
    return order_a < order_b;
  });
  return children;
}

namespace {

void CollectTabStops(const TControl& parent, std::vector<TControl*>& stops) {
  for (TControl* child : parent.ChildrenInTabOrder()) {
    // A hidden child drops out together with all that stands on it. One that shows but is no stop,
    // such as a group box, still has its children searched.
    if (!child->Showing()) continue;
    if (child->TabStop()) stops.push_back(child);
    CollectTabStops(*child, stops);
  }
}

}  // namespace

TControl* TForm::FindNextControl(TControl* from, bool forward) {
  std::vector<TControl*> stops;
  CollectTabStops(*this, stops);
  if (stops.empty()) return nullptr;
  const auto at = std::find(stops.begin(), stops.end(), from);
  // A start that is no stop, whether null, hidden or a control that Tab passes over, leads to the
  // first stop going forward and to the last going back.
  if (at == stops.end()) return forward ? stops.front() : stops.back();
  const std::size_t index = static_cast<std::size_t>(at - stops.begin());
  const std::size_t count = stops.size();
  // Wraps round at both ends: of four stops, index 0 back gives (0 + 3) % 4 = 3. A single stop is
  // its own neighbour.
  return stops[(index + (forward ? 1 : count - 1)) % count];
}

TControl* TForm::UserTab(TControl* from, bool forward) {
  TControl* next = FindNextControl(from, forward);
  if (next) SetFocusedControl(next);
  return next;
}

// ---- TApplication ----

void TApplication::Dispatch(const TNotifyEvent& handler) {
  // The first matching handler wins, so std::bad_alloc has to stand before its base
  // std::exception. What the event handler did before it threw is not undone.
  try {
    handler();
  } catch (const Exception& e) {
    ShowException(e.Message());
  } catch (const std::bad_alloc&) {
    ShowException("Out of memory");  // its what() names only its class
  } catch (const std::exception& e) {
    // The messages of the C++ run-time and of the system are UTF-8.
    ShowException(FromUtf8(e.what()));
  } catch (...) {
    ShowException("Unknown error");
  }
}

AnsiString TApplication::ErrorBoxText(const AnsiString& message) {
  // Adds a full stop after a letter or a digit: "Out of memory" gets one, while a message ending
  // in "." or "!" stays. The cast matters where char is signed, as Russian letters would then be
  // negative and get none.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::ShowException(const AnsiString& message) {
  const AnsiString text = ErrorBoxText(message);
  // Recorded with or without a widgetset, and before the box opens, so the list holds the text
  // while the box is still on the screen.
  shown_errors_.push_back(text);
  if (widgetset_) widgetset_->ShowMessageBox(title_, text);
}

int TApplication::Run() {
  // Without a widgetset or a main form there is nothing to run, and the result is 0, the same as a
  // normal exit code.
  if (!widgetset_ || !main_form_) return 0;
  widgetset_->Realize(*main_form_);
  return widgetset_->Run(*main_form_);
}
