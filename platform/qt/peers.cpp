/*
 * Shows a form of the model with Qt widgets and carries the user's actions back to it. MakePeer
 * picks a peer for each control; the model's changes reach a widget through Update and the peer's
 * Apply, while widget signals and eventFilter call the model's User methods and set its focus.
 * FormView builds the tree, attaches the peers, and leaves the controls of pages not on view until
 * RealizeSheet is called. A peer's control_ turns null when its control is destroyed or the peer
 * is detached, so code that runs from signals or events tests it first.
 */
#include "platform/qt/peers.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "platform/qt/widgets.h"

namespace {

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Center:
      return Qt::AlignHCenter;
    case TAlignment::RightJustify:
      return Qt::AlignRight;
    case TAlignment::LeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

// Colours a widget: its text in the font colour, and its background where given.
void Paint(QWidget& widget, QPalette::ColorRole text_role, TColor text,
           QPalette::ColorRole back_role = QPalette::NoRole, TColor back = clBtnFace) {
  // Starts from the widget's present palette, so roles not named here keep their colours. Without
  // a back_role the background is left as it was, which does not undo a colour set by an earlier
  // call.
  QPalette palette = widget.palette();
  palette.setColor(text_role, QtLook::Color(text));
  if (back_role != QPalette::NoRole) palette.setColor(back_role, QtLook::Color(back));
  widget.setPalette(palette);
}

// The page control that Ctrl+Tab turns: the one the control stands in, or the form's first.
TPageControl* FindPageControl(TControl& control) {
  // The control itself counts, so with the focus on a tab strip its own page control is turned,
  // and of nested ones the innermost.
  for (TControl* c = &control; c; c = c->Parent()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
  }
  // A breadth-first search from the form: children go to the end of the list, so a page control
  // near the top is found before one nested deeper. A control without a form puts a null in the
  // list, which is skipped, and the result is null.
  std::vector<TControl*> pending{control.Form()};
  while (!pending.empty()) {
    TControl* c = pending.front();
    pending.erase(pending.begin());
    if (!c) continue;
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
    pending.insert(pending.end(), c->Children().begin(), c->Children().end());
  }
  return nullptr;
}

// An empty name or a picture that cannot be read gives a null icon, which callers can set like any
// other.
QIcon IconFromPicture(const QString& resource) {
  QIcon icon;
  if (resource.isEmpty()) return icon;
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return icon;
  // The four sizes the program icon is drawn for.
  for (const int size : {24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter must be finished before the pixmap is handed on, since a pixmap should not be
    // copied while it is being painted.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// ---- the peers, kind by kind ----

class FormPeer : public ControlPeer {
 public:
  // The widget has no parent and so is a window of its own. FormView takes it into window_ once
  // the tree is built.
  FormPeer(FormView& view, TForm& form) : ControlPeer(view, form, new QWidget(nullptr)) {
    Watch(widget_, true);
    // Set before the children exist: changing the flags later restyles the whole tree.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (form.MaximizeButton()) flags |= Qt::WindowMaximizeButtonHint;
    widget_->setWindowFlags(flags);
    widget_->setWindowIcon(IconFromPicture(ToQ(form.Icon())));
    // A taskbar names a minimised window by its icon text: the application, not the caption.
    widget_->setWindowIconText(ToQ(Application.Title()));
  }

  // The base class forgets the control first; then the view drops its form and hides the window.
  // The widgets themselves live until the view is destroyed.
  void ControlDestroyed() override {
    ControlPeer::ControlDestroyed();
    view_.FormDestroyed();
  }

 protected:
  void Apply(TProperty what) override {
    const auto& form = static_cast<TForm&>(*control_);
    if (Touches(what, TProperty::Caption)) widget_->setWindowTitle(ToQ(form.Caption()));
    if (Touches(what, TProperty::Bounds)) {
      // The size comes from the rounded edges of a rectangle at the origin. At a scale of 0.8 a
      // client area of 641 by 481 gives 512.8 by 384.8, so 513 by 385 pixels.
      const QSize size = look_.Rect(0, 0, form.ClientWidth(), form.ClientHeight()).size();
      if (form.BorderStyle() == TFormBorderStyle::Single) {
        widget_->setFixedSize(size);
      } else {
        widget_->resize(size);
      }
    }
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(form.Font()));
    if (Touches(what, TProperty::Color) || Touches(what, TProperty::Font)) {
      Paint(*widget_, QPalette::WindowText, form.Font().Color, QPalette::Window, form.Color());
      widget_->setAutoFillBackground(true);
    }
  }
};

// Pages are shown by a QTabWidget whose tabs are the sheets' widgets. The model's active page goes
// in through Apply, the user's choice comes back through UserSelected, and both ways see to it
// that a deferred page gets its widgets.
class PageControlPeer : public ControlPeer {
 public:
  PageControlPeer(FormView& view, TPageControl& pages, QWidget* parent)
      : ControlPeer(view, pages, new QTabWidget(parent)), tabs_(static_cast<QTabWidget*>(widget_)) {
    // The tab bar switches the pages itself, also when the model sets the active page.
    Watch(tabs_->tabBar(), true, false);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { UserSelected(index); });
    // A page made on demand must exist before the tab widget moves the focus onto it.
    connect(tabs_, &QTabWidget::tabBarClicked, this, [this](int index) { Realize(index); });
  }

  QWidget* FocusWidget() const override { return tabs_->tabBar(); }
  // Defined below SheetPeer, because its cast needs that class complete.
  void Adopt(ControlPeer& child) override;

 protected:
  void Apply(TProperty what) override {
    const auto& pages = static_cast<TPageControl&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) tabs_->setFont(look_.Font(pages.Font()));
    // A click on a tab gives the strip the focus, so that Left and Right turn the pages next.
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::ActivePage) && pages.ActivePage()) {
      // The page gets its widgets before it is brought to the front. The sheet's own peer exists
      // even while its children are deferred, so the lookup that follows normally finds it.
      view_.RealizeSheet(*pages.ActivePage());
      if (ControlPeer* page = view_.PeerOf(*pages.ActivePage())) {
        tabs_->setCurrentWidget(page->Widget());
      }
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  // Finds the sheet by comparing page widgets, not by using the index in the model's list, so the
  // two orders need not agree. Null when the control is gone or no sheet's widget stands at the
  // index.
  TTabSheet* SheetAt(int index) const {
    auto* pages = static_cast<TPageControl*>(control_);
    if (!pages) return nullptr;
    QWidget* page_widget = tabs_->widget(index);
    for (TTabSheet* sheet : pages->Pages()) {
      ControlPeer* page = view_.PeerOf(*sheet);
      if (page && page->Widget() == page_widget) return sheet;
    }
    return nullptr;
  }

  void Realize(int index) {
    if (TTabSheet* sheet = SheetAt(index)) view_.RealizeSheet(*sheet);
  }

  void UserSelected(int index) {
    // Adding the first tab makes QTabWidget emit currentChanged while the form is still being
    // built; without the test on Built that would reach the model as a choice of the user.
    if (!control_ || !view_.Built()) return;
    if (TTabSheet* sheet = SheetAt(index))
      static_cast<TPageControl*>(control_)->UserSelectPage(sheet);
    // Turning the page can move the focus to another widget, so the model's focused control is
    // brought into line after the page is selected.
    view_.FollowFocus();
  }

  QTabWidget* tabs_;
};

// One page of a tab widget. Its widget is made without a parent and gets one when
// PageControlPeer::Adopt adds it as a tab; until then tabs_ is null and Apply leaves the tab's
// text and visibility alone.
class SheetPeer : public ControlPeer {
 public:
  SheetPeer(FormView& view, TTabSheet& sheet) : ControlPeer(view, sheet, new QWidget(nullptr)) {
    widget_->setAutoFillBackground(true);
  }
  void SetTabs(QTabWidget* tabs) { tabs_ = tabs; }

 protected:
  void Apply(TProperty what) override {
    const auto& sheet = static_cast<TTabSheet&>(*control_);
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(sheet.Font()));
    if (Touches(what, TProperty::Color) || Touches(what, TProperty::Font)) {
      Paint(*widget_, QPalette::WindowText, sheet.Font().Color, QPalette::Window, sheet.Color());
    }
    if (!tabs_) return;
    // Looked up at each change, as the tab's place belongs to the tab widget. Visibility goes to
    // the tab and not to the page widget, which QTabWidget shows and hides itself when pages turn.
    const int index = tabs_->indexOf(widget_);
    if (Touches(what, TProperty::Caption)) tabs_->setTabText(index, ToQ(sheet.Caption()));
    if (Touches(what, TProperty::Visible)) tabs_->setTabVisible(index, sheet.Visible());
  }

 private:
  QTabWidget* tabs_ = nullptr;
};

// addTab gives the sheet's widget to the tab widget, and SetTabs then lets the sheet reach its
// tab. The text starts empty and is filled in when the sheet's peer is updated. Children of other
// kinds are ignored.
void PageControlPeer::Adopt(ControlPeer& child) {
  if (auto* sheet = dynamic_cast<SheetPeer*>(&child)) {
    tabs_->addTab(sheet->Widget(), QString());
    sheet->SetTabs(tabs_);
  }
}

// Shows plain text, so markup characters in a caption appear as typed. StaticTextPeer reuses it
// and changes just the frame and the alignment through the two virtual methods.
class LabelPeer : public ControlPeer {
 public:
  LabelPeer(FormView& view, TLabel& label, QWidget* parent)
      : ControlPeer(view, label, new QLabel(parent)), label_(static_cast<QLabel*>(widget_)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(true);  // opaque, in the colour of its page
    label_->setIndent(0);
    label_->setMargin(0);
  }

 protected:
  void Apply(TProperty what) override {
    const auto& label = static_cast<TLabel&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    // The font set is ShownFont, while the colour below comes from Font; the two are separate in
    // the model.
    if (Touches(what, TProperty::Font)) label_->setFont(look_.Font(label.ShownFont()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      Paint(*label_, QPalette::WindowText, label.Font().Color, QPalette::Window, label.Color());
    }
    if (Touches(what, TProperty::Caption)) {
      // Text and alignment are set together, so a change of alignment shows only with an update
      // that touches the caption.
      label_->setText(ToQ(label.Caption()));
      label_->setAlignment(TextAlignment(label));
    }
    // The frame is set on a full update only, not when a single property changes.
    if (what == TProperty::All) ApplyFrame();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

  virtual void ApplyFrame() {}
  virtual Qt::Alignment TextAlignment(const TLabel& label) const {
    return HorizontalAlignment(label.Alignment()) | Qt::AlignTop;
  }

  QLabel* label_;
};

// A label with a bevel and centred text. The "bevel" property has a value in each of the three
// cases, so a style sheet rule can match on the value and need not tell an unset property apart.
class StaticTextPeer : public LabelPeer {
 public:
  using LabelPeer::LabelPeer;

 protected:
  // The model leaves room round the text for its bevel; the text stands in the middle. The
  // style sheet draws the bevel by its "bevel" property, whole at any scale.
  void ApplyFrame() override {
    const auto& text = static_cast<TStaticText&>(*control_);
    switch (text.BorderStyle()) {
      case TStaticBorderStyle::Sunken:
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setProperty("bevel", "sunken");
        break;
      case TStaticBorderStyle::Single:
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        label_->setProperty("bevel", "single");
        break;
      case TStaticBorderStyle::None:
        label_->setFrameStyle(QFrame::NoFrame);
        label_->setProperty("bevel", "none");
        break;
    }
    label_->setLineWidth(1);
    label_->setMargin(0);
  }
  Qt::Alignment TextAlignment(const TLabel&) const override { return Qt::AlignCenter; }
};

// A single-line field. A typed character passes KeyPress first, where the model may refuse it;
// what the line then accepts comes back through textEdited as the whole new text. SpinEditPeer
// builds on it through the protected constructor, which takes a line that lies inside another
// widget.
class EditPeer : public ControlPeer {
 public:
  EditPeer(FormView& view, TEdit& edit, QWidget* parent)
      : EditPeer(view, edit, new QLineEdit(parent), nullptr) {}

  QWidget* FocusWidget() const override { return line_; }

 protected:
  // The widget is the line itself, or a composite around it.
  EditPeer(FormView& view, TEdit& edit, QLineEdit* line, QWidget* composite)
      : ControlPeer(view, edit, composite ? composite : line), line_(line) {
    // Keys are heard on the line and not on a composite around it. The base constructor has
    // already put the outer widget under watch, but without keys.
    Watch(line_, true);
    // textEdited is emitted for the user's edits and not for setText, so text written by Apply
    // does not come back here.
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (auto* edit = static_cast<TEdit*>(control_)) edit->UserChangedText(FromQ(text));
    });
  }

  // The length limit is set before the text, because setText cuts what it is given at the limit in
  // force at that moment.
  void Apply(TProperty what) override {
    const auto& edit = static_cast<TEdit&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) line_->setFont(look_.Font(edit.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      if (edit.ParentColor()) {
        Paint(*line_, QPalette::Text, edit.Font().Color);
      } else {
        Paint(*line_, QPalette::Text, edit.Font().Color, QPalette::Base, edit.Color());
      }
    }
    // Without a limit of the model's, the field holds whatever is typed or pasted: the widget's
    // own default would cut a paste at 32767 characters without a word.
    if (what == TProperty::All)
      line_->setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : INT_MAX);
    if (Touches(what, TProperty::Caption)) {
      // Only a real change is written, so the cursor stays where the user left it.
      const QString text = ToQ(edit.Text());
      if (line_->text() != text) line_->setText(text);
    }
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

  // Each typed character goes to the model first, which may refuse it.
  bool KeyPress(QKeyEvent* event) override {
    // Chords such as Ctrl+C are commands and not typed characters, so the widget gets them
    // unasked.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    auto& edit = static_cast<TEdit&>(*control_);
    // Taken as whole code points, so a character that needs two UTF-16 units is one step. Only a
    // character that becomes a single byte in the model's text is offered to UserKeyPress; one
    // refusal swallows the whole event, with whatever else it carries.
    for (const char32_t code : event->text().toUcs4()) {
      if (code < 32 || code == 127) continue;  // control keys pass
      const AnsiString typed = FromQ(QString::fromUcs4(&code, 1));
      if (typed.size() == 1 && !edit.UserKeyPress(typed[0])) return true;
    }
    return false;
  }

  QLineEdit* line_;
};

// An edit whose value steps by the Up and Down keys and by two buttons. Both ways end in Step, and
// the model works out the new value; only the held key needs the timer here.
class SpinEditPeer : public EditPeer {
 public:
  SpinEditPeer(FormView& view, TSpinEdit& spin, QWidget* parent)
      : SpinEditPeer(view, spin, new SpinField(parent)) {}

 protected:
  bool KeyPress(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
      // The system's own repeats are swallowed without a step, so the rate does not depend on the
      // keyboard settings. If the other arrow is pressed while one is held, the newer direction
      // takes over.
      if (!event->isAutoRepeat()) StartStepping(event->key() == Qt::Key_Up ? 1 : -1);
      return true;  // the held key repeats on the field's own timer
    }
    return EditPeer::KeyPress(event);
  }

  bool KeyRelease(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return false;
    // Some platforms report a held key as a run of releases and presses marked as repeats. Only
    // the release that is not so marked ends the stepping.
    if (!event->isAutoRepeat()) repeat_->stop();
    return true;
  }

  // The key may be let go while another widget has the focus, and that release would not arrive
  // here; without this the field would go on stepping.
  void FocusOut() override { repeat_->stop(); }

 private:
  SpinEditPeer(FormView& view, TSpinEdit& spin, SpinField* field)
      : EditPeer(view, spin, field->Edit(), field) {
    // Dropped text would skip the focus, and with it the exit rule that clamps the field.
    line_->setAcceptDrops(false);
    // The held key's repeat goes with the field, by a name that a test can find it by.
    repeat_ = new QTimer(field);
    repeat_->setObjectName("keyRepeat");
    connect(repeat_, &QTimer::timeout, this, [this] {
      // Shortens the first wait of 400 ms to 100 ms for the repeats that follow. A key held for
      // 750 ms steps at 0, 400, 500, 600 and 700 ms, five times in all.
      repeat_->setInterval(100);
      Step(direction_);
    });
    // A spin button steps on pressing, and again while held (its own auto-repeat).
    const std::pair<QToolButton*, int> buttons[] = {{field->UpButton(), 1},
                                                    {field->DownButton(), -1}};
    for (const auto& [button, step] : buttons) {
      connect(button, &QToolButton::pressed, this, [this, direction = step] {
        if (!control_) return;
        // The line takes the focus before the step, so leaving the field later runs through the
        // usual change of focus even if the user touched nothing but the button.
        line_->setFocus(Qt::MouseFocusReason);
        Step(direction);
      });
    }
  }

  void StartStepping(int direction) {
    // The direction is kept for the timer, which has no argument of its own. The first step is
    // taken at once, and start(400) also puts back the long wait that the last run had shortened.
    direction_ = direction;
    Step(direction);
    repeat_->start(400);
  }

  void Step(int direction) {
    if (auto* spin = static_cast<TSpinEdit*>(control_)) spin->UserStep(direction);
  }

  QTimer* repeat_ = nullptr;
  int direction_ = 1;
};

// A drop-down list from which the user can pick but not type. The choice goes to the model as an
// index, so the rows must stay in the order of the model's items.
class ComboBoxPeer : public ControlPeer {
 public:
  ComboBoxPeer(FormView& view, TComboBox& combo, QWidget* parent)
      : ControlPeer(view, combo, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget_)) {
    combo_->setEditable(false);  // restricted to its items
    // A drop-down of eight rows that scrolls, as the platform's lists drop down.
    combo_->setMaxVisibleItems(8);
    // The rows of the list take the style sheet's look.
    combo_->setItemDelegate(new QStyledItemDelegate(combo_));
    Watch(combo_, true);
    // activated comes from the user only; currentIndexChanged would echo the program's setting.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
      if (auto* combo = static_cast<TComboBox*>(control_)) combo->UserPicked(index);
    });
  }

  QWidget* FocusWidget() const override { return combo_; }

 protected:
  void Apply(TProperty what) override {
    const auto& combo = static_cast<TComboBox&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) {
      combo_->setFont(look_.Font(combo.Font()));
      Paint(*combo_, QPalette::Text, combo.Font().Color);
    }
    if (Touches(what, TProperty::Items)) {
      combo_->clear();
      for (const AnsiString& item : combo.Items()) combo_->addItem(ToQ(item));
    }
    // The index is set again after a refill, since clear() drops the selection and Qt selects the
    // first row by itself when an empty box is filled. With an ItemIndex of -1 the box goes back
    // to showing no choice.
    if (Touches(what, TProperty::Items) || Touches(what, TProperty::ItemIndex)) {
      combo_->setCurrentIndex(combo.ItemIndex());
    }
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QComboBox* combo_;
};

// A multi-line edit whose text goes to the model as a whole after each change. Scroll bars,
// wrapping and border are set on a full update only.
class MemoPeer : public ControlPeer {
 public:
  MemoPeer(FormView& view, TMemo& memo, QWidget* parent)
      : ControlPeer(view, memo, new QPlainTextEdit(parent)),
        edit_(static_cast<QPlainTextEdit*>(widget_)) {
    edit_->setTabChangesFocus(true);
    Watch(edit_, true);
    // Unlike textEdited of a line edit, textChanged is also emitted when the program sets the
    // text. Text from the model should therefore be written from Apply, under the signal blockers
    // of Update.
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
      if (auto* memo = static_cast<TMemo*>(control_))
        memo->UserChangedText(FromQ(edit_->toPlainText()));
    });
  }

  QWidget* FocusWidget() const override { return edit_; }

 protected:
  void Apply(TProperty what) override {
    const auto& memo = static_cast<TMemo&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (what == TProperty::All) {
      const bool vertical =
          memo.ScrollBars() == TScrollStyle::Vertical || memo.ScrollBars() == TScrollStyle::Both;
      const bool horizontal =
          memo.ScrollBars() == TScrollStyle::Horizontal || memo.ScrollBars() == TScrollStyle::Both;
      edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
      edit_->setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth
                                             : QPlainTextEdit::NoWrap);
      // The style sheet draws the frame by the "bordered" property, whole at any scale.
      edit_->setFrameShape(QFrame::StyledPanel);
      edit_->setProperty("bordered", memo.Bordered());
    }
    if (Touches(what, TProperty::Font)) edit_->setFont(look_.Font(memo.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      // The viewport keeps a palette of its own under a style sheet; it is the part that shows.
      for (QWidget* part : {static_cast<QWidget*>(edit_), edit_->viewport()}) {
        if (memo.ParentColor()) {
          Paint(*part, QPalette::Text, memo.Font().Color);
        } else {
          Paint(*part, QPalette::Text, memo.Font().Color, QPalette::Base, memo.Color());
        }
      }
    }
    if (Touches(what, TProperty::ReadOnly)) edit_->setReadOnly(memo.ReadOnly());
    if (Touches(what, TProperty::Lines)) {
      // The user's own edit comes back as the same text; leave the cursor alone then.
      const QString text = ToQ(memo.Lines().Text());
      // setPlainText would also throw away the undo history, so it is called only when the texts
      // differ.
      if (edit_->toPlainText() != text) edit_->setPlainText(text);
    }
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QPlainTextEdit* edit_;
};

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(FormView& view, TButton& button, QWidget* parent)
      : ControlPeer(view, button, new QPushButton(parent)),
        button_(static_cast<QPushButton*>(widget_)) {
    // An auto-default button makes itself the default while it has the focus. With this off, the
    // look follows the model's Default alone.
    button_->setAutoDefault(false);
    Watch(button_, true);
    connect(button_, &QPushButton::clicked, this, [this] {
      auto* button = static_cast<TButton*>(control_);
      // The click goes to the form and not to the button. Nothing happens when the button is gone
      // or stands on no form.
      if (TForm* form = button ? button->Form() : nullptr) form->UserClick(*button);
    });
  }

  QWidget* FocusWidget() const override { return button_; }

 protected:
  void Apply(TProperty what) override {
    const auto& button = static_cast<TButton&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) {
      button_->setFont(look_.Font(button.Font()));
      Paint(*button_, QPalette::ButtonText, button.Font().Color);
    }
    if (Touches(what, TProperty::Caption)) button_->setText(ToQ(button.Caption()));
    // Drawn as the default; what Enter does is the model's rule.
    if (what == TProperty::All) button_->setDefault(button.Default());
    if (Touches(what, TProperty::TabOrder)) ApplyFocusPolicy();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QPushButton* button_;
};

// A titled frame. It is a container, has no focus widget and so adds nothing of its own to the tab
// order.
class GroupBoxPeer : public ControlPeer {
 public:
  GroupBoxPeer(FormView& view, TGroupBox& box, QWidget* parent)
      : ControlPeer(view, box, new QGroupBox(parent)), box_(static_cast<QGroupBox*>(widget_)) {}

 protected:
  void Apply(TProperty what) override {
    const auto& box = static_cast<TGroupBox&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) box_->setFont(look_.Font(box.Font()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      Paint(*box_, QPalette::WindowText, box.Font().Color, QPalette::Window, box.Color());
      // With the parent's colour the background is left unfilled, and what lies behind the box
      // shows through.
      box_->setAutoFillBackground(!box.ParentColor());
    }
    if (Touches(what, TProperty::Caption)) box_->setTitle(ToQ(box.Caption()));
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QGroupBox* box_;
};

// Shows a picture either stretched over the control or at its own size from the top left corner.
// loaded_ remembers the result of the last load, because a later change of bounds alone has to
// choose between the two again.
class ImagePeer : public ControlPeer {
 public:
  ImagePeer(FormView& view, TImage& image, QWidget* parent)
      : ControlPeer(view, image, new PictureWidget(parent)),
        picture_(static_cast<PictureWidget*>(widget_)) {}

 protected:
  void Apply(TProperty what) override {
    auto& image = static_cast<TImage&>(*control_);
    if (Touches(what, TProperty::Picture)) {
      loaded_ = picture_->Load(ToQ(image.Picture()));
      // Not stretched, the control takes the picture's own size.
      if (loaded_ && !image.Stretch()) {
        const QSize own = picture_->OwnSize();
        // The picture's own size is taken as layout pixels and written into the model, so it has
        // to happen before ApplyBounds below reads the control's size.
        image.SetBounds(image.Left(), image.Top(), own.width(), own.height());
      }
    }
    if (Touches(what, TProperty::Bounds) || Touches(what, TProperty::Picture)) {
      // The geometry is set first, as rect() is read just after it. Unstretched, a picture of 100
      // by 50 is drawn at a scale of 0.8 into 80 by 40 pixels; stretched, it fills the widget.
      ApplyBounds();
      const QSize own = picture_->OwnSize();
      picture_->SetTarget(image.Stretch() || !loaded_
                              ? picture_->rect()
                              : look_.Rect(0, 0, own.width(), own.height()));
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  PictureWidget* picture_;
  bool loaded_ = false;
};

// A bar with a single text panel. Font, colour and text go to the label inside, while bounds and
// visibility go to the bar.
class StatusBarPeer : public ControlPeer {
 public:
  StatusBarPeer(FormView& view, TStatusBar& bar, QWidget* parent)
      : ControlPeer(view, bar, new QStatusBar(parent)),
        bar_(static_cast<QStatusBar*>(widget_)),
        panel_(new QLabel) {
    bar_->setSizeGripEnabled(false);
    panel_->setTextFormat(Qt::PlainText);
    // The label was made without a parent; addWidget makes it a child of the bar, which then
    // deletes it.
    bar_->addWidget(panel_, 1);  // the one panel spans the whole bar
  }

 protected:
  void Apply(TProperty what) override {
    const auto& bar = static_cast<TStatusBar&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) {
      panel_->setFont(look_.Font(bar.Font()));
      Paint(*panel_, QPalette::WindowText, bar.Font().Color);
    }
    if (Touches(what, TProperty::Caption)) {
      panel_->setText(ToQ(bar.PanelText()));
      panel_->setAlignment(HorizontalAlignment(bar.PanelAlignment()) | Qt::AlignVCenter);
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QStatusBar* bar_;
  QLabel* panel_;
};

// A control of a kind with no widget of its own: a plain area for its children.
class PanelPeer : public ControlPeer {
 public:
  // Takes the control by its base class, so it uses only what controls have in common. It handles
  // no colour.
  PanelPeer(FormView& view, TControl& control, QWidget* parent)
      : ControlPeer(view, control, new QWidget(parent)) {}

 protected:
  void Apply(TProperty what) override {
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) widget_->setFont(look_.Font(control_->Font()));
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }
};

// Picks the peer by the first cast that succeeds, so a derived kind has to stand before its base:
// TStaticText before TLabel, TSpinEdit before TEdit. In the other order a static text would be
// shown as a plain label and lose its bevel. The form and the sheets ignore the parent given here.
std::unique_ptr<ControlPeer> MakePeer(FormView& view, TControl& control, QWidget* parent) {
  if (auto* c = dynamic_cast<TForm*>(&control)) return std::make_unique<FormPeer>(view, *c);
  if (auto* c = dynamic_cast<TPageControl*>(&control))
    return std::make_unique<PageControlPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TTabSheet*>(&control)) return std::make_unique<SheetPeer>(view, *c);
  if (auto* c = dynamic_cast<TStaticText*>(&control))
    return std::make_unique<StaticTextPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TLabel*>(&control))
    return std::make_unique<LabelPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TSpinEdit*>(&control))
    return std::make_unique<SpinEditPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TEdit*>(&control)) return std::make_unique<EditPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TComboBox*>(&control))
    return std::make_unique<ComboBoxPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TMemo*>(&control)) return std::make_unique<MemoPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TButton*>(&control))
    return std::make_unique<ButtonPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TGroupBox*>(&control))
    return std::make_unique<GroupBoxPeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TImage*>(&control))
    return std::make_unique<ImagePeer>(view, *c, parent);
  if (auto* c = dynamic_cast<TStatusBar*>(&control))
    return std::make_unique<StatusBarPeer>(view, *c, parent);
  return std::make_unique<PanelPeer>(view, control, parent);
}

// Tells Stack which controls must not be raised above the others. The casts also accept classes
// derived from these two.
bool IsGraphic(const TControl& control) {
  return dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TImage*>(&control);
}

}  // namespace

// ---- ControlPeer ----

ControlPeer::ControlPeer(FormView& view, TControl& control, QWidget* widget)
    : view_(view), look_(view.Look()), control_(&control), widget_(widget) {
  // The widget carries the control's name, by which a style sheet or findChild can pick it out.
  widget_->setObjectName(ToQ(control.Name()));
  Watch(widget_, false);
}

ControlPeer::~ControlPeer() {
  // Does nothing when the view has already detached the peer, since control_ is then null.
  Detach();
}

void ControlPeer::Adopt(ControlPeer&) {}

void ControlPeer::Update(TProperty what) {
  // Apply may use control_ without a test of its own because of this line; calling it from
  // elsewhere needs the same care.
  if (!control_) return;
  // What the model pushes is not echoed back to it.
  std::vector<std::unique_ptr<QSignalBlocker>> blockers;
  // The blockers last until the end of this method and then restore each widget's earlier state,
  // also if Apply throws. QPointer turns null when a widget has been deleted, so such a widget is
  // passed over.
  for (const QPointer<QWidget>& widget : blocked_) {
    if (widget) blockers.push_back(std::make_unique<QSignalBlocker>(widget.data()));
  }
  Apply(what);
  // Only a change of the tab order itself leads to a new chain. A full update does not, as
  // FormView arranges the chain once after attaching a whole group of peers.
  if (what == TProperty::TabOrder) view_.ArrangeTabOrder();
}

void ControlPeer::ControlDestroyed() {
  // Only forgets the control and does not call AttachPeer on it, as Detach does, because the
  // control is on its way out.
  control_ = nullptr;
}

void ControlPeer::Detach() {
  // control_ is cleared before the model is called, so a call that comes back to this peer already
  // finds it null, and a second Detach has no effect.
  if (TControl* control = std::exchange(control_, nullptr)) control->AttachPeer(nullptr);
}

void ControlPeer::ApplyBounds() {
  // Both edges are rounded, not the width. At a scale of 0.8 a control at 3 with a width of 4 runs
  // from 2.4 to 5.6, so from 2 to 6, and a neighbour at 7 starts at 6 as well. Rounding the width
  // of 3.2 to 3 would leave a gap of one pixel.
  widget_->setGeometry(
      look_.Rect(control_->Left(), control_->Top(), control_->Width(), control_->Height()));
}

void ControlPeer::ApplyVisible() {
  widget_->setVisible(control_->Visible());
}

void ControlPeer::ApplyFocusPolicy() {
  // Out of the Tab key's round, a control still takes the focus by a click.
  if (QWidget* focus = FocusWidget()) {
    // A peer without a focus widget, such as a label's, is left alone.
    focus->setFocusPolicy(control_->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void ControlPeer::Watch(QWidget* widget, bool keys, bool block) {
  // May be called again for the same widget, as derived constructors do to add keys after the base
  // constructor has watched it. The filter is then not installed twice. A widget watched with
  // block false keeps sending its signals during Update, which the tab bar needs to turn the page.
  if (std::find(watched_.begin(), watched_.end(), widget) == watched_.end()) {
    watched_.emplace_back(widget);
    widget->installEventFilter(this);
  }
  if (block && std::find(blocked_.begin(), blocked_.end(), widget) == blocked_.end()) {
    blocked_.emplace_back(widget);
  }
  if (keys) key_widgets_.push_back(widget);
}

bool ControlPeer::KeyPress(QKeyEvent*) {
  return false;
}
bool ControlPeer::KeyRelease(QKeyEvent*) {
  return false;
}

// Sees the events of the watched widgets before they do. True swallows the event and false lets
// the widget handle it; focus events are only noted and then passed on.
bool ControlPeer::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  const bool keys =
      std::find(key_widgets_.begin(), key_widgets_.end(), watched) != key_widgets_.end();
  switch (event->type()) {
    case QEvent::FocusIn:
      // The model learns of a focus change however it came about, by mouse, key or program.
      if (TForm* form = control_->Form()) form->SetFocusedControl(control_);
      break;
    case QEvent::FocusOut:
      FocusOut();
      break;
    case QEvent::KeyPress:
      // Only widgets watched for keys get this far. A key that the line of a spin edit leaves
      // unused moves on to the field around it, which is watched without keys, so the model does
      // not hear the same key twice.
      if (keys) return RoutedKey(watched, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
      if (keys) return KeyRelease(static_cast<QKeyEvent*>(event));
      break;
    default:
      break;
  }
  return false;
}

// Decides who gets a key: Enter goes to the form, Tab and Ctrl+Tab move the focus or the page, and
// the rest goes to the peer's own KeyPress. The result is that of eventFilter, true for a key that
// is used up.
bool ControlPeer::RoutedKey(QObject* watched, QKeyEvent* event) {
  // The window hears only the keys meant for itself, not those its children let pass.
  if (watched == widget_ && widget_->isWindow()) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != widget_) return false;
  }
  TForm* form = control_->Form();
  if (!form) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The model's answer decides whether the widget still sees the key.
    return form->UserPressedEnter(control_, shift, ctrl, alt);
  }
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // Shift+Tab usually arrives as Key_Backtab but may come as Key_Tab with the modifier; both go
    // backwards. Ctrl+Shift+Tab therefore turns the pages backwards.
    const bool forward = !shift && key != Qt::Key_Backtab;
    if (alt) return false;
    if (ctrl) {
      TPageControl* pages = FindPageControl(*control_);
      if (!pages) return false;
      pages->UserSelectNextPage(forward);
      // The page that held the focus may now be hidden, so the model is told where the focus has
      // gone.
      view_.FollowFocus();
      return true;
    }
    // Round every tab stop of the window, the tab strip among them, on every page alike.
    if (TControl* next = form->UserTab(control_, forward)) view_.FocusOn(*next);
    // Used up even when there is no next control, so Qt does not move the focus by a rule of its
    // own.
    return true;
  }
  return KeyPress(event);
}

// ---- FormView ----

FormView::FormView(const QtLook& look, TForm& form) : look_(look), form_(&form) {
  // The form goes in first, which is why front() below is its peer. window_ owns that widget, and
  // the others are deleted along with it as its children.
  Build(form, nullptr);
  window_.reset(peers_.front()->Widget());
  // Attaching replays each control's state; the page control finds its sheets made already.
  AttachFrom(0);
  // Until this point Build defers pages, UserSelected ignores the tab widget's signals and
  // ArrangeTabOrder returns at once, so it must be set before the call that follows.
  built_ = true;
  ArrangeTabOrder();
}

void FormView::AttachFrom(std::size_t first_peer) {
  // Counts by index, because attaching a page control calls RealizeSheet, which may add to peers_
  // and move its storage.
  for (std::size_t i = first_peer; i < peers_.size(); ++i) {
    peers_[i]->Control()->AttachPeer(peers_[i].get());
  }
}

// A missing peer is taken to mean a page not made yet: the nearest sheet at or above the control
// is realised and the lookup repeated. The result can still be null, so callers must test it.
ControlPeer* FormView::RealizedPeerOf(const TControl& control) {
  if (ControlPeer* peer = PeerOf(control)) return peer;
  for (TControl* c = const_cast<TControl*>(&control); c; c = c->Parent()) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(c)) {
      RealizeSheet(*sheet);
      break;
    }
  }
  return PeerOf(control);
}

void FormView::RealizeSheet(const TTabSheet& sheet) {
  const auto it = std::find(deferred_.begin(), deferred_.end(), &sheet);
  if (it == deferred_.end()) return;
  // The entry goes before the building starts, so a nested call for the same sheet returns above
  // and makes no second set of widgets.
  deferred_.erase(it);
  ControlPeer* sheet_peer = PeerOf(sheet);
  // Marks where the new peers begin, so that the ones attached earlier are not attached again.
  const std::size_t first = peers_.size();
  for (TControl* child : sheet.Children()) Build(*child, sheet_peer);
  // Build left a deferred sheet before stacking its children, so it is done here, once they all
  // have peers.
  Stack(sheet);
  AttachFrom(first);
  ArrangeTabOrder();
  // Widgets made under a page already polished miss the inner parts of the application's style
  // sheet (the memos' scroll bars) until they are polished again.
  for (QScrollBar* bar : sheet_peer->Widget()->findChildren<QScrollBar*>()) {
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
  }
}

FormView::~FormView() {
  // The order matters. Deleting widgets can send focus events to the filters, and a detached peer
  // ignores them; otherwise they would reach the model, or a spin edit's timer that is already
  // deleted. The peers go last and do not delete their widgets.
  for (const auto& peer : peers_) peer->Detach();
  window_.reset();
  peers_.clear();
}

ControlPeer* FormView::PeerOf(const TControl& control) const {
  const auto it = by_control_.find(&control);
  return it == by_control_.end() ? nullptr : it->second;
}

void FormView::Build(TControl& control, ControlPeer* parent) {
  auto made = MakePeer(*this, control, parent ? parent->ChildArea() : nullptr);
  ControlPeer& peer = *made;
  // Entered before the children are built, since stacking and page lookups go through PeerOf. The
  // reference stays valid when peers_ grows, because the vector moves only the pointers.
  by_control_[&control] = &peer;
  peers_.push_back(std::move(made));
  if (parent) parent->Adopt(peer);
  if (auto* sheet = dynamic_cast<TTabSheet*>(&control)) {
    const TPageControl* pages = sheet->PageControl();
    // The sheet's own peer and tab exist by now; only its contents wait. Once the form is built
    // nothing is deferred, so pages inside a page realised later are made with it.
    if (!built_ && pages && pages->ActivePage() != sheet) {
      deferred_.push_back(sheet);
      return;
    }
  }
  for (TControl* child : control.Children()) Build(*child, &peer);
  Stack(control);
}

void FormView::Stack(const TControl& control) {
  // Pictures lie behind everything, then labels, then the windowed controls, each group in
  // the order of the form description.
  if (dynamic_cast<const TPageControl*>(&control)) return;
  const auto& children = control.Children();
  for (TControl* child : children) {
    // Each raise puts a widget on top, so going forwards keeps the order. For an edit, a label, an
    // image and a button in that order, the result from the bottom up is image, label, edit,
    // button. The children must have peers already.
    if (!IsGraphic(*child)) PeerOf(*child)->Widget()->raise();
  }
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Going backwards, the first picture is lowered last and ends up at the very bottom, with the
    // later ones above it.
    if (dynamic_cast<TImage*>(*it)) PeerOf(**it)->Widget()->lower();
  }
}

void FormView::CollectFocusChain(const TControl& parent, std::vector<QWidget*>& chain) const {
  for (const TControl* child : parent.ChildrenInTabOrder()) {
    const ControlPeer* peer = PeerOf(*child);
    // A control comes before its own children, so a tab strip precedes what stands on its pages.
    // Controls on a deferred page have no peer yet and are passed over, which is why RealizeSheet
    // arranges the order anew.
    if (peer && peer->FocusWidget()) chain.push_back(peer->FocusWidget());
    CollectFocusChain(*child, chain);
  }
}

void FormView::ArrangeTabOrder() {
  if (!built_ || !form_) return;
  std::vector<QWidget*> chain;
  CollectFocusChain(*form_, chain);
  // Links neighbours from the front: a chain of A, B and C gives the calls A to B and then B to C.
  // Each call relies on the one before it, so the order must be kept.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::FocusOn(const TControl& control) {
  // Makes the page's widgets if need be, as the model's next tab stop may lie on a page not shown
  // before.
  ControlPeer* peer = RealizedPeerOf(control);
  if (QWidget* widget = peer ? peer->FocusWidget() : nullptr) widget->setFocus(Qt::TabFocusReason);
}

void FormView::FollowFocus() {
  if (!form_) return;
  // Climbs from the focused widget through its parents until one belongs to a peer with a live
  // control. A focused part inside a composite thus leads to its control, and with nothing focused
  // the model is left as it is.
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    for (const auto& peer : peers_) {
      if (peer->Control() && (peer->FocusWidget() == widget || peer->Widget() == widget)) {
        form_->SetFocusedControl(peer->Control());
        return;
      }
    }
  }
}

void FormView::FormDestroyed() {
  // From here on ArrangeTabOrder and FollowFocus do nothing. The test for a window covers a form
  // that goes before the constructor has set window_.
  form_ = nullptr;
  if (window_) window_->hide();
}
