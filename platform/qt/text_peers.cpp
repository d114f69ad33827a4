// What the window shows and the user does not edit: labels, static texts, pictures and the
// status bar.

#include <QLabel>
#include <QStatusBar>

#include "platform/qt/control_peer.h"
#include "platform/qt/widgets.h"

namespace {

class LabelPeer : public ControlPeer {
 public:
  LabelPeer(FormView& view, TLabel& label, QWidget* parent)
      : ControlPeer(view, label, new QLabel(parent)), label_(static_cast<QLabel*>(widget_)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(true);  // opaque, in the colour of its page
    label_->setIndent(0);
    label_->setMargin(0);
  }

  Layer StackLayer() const override { return Layer::Text; }

 protected:
  void Apply(TProperty what) override {
    const auto& label = static_cast<TLabel&>(*control_);
    if (Touches(what, TProperty::Bounds)) ApplyBounds();
    if (Touches(what, TProperty::Font)) label_->setFont(look_.Font(label.ShownFont()));
    if (Touches(what, TProperty::Font) || Touches(what, TProperty::Color)) {
      Paint(*label_, QPalette::WindowText, label.Font().Color, QPalette::Window, label.Color());
    }
    if (Touches(what, TProperty::Caption)) label_->setText(ToQ(label.Caption()));
    if (Touches(what, TProperty::Alignment)) label_->setAlignment(TextAlignment(label));
    if (Touches(what, TProperty::Border)) ApplyFrame();
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

  virtual void ApplyFrame() {}
  virtual Qt::Alignment TextAlignment(const TLabel& label) const {
    return HorizontalAlignment(label.Alignment()) | Qt::AlignTop;
  }

  QLabel* label_;
};

class StaticTextPeer : public LabelPeer {
 public:
  StaticTextPeer(FormView& view, TStaticText& text, QWidget* parent)
      : LabelPeer(view, text, parent) {}

 protected:
  // The style sheet draws the bevel by its "bevel" property, whole at any scale.
  void ApplyFrame() override {
    const auto& text = static_cast<TStaticText&>(*control_);
    switch (text.BorderStyle()) {
      case TStaticBorderStyle::Sunken:
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        SetStyleProperty(*label_, "bevel", QStringLiteral("sunken"));
        break;
      case TStaticBorderStyle::Single:
        label_->setFrameStyle(QFrame::Box | QFrame::Plain);
        SetStyleProperty(*label_, "bevel", QStringLiteral("single"));
        break;
      case TStaticBorderStyle::None:
        label_->setFrameStyle(QFrame::NoFrame);
        SetStyleProperty(*label_, "bevel", QStringLiteral("none"));
        break;
    }
    label_->setLineWidth(1);
    label_->setMargin(0);
  }
  // The model leaves room round the text for its bevel on every side: the text stands in the
  // middle of the height.
  Qt::Alignment TextAlignment(const TLabel& label) const override {
    return HorizontalAlignment(label.Alignment()) | Qt::AlignVCenter;
  }
};

class ImagePeer : public ControlPeer {
 public:
  ImagePeer(FormView& view, TImage& image, QWidget* parent)
      : ControlPeer(view, image, new PictureWidget(parent)),
        picture_(static_cast<PictureWidget*>(widget_)) {}

  Layer StackLayer() const override { return Layer::Picture; }

 protected:
  void Apply(TProperty what) override {
    auto& image = static_cast<TImage&>(*control_);
    if (Touches(what, TProperty::Picture)) loaded_ = picture_->Load(ToQ(image.Picture()));
    const bool placed = Touches(what, TProperty::Picture) || Touches(what, TProperty::Stretch);
    // Not stretched, the control takes the picture's own size.
    if (placed && loaded_ && !image.Stretch()) {
      const QSize own = picture_->OwnSize();
      image.SetBounds(image.Left(), image.Top(), own.width(), own.height());
    }
    // The picture has no ground of its own: its parent's shows through, unless the image has
    // a colour of its own.
    if (Touches(what, TProperty::Color) && !image.ParentColor()) {
      Paint(*picture_, QPalette::WindowText, image.Font().Color, QPalette::Window, image.Color());
      picture_->setAutoFillBackground(true);
    }
    if (Touches(what, TProperty::Bounds) || placed) {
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

class StatusBarPeer : public ControlPeer {
 public:
  StatusBarPeer(FormView& view, TStatusBar& bar, QWidget* parent)
      : ControlPeer(view, bar, new QStatusBar(parent)),
        bar_(static_cast<QStatusBar*>(widget_)),
        panel_(new QLabel) {
    bar_->setSizeGripEnabled(false);
    panel_->setTextFormat(Qt::PlainText);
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
    // The bar keeps the look's own ground unless it has a colour of its own.
    if (Touches(what, TProperty::Color) && !bar.ParentColor()) {
      Paint(*bar_, QPalette::WindowText, bar.Font().Color, QPalette::Window, bar.Color());
      bar_->setAutoFillBackground(true);
    }
    if (Touches(what, TProperty::Caption)) panel_->setText(ToQ(bar.PanelText()));
    if (Touches(what, TProperty::Alignment)) {
      panel_->setAlignment(HorizontalAlignment(bar.PanelAlignment()) | Qt::AlignVCenter);
    }
    if (Touches(what, TProperty::Visible)) ApplyVisible();
  }

 private:
  QStatusBar* bar_;
  QLabel* panel_;
};

}  // namespace

void EnterTextPeers(PeerTable& table) {
  EnterPeer<TLabel, LabelPeer>(table);
  EnterPeer<TStaticText, StaticTextPeer>(table);
  EnterPeer<TImage, ImagePeer>(table);
  EnterPeer<TStatusBar, StatusBarPeer>(table);
}
