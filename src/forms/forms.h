// The windows as data, with no toolkit: the eight setup dialogs, the version box, the main menu.
#pragma once

// The desktop and the browser page both build their widgets from this description.
// Its shape:
// - A form has a name (the object name, also the page's dialog id), its drill's CardKind (0 for
//   the version box), caption, client size and font height (character height in pixels), whether
//   the user may resize it, its controls, its tab order and the control that has the focus first.
// - Controls come parents first. A control's parent is a group's name, or empty for the client area;
//   its box is in the parent's coordinates. A caption, item list or count label comes from `source`.
// - The tab order lists the stops from first to last. A radio group is one stop (its checked item
//   takes the focus); a plain group is no stop, its controls are.
// - Boxes are final: labels, the red notes and the row check boxes are sized to hold their captions
//   in the IPAPGothic face at their font size, and nothing grows them after building.
//
// The control names are the windows' inherited names, kept because both editions and the tests
// find controls by them. What they mean:
//   BitBtn1 OK, BitBtn2 Cancel (OKBtn in the version box)
//   Label1 the red note on the count limit, the dialog's description; Label2 the count field's label
//     "出題数", its name
//   edtQuestNum the count field; lbQuestNum the count label after it ("（12問中）")
//   rgQuestOp the pattern list; rgRandom the order choice ("なし"/"あり"); rgColorOp the colour group
//   btnMColor, btnKColor, btnBColor the question, answer and screen colour buttons; Button1 the
//     circle colour (numbers) or the frame colour (clock); Button2 the clock's answer colour
//   clMojiShape, clKMShape, clBackShape, … the swatches beside those buttons
//   rgDan the table rows' group; cb0..cb10 the row boxes; gbJousu the range group; cbJ0 "with 0",
//     cbJ10 "with 10"
//   Bevel1 the version box's frame, Image1 its picture, Bevel2 the panel below it
//   N1101, N3, N21, N2, N4, N5, N7, w1 the setting menu's entries in menu order; N6 the version
//     box's entry; N1 the separator
//   edtCode the deck code dialog's field
//   rgRound1..rgRound3, rgLaterOrder, cbAuto, edtPace, cbTiming, cbClicker the lesson dialog's controls

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drills/dialog_choices.h"
#include "drills/drill_state.h"
#include "forms/arrange_items.h"
#include "forms/box.h"

namespace numbario {

enum class ControlKind {
  Group,         // a captioned frame holding other controls
  Radios,        // a captioned group of radio items with one item index
  ColorButton,   // a push button that chooses the colour of `colorSlot` and shows it in `swatch`
  Swatch,        // a framed rectangle filled with a colour, `design` until the dialog first syncs
  Label,         // one line of text
  Note,          // red, word-wrapped text
  CountEdit,     // the count field: `caption` is its first text, `maxLength` its longest
  CheckBox,      // `row` is the table row it ticks, -1 for other boxes
  OkButton,      // the default button: Enter clicks it unless another push button has the focus
  CancelButton,  // Esc clicks it
  Bevel,         // a sunken frame drawn around other controls
  Panel,         // a sunken panel with a line of text (the version box's licence)
  Image,         // the version box's picture
  TextEdit,      // a one-line text field: `maxLength` its longest
};
// The kinds by name, in the order above: what the page's script compares a control's kind with.
inline constexpr auto kControlKindNames = std::to_array<std::string_view>({
    "Group", "Radios", "ColorButton", "Swatch", "Label", "Note", "CountEdit",
    "CheckBox", "OkButton", "CancelButton", "Bevel", "Panel", "Image", "TextEdit"});
static_assert(kControlKindNames.size() == static_cast<std::size_t>(ControlKind::TextEdit) + 1);
constexpr std::string_view NameOf(ControlKind kind) { return kControlKindNames[static_cast<std::size_t>(kind)]; }

// Where the text of a control comes from.
enum class TextSource {
  Caption,       // `caption` itself
  PatternItems,  // radio items: PatternCaptions(form kind)
  OrderItems,    // radio items: OrderCaptions()
  CountLabel,    // text: CountLabel(form kind, 0), the first pattern's label
  FirstRoundItems,   // radio items: how the first round shows a card (kRoundWayCaptions but しない)
  LaterRoundItems,   // radio items: how a later round shows a card, or しない
  LaterOrderItems,   // radio items: kLaterOrderCaptions
  AnswerModeItems,   // radio items: the captions of kAnswerModes
};
// The sources by name, in the order above, for the page's script.
inline constexpr auto kTextSourceNames = std::to_array<std::string_view>(
    {"Caption", "PatternItems", "OrderItems", "CountLabel", "FirstRoundItems", "LaterRoundItems", "LaterOrderItems",
     "AnswerModeItems"});
static_assert(kTextSourceNames.size() == static_cast<std::size_t>(TextSource::AnswerModeItems) + 1);
constexpr std::string_view NameOf(TextSource source) { return kTextSourceNames[static_cast<std::size_t>(source)]; }

struct ControlDesc {
  ControlKind kind = ControlKind::Label;
  std::string_view name{};
  std::string_view parent{};  // a group's name; empty for the client area
  Box box{};
  std::string_view caption{};
  TextSource source = TextSource::Caption;
  int columns = 0;              // Radios: columns of items
  std::string_view colorSlot{};   // ColorButton: a name of ColorSlots()
  std::string_view swatch{};      // ColorButton: the swatch's name
  TColor design = 0;            // Swatch
  int fontHeight = 0;           // character height where it differs from the form's; 0 otherwise
  int row = -1;                 // CheckBox of a table row: 0..10
  int maxLength = 0;            // CountEdit
  ChoiceRole role = ChoiceRole::None;
  std::string_view labelFor{};  // Label: the control it names for a screen reader
  bool describesForm = false;   // Note: the dialog's description, which a screen reader reads as it opens
};

struct FormDesc {
  std::string_view name{};
  std::int32_t kind = 0;  // the CardKind its OK starts; 0 for the version box
  std::string_view caption{};
  int clientWidth = 0;
  int clientHeight = 0;
  int fontHeight = 0;
  bool resizable = false;  // with minimise and maximise boxes; the controls keep their places
  std::span<const ControlDesc> controls{};
  std::span<const std::string_view> tabOrder{};
  std::string_view firstFocus{};  // the control focused when the form first opens
};

// The eight setup dialogs in the order of the menu.
std::span<const FormDesc> SetupForms();
// The setup dialog of drill `kind` (1..8), or nullptr.
const FormDesc* FormOfKind(std::int32_t kind);
// A setup dialog or the version box by its name, or nullptr.
const FormDesc* FormNamed(std::string_view name);
// The version box.
const FormDesc& VersionForm();
// The deck code dialog: one field with a deck's code, OK and Cancel.
const FormDesc& DeckCodeForm();
// 授業の進め方: how decks are shown from the next one on (ReadLessonValues reads its roles).
const FormDesc& LessonForm();

// The control `name` of `form`, or nullptr.
const ControlDesc* FindControl(const FormDesc& form, std::string_view name);
// The first control of `form` of this kind, or with this role or text source, or nullptr.
const ControlDesc* FindControl(const FormDesc& form, ControlKind kind);
const ControlDesc* FindControl(const FormDesc& form, ChoiceRole role);
const ControlDesc* FindControl(const FormDesc& form, TextSource source);

// The items of the order choice: ascending, shuffled.
std::span<const std::string_view> OrderCaptions();
// The radio items of a Radios control.
std::vector<std::string> ItemsOf(const FormDesc& form, const ControlDesc& control);
// The text a control shows first (its caption or the label its source gives).
std::string TextOf(const FormDesc& form, const ControlDesc& control);

enum class MenuAction {
  Submenu,    // opens the entries whose parent it is
  OpenForm,   // shows `form` modally
  Separator,
  Exit,       // ends the program
  Replay,     // the running deck again from card 1
  Print,      // the running deck's worksheet and answer key
  Share,      // the screen that hands the running deck to every child's device (share_screen.h)
  Review,     // 「ふりかえり」, the running deck's tiles (forms/review_form.h)
};
// The actions by name, in the order above, for the page's script.
inline constexpr auto kMenuActionNames =
    std::to_array<std::string_view>({"Submenu", "OpenForm", "Separator", "Exit", "Replay", "Print", "Share", "Review"});
static_assert(kMenuActionNames.size() == static_cast<std::size_t>(MenuAction::Review) + 1);
constexpr std::string_view NameOf(MenuAction action) { return kMenuActionNames[static_cast<std::size_t>(action)]; }

struct MenuEntry {
  std::string_view name{};
  std::string_view parent{};   // empty for the menu bar
  std::string_view caption{};  // "&" marks the access key
  MenuAction action = MenuAction::OpenForm;
  std::string_view form{};     // OpenForm: a form's name
  bool needsDeck = false;      // enabled only while a deck runs
};

// The main menu from top to bottom, parents before their entries.
std::span<const MenuEntry> MainMenu();

// The access key a caption marks with "&" (upper case), or 0 when none.
char AccessKey(std::string_view caption);
// The caption without its "&".
std::string WithoutAccessMarker(std::string_view caption);

}  // namespace numbario
