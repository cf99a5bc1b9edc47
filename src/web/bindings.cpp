// The browser edition's entry points: one WebApp per page, bound to JavaScript with embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "draw/faces.h"
#include "draw/fit_text.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/random_source.h"
#include "web/web_canvas.h"

namespace numbario {

namespace {

using emscripten::val;

struct ColorVariable {
  const char* name;
  TColor DrillState::*field;
};

constexpr ColorVariable kColorVariables[] = {
    {"MColor", &DrillState::MColor},
    {"BColor", &DrillState::BColor},
    {"KColor", &DrillState::KColor},
    {"CircleColor", &DrillState::CircleColor},
    {"LHColor", &DrillState::LHColor},
    {"SHColor", &DrillState::SHColor},
    {"ClkMojiColor", &DrillState::ClkMojiColor},
    {"ClkWakuColor", &DrillState::ClkWakuColor},
    {"ClkBoardColor", &DrillState::ClkBoardColor},
    {"ClkScreenColor", &DrillState::ClkScreenColor},
};

TColor DrillState::*ColorField(const std::string& name) {
  for (const ColorVariable& v : kColorVariables) {
    if (name == v.name) return v.field;
  }
  return nullptr;
}

std::string HexOf(TColor c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// "#rrggbb" (or "rrggbb"); nothing for any other text.
std::optional<TColor> ParseHex(const std::string& text) {
  std::size_t at = (!text.empty() && text[0] == '#') ? 1 : 0;
  if (text.size() != at + 6) return std::nullopt;
  std::uint32_t rgb = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    rgb = rgb * 16 + digit;
  }
  return RGBColor(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool BoolOf(const val& v) { return !v.isUndefined() && !v.isNull() && v.as<bool>(); }

int IntOf(const val& v, int fallback) { return v.isUndefined() || v.isNull() ? fallback : v.as<int>(); }

}  // namespace

class WebApp {
 public:
  WebApp() { SetColorDefaults(state_); }

  void resize(double cssWidth, double cssHeight, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    width_ = static_cast<std::int32_t>(std::lround(std::max(0.0, cssWidth) * ratio));
    height_ = static_cast<std::int32_t>(std::lround(std::max(0.0, cssHeight) * ratio));
    WebCanvas::SetSize(width_, height_);
    SettleForDraw(state_, width_, height_);
    paint();
  }

  void key(int keyCode) {
    StepCard(state_, keyCode);
    redraw();
  }

  void paint() {
    if (!IsDrawingKind(state_.CardKind)) {
      WebCanvas::Clear();
      return;
    }
    WebCanvas canvas(&fits_, &layers_);
    PaintCard(state_, canvas, width_, height_);
  }

  val patterns(int kind) const {
    val out = val::array();
    for (const std::string& caption : PatternCaptions(kind)) out.call<void>("push", val(caption));
    return out;
  }

  std::string countLabel(int kind, int item) const { return CountLabel(kind, item); }

  std::string color(const std::string& name) const {
    const auto field = ColorField(name);
    return field ? HexOf(state_.*field) : std::string();
  }

  void setColor(const std::string& name, const std::string& hex) {
    const auto field = ColorField(name);
    const std::optional<TColor> c = ParseHex(hex);
    if (field && c) state_.*field = *c;
  }

  val ok(int kind, val settings) {
    DialogChoices choices;
    const val count = settings["count"];
    if (!count.isUndefined() && !count.isNull()) choices.count = count.as<std::string>();
    choices.pattern = IntOf(settings["questOp"], 0);
    choices.randomOrder = IntOf(settings["randomOrder"], 0);
    const val rows = settings["rows"];
    if (!rows.isUndefined() && !rows.isNull()) {
      const int n = std::min(rows["length"].as<int>(), static_cast<int>(choices.rows.size()));
      for (int i = 0; i < n; ++i) choices.rows[static_cast<std::size_t>(i)] = BoolOf(rows[i]);
    }
    choices.with0 = BoolOf(settings["with0"]);
    choices.with10 = BoolOf(settings["with10"]);

    const DialogOutcome outcome = DialogOk(state_, random_, kind, choices);
    val result = val::object();
    if (outcome.error) {
      result.set("ok", false);
      result.set("message", *outcome.error);
      return result;
    }
    redraw();
    result.set("ok", true);
    result.set("countText", outcome.countText ? val(*outcome.countText) : val::null());
    return result;
  }

  void cancel() { redraw(); }

  val state() const {
    val out = val::object();
    out.set("CardKind", state_.CardKind);
    out.set("QuestNum", state_.QuestNum);
    out.set("QuestIndex", state_.QuestIndex);
    out.set("AnswerShown", state_.AnswerShown);
    out.set("QuestOp", state_.QuestOp);
    out.set("RandomOrder", state_.RandomOrder);
    out.set("ScaleRate", state_.ScaleRate);
    return out;
  }

  int fitHeight(const std::string& text, int width) {
    WebCanvas canvas;
    return FitTextHeight(canvas, width, text);
  }

  std::string versionText() const { return std::string(kWindowCaption); }

 private:
  // As the desktop's paint request: settle the state for the surface, then draw.
  void redraw() {
    SettleForDraw(state_, width_, height_);
    paint();
  }

  DrillState state_;
  ClockRandom random_;
  TextFitCache fits_;
  WebLayerCache layers_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
};

}  // namespace numbario

EMSCRIPTEN_BINDINGS(numbario) {
  using numbario::WebApp;
  // The key codes the card's step rule takes, for the clicks and taps that stand for them.
  emscripten::constant("keyEnter", numbario::kKeyEnter);
  emscripten::constant("keyEscape", numbario::kKeyEscape);
  emscripten::class_<WebApp>("WebApp")
      .constructor<>()
      .function("resize", &WebApp::resize)
      .function("key", &WebApp::key)
      .function("paint", &WebApp::paint)
      .function("patterns", &WebApp::patterns)
      .function("countLabel", &WebApp::countLabel)
      .function("color", &WebApp::color)
      .function("setColor", &WebApp::setColor)
      .function("ok", &WebApp::ok)
      .function("cancel", &WebApp::cancel)
      .function("state", &WebApp::state)
      .function("fitHeight", &WebApp::fitHeight)
      .function("versionText", &WebApp::versionText);
}
