#pragma once
// The two widgets that Qt has no ready equivalent of. They are what the widgetset hands out for
// a spin edit and an image, so they carry their own meta-object: a caller tells them apart with
// qobject_cast, and a style sheet can select them by class.

#include <QByteArray>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QToolButton>
#include <QTransform>
#include <QWidget>

// A text field with two small spin buttons at its right edge; the field takes the focus.
class SpinField : public QWidget {
  Q_OBJECT

 public:
  explicit SpinField(QWidget* parent);
  QLineEdit* Edit() const { return edit_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
};

// Paints a vector picture into a rectangle of its own, with no background. The parts of the
// picture marked for crisp edges are drawn on whole device pixels.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureWidget(QWidget* parent);
  // Returns false when the picture cannot be read.
  bool Load(const QString& resource);
  // The picture's own size, in its own pixels.
  QSize OwnSize() const { return renderer_.defaultSize(); }
  // Where the picture goes, in widget pixels.
  void SetTarget(const QRect& target);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
  bool loaded_ = false;
  QRect target_;
  // The picture's text, and the picture with its crisp edges moved for the device mapping it
  // was last drawn with.
  QByteArray svg_;
  QSvgRenderer snapped_;
  QTransform snapped_for_;
  bool crisp_ = false;
};
