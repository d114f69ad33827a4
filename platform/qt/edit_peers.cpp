// The fields the user types into: single-line edits, spin edits (a field with two spin
// buttons) and memos, the multi-line edits.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <utility>

#include "platform/qt/control_peer.h"
#include "platform/qt/widgets.h"

namespace {

class EditPeer : public ControlPeer {
 public:
  EditPeer(FormView& view, TEdit& edit, QWidget* parent)
      : EditPeer(view, edit, new QLineEdit(parent), nullptr) {}

  QWidget* FocusWidget() const override { return line_; }

 protected:
  // The widget is the line itself, or a composite around it.
  EditPeer(FormView& view, TEdit& edit, QLineEdit* line, QWidget* composite)
      : ControlPeer(view, edit, composite ? composite : line), line_(line) {
    Watch(line_, true);
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (auto* edit = static_cast<TEdit*>(control_)) edit->UserChangedText(FromQ(text));
    });
  }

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
    if (Touches(what, TProperty::MaxLength))
      line_->setMaxLength(edit.MaxLength() > 0 ? edit.MaxLength() : INT_MAX);
    if (Touches(what, TProperty::Caption)) {
      // Only a real change is written, so the cursor stays where the user left it.
      const QString text = ToQ(edit.Text());
      if (line_->text() != text) line_->setText(text);
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

  // Each typed character goes to the model first, which may refuse it.
  bool KeyPress(QKeyEvent* event) override {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    auto& edit = static_cast<TEdit&>(*control_);
    for (const char32_t code : event->text().toUcs4()) {
      if (code < 32 || code == 127) continue;  // control keys pass
      const AnsiString typed = FromQ(QString::fromUcs4(&code, 1));
      if (typed.size() == 1 && !edit.UserKeyPress(typed[0])) return true;
    }
    return false;
  }

  QLineEdit* line_;
};

class SpinEditPeer : public EditPeer {
 public:
  SpinEditPeer(FormView& view, TSpinEdit& spin, QWidget* parent)
      : SpinEditPeer(view, spin, new SpinField(parent)) {}

 protected:
  bool KeyPress(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
      if (!event->isAutoRepeat()) StartStepping(event->key() == Qt::Key_Up ? 1 : -1);
      return true;  // the held key repeats on the field's own timer
    }
    return EditPeer::KeyPress(event);
  }

  bool KeyRelease(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) return false;
    if (!event->isAutoRepeat()) repeat_->stop();
    return true;
  }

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
      repeat_->setInterval(100);
      Step(direction_);
    });
    // A spin button steps on pressing, and again while held (its own auto-repeat).
    const std::pair<QToolButton*, int> buttons[] = {{field->UpButton(), 1},
                                                    {field->DownButton(), -1}};
    for (const auto& [button, step] : buttons) {
      connect(button, &QToolButton::pressed, this, [this, direction = step] {
        if (!control_) return;
        line_->setFocus(Qt::MouseFocusReason);
        Step(direction);
      });
    }
  }

  void StartStepping(int direction) {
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

class MemoPeer : public ControlPeer {
 public:
  MemoPeer(FormView& view, TMemo& memo, QWidget* parent)
      : ControlPeer(view, memo, new QPlainTextEdit(parent)),
        edit_(static_cast<QPlainTextEdit*>(widget_)) {
    edit_->setTabChangesFocus(true);
    Watch(edit_, true);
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
    if (Touches(what, TProperty::ScrollBars)) {
      const bool vertical =
          memo.ScrollBars() == TScrollStyle::Vertical || memo.ScrollBars() == TScrollStyle::Both;
      const bool horizontal =
          memo.ScrollBars() == TScrollStyle::Horizontal || memo.ScrollBars() == TScrollStyle::Both;
      edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    }
    if (Touches(what, TProperty::WordWrap)) {
      edit_->setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth
                                             : QPlainTextEdit::NoWrap);
    }
    if (Touches(what, TProperty::Border)) {
      // The style sheet draws the frame by the "bordered" property, whole at any scale.
      edit_->setFrameShape(QFrame::StyledPanel);
      SetStyleProperty(*edit_, "bordered", memo.Bordered());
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
      if (edit_->toPlainText() != text) edit_->setPlainText(text);
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QPlainTextEdit* edit_;
};

}  // namespace

void EnterEditPeers(PeerTable& table) {
  EnterPeer<TEdit, EditPeer>(table);
  EnterPeer<TSpinEdit, SpinEditPeer>(table);
  EnterPeer<TMemo, MemoPeer>(table);
}
