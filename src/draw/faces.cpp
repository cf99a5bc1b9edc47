// The face frame and the card of every drill, as its row in the drill table describes it.
#include "draw/faces.h"

#include <algorithm>

#include "draw/clock_face.h"
#include "draw/dots.h"
#include "draw/fit_text.h"
#include "draw/shifted_canvas.h"
#include "drills/lesson.h"

namespace numbario {

// Draws one drill card in a fixed order: fill the background, stop at the end card or on an index
// outside the deck, then paint the body. PaintCard picks the drill row by CardKind, while
// ShowCardNum and ShowClock fix theirs; all three meet in ShowCardBody. That chooses between the
// question's picture and the text of the side shown. The state is only read, so QuestIndex and
// AnswerShown must be settled beforehand.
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
  // A picture replaces the question only; the answer side of a picture drill falls through to its
  // text. With no texts, the bare background stays.
  if (s.AnswerShown == 0 && drill.picture != CardPicture::None) {
    DrawCardPicture(c, s, drill, s.QuestIndex, w, h, {s.CircleColor, ClockColors::From(s)});
  } else if (const std::optional<CardTexts> texts = drill.texts(s, s.QuestIndex)) {
    DrawTextFace(s, c, w, h, *texts);
  }
}

// The fitted text written on the box (x, y, w, h) of the surface.
void FitTextIn(Canvas& c, Point at, std::int32_t w, std::int32_t h, TColor color, std::string_view text) {
  if (w <= 0 || h <= 0) return;
  ShiftedCanvas box(c, at);
  DrawFitText(box, w, h, color, text);
}

// A text card's question over its answer: 3/5 and 2/5 of the height, the question's box made lower
// where its text would stand more than twice as high as the answer's.
void DrawCombinedText(Canvas& c, std::int32_t w, std::int32_t h, const DrillState& s, const CardTexts& texts) {
  const std::int32_t answerH = h * 2 / 5;
  std::int32_t questionH = h - answerH;
  const std::int32_t answerText = FitTextHeight(c, w, answerH, texts.answer);
  for (int tries = 0; tries < 8; ++tries) {
    const std::int32_t questionText = FitTextHeight(c, w, questionH, texts.question);
    if (questionText <= 2 * answerText || questionH < 4) break;
    questionH = static_cast<std::int32_t>(static_cast<std::int64_t>(questionH) * 2 * answerText / questionText);
  }
  FitTextIn(c, {0, (h - answerH - questionH) / 2}, w, questionH, s.MColor, texts.question);
  FitTextIn(c, {0, h - answerH}, w, answerH, s.KColor, texts.answer);
}

// A picture with its answer beside it (a wide surface: 3/5 and 2/5 of the width) or under it.
void DrawCombinedPicture(Canvas& c, std::int32_t w, std::int32_t h, const DrillState& s, const DrillRow& drill,
                         std::int32_t card, const CardTexts& texts) {
  const bool beside = w >= h;
  const std::int32_t pw = beside ? w * 3 / 5 : w;
  const std::int32_t ph = beside ? h : h * 3 / 5;
  DrawCardPicture(c, s, drill, card, pw, ph, {s.CircleColor, ClockColors::From(s)});
  if (beside) {
    FitTextIn(c, {pw, 0}, w - pw, h, s.KColor, texts.answer);
  } else {
    FitTextIn(c, {0, ph}, w, h - ph, s.KColor, texts.answer);
  }
}

// A round card or the end card: its text in MColor, with the round times under it one a line.
void DrawTitleWithTimes(Canvas& c, std::int32_t w, std::int32_t h, const DrillState& s, const std::string& title,
                        const std::vector<std::string>& times) {
  if (times.empty()) {
    DrawFitText(c, w, h, s.MColor, title);
    return;
  }
  const std::int32_t titleH = h * 3 / 5;
  FitTextIn(c, {0, 0}, w, titleH, s.MColor, title);
  const auto lines = static_cast<std::int32_t>(times.size());
  const std::int32_t lineH = (h - titleH) / lines;
  for (std::int32_t i = 0; i < lines; ++i) {
    FitTextIn(c, {0, titleH + i * lineH}, w, lineH, s.KColor, times[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

void ShowCardNum(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  // The frame runs first, so an index below 1 still gets its background filled before PastDeck
  // ends the drawing.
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
    DrawTitleWithTimes(c, w, h, s, kEndCardText, face.times);
  } else if (face.side == FaceSide::Round) {
    DrawTitleWithTimes(c, w, h, s, RoundCardText(face.round), face.times);
  } else if (face.side == FaceSide::Combined) {
    if (const std::optional<CardTexts> texts = drill->texts(s, face.card)) {
      if (drill->picture != CardPicture::None) {
        DrawCombinedPicture(c, w, h, s, *drill, face.card, *texts);
      } else {
        DrawCombinedText(c, w, h, s, *texts);
      }
    }
  } else if (face.side == FaceSide::Question && drill->picture != CardPicture::None) {
    DrawCardPicture(c, s, *drill, face.card, w, h, {s.CircleColor, ClockColors::From(s)});
  } else if (face.side != FaceSide::Blank) {
    if (const std::optional<CardTexts> texts = drill->texts(s, face.card)) {
      const bool question = face.side == FaceSide::Question;
      DrawFitText(c, w, h, question ? s.MColor : s.KColor, question ? texts->question : texts->answer);
    }
  }
  if (face.marked && (face.side == FaceSide::Question || face.side == FaceSide::Answer ||
                      face.side == FaceSide::Combined)) {
    DrawCardMark(c, w, h, face.side == FaceSide::Answer ? s.KColor : s.MColor);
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
        // The shorter side less 2 pixels keeps the circle inside: on 775 x 484, r is 241 and the
        // centre 242 down, so it spans 1 to 483.
        const std::int32_t r = ((w < h ? w : h) - 2) / 2;
        DrawClock(c, colors.clock, ScaleRateFor(w, h), w / 2, h / 2, r, q.Num1, q.Num2);
      }
      break;
    case CardPicture::None: break;
  }
}

}  // namespace numbario
