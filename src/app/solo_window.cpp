// The desktop's solo window and screen.
#include "app/solo_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/card_accessible.h"
#include "draw/faces.h"
#include "dialogs/setup_dialog.h"

namespace numbario {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SoloErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("ナンバリオ"), message, QMessageBox::Ok, parent);
  // Plain text keeps Qt from reading markup into a message that happens to contain tag-like
  // characters.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// With no side to show it returns before a painter exists, leaving just the widget's background.
// Otherwise the session is settled to the widget's size first, since PaintCard then reads the
// session's state for that same size.
void PaintFace(QWidget* widget, CardSession& session, CellFonts& fonts, const CardFace& face) {
  if (face.side == FaceSide::None) return;
  session.Settle(widget->width(), widget->height());
  QPainter painter(widget);
  QPainterCanvas canvas(painter, fonts, nullptr);
  PaintCard(session.state(), face, canvas, widget->width(), widget->height());
}

// A missed card's question as an end tile.
class FaceView : public QWidget {
 public:
  FaceView(CardSession& session, CellFonts& fonts, std::int32_t tileCard, QWidget* parent)
      : QWidget(parent), session_(session), fonts_(fonts), tileCard_(tileCard) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // The face is put together at each paint from the session's current CardKind; only the card
    // number is fixed when the tile is made.
    PaintFace(this, session_, fonts_, {session_.state().CardKind, tileCard_, FaceSide::Question});
  }

 private:
  CardSession& session_;
  CellFonts& fonts_;
  std::int32_t tileCard_;
};

// The end's words as rich text: the limit, the score, the time, and the missed cards' code in type as
// large as fits `width` (at most an eighth of the window's `height`).
QString EndText(const SoloView& v, int width, int height, const QFont& font) {
  QStringList lines;
  for (const std::string& t : {v.timeUp, v.score, v.time}) {
    // Empty parts are skipped so they leave no blank line, and the rest is escaped because the
    // joined text is shown as HTML.
    if (!t.empty()) lines << Q(t).toHtmlEscaped();
  }
  if (v.missedCode.empty()) {
    lines << Q(v.noneMissed);
  } else {
    QFont code = font;
    // The search starts at an eighth of the height but not under 24 pixels: a height of 800 starts
    // at 100, a height of 160 at 24 rather than 20.
    code.setPixelSize(std::max(24, height / 8));
    // The size drops a pixel at a time until the code fits on one line. It stops at 12 pixels even
    // if the code is still wider than that.
    while (code.pixelSize() > 12 && QFontMetrics(code).horizontalAdvance(Q(v.missedCode)) > width) {
      code.setPixelSize(code.pixelSize() - 1);
    }
    lines << Q(kMissedCodeLabel) + QStringLiteral("<br><span style=\"font-size: %1px\">").arg(code.pixelSize()) +
                 Q(v.missedCode).toHtmlEscaped() + QStringLiteral("</span>");
  }
  return lines.join(QStringLiteral("<br>"));
}

}  // namespace

TSoloCard::TSoloCard(CardSession& session, CellFonts& fonts, QWidget* screen)
    : QWidget(screen), session_(session), fonts_(fonts) {}

// The parent is the screen given to the constructor, and it holds the keyboard focus on the card's
// behalf. Placing the card inside another widget would change what is tested here.
bool TSoloCard::hasKeys() const {
  const QWidget* screen = parentWidget();
  return screen->isVisible() && screen->window()->isActiveWindow() && screen->hasFocus();
}

// SoloFace is asked at each paint, so a call to update() is enough to bring a new card or its
// answer into view.
void TSoloCard::paintEvent(QPaintEvent*) { PaintFace(this, session_, fonts_, session_.SoloFace()); }

// Cancel goes straight to reject, while OK goes through BitBtn1Click, which accepts only if the
// deck could be started.
TfrmSolo::TfrmSolo(Start start, QWidget* parent)
    : QDialog(parent), widgets_(BuildForm(this, SoloForm())), start_(std::move(start)), errorBox_(SoloErrorBox) {
  setModal(true);
  connect(widgets_.get<QPushButton>("BitBtn1"), &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(widgets_.get<QPushButton>("BitBtn2"), &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSolo::BitBtn1Click() {
  SoloOptions options;
  // Only index 1 picks the second mode. Index 0, and -1 when no item is chosen, give the first, so
  // the table index stays in range.
  options.mode = kAnswerModes[widgets_.get<RadioGroup>("rgAnswer")->itemIndex() == 1 ? 1 : 0].mode;
  // toInt gives 0 for an empty field or text that is no number, and LimitSeconds turns the result
  // into the limit used.
  options.limitSeconds = LimitSeconds(widgets_.get<QLineEdit>("edtLimit")->text().toInt());
  const bool showTime = widgets_.get<QCheckBox>("cbShowTime")->isChecked();
  auto* code = widgets_.get<QLineEdit>("edtSoloCode");
  // This call both checks the code and starts the run. A returned text means nothing was started,
  // so the dialog stays open; no text means the run is already under way when accept closes the
  // dialog.
  if (const std::optional<std::string> error = start_(code->text().toStdString(), options, showTime)) {
    errorBox_(this, Q(*error));
    code->setFocus();
    code->selectAll();
    return;
  }
  accept();
}

void TfrmSolo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  FocusFirst(SoloForm(), widgets_);
}

// Builds all the widgets once and leaves the screen hidden with its timer stopped; open() brings
// it to life for a run. The mark is a child of the card, so it lies over the card and moves with
// it, while the other parts are children of the screen.
TSoloScreen::TSoloScreen(CardSession& session, CellFonts& fonts, QWidget* parent)
    : QWidget(parent), session_(session), fonts_(fonts) {
  setObjectName(QStringLiteral("soloScreen"));
  setAccessibleName(Q(kSoloScreenLabel));
  // A child widget does not fill its background by default, and the main window would show through
  // between the parts.
  setAutoFillBackground(true);
  setPalette(QPalette(QColor(0x20, 0x24, 0x2a)));
  setFocusPolicy(Qt::StrongFocus);
  // The timer has to be started before clock_ first reads it, as elapsed() means nothing on a
  // timer that was never started.
  elapsed_.start();
  clock_ = [this] { return elapsed_.elapsed(); };
  card_ = new TSoloCard(session_, fonts_, this);
  mark_ = new QLabel(card_);
  mark_->setAlignment(Qt::AlignCenter);
  mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  fields_ = new QLabel(this);
  time_ = new QLabel(this);
  end_ = new QLabel(this);
  tiles_ = new QWidget(this);
  for (QLabel* l : {fields_, time_, end_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: white"));
  }
  // This replaces the white-text sheet set in the loop above, so it must come after it.
  fields_->setStyleSheet(QStringLiteral("background: white; color: black; border: 3px solid #ffb000; border-radius: 8px"));
  for (const SoloButton& b : SoloButtons()) {
    // The reference points into the map: the first button of a screen finds a null entry, and the
    // new panel is stored through it for the buttons that follow.
    QWidget*& panel = panels_[b.screen];
    if (!panel) {
      panel = new QWidget(this);
      new QGridLayout(panel);
    }
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    auto* button = new QPushButton(Q(b.caption), panel);
    button->setObjectName(Q(b.name));
    button->setAccessibleName(Q(b.speech));
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keys with the screen: Enter answers
    button->setMinimumSize(48, 48);
    // The count before adding is the new button's position, filled row by row. With two columns
    // the fifth button has position 4 and lands in row 2, column 0.
    const int at = grid->count();
    const int columns = b.screen == SoloScreen::Pad ? kPadColumns : b.screen == SoloScreen::End ? 1 : 2;
    grid->addWidget(button, at / columns, at % columns);
    // The lambda outlives this loop, so it captures its own copy of the name.
    const std::string name(b.name);
    connect(button, &QPushButton::clicked, this, [this, name] { press(name); });
  }
  connect(&timer_, &QTimer::timeout, this, &TSoloScreen::tick);
  timer_.setInterval(50);
  // An explicit hide keeps the screen from appearing along with its parent when the main window is
  // shown.
  hide();
}

// The search stays inside one screen's panel, so the same name can be used on several screens. It
// gives null for an unknown name, and at() throws for a screen that has no buttons.
QPushButton* TSoloScreen::button(SoloScreen screen, std::string_view name) const {
  return panels_.at(screen)->findChild<QPushButton*>(Q(name));
}

void TSoloScreen::open() {
  setGeometry(parentWidget()->rect());
  // The last run's view is dropped, so show() compares the new run with an empty view and not
  // with, say, an earlier end that had the same score.
  view_ = {};
  // This is the class's own show, which fills in the parts before the window appears. It hides the
  // inherited one, hence the qualified call on the next line.
  show(ViewOf(session_, clock_()));
  QWidget::show();
  raise();
  setFocus();
  timer_.start();
}

void TSoloScreen::press(const std::string& name) {
  // The keys come back to the screen after a press, as they do after a click.
  if (isVisible() && !hasFocus()) setFocus(Qt::OtherFocusReason);
  // The view is refreshed only when PressSolo reports true. The clock is read again for it, so the
  // time shown is the time after the press was handled.
  if (PressSolo(session_, name, clock_())) show(ViewOf(session_, clock_()));
}

void TSoloScreen::tick() {
  // The run moves on before its view is taken, so a limit reached at this tick is shown by the
  // same tick.
  session_.SoloTick(clock_());
  show(ViewOf(session_, clock_()));
}

QString TSoloScreen::endText() const { return end_->text(); }

// Runs at every tick as well as after a press, so the costly work hangs on what differs from the
// previous view. The comparisons must be made before view_ is overwritten, and view_ must be
// overwritten before layOut, which reads it.
void TSoloScreen::show(const SoloView& v) {
  const bool changed = v.card != view_.card || v.mark != view_.mark || v.screen != view_.screen;
  // True when the end first appears, or when it is replaced by an end with another score. Later
  // ticks on the same end leave the tiles and the text alone.
  const bool ended = v.screen == SoloScreen::End && (view_.screen != SoloScreen::End || view_.score != v.score);
  const bool speak = changed || ended || v.words != view_.words;
  view_ = v;
  for (const auto& [screen, panel] : panels_) panel->setVisible(screen == v.screen);
  const bool end = v.screen == SoloScreen::End;
  fields_->setVisible(v.screen == SoloScreen::Pad);
  QStringList parts;
  for (std::size_t i = 0; i < v.fields.size(); ++i) {
    // Units appear only when there is more than one field: the first gets the hour label, the
    // others the minute label.
    const std::string_view unit = v.fields.size() > 1 ? (i == 0 ? kHourLabel : kMinuteLabel) : "";
    parts << Q(v.fields[i]) + Q(unit);
  }
  fields_->setText(parts.join(QStringLiteral("  ")));
  mark_->setText(Q(v.mark));
  mark_->setStyleSheet(v.mark == kWrongMark ? QStringLiteral("color: #4090ff") : QStringLiteral("color: #ff4040"));
  // At the end the time is part of the end's words, so its own label is emptied and hidden.
  time_->setText(end ? QString() : Q(v.time));
  time_->setVisible(!end);
  // The words must be in place before AnnounceSurface is called below, because the card is known
  // to a screen reader by them.
  card_->setSpokenText(Q(v.words));
  end_->setVisible(end);
  tiles_->setVisible(end);
  if (ended) {
    end_->setTextFormat(Qt::RichText);
    end_->setAccessibleName(Q(v.words));
    // The old tiles are deleted at once, not later, so layOutEnd finds only the new ones among the
    // children.
    qDeleteAll(tiles_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    for (const std::int32_t card : v.missed) (new FaceView(session_, fonts_, card, tiles_))->show();
    // This comes before layOut because a hidden button takes no room in the panel's minimum size.
    button(SoloScreen::End, "AgainMissed")->setVisible(!v.missedCode.empty());
  }
  // A change of mark also needs a new layout, since the mark's size and corner depend on which
  // mark it is. A mere change of time does not.
  if (changed || ended) layOut();
  if (changed) card_->update();
  if (speak) AnnounceSurface(card_, true);
}

void TSoloScreen::layOut() {
  const int w = width();
  const int h = height();
  const int gap = 12;
  const bool portrait = h > w;
  // One unit is an eleventh of the shorter side, at least 48: 1100 x 800 gives 72, and a side of
  // 400 gives 48 rather than 36. Text is half a unit high.
  const int unit = std::max(48, std::min(w, h) / 11);
  QFont big = font();
  big.setPixelSize(unit / 2);
  for (const auto& entry : panels_) {
    for (QPushButton* b : entry.second->findChildren<QPushButton*>()) {
      b->setFont(big);
      b->setMinimumHeight(unit);
      b->setMaximumHeight(unit * 3 / 2);  // the keys grow into the room below the card, this far
      b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
  }
  fields_->setFont(big);
  time_->setFont(big);
  end_->setFont(big);
  if (view_.screen == SoloScreen::End) {
    layOutEnd(gap, big);
    return;
  }
  const int line = unit;
  const int timeLine = view_.time.empty() ? 0 : line;
  // Upright, the card gives way until the keys have their room below it.
  const int keysMin = panels_[view_.screen]->layout()->minimumSize().height();
  const int sideHeight = std::min(h - 3 * gap - line, std::max(h * 2 / 5 - gap, timeLine + line + gap + keysMin));
  const QRect side = portrait ? QRect(gap, h - gap - sideHeight, w - 2 * gap, sideHeight)
                              : QRect(w * 3 / 5, gap, w * 2 / 5 - gap, h - 2 * gap);
  card_->setGeometry(portrait ? QRect(gap, gap, w - 2 * gap, side.top() - 2 * gap)
                              : QRect(gap, gap, w * 3 / 5 - 2 * gap, h - 2 * gap));
  QFont markFont = font();
  // × stands in the card's corner, clear of the right answer it shows; ○ over the whole card.
  const bool wrong = view_.mark == kWrongMark;
  // A pixel size must be above zero, which a card not yet given any room would break.
  markFont.setPixelSize(std::max(1, std::min(card_->width(), card_->height()) / (wrong ? 4 : 2)));
  mark_->setFont(markFont);
  mark_->setAlignment(wrong ? Qt::AlignTop | Qt::AlignRight : Qt::AlignCenter);
  mark_->setContentsMargins(0, 0, wrong ? card_->width() / 25 : 0, 0);
  // The mark is the card's child, so its place is given in the card's own coordinates.
  mark_->setGeometry(card_->rect());
  time_->setGeometry(side.x(), side.y(), side.width(), timeLine);
  const int fieldsTop = side.y() + timeLine;
  fields_->setGeometry(side.x() + side.width() / 4, fieldsTop, side.width() / 2, line);
  const int keysTop = fieldsTop + line + gap;
  for (const auto& [screen, panel] : panels_) panel->setGeometry(side.x(), keysTop, side.width(), side.bottom() - keysTop);
}

// The end: its words, and the missed cards' tiles above its buttons, below the words when upright and
// beside them on a wide window.
void TSoloScreen::layOutEnd(int gap, const QFont& big) {
  const int w = width();
  const int h = height();
  QWidget* keys = panels_[SoloScreen::End];
  const QRect words = h > w ? QRect(gap, gap, w - 2 * gap, (h - 3 * gap) / 2) : QRect(gap, gap, w * 3 / 5 - 2 * gap, h - 2 * gap);
  const QRect side = h > w ? QRect(gap, words.bottom() + gap, w - 2 * gap, h - words.bottom() - 2 * gap)
                           : QRect(w * 3 / 5, gap, w * 2 / 5 - gap, h - 2 * gap);
  // A caption as wide as it may be on its key.
  const int keyText = side.width() - 2 * keys->layout()->contentsMargins().left() - 16;
  // Each caption starts again from the full size, so it can grow back when the window does. The
  // fonts must be set before the keys' minimum height is read below.
  for (QPushButton* b : keys->findChildren<QPushButton*>()) {
    QFont f = big;
    while (f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(b->text()) > keyText) f.setPixelSize(f.pixelSize() - 1);
    b->setFont(f);
  }
  const int keysHeight = keys->layout()->minimumSize().height();
  // QRect's bottom() is the last row inside, one less than y plus height; the + 1 sets the keys
  // flush with the side's lower edge.
  keys->setGeometry(side.x(), side.bottom() + 1 - keysHeight, side.width(), keysHeight);
  // The largest tiles, 4:3, that all fit above the keys, in rows.
  const QRect room(side.x(), side.y(), side.width(), std::max(0, side.height() - keysHeight - gap));
  const auto tiles = tiles_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  const int n = static_cast<int>(tiles.size());
  int tw = std::max(8, std::min(room.width(), std::min(w, h) / 4));
  // The gap is added to the room because the last tile in a row or column needs none after it.
  // With width 388, gap 12 and t 100, 400 / 112 gives 3 columns; 7 tiles take 3 rows of 87, which
  // fit a room at least 249 high. No tiles means no rows, which fits at once.
  const auto fits = [&](int t) {
    const int columns = std::max(1, (room.width() + gap) / (t + gap));
    const int rows = (n + columns - 1) / columns;
    return rows * (t * 3 / 4 + gap) <= room.height() + gap;
  };
  while (tw > 8 && !fits(tw)) --tw;
  const int columns = std::max(1, (room.width() + gap) / (tw + gap));
  tiles_->setGeometry(room);
  for (int i = 0; i < n; ++i) tiles[i]->setGeometry((i % columns) * (tw + gap), (i / columns) * (tw * 3 / 4 + gap), tw, tw * 3 / 4);
  end_->setGeometry(words);
  // The text is made here and not in show() because the code's type size depends on this width,
  // and so follows each resize.
  end_->setText(EndText(view_, words.width(), h, big));
  // The card shows nothing at the end, and says the end's words under them.
  card_->setGeometry(words);
  card_->lower();
}

void TSoloScreen::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    // The timer stops first, so no tick reaches a run that has been stopped. closed() is emitted
    // last, when the screen is already hidden.
    timer_.stop();
    session_.StopSolo();
    hide();
    emit closed();
    return;
  }
  std::string name = event->text().toStdString();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter on a key reached by Tab presses that key, as Space does.
    auto* focused = qobject_cast<QPushButton*>(window()->focusWidget());
    // Only the screen's own buttons count.
    if (focused && isAncestorOf(focused)) {
      focused->click();
      return;
    }
    name = "Enter";
  }
  // The key's own text is a control character, so it is replaced by the name the buttons use.
  if (key == Qt::Key_Backspace) name = "Backspace";
  // A key without a button on the current screen goes to the base class, which lets it pass on to
  // the parent.
  if (!SoloButtonOf(view_.screen, name)) {
    QWidget::keyPressEvent(event);
    return;
  }
  press(name);
}

void TSoloScreen::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After Qt has told assistive technology that the screen has the focus.
  QMetaObject::invokeMethod(this, [this] {
    // The call is queued, so the focus may have moved elsewhere by the time it runs.
    if (hasFocus()) FocusSurface(card_);
  }, Qt::QueuedConnection);
}

bool TSoloScreen::focusNextPrevChild(bool next) {
  QList<QWidget*> stops{this};
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->isVisibleTo(this) && b->isEnabled()) stops << b;
  }
  QWidget* now = window()->focusWidget();
  // A focus widget that is not among the stops counts as the first stop, the screen itself.
  const qsizetype at = std::max<qsizetype>(0, stops.indexOf(now));
  const qsizetype count = stops.size();
  // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
  // negative: from stop 0 of 5, (0 + 4) % 5 is 4, the last. Returning true tells Qt that the move
  // is done.
  stops[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TSoloScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOut();
  card_->update();
}

}  // namespace numbario
