// 「ふりかえり」 on the desktop: the running deck's tiles, their marks and the three buttons.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <functional>

#include "draw/qpainter_canvas.h"
#include "drills/card_session.h"
#include "forms/review_form.h"

namespace numbario {

// The tiles in deck order; a click or the keys (arrows, Home, End, Space, Enter) toggle a mark in
// the session at once.
class ReviewTiles : public QWidget {
  Q_OBJECT
 public:
  ReviewTiles(CardSession& session, CellFonts& fonts, QWidget* parent);
  void setLayout(const ReviewLayout& layout);
  int focusedCard() const { return focus_; }
  // The tile of card `card` (1-based), in this widget's coordinates.
  QRect tileRect(int card) const;

 signals:
  void marksChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void toggle(int card);
  CardSession& session_;
  CellFonts& fonts_;
  ReviewLayout layout_;
  int focus_ = 1;
};

class TfrmReview : public QDialog {
  Q_OBJECT
 public:
  // `startMarked` deals the marked cards as a new deck once the window has closed.
  TfrmReview(CardSession& session, CellFonts& fonts, std::function<void()> startMarked, QWidget* parent);
  ReviewTiles* tiles = nullptr;
  QScrollArea* scroller = nullptr;
  std::array<QPushButton*, 3> buttons{};  // kReviewButtons' order

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange();
  void pullButtons();
  CardSession& session_;
};

}  // namespace numbario
