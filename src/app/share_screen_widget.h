// 「みんなの端末で」 on the desktop: the running deck's code in large type over the whole main window.
#pragma once

#include <QWidget>

class QLabel;

namespace numbario {

// Built from ShareScreen() with the parts a window without a web address shows (the desktop has
// none: no QR code, no link). Esc or 「とじる」 closes it; while it shows, no key or click reaches
// what is under it. It keeps to its parent's size.
class TShareScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TShareScreen(QWidget* parent);

  // Shows `code` over the parent and focuses the part the description names first.
  void open(const QString& code);
  void closeScreen();

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitCode();

  QLabel* code_ = nullptr;
};

}  // namespace numbario
