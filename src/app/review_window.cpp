// The review window's widgets, built from its description, and their events.
#include "app/review_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "draw/japanese_font.h"
#include "draw/review_tiles.h"

namespace numbario {

// Shows the running deck as a scrolling grid of tiles on which cards are marked, above a row of
// buttons that act on the marks. The marks live in the session: the tiles read them at each paint
// and write them on a click or key, then signal the dialog to refresh its buttons. The dialog
// computes the layout on showing and on every resize and hands it to the tiles, which use it for
// painting, hit tests and key moves. Card numbers are 1-based throughout, while the layout's tiles
// are indexed from 0.
ReviewTiles::ReviewTiles(CardSession& session, CellFonts& fonts, QWidget* parent)
    : QWidget(parent), session_(session), fonts_(fonts) {
  setObjectName(QStringLiteral("ReviewTiles"));
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background before a paint, so the painting has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReviewTiles::setLayout(const ReviewLayout& layout) {
  layout_ = layout;
  // The focus stays on an existing card when the deck shrinks: 12 becomes 10 with ten tiles. With
  // none the upper bound is still 1, as std::clamp needs bounds in order.
  focus_ = std::clamp(focus_, 1, std::max(1, static_cast<int>(layout_.tiles.size())));
  setFixedSize(layout_.area.w, layout_.contentHeight);
  update();
}

QRect ReviewTiles::tileRect(int card) const {
  if (card < 1 || card > static_cast<int>(layout_.tiles.size())) return {};
  const Box& t = layout_.tiles[static_cast<std::size_t>(card - 1)];
  return {t.x, t.y, t.w, t.h};
}

void ReviewTiles::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPainterCanvas canvas(painter, fonts_);
  const std::size_t cards = layout_.tiles.size();
  // A plain bool array, because std::vector<bool> packs its values and cannot back a
  // std::span<const bool>.
  const auto marked = std::make_unique<bool[]>(cards + 1);
  for (std::size_t k = 1; k <= cards; ++k) marked[k - 1] = session_.Marked(static_cast<std::int32_t>(k));
  // Without the keyboard focus it passes 0, which is no card's number.
  PaintReviewTiles(session_.state(), layout_, std::span<const bool>(marked.get(), cards), hasFocus() ? focus_ : 0, canvas);
}

void ReviewTiles::mousePressEvent(QMouseEvent* event) {
  for (int card = 1; card <= static_cast<int>(layout_.tiles.size()); ++card) {
    if (!tileRect(card).contains(event->position().toPoint())) continue;
    focus_ = card;
    toggle(card);
    return;
  }
  QWidget::mousePressEvent(event);
}

// The toggling keys return at once; the moving keys share the scroll and repaint below. A key not
// handled here goes to QWidget, which ignores it, so it travels on to the dialog, where Esc closes
// the window.
void ReviewTiles::keyPressEvent(QKeyEvent* event) {
  const int cards = static_cast<int>(layout_.tiles.size());
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: toggle(focus_); return;
    case Qt::Key_Left: focus_ = ReviewFocusAfter("ArrowLeft", focus_, cards, layout_.columns); break;
    case Qt::Key_Right: focus_ = ReviewFocusAfter("ArrowRight", focus_, cards, layout_.columns); break;
    case Qt::Key_Up: focus_ = ReviewFocusAfter("ArrowUp", focus_, cards, layout_.columns); break;
    case Qt::Key_Down: focus_ = ReviewFocusAfter("ArrowDown", focus_, cards, layout_.columns); break;
    case Qt::Key_Home: focus_ = ReviewFocusAfter("Home", focus_, cards, layout_.columns); break;
    case Qt::Key_End: focus_ = ReviewFocusAfter("End", focus_, cards, layout_.columns); break;
    default: QWidget::keyPressEvent(event); return;
  }
  // QScrollArea puts its widget inside a viewport, so the scroll area is the grandparent. Margins
  // of half the tile around its centre bring the whole tile into view: 100 and 50 for one of 200
  // by 100.
  if (auto* scroller = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
    const QRect r = tileRect(focus_);
    scroller->ensureVisible(r.center().x(), r.center().y(), r.width() / 2, r.height() / 2);
  }
  update();
}

void ReviewTiles::toggle(int card) {
  // A mark the session refuses changes nothing, so neither a repaint nor the signal follows.
  if (!session_.SetMark(card, !session_.Marked(card))) return;
  update();
  emit marksChanged();
}

TfrmReview::TfrmReview(CardSession& session, CellFonts& fonts, std::function<void()> startMarked, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(ToQString(kReviewFormName));
  setWindowTitle(ToQString(kReviewCaption));
  setFont(JapaneseUiFont(15));
  setModal(true);
  scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("ReviewScroller"));
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setFocusPolicy(Qt::NoFocus);
  tiles = new ReviewTiles(session_, fonts, scroller);
  scroller->setWidget(tiles);
  for (std::size_t i = 0; i < kReviewButtons.size(); ++i) {
    buttons[i] = new QPushButton(ToQString(kReviewButtons[i].caption), this);
    buttons[i]->setObjectName(ToQString(kReviewButtons[i].name));
    buttons[i]->setAutoDefault(true);
  }
  connect(tiles, &ReviewTiles::marksChanged, this, [this] { pullButtons(); });
  connect(buttons[0], &QPushButton::clicked, this, [this, startMarked] {
    // The dialog closes first, so the new deck is not started under an open modal window.
    accept();
    startMarked();
  });
  connect(buttons[1], &QPushButton::clicked, this, [this] {
    session_.ClearMarks();
    // ClearMarks() bypasses toggle(), so the repaint and the button refresh are asked for here.
    tiles->update();
    pullButtons();
  });
  connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
  setMinimumSize(480, 320);
}

void TfrmReview::showEvent(QShowEvent* event) {
  // Nine tenths of the owner, but at least 640 by 480: an owner of 1000 by 700 gives 900 by 630,
  // one of 600 by 500 gives 640 by 480.
  if (QWidget* owner = parentWidget()) resize(std::max(640, owner->width() * 9 / 10), std::max(480, owner->height() * 9 / 10));
  // Called directly because a resize to the same size brings no resize event, while the deck may
  // have changed since the last showing.
  arrange();
  pullButtons();
  QDialog::showEvent(event);
  tiles->setFocus();
}

void TfrmReview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  arrange();
}

// Lays out at full width first and again only if the tiles are too tall for their area. With a
// width of 900 and a bar of 16, the second pass gets 884. Only the tile fields and the area's
// width come from it; the buttons and the area's height keep the full-width result.
void TfrmReview::arrange() {
  const int cards = session_.EntryEnabled(true) ? session_.state().QuestNum : 0;
  ReviewLayout layout = LayOutReview(width(), height(), cards);
  if (layout.contentHeight > layout.area.h) {
    // The scroll bar takes its width from the tiles.
    const int bar = scroller->verticalScrollBar()->sizeHint().width();
    const ReviewLayout narrower = LayOutReview(width() - bar, height(), cards);
    layout.tiles = narrower.tiles;
    layout.tile = narrower.tile;
    layout.columns = narrower.columns;
    layout.contentHeight = narrower.contentHeight;
    layout.area.w = narrower.area.w;
  }
  scroller->setGeometry(0, 0, width(), layout.area.h);
  tiles->setLayout(layout);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Box& b = layout.buttons[i];
    buttons[i]->setGeometry(b.x, b.y, b.w, b.h);
  }
}

// With no marks the first button is disabled, so startMarked is not run for an empty choice.
void TfrmReview::pullButtons() { buttons[0]->setEnabled(!session_.Marks().empty()); }

}  // namespace numbario
