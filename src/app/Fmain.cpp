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
#include <map>
#include <string_view>
#include <utility>

#include "app/FOkDialog.h"
#include "app/app_icon.h"
#include "app/card_accessible.h"
#include "app/print_sheet.h"
#include "dialogs/deck_code_dialog.h"
#include "dialogs/setup_dialogs.h"
#include "draw/faces.h"
#include "draw/qpainter_canvas.h"
#include "drills/card_speech.h"
#include "forms/forms.h"

namespace numbario {

int VirtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    default: return (qtKey == kKeyEnter || qtKey == kKeyEscape) ? 0 : qtKey;
  }
}

TPaintBox::TPaintBox(const DrillState& state, CellFonts& fonts, QWidget* parent)
    : QWidget(parent), state_(state), fonts_(fonts) {
  setObjectName(QStringLiteral("PaintBox1"));
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // a pointer moved over the card shows the window is in use
  // A card covers the whole surface, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent, IsDrawingKind(state_.CardKind));
  InstallCardSurfaceAccessible();
}

std::string TPaintBox::spokenText() const { return CardSpeech(state_); }

void TPaintBox::paintEvent(QPaintEvent*) {
  setAttribute(Qt::WA_OpaquePaintEvent, IsDrawingKind(state_.CardKind));
  if (!IsDrawingKind(state_.CardKind)) return;
  QPainter painter(this);
  QPainterCanvas canvas(painter, fonts_, &layers_);
  PaintCard(state_, canvas, width(), height());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  const bool stepping = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  if (stepping && !clicks_.Press(isActiveWindow(), event->timestamp())) return;
  if (event->button() == Qt::LeftButton) {
    emit stepKey(kKeyEnter);
  } else if (event->button() == Qt::RightButton) {
    emit stepKey(kKeyEscape);
  } else {
    QWidget::mousePressEvent(event);
  }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) clicks_.PointerMoved(event->timestamp());
  QWidget::mouseMoveEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

TForm1::TForm1(DrillState& state, RandomSource& random)
    : state_(state), random_(random), fonts_(JapaneseGothicFamily()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(kWindowCaption));
  QGuiApplication::setWindowIcon(AppIcon());
  setFont(JapaneseUiFont(15));
  setFocusPolicy(Qt::StrongFocus);
  SetColorDefaults(state_);

  PaintBox1 = new TPaintBox(state_, fonts_, this);
  setCentralWidget(PaintBox1);
  connect(PaintBox1, &TPaintBox::resized, this, [this] { SettleForDraw(state_, PaintBox1->width(), PaintBox1->height()); });
  connect(PaintBox1, &TPaintBox::stepKey, this, &TForm1::FormKeyDown);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm1::focusWindowChanged);
  buildMenu();

  const DrillContext ctx{state_, random_, *this};
  for (const DialogClass& c : DialogClasses()) {
    if (c.make) {
      c.make(ctx, this);
    } else {
      OkDlg = new TOkDlg(this);
    }
  }
  frmDeckCode = new TfrmDeckCode([this] { return DeckCodeText(); }, [this](const DeckSpec& d) { StartDeck(d); }, this);
  connect(frmDeckCode, &QDialog::rejected, this, [this] { PaintBox1Paint(); });

  // The card surface is 775 x 514 at first show.
  resize(775, 514 + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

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
      case MenuAction::OpenForm: {
        QAction* open = parent->addAction(caption);
        // The menu is built before the dialogs, so an entry finds its dialog when it is chosen.
        const QString form = ToQString(e.form);
        connect(open, &QAction::triggered, this, [this, form] {
          if (auto* dialog = findChild<QDialog*>(form, Qt::FindDirectChildrenOnly)) dialog->exec();
        });
        made = open;
        break;
      }
    }
    made->setObjectName(ToQString(e.name));
    if (e.needsDeck) {
      auto* action = static_cast<QAction*>(made);
      action->setEnabled(false);
      deckActions_.push_back(action);
    }
  }
  FileMenu = menus["FileMenu"];
  SettingMenu = menus["SettingMenu"];
  Help1 = menus["Help1"];
  for (QMenu* m : {FileMenu, Help1}) connect(m, &QMenu::aboutToShow, this, [this] { PaintBox1->clicks().Used(); });
  ExitMenu = menuBar()->findChild<QAction*>(QStringLiteral("ExitMenu"));
  ReplayMenu = menuBar()->findChild<QAction*>(QStringLiteral("ReplayMenu"));
  PrintMenu = menuBar()->findChild<QAction*>(QStringLiteral("PrintMenu"));
}

bool TForm1::DeckHasCards() const { return deck_.has_value() && state_.QuestNum > 0; }

void TForm1::DeckDealt(const std::optional<DeckSpec>& deck) {
  deck_ = deck;
  for (QAction* action : deckActions_) action->setEnabled(DeckHasCards());
}

SetupDialog* TForm1::setupDialogOf(std::int32_t kind) const {
  const FormDesc* form = FormOfKind(kind);
  return form ? findChild<SetupDialog*>(ToQString(form->name), Qt::FindDirectChildrenOnly) : nullptr;
}

void TForm1::StartDeck(const DeckSpec& deck) {
  DealDeck(state_, deck);
  if (SetupDialog* dialog = setupDialogOf(deck.kind)) dialog->showChoices(ChoicesOf(deck));
  DeckDealt(deck);
  PaintBox1Paint();
}

void TForm1::ReplayDeck() {
  if (!DeckHasCards()) return;
  DealDeck(state_, *deck_);
  PaintBox1Paint();
}

std::string TForm1::DeckCodeText() const { return deck_ ? DeckCode(*deck_) : std::string(); }

void TForm1::PrintDeck() {
  if (!DeckHasCards()) return;
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  const SheetHeader header{DeckCodeText(), SheetDate(QDate::currentDate())};
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this, header](QPrinter* p) { PrintWorksheet(*p, state_, header); });
  preview.exec();
  PaintBox1Paint();
}

void TForm1::ExitMenuClick() { close(); }

void TForm1::PaintBox1Paint() {
  SettleForDraw(state_, PaintBox1->width(), PaintBox1->height());
  PaintBox1->update();
  AnnounceCard(PaintBox1);
}

void TForm1::FormKeyDown(int key) {
  StepCard(state_, key);
  PaintBox1Paint();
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
  if (now && now == windowHandle() && !lastFocusOwn_) PaintBox1->clicks().Activated();
  lastFocusOwn_ = isOwnWindow(now);
}

// The main window and every window it owns: its dialogs, their colour chooser and error boxes.
bool TForm1::isOwnWindow(const QWindow* window) const {
  if (!window) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    for (const QWidget* w = top; w; w = w->parentWidget()) {
      if (w == this) return true;
    }
  }
  return false;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  PaintBox1->clicks().Used();
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) ToggleFullScreen();
  FormKeyDown(VirtualKeyOf(event->key()));
}

void TForm1::focusInEvent(QFocusEvent* event) {
  QMainWindow::focusInEvent(event);
  // The menu bar hands the focus back as its menu opens: the reader is then on the menu.
  if (event->reason() == Qt::MenuBarFocusReason) return;
  // After Qt has told assistive technology that the window has the focus.
  QMetaObject::invokeMethod(this, [this] {
    if (hasFocus()) FocusCardSurface(PaintBox1);
  }, Qt::QueuedConnection);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(this);
}

}  // namespace numbario
