// The face frame and the card of every drill, as its row in the drill table describes it.
#include "draw/faces.h"

#include <algorithm>

#include "draw/clock_face.h"
#include "draw/dots.h"
#include "draw/fit_text.h"

namespace numbario {

bool FaceFrameStart(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, TColor background) {
  FillScreen(c, 0, 0, w, h, background);
  if (s.QuestIndex > s.QuestNum) {
    DrawFitText(c, w, h, s.MColor, kEndCardText);
    return true;
  }
  return false;
}

void DrawTextFace(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, const CardTexts& texts) {
  if (s.AnswerShown == 0) {
    DrawFitText(c, w, h, s.MColor, texts.question);
  } else if (s.AnswerShown == 1) {
    DrawFitText(c, w, h, s.KColor, texts.answer);
  }
}

namespace {

// Cards of the deck are read only for 1 <= QuestIndex <= QuestNum; anything else shows the end card.
bool PastDeck(const DrillState& s) { return s.QuestIndex > s.QuestNum || s.QuestIndex < 1; }

// The question's picture, or the text of the side shown.
void ShowCardBody(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h, const DrillRow& drill) {
  if (s.AnswerShown == 0 && drill.picture != CardPicture::None) {
    DrawCardPicture(c, s, drill, s.QuestIndex, w, h, {s.CircleColor, ClockColors::From(s)});
  } else if (const std::optional<CardTexts> texts = drill.texts(s, s.QuestIndex)) {
    DrawTextFace(s, c, w, h, *texts);
  }
}

}  // namespace

void ShowCardNum(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  ShowCardBody(s, c, w, h, *DrillOf(kNumbersKind));
}

void ShowClock(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.ClkScreenColor) || PastDeck(s)) return;
  ShowCardBody(s, c, w, h, *DrillOf(kClockKind));
}

void PaintCard(const DrillState& s, const CardFace& face, Canvas& c, std::int32_t w, std::int32_t h) {
  const DrillRow* drill = DrillOf(face.kind);
  if (!drill || face.side == FaceSide::None) return;
  FillScreen(c, 0, 0, w, h, s.*drill->background);
  if (face.side == FaceSide::End) {
    DrawFitText(c, w, h, s.MColor, kEndCardText);
  } else if (face.side == FaceSide::Question && drill->picture != CardPicture::None) {
    DrawCardPicture(c, s, *drill, face.card, w, h, {s.CircleColor, ClockColors::From(s)});
  } else if (face.side != FaceSide::Blank) {
    if (const std::optional<CardTexts> texts = drill->texts(s, face.card)) {
      const bool question = face.side == FaceSide::Question;
      DrawFitText(c, w, h, question ? s.MColor : s.KColor, question ? texts->question : texts->answer);
    }
  }
  if (face.marked && (face.side == FaceSide::Question || face.side == FaceSide::Answer)) {
    DrawCardMark(c, w, h, face.side == FaceSide::Question ? s.MColor : s.KColor);
  }
}

void DrawCardMark(Canvas& c, std::int32_t w, std::int32_t h, TColor color) {
  // A corner folded down: its legs a 40th of the shorter side, at least 6 pixels.
  const std::int32_t leg = std::max<std::int32_t>(6, std::min(w, h) / 40);
  const Point corner[] = {{w - 1 - leg, 0}, {w - 1, 0}, {w - 1, leg}};
  c.SetPenColor(color);
  c.SetPenWidth(1);
  c.SetBrushColor(color);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Polygon(corner);
}

void PaintCard(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) { PaintCard(s, FaceOf(s), c, w, h); }

void DrawCardPicture(Canvas& c, const DrillState& s, const DrillRow& drill, std::int32_t index, std::int32_t w,
                     std::int32_t h, const PictureColors& colors) {
  switch (drill.picture) {
    case CardPicture::Dots:
      if (index >= 1 && index <= kMaxOrder) {
        DrawDots(c, w, h, s.QuestOrder[static_cast<std::size_t>(index)], ScaleRateFor(w, h), colors.dots);
      }
      break;
    case CardPicture::Clock:
      if (index >= 1 && index <= kMaxQuests) {
        const TQuest& q = s.QuestList[static_cast<std::size_t>(index)];
        const std::int32_t r = ((w < h ? w : h) - 2) / 2;
        DrawClock(c, colors.clock, ScaleRateFor(w, h), w / 2, h / 2, r, q.Num1, q.Num2);
      }
      break;
    case CardPicture::None: break;
  }
}

}  // namespace numbario
