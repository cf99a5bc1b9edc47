// The main window.
#include "app/Fmain.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWindow>
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "app/FOkDialog.h"
#include "app/app_icon.h"
#include "app/card_accessible.h"
#include "app/print_sheet.h"
#include "app/review_window.h"
#include "app/share_screen_widget.h"
#include "app/solo_window.h"
#include "dialogs/deck_code_dialog.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/setup_dialogs.h"
#include "draw/faces.h"
#include "draw/qpainter_canvas.h"
#include "drills/card_speech.h"
#include "forms/forms.h"

namespace numbario {

namespace {

// Qt's keys whose names are not the character they type, by the page's names for them.
constexpr std::pair<int, std::string_view> kNamedKeys[] = {
    {Qt::Key_Return, "Enter"},      {Qt::Key_Enter, "Enter"},       {Qt::Key_Escape, "Escape"},
    {Qt::Key_Tab, "Tab"},           {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_PageUp, "PageUp"},     {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},           {Qt::Key_Left, "ArrowLeft"},    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Up, "ArrowUp"},        {Qt::Key_Down, "ArrowDown"},    {Qt::Key_Shift, "Shift"},
    {Qt::Key_Control, "Control"},   {Qt::Key_Alt, "Alt"},           {Qt::Key_Meta, "Meta"},
};

}  // namespace

// The order of the tests matters. Enter, Escape and the like carry control characters or no text,
// so they are looked up by key code first. Printable text then gives the character really typed,
// with Shift and the layout applied. The key code is the fallback when there is no such text, and
// a key that fits nowhere gives an empty name.
std::string KeyNameOf(int qtKey, const QString& text) {
  for (const auto& [key, name] : kNamedKeys) {
    if (key == qtKey) return std::string(name);
  }
  // The function key codes run without a gap, so Key_F5 gives 5 - 1 + 1 = 5 and the name "F5".
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35) return "F" + std::to_string(qtKey - Qt::Key_F1 + 1);
  if (!text.isEmpty() && text.at(0).isPrint()) return text.toStdString();
  // With Ctrl held, the text of A is the control character 1, which is not printable. The key code
  // 0x41 then gives "a", in lower case because Qt numbers letter keys by their capitals.
  if (qtKey > 0x20 && qtKey < 0x7F) return std::string(1, static_cast<char>(QChar(qtKey).toLower().unicode()));
  return qtKey == Qt::Key_Space ? " " : "";
}

// Only the name is passed on, so the step found is that of the key without modifier or
// auto-repeat.
int VirtualKeyOf(int qtKey) { return KeyEffectOf({KeyNameOf(qtKey)}).step; }

TPaintBox::TPaintBox(const CardSession& session, CellFonts& fonts, QWidget* parent)
    : QWidget(parent), session_(session), fonts_(fonts) {
  setObjectName(QStringLiteral("PaintBox1"));
  // The box takes no focus, so that a click leaves the keyboard with the main window, whose
  // keyPressEvent handles the keys.
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // a pointer moved over the card shows the window is in use
  // A card covers the whole surface, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent, session_.Face().side != FaceSide::None);
  InstallCardSurfaceAccessible();
}

// A text the session has to say goes before the description of the card, which is worked out from
// the state and face at each call.
std::string TPaintBox::spokenText() const {
  if (!session_.Said().empty()) return std::string(session_.Said());
  return CardSpeech(session_.state(), session_.Face());
}

void TPaintBox::paintEvent(QPaintEvent*) {
  const CardFace face = session_.Face();
  // Set again at each paint because the face can come or go. A surface without a face is left as
  // the background Qt fills in, which it does only while the attribute is off.
  setAttribute(Qt::WA_OpaquePaintEvent, face.side != FaceSide::None);
  if (face.side == FaceSide::None) return;
  QPainter painter(this);
  QPainterCanvas canvas(painter, fonts_, &layers_);
  PaintCard(session_.state(), face, canvas, width(), height());
}

// Left and right clicks become the Enter and Escape steps, and travel by signal to the same
// FormKeyDown as the keys.
void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const bool stepping = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  // The click filter is asked only about stepping buttons. A press it turns down ends here and
  // changes nothing, judged by whether the window is active and by the event's time.
  if (stepping && !clicks_.Press(isActiveWindow(), event->timestamp())) return;
  if (event->button() == Qt::LeftButton) {
    emit stepKey(QStringLiteral("Enter"));
  } else if (event->button() == Qt::RightButton) {
    emit stepKey(QStringLiteral("Escape"));
  } else {
    QWidget::mousePressEvent(event);
  }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  // Movement with a button held is a drag and is not reported to the click filter.
  if (event->buttons() == Qt::NoButton) clicks_.PointerMoved(event->timestamp());
  QWidget::mouseMoveEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window answers this signal by settling the session for the new size. It asks for no
  // repaint there.
  emit resized();
}

// The order of construction counts: the clock runs before the session gets it, the paint box
// exists before the menu whose handlers use it, and the dialogs are made as children of the
// window, which finds them later by name.
TForm1::TForm1(DrillState& state, RandomSource& random)
    : session_(state, random), fonts_(JapaneseGothicFamily()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(kWindowCaption));
  QGuiApplication::setWindowIcon(AppIcon());
  setFont(JapaneseUiFont(15));
  setFocusPolicy(Qt::StrongFocus);
  SetColorDefaults(session_.state());
  clock_.start();
  session_.SetClock([this] { return static_cast<std::int64_t>(clock_.elapsed()); });
  PaceTimer = new QTimer(this);
  // Each timeout fires once, and PaceTick has to arm the next one through schedulePace.
  PaceTimer->setSingleShot(true);
  PaceTimer->setTimerType(Qt::PreciseTimer);
  connect(PaceTimer, &QTimer::timeout, this, [this] { PaceTick(); });

  PaintBox1 = new TPaintBox(session_, fonts_, this);
  setCentralWidget(PaintBox1);
  connect(PaintBox1, &TPaintBox::resized, this, [this] { session_.Settle(PaintBox1->width(), PaintBox1->height()); });
  connect(PaintBox1, &TPaintBox::stepKey, this, [this](const QString& key) {
    const std::string name = key.toStdString();
    FormKeyDown({name});
  });
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm1::focusWindowChanged);
  buildMenu();

  const DrillContext ctx{session_, *this};
  for (const DialogClass& c : DialogClasses()) {
    // The entry without a maker stands for the version box, the one dialog here that needs no
    // drill context.
    if (c.make) {
      c.make(ctx, this);
    } else {
      OkDlg = new TOkDlg(this);
    }
  }
  frmLesson = new TfrmLesson(session_, this);
  connect(frmLesson, &QDialog::finished, this, [this] { PaintBox1Paint(); });
  // Gives back the error text, or an empty optional when the deck has started. On success the
  // drill's setup dialog is set to the same choices, so that it agrees with the running deck. The
  // repaint comes when the code dialog finishes.
  const auto startCode = [this](const std::string& typed) {
    const CardSession::CodeStart started = session_.StartCode(typed);
    if (started.error) return started.error;
    if (SetupDialog* dialog = setupDialogOf(started.kind)) dialog->showChoices(started.choices);
    return std::optional<std::string>();
  };
  // The solo window comes before the code dialog, which stays the last dialog made.
  soloScreen = new TSoloScreen(session_, fonts_, this);
  connect(soloScreen, &TSoloScreen::closed, this, [this] { PaintBox1Paint(); });
  const auto startSolo = [this](const std::string& code, const SoloOptions& options, bool showTime) {
    // The start time is read from the solo screen's own clock, and the screen opens only if the
    // code was accepted.
    const CardSession::SoloStart started = session_.StartSolo(code, options, showTime, soloScreen->now());
    if (!started.error) soloScreen->open();
    return started.error;
  };
  frmSolo = new TfrmSolo(startSolo, this);
  frmSolo->setObjectName(QStringLiteral("frmSolo"));
  frmDeckCode = new TfrmDeckCode([this] { return DeckCodeText(); }, startCode, this);
  connect(frmDeckCode, &QDialog::finished, this, [this] { PaintBox1Paint(); });
  frmShare = new TShareScreen(this);
  // Undoes what ShowShareScreen did: the menu bar works again, the focus returns to the window,
  // and the repaint also arms the pace timer again if a card is due.
  connect(frmShare, &TShareScreen::closed, this, [this] {
    menuBar()->setEnabled(true);
    setFocus(Qt::OtherFocusReason);
    PaintBox1Paint();
  });

  // The card surface is 775 x 514 at first show.
  resize(775, 514 + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

// Builds the menu from a table in one pass. A submenu must stand before its entries: a parent not
// yet seen is looked up as null, and the entry's addAction would then be called on it.
void TForm1::buildMenu() {
  std::map<std::string_view, QMenu*> menus;
  for (const MenuEntry& e : MainMenu()) {
    const QString caption = ToQString(e.caption);
    QMenu* parent = e.parent.empty() ? nullptr : menus[e.parent];
    QObject* made = nullptr;
    switch (e.action) {
      case MenuAction::Submenu: {
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menus[e.name] = menu;
        made = menu;
        break;
      }
      case MenuAction::Separator: made = parent->addSeparator(); break;
      case MenuAction::Exit: {
        QAction* exit = parent->addAction(caption);
        connect(exit, &QAction::triggered, this, [this] { ExitMenuClick(); });
        made = exit;
        break;
      }
      case MenuAction::Replay:
      case MenuAction::Print: {
        QAction* action = parent->addAction(caption);
        const bool replay = e.action == MenuAction::Replay;
        connect(action, &QAction::triggered, this, [this, replay] { replay ? ReplayDeck() : PrintDeck(); });
        made = action;
        break;
      }
      case MenuAction::Share: {
        QAction* action = parent->addAction(caption);
        connect(action, &QAction::triggered, this, [this] { ShowShareScreen(); });
        made = action;
        break;
      }
      case MenuAction::Review: {
        QAction* review = parent->addAction(caption);
        connect(review, &QAction::triggered, this, [this] { ReviewDeck(); });
        made = review;
        break;
      }
      case MenuAction::OpenForm: {
        QAction* open = parent->addAction(caption);
        // The menu is built before the dialogs, so an entry finds its dialog when it is chosen.
        const QString form = ToQString(e.form);
        connect(open, &QAction::triggered, this, [this, form] {
          // Pausing comes first, because exec does not return until the dialog is closed.
          session_.Pause();
          if (auto* dialog = findChild<QDialog*>(form, Qt::FindDirectChildrenOnly)) dialog->exec();
        });
        made = open;
        break;
      }
    }
    made->setObjectName(ToQString(e.name));
    // The cast holds only for entries that are actions, so a submenu in the table must not be
    // marked as needing a deck.
    if (e.needsDeck) deckActions_.push_back(static_cast<QAction*>(made));
  }
  pullEntries();
  FileMenu = menus["FileMenu"];
  SettingMenu = menus["SettingMenu"];
  Help1 = menus["Help1"];
  for (QMenu* m : {FileMenu, Help1}) {
    // As one of these menus opens, the session pauses and the timer stops, so that no card turns
    // behind it, and the entries are brought up to date before they are seen.
    connect(m, &QMenu::aboutToShow, this, [this] {
      session_.Pause();
      PaceTimer->stop();
      PaintBox1->clicks().Used();
      pullEntries();
    });
  }
  ExitMenu = menuBar()->findChild<QAction*>(QStringLiteral("ExitMenu"));
  ReplayMenu = menuBar()->findChild<QAction*>(QStringLiteral("ReplayMenu"));
  PrintMenu = menuBar()->findChild<QAction*>(QStringLiteral("PrintMenu"));
  ShareMenu = menuBar()->findChild<QAction*>(QStringLiteral("ShareMenu"));
}

void TForm1::pullEntries() {
  for (QAction* action : deckActions_) action->setEnabled(session_.EntryEnabled(true));
}

// Null for a kind without a form or whose dialog is not made yet, so callers test the result.
SetupDialog* TForm1::setupDialogOf(std::int32_t kind) const {
  const FormDesc* form = FormOfKind(kind);
  return form ? findChild<SetupDialog*>(ToQString(form->name), Qt::FindDirectChildrenOnly) : nullptr;
}

void TForm1::StartDeck(const DeckSpec& deck) {
  const DialogChoices choices = session_.Start(deck);
  if (SetupDialog* dialog = setupDialogOf(deck.kind)) dialog->showChoices(choices);
  PaintBox1Paint();
}

void TForm1::ReplayDeck() {
  if (session_.Replay()) PaintBox1Paint();
}

std::string TForm1::DeckCodeText() const { return session_.Code(); }

void TForm1::ShowShareScreen() {
  if (!session_.EntryEnabled(true)) return;
  session_.Pause();
  menuBar()->setEnabled(false);
  frmShare->open(QString::fromStdString(DeckCodeText()));
}

// The running deck is tested here too, not only through the greyed menu entry.
void TForm1::ReviewDeck() {
  if (!session_.EntryEnabled(true)) return;
  session_.Pause();
  if (!frmReview) {
    // Made at its first use, after the dialogs every drill has.
    const auto startMarked = [this] {
      if (!session_.StartMarked()) return;
      // The deck may be dereferenced because StartMarked has just succeeded.
      if (SetupDialog* dialog = setupDialogOf(session_.deck()->kind)) dialog->showChoices(ChoicesOf(*session_.deck()));
    };
    frmReview = new TfrmReview(session_, fonts_, startMarked, this);
    connect(frmReview, &QDialog::finished, this, [this] { PaintBox1Paint(); });
  }
  frmReview->exec();
}

void TForm1::PrintDeck() {
  if (!session_.EntryEnabled(true)) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  // Made once and copied into the handler, since the preview can ask for the pages many times and
  // each drawing must bear the same code and date.
  const SheetHeader header{DeckCodeText(), SheetDate(QDate::currentDate())};
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this, header](QPrinter* p) { PrintWorksheet(*p, session_.state(), header); });
  preview.exec();
  PaintBox1Paint();
}

void TForm1::ExitMenuClick() { close(); }

// The common end of every change to the card. Settling comes first, so that the menu entries, the
// announcement and the timer all see the state fitted to the surface. The update only queues the
// drawing, which happens later in paintEvent.
void TForm1::PaintBox1Paint() {
  session_.Settle(PaintBox1->width(), PaintBox1->height());
  pullEntries();
  PaintBox1->update();
  AnnounceCard(PaintBox1);
  schedulePace();
}

void TForm1::schedulePace() {
  const std::optional<std::int64_t> due = session_.DueAt();
  if (!due) {
    PaceTimer->stop();
    return;
  }
  // An overdue card gives 0 and fires as soon as events are handled. A long wait is cut to one
  // minute: with 130,000 ms to go the timer runs 60,000, then 60,000, then 10,000, as PaceTick
  // arms it again each time. The limit also keeps the value within an int.
  const std::int64_t wait = *due - session_.Now();
  PaceTimer->start(static_cast<int>(std::clamp<std::int64_t>(wait, 0, 60'000)));
}

// Both branches end in schedulePace, the first by way of PaintBox1Paint, so the single-shot timer
// keeps going while something is due.
void TForm1::PaceTick() {
  if (session_.Tick(session_.Now())) {
    PaintBox1Paint();
  } else {
    schedulePace();
  }
}

void TForm1::FormKeyDown(const KeyPress& key) {
  const KeyEffect effect = session_.Key(key);
  if (effect.fullScreen) ToggleFullScreen();
  if (effect.redraw) PaintBox1Paint();
}

void TForm1::ToggleFullScreen() {
  if (isFullScreen()) {
    menuBar()->show();
    showNormal();
  } else {
    menuBar()->hide();
    showFullScreen();
  }
}

void TForm1::focusWindowChanged(QWindow* now) {
  // Only a change from outside counts as activation: coming straight back from one of the window's
  // own dialogs does not. The test must precede the update below, which would otherwise already
  // count this window as its own.
  if (now && now == windowHandle() && !lastFocusOwn_) PaintBox1->clicks().Activated();
  lastFocusOwn_ = isOwnWindow(now);
}

// The main window and every window it owns: its dialogs, their colour chooser and error boxes.
bool TForm1::isOwnWindow(const QWindow* window) const {
  if (!window) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    // Parent links run across window borders, so an error box opened by a dialog is traced from
    // box to dialog to this window.
    for (const QWidget* w = top; w; w = w->parentWidget()) {
      if (w == this) return true;
    }
  }
  return false;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The solo screen is laid over the whole window, menu bar included, outside any layout, so its
  // size is set by hand. The test allows for a resize before the screen is made.
  if (soloScreen) soloScreen->setGeometry(rect());
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  PaintBox1->clicks().Used();
  const std::string name = KeyNameOf(event->key(), event->text());
  // Shift is left out, as its effect already shows in the typed text.
  const bool modified = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  FormKeyDown({name, modified, event->isAutoRepeat()});
}

bool TForm1::event(QEvent* event) {
  // While a screen covers the window (ひとりで練習, みんなの端末で), the menu bar's access keys open nothing
  // behind it: the window takes them, and they do nothing.
  const bool covered = (soloScreen && soloScreen->isVisible()) || (frmShare && frmShare->isVisible());
  if (covered && event->type() == QEvent::ShortcutOverride &&
      (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)) {
    // Accepting this event tells Qt to deliver the press as an ordinary key and not to match it
    // against shortcuts.
    event->accept();
    return true;
  }
  return QMainWindow::event(event);
}

void TForm1::focusInEvent(QFocusEvent* event) {
  QMainWindow::focusInEvent(event);
  // The menu bar hands the focus back as its menu opens: the reader is then on the menu.
  if (event->reason() == Qt::MenuBarFocusReason) return;
  // After Qt has told assistive technology that the window has the focus.
  QMetaObject::invokeMethod(this, [this] {
    // The call is queued, so the focus may have moved on by the time it runs.
    if (hasFocus()) FocusCardSurface(PaintBox1);
  }, Qt::QueuedConnection);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Centred at the first showing only, so that a later one leaves the window where the user put
  // it.
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(this);
}

}  // namespace numbario
