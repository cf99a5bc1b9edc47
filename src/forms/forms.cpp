// The eight setup dialogs, the version box and the main menu.
#include "forms/forms.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "drills/dialog_ok.h"
#include "drills/drills.h"
#include "drills/lesson_choices.h"
#include "drills/solo_run.h"
#include "forms/solo_screen.h"

namespace numbario {

namespace {

using sv = std::string_view;

// Joins control lists into one array while compiling, so a dialog can be put together from shared
// pieces. The parts keep their order: for kWhatControls the 7 colour controls land at 0..6 and the
// 5 others at 7..11.
template <std::size_t... N>
constexpr auto Join(const std::array<ControlDesc, N>&... parts) {
  std::array<ControlDesc, (N + ...)> out{};
  // Where the next part starts. The fold below runs over the parts from left to right and adds
  // each size after its copy, so no part overwrites another.
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return out;
}

constexpr ControlDesc Group(sv name, Box box, sv caption) {
  return {.kind = ControlKind::Group, .name = name, .box = box, .caption = caption};
}

// The pattern list, whose items come from the drill.
constexpr ControlDesc Patterns(Box box, sv caption, int columns) {
  // The list holds no item texts itself: ItemsOf asks for the captions by the form's kind, which
  // lets one helper serve every drill. The name is fixed, and the tab lists refer to it.
  return {.kind = ControlKind::Radios, .name = "rgQuestOp", .box = box, .caption = caption,
          .source = TextSource::PatternItems, .columns = columns, .role = ChoiceRole::Pattern};
}

// The order choice: ascending or shuffled.
constexpr ControlDesc Order(Box box) {
  // The two items come from kOrderCaptions through ItemsOf.
  return {.kind = ControlKind::Radios, .name = "rgRandom", .box = box, .caption = "ﾗﾝﾀﾞﾑの指定",
          .source = TextSource::OrderItems, .columns = 2, .role = ChoiceRole::Order};
}

// Ties three things together by name: the button, the colour variable it sets (slot) and the
// control that shows the colour (swatch). The swatch must be listed in the same form under exactly
// that name.
constexpr ControlDesc ColorButton(sv name, Box box, sv caption, sv slot, sv swatch) {
  return {.kind = ControlKind::ColorButton, .name = name, .parent = "rgColorOp", .box = box, .caption = caption,
          .colorSlot = slot, .swatch = swatch};
}

// Takes the design colour outright, for a swatch that doesn't start in its variable's colour. The
// overload below looks the colour up by slot name while compiling, so a name missing from the slot
// table stops the build there.
constexpr ControlDesc Swatch(sv name, Box box, TColor design) {
  return {.kind = ControlKind::Swatch, .name = name, .parent = "rgColorOp", .box = box, .design = design};
}

// A swatch designed in the colour its variable starts with.
constexpr ControlDesc Swatch(sv name, Box box, sv slot) { return Swatch(name, box, FindColorSlot(slot)->initial); }

constexpr ControlDesc Note(Box box, sv text) {
  return {.kind = ControlKind::Note, .name = "Label1", .box = box, .caption = text, .describesForm = true};
}

// The name is the one the tab lists and firstFocus use for OK. The version box has an OK button
// named OKBtn and so describes its own.
constexpr ControlDesc Ok(Box box) { return {.kind = ControlKind::OkButton, .name = "BitBtn1", .box = box, .caption = "OK"}; }

constexpr ControlDesc Cancel(Box box) {
  return {.kind = ControlKind::CancelButton, .name = "BitBtn2", .box = box, .caption = "キャンセル"};
}

// The row field carries the number of the table row, apart from the box's place in the list: cb0
// is listed tenth in the multiplication dialog and still has row 0.
constexpr ControlDesc RowBox(sv name, int row, Box box, sv caption) {
  return {.kind = ControlKind::CheckBox, .name = name, .parent = "rgDan", .box = box, .caption = caption, .row = row,
          .role = ChoiceRole::Row};
}

// The count field with its label before it and the count label after it, both in the 17-pixel font.
constexpr std::array<ControlDesc, 3> CountField(Box label, Box edit, Box after) {
  // The label after the field gets no caption here, because TextOf makes its text from the form's
  // kind. That way the three calculation dialogs and the clock can share these controls and pass
  // nothing but places.
  return {{
      {.kind = ControlKind::Label, .name = "Label2", .box = label, .caption = "出題数", .fontHeight = 17,
       .labelFor = "edtQuestNum"},
      {.kind = ControlKind::CountEdit, .name = "edtQuestNum", .box = edit, .caption = "10", .maxLength = 3,
       .role = ChoiceRole::Count},
      {.kind = ControlKind::Label, .name = "lbQuestNum", .box = after, .source = TextSource::CountLabel,
       .fontHeight = 17},
  }};
}

// For the two dialogs that show the note but have no count field. The long text adds the upper
// limit of 40 questions and goes where a count is typed.
constexpr sv kShortNote = "問題数の上限は、問題の中身によって変わります。";
constexpr sv kLongNote = "問題数の上限は、問題の中身によって変わります。出題数は最大40問となっています。";

// The colour group of the dialogs that set the question text, answer text and screen colours.
constexpr std::array<ControlDesc, 7> QuestionAnswerScreen(Box group) {
  // Only the group's own box varies. The others are places inside the group, repeating every 72
  // pixels with the swatch 32 below its button, and the last swatch ends at 200 + 25 = 225, so a
  // group must be higher than that. The callers pass 233, 241 and 249.
  return {{
      Group("rgColorOp", group, "色の設定"),
      ColorButton("btnMColor", {8, 24, 113, 25}, "問題の文字の色", "MColor", "clMojiShape"),
      Swatch("clMojiShape", {32, 56, 57, 25}, "MColor"),
      ColorButton("btnKColor", {8, 96, 113, 25}, "答えの文字の色", "KColor", "clKMShape"),
      Swatch("clKMShape", {32, 128, 57, 25}, "KColor"),
      ColorButton("btnBColor", {8, 168, 113, 25}, "ｽｸﾘｰﾝの色", "BColor", "clBackShape"),
      Swatch("clBackShape", {32, 200, 57, 25}, "BColor"),
  }};
}

// Labels, red notes and row check boxes below are sized to hold their captions in the IPAPGothic
// face at the dialog's font size (the count field's labels at 17 pixels).

// --- 1から10までの数 ---------------------------------------------------------------------------
// No question text: the first button sets the answer colour, the third the dots.
constexpr auto kNumControls = std::to_array<ControlDesc>({
    Group("rgColorOp", {8, 16, 129, 233}, "色の設定"),
    ColorButton("btnMColor", {8, 24, 113, 25}, "答えの文字の色", "KColor", "clMojiShape"),
    Swatch("clMojiShape", {32, 56, 57, 25}, "KColor"),
    ColorButton("btnBColor", {8, 96, 113, 25}, "ｽｸﾘｰﾝの色", "BColor", "clBackShape"),
    Swatch("clBackShape", {32, 128, 57, 25}, "BColor"),
    ColorButton("Button1", {8, 168, 113, 25}, "円の色", "CircleColor", "clCircleShape"),
    Swatch("clCircleShape", {32, 200, 57, 25}, "CircleColor"),
    Patterns({152, 16, 145, 153}, "問題パターンの設定", 1),
    Order({152, 192, 145, 57}),
    Note({8, 256, 284, 34}, kShortNote),
    Ok({84, 296, 101, 25}),
    Cancel({200, 296, 97, 25}),
});
// Names of controls from the list above, in the order Tab visits them; a renamed control has to be
// renamed here too. Of the 12 controls, the colour group, its three swatches and the note are no
// stops, which leaves these 7.
constexpr sv kNumTabs[] = {"btnMColor", "btnBColor", "Button1", "BitBtn1", "BitBtn2", "rgQuestOp", "rgRandom"};

// --- いくつといくつ ------------------------------------------------------------------------------
constexpr auto kWhatControls = Join(QuestionAnswerScreen({8, 16, 129, 233}), std::to_array<ControlDesc>({
    Patterns({152, 16, 241, 193}, "問題パターンの設定", 2),
    Order({152, 216, 241, 33}),
    Note({16, 256, 321, 17}, kShortNote),
    Ok({188, 280, 93, 25}),
    Cancel({296, 280, 97, 25}),
}));
// Inside the colour group the screen button comes before the answer button.
constexpr sv kWhatTabs[] = {"btnMColor", "btnBColor", "btnKColor", "BitBtn1", "BitBtn2", "rgQuestOp", "rgRandom"};

// --- the three calculation dialogs ------------------------------------------------------------
// The places of a calculation dialog's own controls; the colour group is the same in all three.
struct CalcBoxes {
  Box patterns;  // the pattern list
  Box note;      // the red note
  Box label;     // "出題数"
  Box edit;      // the count field
  Box after;     // the count label
  Box ok;
  Box cancel;
};

// Each dialog gets the same 14 controls under the same names in the same order (7 for the colours,
// 2, 3 for the count, 2), and just the boxes differ. The tab lists below depend on those shared
// names.
constexpr auto CalcControls(const CalcBoxes& at) {
  return Join(QuestionAnswerScreen({8, 16, 129, 233}), std::to_array<ControlDesc>({
      Patterns(at.patterns, "計算パターンの設定", 2),
      Note(at.note, kLongNote),
  }), CountField(at.label, at.edit, at.after), std::to_array<ControlDesc>({Ok(at.ok), Cancel(at.cancel)}));
}

// The count row is laid out with gaps of 4 pixels: the label ends at 25 + 51 = 76, the field runs
// from 80 to 105 and the count label starts at 109. The labels stand 2 pixels lower than the
// field, which centres their 18 pixels in its 23.
constexpr auto kAddControls = CalcControls({.patterns = {152, 16, 425, 233}, .note = {24, 264, 544, 17},
                                            .label = {25, 290, 51, 18}, .edit = {80, 288, 25, 23},
                                            .after = {109, 290, 74, 18}, .ok = {348, 288, 101, 25},
                                            .cancel = {464, 288, 97, 25}});
// The count row is that of the addition dialog moved 8 pixels left and 8 up. Keep its three boxes
// together when moving one of them.
constexpr auto kSubControls = CalcControls({.patterns = {152, 16, 433, 233}, .note = {16, 256, 544, 17},
                                            .label = {17, 282, 51, 18}, .edit = {72, 280, 25, 23},
                                            .after = {101, 282, 74, 18}, .ok = {372, 280, 93, 25},
                                            .cancel = {480, 280, 97, 25}});
// The pattern list is the widest of the three and starts 8 pixels further left than in the other
// two. It ends at 144 + 521 = 665, which leaves the same 8 pixels to the client edge at 673 as the
// others have to theirs.
constexpr auto kThreeControls = CalcControls({.patterns = {144, 16, 521, 233}, .note = {16, 256, 544, 17},
                                              .label = {17, 282, 51, 18}, .edit = {72, 280, 25, 23},
                                              .after = {101, 282, 74, 18}, .ok = {444, 280, 101, 25},
                                              .cancel = {560, 280, 97, 25}});
// Shared by addition and subtraction, which works because CalcControls gives both the same control
// names. The count field comes first, matching their firstFocus.
constexpr sv kCountFirstTabs[] = {"edtQuestNum", "btnMColor", "btnBColor", "btnKColor",
                                  "BitBtn1",     "BitBtn2",   "rgQuestOp"};
// The same seven stops in another order: here the pattern list comes first and has the focus when
// the dialog opens.
constexpr sv kThreeTabs[] = {"rgQuestOp", "edtQuestNum", "BitBtn1", "BitBtn2", "btnMColor", "btnBColor", "btnKColor"};

// --- 時計の設定 ----------------------------------------------------------------------------------
// Seven rows of a button with a square swatch to its right. The count label is as wide as the
// widest of its labels; OK, designed at {164, 280, 85, 25}, gives way to it on its left and keeps
// its right edge.
constexpr auto kClockControls = Join(std::to_array<ControlDesc>({
    Group("rgColorOp", {16, 16, 137, 249}, "色の設定"),
    ColorButton("btnLHColor", {16, 24, 81, 25}, "長針の色", "LHColor", "lhShape"),
    Swatch("lhShape", {104, 24, 25, 25}, "LHColor"),
    ColorButton("btnSHColor", {16, 56, 81, 25}, "短針の色", "SHColor", "shShape"),
    Swatch("shShape", {104, 56, 25, 25}, "SHColor"),
    ColorButton("btnMojiColor", {16, 88, 81, 25}, "文字の色", "ClkMojiColor", "mojiShape"),
    Swatch("mojiShape", {104, 88, 25, 25}, "ClkMojiColor"),
    ColorButton("Button1", {16, 120, 81, 25}, "時計枠の色", "ClkWakuColor", "wakuShape"),
    Swatch("wakuShape", {104, 120, 25, 25}, "ClkWakuColor"),
    ColorButton("btnClkColor", {16, 152, 81, 25}, "時計板の色", "ClkBoardColor", "brdShape"),
    Swatch("brdShape", {104, 152, 25, 25}, "ClkBoardColor"),
    ColorButton("btnSColor", {16, 184, 81, 25}, "ｽｸﾘｰﾝの色", "ClkScreenColor", "srnShape"),
    Swatch("srnShape", {104, 184, 25, 25}, "ClkScreenColor"),
    ColorButton("Button2", {16, 216, 75, 25}, "答えの色", "KColor", "ansShape"),
    // Designed yellow, while the answer colour starts lime.
    Swatch("ansShape", {104, 216, 25, 25}, clYellow),
    Note({176, 24, 161, 68}, kLongNote),
    Patterns({176, 96, 161, 169}, "問題の設定", 1),
}), CountField({9, 282, 51, 18}, {64, 280, 25, 23}, {93, 282, 85, 18}), std::to_array<ControlDesc>({
    Ok({182, 280, 67, 25}),
    Cancel({256, 280, 97, 25}),
}));
// The frame colour comes after the screen colour.
constexpr sv kClockTabs[] = {"edtQuestNum", "btnLHColor", "btnSHColor", "btnMojiColor", "btnClkColor", "btnSColor",
                             "Button1",     "Button2",    "rgQuestOp",  "BitBtn1",      "BitBtn2"};

// --- 九九 and わり算九九 -------------------------------------------------------------------------
constexpr auto RangeBoxes(Box group, sv caption) {
  // Multiplication and division differ here in the group's place and caption alone. The roles
  // With0 and With10 tell the boxes apart, so code that looks controls up by role can treat both
  // dialogs alike.
  return std::to_array<ControlDesc>({
      Group("gbJousu", group, caption),
      {.kind = ControlKind::CheckBox, .name = "cbJ0", .parent = "gbJousu", .box = {8, 16, 73, 17},
       .caption = "０を入れる", .role = ChoiceRole::With0},
      {.kind = ControlKind::CheckBox, .name = "cbJ10", .parent = "gbJousu", .box = {120, 16, 79, 17},
       .caption = "10を入れる", .role = ChoiceRole::With10},
  });
}

// Row boxes are listed in their tab order: rows 1 to 9, then 0, then 10.
constexpr auto kTimesControls = Join(QuestionAnswerScreen({8, 8, 129, 241}), std::to_array<ControlDesc>({
    Group("rgDan", {152, 8, 201, 113}, "段の設定"),
    RowBox("cb1", 1, {8, 40, 50, 17}, "１の段"),
    RowBox("cb2", 2, {8, 64, 52, 17}, "２の段"),
    RowBox("cb3", 3, {8, 88, 51, 17}, "３の段"),
    RowBox("cb4", 4, {72, 16, 52, 17}, "４の段"),
    RowBox("cb5", 5, {72, 40, 52, 17}, "５の段"),
    RowBox("cb6", 6, {72, 64, 52, 17}, "６の段"),
    RowBox("cb7", 7, {72, 88, 51, 17}, "７の段"),
    RowBox("cb8", 8, {136, 16, 52, 17}, "８の段"),
    RowBox("cb9", 9, {136, 40, 52, 17}, "９の段"),
    RowBox("cb0", 0, {8, 16, 52, 17}, "０の段"),
    RowBox("cb10", 10, {136, 64, 59, 17}, "10の段"),
}), RangeBoxes({152, 128, 201, 41}, "乗数の設定"), std::to_array<ControlDesc>({
    Order({152, 176, 201, 41}),
    Ok({156, 226, 85, 25}),
    Cancel({256, 226, 89, 25}),
}));
// This order differs from the list of controls: the order choice, OK and Cancel come before the
// row boxes, and cbJ10 comes before cbJ0. Changing the list above therefore doesn't change the way
// Tab goes.
constexpr sv kTimesTabs[] = {"btnMColor", "btnBColor", "btnKColor", "rgRandom", "BitBtn1", "BitBtn2",
                             "cb1",       "cb2",       "cb3",       "cb4",      "cb5",     "cb6",
                             "cb7",       "cb8",       "cb9",       "cb0",      "cb10",    "cbJ10",
                             "cbJ0"};

// Division has no row 0.
constexpr auto kDivideControls = Join(QuestionAnswerScreen({8, 8, 129, 249}), std::to_array<ControlDesc>({
    Group("rgDan", {152, 16, 201, 113}, "段の設定"),
    RowBox("cb1", 1, {8, 16, 57, 17}, "１の段"),
    RowBox("cb2", 2, {8, 40, 57, 17}, "２の段"),
    RowBox("cb3", 3, {8, 64, 57, 17}, "３の段"),
    RowBox("cb4", 4, {8, 88, 52, 17}, "４の段"),
    RowBox("cb5", 5, {72, 16, 52, 17}, "５の段"),
    RowBox("cb6", 6, {72, 40, 52, 17}, "６の段"),
    RowBox("cb7", 7, {72, 64, 51, 17}, "７の段"),
    RowBox("cb8", 8, {72, 88, 52, 17}, "８の段"),
    RowBox("cb9", 9, {136, 16, 52, 17}, "９の段"),
    RowBox("cb10", 10, {136, 40, 59, 17}, "10の段"),
}), RangeBoxes({152, 136, 201, 41}, "商の設定"), std::to_array<ControlDesc>({
    Order({152, 184, 201, 41}),
    Ok({156, 234, 85, 25}),
    Cancel({256, 234, 89, 25}),
}));
// The order of the multiplication dialog without cb0, since this dialog has no control of that
// name.
constexpr sv kDivideTabs[] = {"btnMColor", "btnBColor", "btnKColor", "rgRandom", "BitBtn1", "BitBtn2", "cb1",
                              "cb2",       "cb3",       "cb4",       "cb5",      "cb6",     "cb7",     "cb8",
                              "cb9",       "cb10",      "cbJ10",     "cbJ0"};

// Where the first tab stop is a colour button, the dialog opens with the focus on OK.
constexpr FormDesc kSetupForms[] = {
    {.name = "frmNumOption", .kind = kNumbersKind, .caption = "1から10までの数",
     .clientWidth = 307, .clientHeight = 329, .fontHeight = 15, .resizable = false,
     .controls = kNumControls, .tabOrder = kNumTabs, .firstFocus = "BitBtn1"},
    {.name = "frmWhatOption", .kind = kWhatKind, .caption = "いくつといくつの設定",
     .clientWidth = 402, .clientHeight = 312, .fontHeight = 15, .resizable = false,
     .controls = kWhatControls, .tabOrder = kWhatTabs, .firstFocus = "BitBtn1"},
    {.name = "frmP2Option", .kind = kAddKind, .caption = "2つの数のたし算の設定",
     .clientWidth = 585, .clientHeight = 323, .fontHeight = 15, .resizable = false,
     .controls = kAddControls, .tabOrder = kCountFirstTabs, .firstFocus = "edtQuestNum"},
    {.name = "frmM2Option", .kind = kSubKind, .caption = "2つの数のひき算の設定",
     .clientWidth = 593, .clientHeight = 310, .fontHeight = 15, .resizable = false,
     .controls = kSubControls, .tabOrder = kCountFirstTabs, .firstFocus = "edtQuestNum"},
    {.name = "frm3Option", .kind = kThreeKind, .caption = "3つの数の計算設定",
     .clientWidth = 673, .clientHeight = 311, .fontHeight = 15, .resizable = false,
     .controls = kThreeControls, .tabOrder = kThreeTabs, .firstFocus = "rgQuestOp"},
    {.name = "frmClockOption", .kind = kClockKind, .caption = "時計の設定",
     .clientWidth = 361, .clientHeight = 315, .fontHeight = 15, .resizable = false,
     .controls = kClockControls, .tabOrder = kClockTabs, .firstFocus = "edtQuestNum"},
    {.name = "frm99Option", .kind = kTimesKind, .caption = "九九の設定",
     .clientWidth = 359, .clientHeight = 258, .fontHeight = 12, .resizable = false,
     .controls = kTimesControls, .tabOrder = kTimesTabs, .firstFocus = "BitBtn1"},
    // Resizable: the client area of an outer size of 366 x 295 with a 4-pixel sizing frame and a
    // 25-pixel caption bar.
    {.name = "frmW99Option", .kind = kDivideKind, .caption = "わり算九九の設定",
     .clientWidth = 358, .clientHeight = 262, .fontHeight = 12, .resizable = true,
     .controls = kDivideControls, .tabOrder = kDivideTabs, .firstFocus = "BitBtn1"},
};

// --- ﾊﾞｰｼﾞｮﾝ情報 --------------------------------------------------------------------------------
constexpr ControlDesc kVersionControls[] = {
    {.kind = ControlKind::Bevel, .name = "Bevel1", .box = {4, 4, 377, 209}},
    {.kind = ControlKind::Image, .name = "Image1", .box = {8, 8, 370, 200}},
    {.kind = ControlKind::Panel, .name = "Bevel2", .box = {8, 216, 369, 25}, .caption = "ナンバリオ: MIT License"},
    {.kind = ControlKind::OkButton, .name = "OKBtn", .box = {151, 253, 94, 31}, .caption = "OK"},
};
// The bevel, the image and the panel take no focus, so OK is the single stop.
constexpr sv kVersionTabs[] = {"OKBtn"};
// Not part of kSetupForms, so FormOfKind never returns it whatever its kind says. It is reached
// through VersionForm or by its name.
constexpr FormDesc kVersionForm = {.name = "OkDlg", .kind = 0, .caption = "ﾊﾞｰｼﾞｮﾝ情報", .clientWidth = 388,
                                   .clientHeight = 290, .fontHeight = 15, .resizable = false,
                                   .controls = kVersionControls, .tabOrder = kVersionTabs, .firstFocus = "OKBtn"};

// --- 問題コード ------------------------------------------------------------------------------------
constexpr auto kDeckCodeControls = std::to_array<ControlDesc>({
    {.kind = ControlKind::Label, .name = "Label2", .box = {16, 19, 81, 18}, .caption = "問題コード",
     .labelFor = "edtCode"},
    // The longest code, of chosen cards of the 121-card 九九 deck, has 44 characters with its hyphens.
    {.kind = ControlKind::TextEdit, .name = "edtCode", .box = {100, 16, 212, 25}, .maxLength = 80,
     .role = ChoiceRole::Code},
    {.kind = ControlKind::Label, .name = "Label1", .box = {16, 52, 296, 18},
     .caption = "同じコードで、いつでも同じ問題が出せます。", .describesForm = true},
    Ok({112, 84, 93, 25}),
    Cancel({215, 84, 97, 25}),
});
// The code field, then OK and Cancel; the two labels are no stops.
constexpr sv kDeckCodeTabs[] = {"edtCode", "BitBtn1", "BitBtn2"};
// The code field, the sentence below it and Cancel share a right edge at 312 (100 + 212, 16 + 296,
// 215 + 97). That leaves 16 pixels to the client edge, as on the left, so a wider field needs a
// wider form.
constexpr FormDesc kDeckCodeForm = {.name = "frmDeckCode", .kind = 0, .caption = "問題コード", .clientWidth = 328,
                                    .clientHeight = 125, .fontHeight = 15, .resizable = false,
                                    .controls = kDeckCodeControls, .tabOrder = kDeckCodeTabs, .firstFocus = "edtCode"};

// --- 授業の進め方 ----------------------------------------------------------------------------------
constexpr ControlDesc RoundRadios(sv name, int row, int y, sv caption, TextSource items, int columns) {
  // Here the row field holds the round, counted from 0: "1かいめ" is row 0. Three controls share the
  // role Round, so a lookup by role finds the first of them and the row or the name has to tell
  // them apart.
  return {.kind = ControlKind::Radios, .name = name, .box = {8, y, 384, 44}, .caption = caption, .source = items,
          .columns = columns, .row = row, .role = ChoiceRole::Round};
}

// The four radio groups stand 48 pixels apart and are 44 high, which leaves gaps of 4. The first
// round has its own item source because it offers one way fewer than the later ones.
constexpr auto kLessonControls = std::to_array<ControlDesc>({
    RoundRadios("rgRound1", 0, 8, "1かいめ", TextSource::FirstRoundItems, 3),
    RoundRadios("rgRound2", 1, 56, "2かいめ", TextSource::LaterRoundItems, 4),
    RoundRadios("rgRound3", 2, 104, "3かいめ", TextSource::LaterRoundItems, 4),
    {.kind = ControlKind::Radios, .name = "rgLaterOrder", .box = {8, 152, 384, 44}, .caption = "2かいめからのじゅんばん",
     .source = TextSource::LaterOrderItems, .columns = 3, .role = ChoiceRole::LaterOrder},
    {.kind = ControlKind::CheckBox, .name = "cbAuto", .box = {16, 210, 112, 17}, .caption = "自動でめくる",
     .role = ChoiceRole::AutoAdvance},
    {.kind = ControlKind::TextEdit, .name = "edtPace", .box = {136, 206, 48, 25}, .caption = "1.0", .maxLength = 4,
     .role = ChoiceRole::Pace},
    {.kind = ControlKind::Label, .name = "Label2", .box = {190, 210, 20, 17}, .caption = "秒", .labelFor = "edtPace"},
    {.kind = ControlKind::CheckBox, .name = "cbTiming", .box = {16, 240, 124, 17}, .caption = "時間をはかる",
     .role = ChoiceRole::Timing},
    {.kind = ControlKind::CheckBox, .name = "cbClicker", .box = {16, 268, 136, 17}, .caption = "リモコンを使う",
     .role = ChoiceRole::Clicker},
    Ok({196, 300, 93, 25}),
    Cancel({299, 300, 93, 25}),
});
// Top to bottom as on the screen; the pace field follows the check box for turning cards
// automatically.
constexpr sv kLessonTabs[] = {"rgRound1", "rgRound2", "rgRound3", "rgLaterOrder", "cbAuto",  "edtPace",
                              "cbTiming", "cbClicker", "BitBtn1", "BitBtn2"};
constexpr FormDesc kLessonForm = {.name = "frmLesson", .kind = 0, .caption = "授業の進め方", .clientWidth = 400,
                                  .clientHeight = 336, .fontHeight = 12, .resizable = false,
                                  .controls = kLessonControls, .tabOrder = kLessonTabs, .firstFocus = "rgRound1"};

// The setting menu's entries come from the drill table, in its order.
std::vector<MenuEntry> BuildMainMenu() {
  // The menu is a flat list: the second field of an entry names its parent and is empty at the top
  // level. Each parent is added before its children.
  std::vector<MenuEntry> menu{
      {"FileMenu", "", "ﾌｧｲﾙ(&F)", MenuAction::Submenu, ""},
      {"SettingMenu", "FileMenu", "設定", MenuAction::Submenu, ""},
  };
  // The form's name is read straight from what FormOfKind returns, so each drill in the table must
  // have a dialog of the same kind in kSetupForms. A new drill needs both.
  for (const DrillRow& drill : Drills()) {
    menu.push_back({drill.menuName, "SettingMenu", drill.title, MenuAction::OpenForm, FormOfKind(drill.kind)->name});
  }
  // These follow the drills because they are added after the loop. Entries that open a form take
  // the name from its description, not from a literal, so FormNamed finds it even after a rename.
  menu.insert(menu.end(), {
      {"LessonMenu", "FileMenu", "授業の進め方...", MenuAction::OpenForm, kLessonForm.name},
      {"CodeMenu", "FileMenu", "問題コード...", MenuAction::OpenForm, kDeckCodeForm.name},
      {"ReplayMenu", "FileMenu", "同じ問題をもう一度", MenuAction::Replay, "", true},
      {"PrintMenu", "FileMenu", "印刷...", MenuAction::Print, "", true},
      {"ReviewMenu", "FileMenu", "ふりかえり...", MenuAction::Review, "", true},
      {"ShareMenu", "FileMenu", "みんなの端末で...", MenuAction::Share, "", true},
      {"SoloMenu", "FileMenu", "ひとりで練習...", MenuAction::OpenForm, SoloForm().name},
      {"N1", "FileMenu", "-", MenuAction::Separator, ""},
      {"ExitMenu", "FileMenu", "終了(&X)", MenuAction::Exit, ""},
      {"Help1", "", "ﾍﾙﾌﾟ(&H)", MenuAction::Submenu, ""},
      {"N6", "Help1", "ﾊﾞｰｼﾞｮﾝ情報", MenuAction::OpenForm, kVersionForm.name},
  });
  return menu;
}

// By index: 0 is without shuffling, 1 with it. Swapping the texts would turn the meaning of the
// choice round.
constexpr sv kOrderCaptions[] = {"なし", "あり"};

// The search behind the four FindControl overloads. The first match in list order wins, so the
// order of a control list matters where several controls match; nullptr when none does. The
// pointer leads into the form's own list and nothing is copied.
template <class Predicate>
const ControlDesc* FirstWhere(const FormDesc& form, Predicate matches) {
  for (const ControlDesc& control : form.controls) {
    if (matches(control)) return &control;
  }
  return nullptr;
}

}  // namespace

std::span<const FormDesc> SetupForms() { return kSetupForms; }

// Searches the setup dialogs alone; the version box, the code, lesson and solo forms are found by
// FormNamed.
const FormDesc* FormOfKind(std::int32_t kind) {
  for (const FormDesc& form : kSetupForms) {
    if (form.kind == kind) return &form;
  }
  return nullptr;
}

// Names are compared exactly, upper and lower case included. The four forms outside the setup
// table are tried one by one, so another single form needs a line of its own here, or a menu entry
// with its name would lead to nullptr.
const FormDesc* FormNamed(std::string_view name) {
  if (name == kVersionForm.name) return &kVersionForm;
  if (name == kDeckCodeForm.name) return &kDeckCodeForm;
  if (name == kLessonForm.name) return &kLessonForm;
  if (name == SoloForm().name) return &SoloForm();
  for (const FormDesc& form : kSetupForms) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

const FormDesc& VersionForm() { return kVersionForm; }

const FormDesc& DeckCodeForm() { return kDeckCodeForm; }

const FormDesc& LessonForm() { return kLessonForm; }

// Names are unique within a form but not across forms: BitBtn1 is the OK button of nearly every
// dialog, so the form has to be given.
const ControlDesc* FindControl(const FormDesc& form, std::string_view name) {
  return FirstWhere(form, [name](const ControlDesc& c) { return c.name == name; });
}

// Meant for kinds a form holds once, such as OkButton. For a repeated kind the first one listed
// comes back: ColorButton gives btnMColor in the numbers dialog.
const ControlDesc* FindControl(const FormDesc& form, ControlKind kind) {
  return FirstWhere(form, [kind](const ControlDesc& c) { return c.kind == kind; });
}

// Row and Round occur several times in a form; asking for them gives cb1 and rgRound1, the first
// listed.
const ControlDesc* FindControl(const FormDesc& form, ChoiceRole role) {
  return FirstWhere(form, [role](const ControlDesc& c) { return c.role == role; });
}

// Also tells whether a form has such a text at all: CountLabel gives nullptr for the numbers
// dialog, which has no count field.
const ControlDesc* FindControl(const FormDesc& form, TextSource source) {
  return FirstWhere(form, [source](const ControlDesc& c) { return c.source == source; });
}

std::span<const std::string_view> OrderCaptions() { return kOrderCaptions; }

// The items of a radio group in the order shown, so an index chosen there is an index into the
// table behind it. The form matters for the pattern list alone, whose items depend on the drill;
// the other sources are the same in any form.
std::vector<std::string> ItemsOf(const FormDesc& form, const ControlDesc& control) {
  switch (control.source) {
    case TextSource::PatternItems: return PatternCaptions(form.kind);
    case TextSource::OrderItems: return {std::begin(kOrderCaptions), std::end(kOrderCaptions)};
    // The last way is left out for the first round. Because it stands at the end of the table, the
    // remaining indexes mean the same way in the first round as in the later ones; a new way for
    // all rounds must go before it.
    case TextSource::FirstRoundItems: return {std::begin(kRoundWayCaptions), std::end(kRoundWayCaptions) - 1};
    case TextSource::LaterRoundItems: return {std::begin(kRoundWayCaptions), std::end(kRoundWayCaptions)};
    case TextSource::LaterOrderItems: return {std::begin(kLaterOrderCaptions), std::end(kLaterOrderCaptions)};
    case TextSource::AnswerModeItems: {
      std::vector<std::string> items;
      // A string_view doesn't turn into a std::string by itself; emplace_back constructs the
      // string in place from it.
      for (const AnswerModeRow& row : kAnswerModes) items.emplace_back(row.caption);
      return items;
    }
    // Controls with a fixed caption or with the count label have no items.
    default: return {};
  }
}

// The count label is the one control whose text is worked out here, from the form's kind and a
// fixed 0, so the result doesn't follow what is chosen in an open dialog. Other controls give
// their caption, which may be empty.
std::string TextOf(const FormDesc& form, const ControlDesc& control) {
  if (control.source == TextSource::CountLabel) return CountLabel(form.kind, 0);
  return std::string(control.caption);
}

std::span<const MenuEntry> MainMenu() {
  // Built once, at the first call, and kept until the program ends, so the span returned stays
  // valid. Waiting for the first call also keeps the drill table from being read before it is
  // needed.
  static const std::vector<MenuEntry> menu = BuildMainMenu();
  return menu;
}

// The character after the first "&", in upper case: "ﾌｧｲﾙ(&F)" gives 'F'. The result is 0 without
// a marker, and also when "&" is the last character and nothing follows it.
char AccessKey(std::string_view caption) {
  const std::size_t at = caption.find('&');
  if (at == std::string_view::npos || at + 1 >= caption.size()) return 0;
  // std::toupper is undefined for negative values other than EOF, and a byte of Japanese text is
  // negative where char is signed; hence the cast to unsigned char first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[at + 1])));
}

// Takes out the first "&" and nothing else, the same one AccessKey reads: "ﾌｧｲﾙ(&F)" becomes
// "ﾌｧｲﾙ(F)", with its brackets. A caption without a marker comes back unchanged.
std::string WithoutAccessMarker(std::string_view caption) {
  std::string out(caption);
  const std::size_t at = out.find('&');
  if (at != std::string::npos) out.erase(at, 1);
  return out;
}

}  // namespace numbario
