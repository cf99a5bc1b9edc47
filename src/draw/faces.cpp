// The face frame, the text faces and the dispatch by drill.
#include "draw/faces.h"

#include "draw/clock_face.h"
#include "draw/dots.h"
#include "draw/fit_text.h"
#include "drills/calc_add.h"
#include "drills/calc_sub.h"
#include "drills/calc_three.h"
#include "drills/clock_drill.h"
#include "drills/table_drill.h"
#include "drills/what_drill.h"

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

const TQuest& CurrentCard(const DrillState& s) { return s.QuestList[static_cast<std::size_t>(s.QuestIndex)]; }

// Cards of the deck are read only for 1 <= QuestIndex <= QuestNum; anything else shows the end card.
bool PastDeck(const DrillState& s) { return s.QuestIndex > s.QuestNum || s.QuestIndex < 1; }

}  // namespace

void ShowCardNum(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  const std::int32_t n = s.QuestOrder[static_cast<std::size_t>(s.QuestIndex)];
  if (s.AnswerShown == 0) {
    DrawDots(c, w, h, n, ScaleRateFor(w, h), s.CircleColor);
  } else if (s.AnswerShown == 1) {
    DrawFitText(c, w, h, s.KColor, AnswerText(n));
  }
}

void ShowCardWhat(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  const std::int32_t row = s.QuestOrder[static_cast<std::size_t>(s.QuestIndex)];
  if (row < 1 || row > kMaxQuests) return;
  DrawTextFace(s, c, w, h, TextsWhat(s.QuestList[static_cast<std::size_t>(row)], s.QuestOp));
}

void ShowCard2P(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  DrawTextFace(s, c, w, h, Texts2P(CurrentCard(s)));
}

void ShowCard2M(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  DrawTextFace(s, c, w, h, Texts2M(CurrentCard(s)));
}

void ShowCard3(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  DrawTextFace(s, c, w, h, Texts3(CurrentCard(s), s.QuestOp));
}

void ShowClock(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.ClkScreenColor) || PastDeck(s)) return;
  const TQuest& q = CurrentCard(s);
  if (s.AnswerShown == 0) {
    const std::int32_t r = ((w < h ? w : h) - 2) / 2;
    DrawClock(c, ClockColors::From(s), ScaleRateFor(w, h), w / 2, h / 2, r, q.Num1, q.Num2);
  } else if (s.AnswerShown == 1) {
    DrawFitText(c, w, h, s.KColor, ClockAnswerText(q.Num1, q.Num2));
  }
}

void ShowCard99(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  DrawTextFace(s, c, w, h, Texts99(CurrentCard(s)));
}

void ShowCardW99(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  if (FaceFrameStart(s, c, w, h, s.BColor) || PastDeck(s)) return;
  DrawTextFace(s, c, w, h, TextsW99(CurrentCard(s)));
}

void PaintCard(const DrillState& s, Canvas& c, std::int32_t w, std::int32_t h) {
  switch (s.CardKind) {
    case kNumbersKind: ShowCardNum(s, c, w, h); break;
    case kWhatKind: ShowCardWhat(s, c, w, h); break;
    case kAddKind: ShowCard2P(s, c, w, h); break;
    case kSubKind: ShowCard2M(s, c, w, h); break;
    case kThreeKind: ShowCard3(s, c, w, h); break;
    case kClockKind: ShowClock(s, c, w, h); break;
    case kTimesKind: ShowCard99(s, c, w, h); break;
    case kDivideKind: ShowCardW99(s, c, w, h); break;
    default: break;
  }
}

}  // namespace numbario
