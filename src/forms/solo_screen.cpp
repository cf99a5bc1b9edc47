// The solo window's and screens' descriptions.
#include "forms/solo_screen.h"

#include <array>

namespace numbario {

namespace {

using sv = std::string_view;

constexpr auto kSoloControls = std::to_array<ControlDesc>({
    {.kind = ControlKind::Label, .name = "Label2", .box = {16, 19, 81, 18}, .caption = "問題コード",
     .labelFor = "edtSoloCode"},
    {.kind = ControlKind::TextEdit, .name = "edtSoloCode", .box = {100, 16, 212, 25}, .maxLength = 80},
    {.kind = ControlKind::Radios, .name = "rgAnswer", .box = {16, 52, 296, 48}, .caption = "こたえかた",
     .source = TextSource::AnswerModeItems, .columns = 2},
    {.kind = ControlKind::Label, .name = "Label3", .box = {16, 115, 120, 18}, .caption = "じかんせいげん",
     .labelFor = "edtLimit"},
    {.kind = ControlKind::CountEdit, .name = "edtLimit", .box = {140, 112, 60, 25}, .caption = "0", .maxLength = 3},
    {.kind = ControlKind::Label, .name = "Label4", .box = {206, 115, 110, 18}, .caption = "びょう（0はなし）"},
    {.kind = ControlKind::CheckBox, .name = "cbShowTime", .box = {16, 146, 200, 20}, .caption = "時間をみせる"},
    {.kind = ControlKind::OkButton, .name = "BitBtn1", .box = {112, 180, 93, 25}, .caption = "OK"},
    {.kind = ControlKind::CancelButton, .name = "BitBtn2", .box = {215, 180, 97, 25}, .caption = "キャンセル"},
});
constexpr sv kSoloTabs[] = {"edtSoloCode", "rgAnswer", "edtLimit", "cbShowTime", "BitBtn1", "BitBtn2"};
constexpr FormDesc kSoloForm = {.name = "frmSolo", .kind = 0, .caption = "ひとりで練習", .clientWidth = 328,
                                .clientHeight = 220, .fontHeight = 15, .resizable = false,
                                .controls = kSoloControls, .tabOrder = kSoloTabs, .firstFocus = "edtSoloCode"};

using S = SoloScreen;
using A = SoloAction;
constexpr SoloButton kSoloButtons[] = {
    {S::Pad, "1", "1", "1", A::Digit},
    {S::Pad, "2", "2", "2", A::Digit},
    {S::Pad, "3", "3", "3", A::Digit},
    {S::Pad, "4", "4", "4", A::Digit},
    {S::Pad, "5", "5", "5", A::Digit},
    {S::Pad, "6", "6", "6", A::Digit},
    {S::Pad, "7", "7", "7", A::Digit},
    {S::Pad, "8", "8", "8", A::Digit},
    {S::Pad, "9", "9", "9", A::Digit},
    {S::Pad, "Backspace", "けす", "けす", A::Erase},
    {S::Pad, "0", "0", "0", A::Digit},
    {S::Pad, "Enter", "こたえる", "こたえる", A::Submit},
    {S::Reveal, "Enter", "こたえ", "こたえ", A::ShowAnswer},
    {S::Mark, "o", "○", "まる", A::MarkRight},
    {S::Mark, "x", "×", "ばつ", A::MarkWrong},
    {S::Wrong, "Enter", "つぎへ", "つぎへ", A::Next},
    {S::End, "AgainMissed", "まちがえた問題だけ もういちど", "まちがえた問題だけ もういちど", A::AgainMissed},
    {S::End, "Again", "もういちど", "もういちど", A::Again},
};

}  // namespace

const FormDesc& SoloForm() { return kSoloForm; }

std::span<const SoloButton> SoloButtons() { return kSoloButtons; }

}  // namespace numbario
