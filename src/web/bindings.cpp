// The browser edition's entry points: one WebApp per page, bound to JavaScript with embind.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <malloc.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "draw/faces.h"
#include "draw/faces_ahead.h"
#include "draw/review_tiles.h"
#include "draw/fit_text.h"
#include "draw/svg_canvas.h"
#include "draw/worksheet.h"
#include "drills/card_session.h"
#include "drills/card_speech.h"
#include "drills/deck.h"
#include "drills/dialog_ok.h"
#include "drills/drill_state.h"
#include "drills/drills.h"
#include "drills/lesson_choices.h"
#include "drills/random_source.h"
#include "drills/share_link.h"
#include "forms/color_slots.h"
#include "forms/forms.h"
#include "forms/review_form.h"
#include "forms/share_screen.h"
#include "forms/solo_screen.h"
#include "web/web_canvas.h"

namespace numbario {

namespace {

using emscripten::val;

// The description reaches the page as one JSON text, parsed there at once: one crossing into
// JavaScript instead of one per field.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Writes one JSON object's members in order.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  void Text(std::string_view name, std::string_view value) { Raw(name, Quoted(value)); }
  void Number(std::string_view name, int value) { Raw(name, std::to_string(value)); }
  void Flag(std::string_view name, bool value) { Raw(name, value ? "true" : "false"); }
  template <typename Texts>
  void List(std::string_view name, const Texts& texts) {
    std::string list = "[";
    for (const auto& t : texts) list += (list.size() > 1 ? "," : "") + Quoted(t);
    Raw(name, list + "]");
  }
  void Raw(std::string_view name, const std::string& json) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += Quoted(name);
    out_ += ':';
    out_ += json;
  }

 private:
  std::string& out_;
  bool first_ = true;
};

std::string BoxJson(const Box& b) {
  std::string out;
  {
    JsonObject o(out);
    o.Number("x", b.x);
    o.Number("y", b.y);
    o.Number("w", b.w);
    o.Number("h", b.h);
  }
  return out;
}

// Characters of `text` as JavaScript counts them (UTF-16 code units).
int JsLength(std::string_view text) {
  int n = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) n += byte >= 0xF0 ? 2 : 1;
  }
  return n;
}

void ControlJson(std::string& out, const FormDesc& form, const ControlDesc& c) {
  JsonObject o(out);
  o.Text("kind", NameOf(c.kind));
  o.Text("name", c.name);
  o.Text("parent", c.parent);
  o.Raw("box", BoxJson(c.box));
  o.Text("text", TextOf(form, c));
  o.Text("source", NameOf(c.source));
  o.List("items", ItemsOf(form, c));
  o.Number("columns", c.columns);
  o.Text("colorSlot", c.colorSlot);
  o.Text("swatch", c.swatch);
  o.Text("design", HexOfColor(c.design));
  o.Number("fontHeight", c.fontHeight > 0 ? c.fontHeight : form.fontHeight);
  o.Number("row", c.row);
  o.Number("maxLength", c.maxLength);
  o.Text("role", RoleName(c.role));
  o.Text("labelFor", c.labelFor);
  o.Flag("describesForm", c.describesForm);
}

// A form as the page builds it; boxes are in pixels of their parent, font heights in pixels.
void FormJson(std::string& out, const FormDesc& form) {
  JsonObject o(out);
  o.Text("name", form.name);
  o.Number("kind", form.kind);
  o.Text("caption", form.caption);
  o.Number("width", form.clientWidth);
  o.Number("height", form.clientHeight);
  o.Number("fontHeight", form.fontHeight);
  o.Flag("resizable", form.resizable);
  o.List("tabOrder", form.tabOrder);
  o.Text("firstFocus", form.firstFocus);
  std::string controls = "[";
  for (const ControlDesc& c : form.controls) {
    if (controls.size() > 1) controls += ',';
    ControlJson(controls, form, c);
  }
  o.Raw("controls", controls + "]");
}

// The eight setup dialogs in the order of the menu, then the version box, the code dialog, the
// lesson dialog and the solo window, as JSON.
std::string Forms() {
  std::string out = "[";
  for (const FormDesc& form : SetupForms()) {
    FormJson(out, form);
    out += ',';
  }
  FormJson(out, VersionForm());
  out += ',';
  FormJson(out, DeckCodeForm());
  out += ',';
  FormJson(out, LessonForm());
  out += ',';
  FormJson(out, SoloForm());
  return out + "]";
}

// The main menu as JSON, parents before their entries; `caption` without its access marker,
// `access` the key it marked ("" for none) and `accessAt` the number of characters before it.
std::string Menu() {
  std::string out = "[";
  for (const MenuEntry& e : MainMenu()) {
    if (out.size() > 1) out += ',';
    JsonObject o(out);
    o.Text("name", e.name);
    o.Text("parent", e.parent);
    o.Text("caption", WithoutAccessMarker(e.caption));
    const char key = AccessKey(e.caption);
    o.Text("access", key ? std::string(1, key) : std::string());
    o.Number("accessAt", key ? JsLength(e.caption.substr(0, e.caption.find('&'))) : -1);
    o.Text("action", NameOf(e.action));
    o.Text("form", e.form);
    o.Flag("needsDeck", e.needsDeck);
  }
  return out + "]";
}

// The share screen as JSON: its name, caption, parts in order ({kind, name, caption, when}), the
// first focus, the copy results' texts and the QR's label, error correction and quiet zone.
std::string ShareScreenJson() {
  const ShareScreenDesc& screen = ShareScreen();
  std::string parts = "[";
  for (const SharePart& part : screen.parts) {
    if (parts.size() > 1) parts += ',';
    JsonObject o(parts);
    o.Text("kind", kSharePartKindNames[static_cast<std::size_t>(part.kind)]);
    o.Text("name", part.name);
    o.Text("caption", part.caption);
    o.Text("when", kShareWhenNames[static_cast<std::size_t>(part.when)]);
  }
  parts += ']';
  std::string out;
  {
    JsonObject o(out);
    o.Text("name", screen.name);
    o.Text("caption", screen.caption);
    o.Raw("parts", parts);
    o.Text("firstFocus", screen.firstFocus);
    o.Text("copied", screen.copied);
    o.Text("selected", screen.selected);
    o.Text("qrLabel", screen.qrLabel);
    o.Text("qrErrorCorrection", screen.qrErrorCorrection);
    o.Number("qrQuietModules", screen.qrQuietModules);
  }
  return out;
}

bool WebAddress(const std::string& address) { return IsWebAddress(address); }

// The colours every colour chooser suggests first, in their order, as JSON: `name` and `color` ("#rrggbb").
std::string UniversalColorsJson() {
  std::string out = "[";
  for (const NamedColor& c : UniversalColors()) {
    if (out.size() > 1) out += ',';
    JsonObject o(out);
    o.Text("name", c.name);
    o.Text("color", HexOfColor(c.color));
  }
  return out + "]";
}

// Boxes of radio items whose mark and text need `needs` pixels, in a group of the given size.
val ArrangeRadioItems(int groupWidth, int groupHeight, int columns, val needs, int lineHeight) {
  std::vector<int> widths;
  const int n = needs["length"].as<int>();
  for (int i = 0; i < n; ++i) widths.push_back(needs[i].as<int>());
  val out = val::array();
  for (const Box& b : ArrangeItems(groupWidth, groupHeight, columns, widths, lineHeight)) {
    val box = val::object();
    box.set("x", b.x);
    box.set("y", b.y);
    box.set("w", b.w);
    box.set("h", b.h);
    out.call<void>("push", box);
  }
  return out;
}

// A dialog's values as the page reads its controls: [{ role, row, value }], `value` the text of a
// count field, the item index of a radio group or whether a box is ticked.
std::vector<RoleValue> RoleValuesFromPage(const val& values) {
  std::vector<RoleValue> out;
  const int n = values["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    const val v = values[i];
    const std::optional<ChoiceRole> role = RoleNamed(v["role"].as<std::string>());
    if (!role) continue;
    RoleValue read{*role, v["row"].isNumber() ? v["row"].as<int>() : 0, {}, 0};
    const val value = v["value"];
    if (value.isString()) {
      read.text = value.as<std::string>();
    } else if (value.isNumber()) {
      read.number = value.as<int>();
    } else {
      read.number = value.as<bool>() ? 1 : 0;
    }
    out.push_back(std::move(read));
  }
  return out;
}

// The values a setup dialog's controls show for `choices`, in the shape the page reads them.
val RoleValuesForPage(const DialogChoices& choices) {
  val out = val::array();
  for (const RoleValue& v : RoleValuesOf(choices)) {
    val item = val::object();
    item.set("role", std::string(RoleName(v.role)));
    item.set("row", v.row);
    if (v.role == ChoiceRole::Count) {
      item.set("value", v.text);
    } else if (v.role == ChoiceRole::Pattern || v.role == ChoiceRole::Order) {
      item.set("value", v.number);
    } else {
      item.set("value", v.number != 0);
    }
    out.call<void>("push", item);
  }
  return out;
}

// The values the lesson dialog's controls show for `settings`, in the shape the page reads them.
val LessonValuesForPage(const LessonSettings& settings) {
  val out = val::array();
  for (const ControlDesc& c : LessonForm().controls) {
    if (c.role == ChoiceRole::None) continue;
    const RoleValue v = LessonRoleValue(settings, c.role, c.row);
    val item = val::object();
    item.set("role", std::string(RoleName(v.role)));
    item.set("row", v.row);
    if (c.kind == ControlKind::TextEdit) {
      item.set("value", v.text);
    } else if (c.kind == ControlKind::Radios) {
      item.set("value", v.number);
    } else {
      item.set("value", v.number != 0);
    }
    out.call<void>("push", item);
  }
  return out;
}

// The solo screens' buttons and texts as JSON: { buttons: [{ screen, name, caption, speech }], columns, ... }.
void SoloScreenJson(std::string& out) {
  JsonObject o(out);
  std::string list = "[";
  for (const SoloButton& b : SoloButtons()) {
    if (list.size() > 1) list += ',';
    JsonObject item(list);
    item.Text("screen", NameOf(b.screen));
    item.Text("name", b.name);
    item.Text("caption", b.caption);
    item.Text("speech", b.speech);
  }
  o.Raw("buttons", list + "]");
  o.Number("columns", kPadColumns);
  o.Text("label", kSoloScreenLabel);
  o.List("partLabels", std::array<std::string_view, 2>{kHourLabel, kMinuteLabel});
  o.Text("missedCodeLabel", kMissedCodeLabel);
}

std::string SoloScreenDescription() {
  std::string out;
  SoloScreenJson(out);
  return out;
}

}  // namespace

class WebApp {
 public:
  WebApp() {
    SetColorDefaults(state_);
    WebCanvas::InitInk();
    // performance.now(), the clock requestAnimationFrame's times are on; a test may script it.
    session_.SetClock([this] {
      return static_cast<std::int64_t>(std::llround(scriptedMs_ >= 0 ? scriptedMs_ : emscripten_get_now()));
    });
  }

  void resize(double cssWidth, double cssHeight, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    width_ = static_cast<std::int32_t>(std::lround(std::max(0.0, cssWidth) * ratio));
    height_ = static_cast<std::int32_t>(std::lround(std::max(0.0, cssHeight) * ratio));
    if (width_ != ahead_.width || height_ != ahead_.height || ratio != ratio_) dropAhead();
    ratio_ = ratio;
    WebCanvas::SetSize(width_, height_);
    surfaces_.Clear(surfaces_.Shown());
    session_.Settle(width_, height_);
    paint();
  }

  // A press of the key named as KeyboardEvent.key names it, with no modifier: a click or a tap.
  void key(const std::string& name) { keyDown(name, false, false); }

  // A key press at the card: gives { fullScreen, keep }, whether the page toggles full screen and
  // whether it keeps the key from the browser.
  val keyDown(const std::string& name, bool modified, bool repeat) {
    const KeyEffect effect = session_.Key({name, modified, repeat});
    if (effect.redraw) redraw();
    val out = val::object();
    out.set("fullScreen", effect.fullScreen);
    out.set("keep", effect.keepFromBrowser);
    return out;
  }

  // Shows the face now: the card's surface that holds it when one does (drawn ahead, or already
  // shown), else drawn on the surface shown.
  void paint() {
    const CardFace face = session_.Face();
    if (face.side == FaceSide::None) {
      WebCanvas::Clear();
      surfaces_.Clear(surfaces_.Shown());
    } else if (const FaceKey key = keyOf(face); ahead_.on && surfaces_.Holding(key)) {
      if (*surfaces_.Holding(key) != surfaces_.Shown()) ++ahead_.shown;
      surfaces_.Show(key);
      WebCanvas::ShowCard(surfaces_.Shown());
    } else {
      WebCanvas canvas(&fits_, &layers_);
      PaintCard(state_, face, canvas, width_, height_);
      if (ahead_.on) surfaces_.Hold(surfaces_.Shown(), key);
    }
    if (!paintListener_.isUndefined()) paintListener_();
  }

  // Draws one of the faces Enter and Esc would show next on a spare surface of the card, for the key
  // to show without drawing; the page calls it when idle. True while another is wanted. Nothing is
  // drawn ahead while no card of a deck shows (the solo screen's card is another).
  bool drawAhead() {
    if (!ahead_.on || width_ <= 0 || height_ <= 0 || session_.Solo()) return false;
    const std::vector<FaceKey> wanted = FacesToDrawAhead(session_, width_, height_, ratio_);
    const auto next = surfaces_.Next(wanted);
    if (!next) return false;
    const std::string_view spare = kCardSurfaces[next->first];
    WebCanvas::SetSize(width_, height_, spare);
    WebCanvas canvas(&fits_, &layers_, spare);
    PaintCard(state_, next->second.face, canvas, width_, height_);
    surfaces_.Hold(next->first, next->second);
    ahead_.width = width_;
    ahead_.height = height_;
    return surfaces_.Next(wanted).has_value();
  }

  // `listener` is called after every drawing of the card, so the page draws ahead once it is idle.
  void onPaint(val listener) { paintListener_ = listener; }

  // Draws on the page's canvas of id `surface`, sized to w x h device pixels, the face the key named
  // `key` would show next ("" for none: the face shown now); the card and its state stay as they are.
  void drawAfter(const std::string& surface, const std::string& key, int w, int h) {
    if (surface == kCardSurface) surfaces_.Clear(surfaces_.Shown());
    WebCanvas::SetSize(w, h, surface);
    WebCanvas canvas(&fits_, &layers_, surface);
    PaintCard(state_, session_.FaceAfter({key}), canvas, w, h);
  }

  std::string countLabel(int kind, int item) const { return CountLabel(kind, item); }

  std::string color(const std::string& name) const {
    const auto field = ColorSlotNamed(name);
    return field ? HexOfColor(state_.*field) : std::string();
  }

  void setColor(const std::string& name, const std::string& hex) {
    const auto field = ColorSlotNamed(name);
    const std::optional<TColor> c = ColorOfHex(hex);
    if (field && c) state_.*field = *c;
  }

  // OK of drill `kind`'s setup dialog with what its controls hold, [{ role, row, value }].
  val ok(int kind, val values) {
    const DialogOutcome outcome = session_.Ok(kind, RoleValuesFromPage(values));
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

  // Whether a menu entry is enabled: one that needs a running deck only while a code names a deck of cards.
  bool entryEnabled(bool needsDeck) const { return session_.EntryEnabled(needsDeck); }

  // The running deck's code; "" with no deck.
  std::string deckCode() const { return session_.Code(); }

  // The link that opens the running deck on a child's device from the page at `address`; "" with no deck.
  std::string soloLink(const std::string& address) const { return SoloLink(address, session_.Code()); }

  // Deals and starts the deck a typed code names. Gives { ok: false, message } and changes nothing
  // when the code names none; else { ok: true, kind, choices }, the values its drill's setup dialog's
  // controls show from then on, in the shape ok() takes them.
  val startCode(const std::string& typed) {
    const CardSession::CodeStart started = session_.StartCode(typed);
    val result = val::object();
    if (started.error) {
      result.set("ok", false);
      result.set("message", *started.error);
      return result;
    }
    redraw();
    result.set("ok", true);
    result.set("kind", started.kind);
    result.set("choices", RoleValuesForPage(started.choices));
    return result;
  }

  // The running deck again from its first card.
  void replay() {
    if (session_.Replay()) redraw();
  }

  // 「ふりかえり」's tiles in a w x h client area (CSS pixels): { caption, columns, tile: [w, h], tiles: [[x, y, w,
  // h], ...] in deck order, contentHeight, areaHeight, buttons: [{ name, caption, box }] }.
  val reviewLayout(int w, int h) const {
    const int cards = session_.EntryEnabled(true) ? state_.QuestNum : 0;
    const ReviewLayout layout = LayOutReview(w, h, cards);
    const auto boxOf = [](const Box& b) {
      val box = val::array();
      for (const int v : {b.x, b.y, b.w, b.h}) box.call<void>("push", v);
      return box;
    };
    val out = val::object();
    out.set("caption", std::string(kReviewCaption));
    out.set("columns", layout.columns);
    out.set("contentHeight", layout.contentHeight);
    out.set("areaHeight", layout.area.h);
    val tiles = val::array();
    for (const Box& b : layout.tiles) tiles.call<void>("push", boxOf(b));
    out.set("tiles", tiles);
    val buttons = val::array();
    for (std::size_t i = 0; i < kReviewButtons.size(); ++i) {
      val button = val::object();
      button.set("name", std::string(kReviewButtons[i].name));
      button.set("caption", std::string(kReviewButtons[i].caption));
      button.set("box", boxOf(layout.buttons[i]));
      buttons.call<void>("push", button);
    }
    out.set("buttons", buttons);
    return out;
  }

  // Draws the tiles of reviewLayout(w, h) on the page's canvas of id `surface`, `focus` the tile with
  // the keyboard focus (0: none); the layout is in CSS pixels, the canvas `ratio` device pixels to
  // each (the screen's devicePixelRatio), w wide and as high as the tiles' content.
  void drawReview(const std::string& surface, int w, int h, int focus, double ratio) {
    const ReviewLayout layout = LayOutReview(w, h, session_.EntryEnabled(true) ? state_.QuestNum : 0);
    WebCanvas::SetSize(DevicePixels(layout.area.w, ratio), DevicePixels(layout.contentHeight, ratio), surface);
    WebCanvas canvas(&fits_, nullptr, surface);
    const auto marked = std::make_unique<bool[]>(layout.tiles.size() + 1);
    for (std::size_t k = 1; k <= layout.tiles.size(); ++k) marked[k - 1] = session_.Marked(static_cast<std::int32_t>(k));
    PaintReviewTiles(state_, layout, std::span<const bool>(marked.get(), layout.tiles.size()), focus, canvas, ratio);
  }

  int reviewFocusAfter(const std::string& key, int focus, int cards, int columns) const {
    return ReviewFocusAfter(key, focus, cards, columns);
  }

  val marks() const {
    val out = val::array();
    for (const std::int32_t card : session_.Marks()) out.call<void>("push", card);
    return out;
  }
  bool marked(int card) const { return session_.Marked(card); }
  // Marks or unmarks card `card` and redraws the card, whose face shows its mark.
  void setMark(int card, bool on) {
    if (session_.SetMark(card, on)) paint();
  }
  void clearMarks() {
    session_.ClearMarks();
    paint();
  }
  // 「しるしの問題で始める」: { ok, kind, choices } as startCode gives them; ok false with no mark.
  val startMarked() {
    val result = val::object();
    result.set("ok", session_.StartMarked());
    if (!result["ok"].as<bool>()) return result;
    redraw();
    result.set("kind", session_.deck()->kind);
    result.set("choices", RoleValuesForPage(ChoicesOf(*session_.deck())));
    return result;
  }

  // The running deck's worksheet and answer key, a page an SVG text in tenths of a millimetre;
  // `date` as the header writes it ("2026年12月17日"). Without a deck of cards, the one page that
  // says to start a drill first.
  val worksheet(const std::string& date) const {
    val pages = val::array();
    if (!session_.EntryEnabled(true)) {
      SvgCanvas canvas(kSheetWidth, kSheetHeight, WebCanvas::PageFont());
      DrawNothingToPrintPage(canvas);
      pages.call<void>("push", canvas.Svg());
      return pages;
    }
    const SheetHeader header{session_.Code(), date};
    const int count = WorksheetPageCount(state_);
    for (int page = 0; page < count; ++page) {
      SvgCanvas canvas(kSheetWidth, kSheetHeight, WebCanvas::PageFont());
      DrawWorksheetPage(canvas, state_, header, page);
      pages.call<void>("push", canvas.Svg());
    }
    return pages;
  }

  // What the card shown says ("" while no card is shown).
  std::string speech() const {
    if (!session_.Said().empty()) return std::string(session_.Said());
    return CardSpeech(state_, session_.Face());
  }

  // `listener` is called with what the card says after every key, every new deck and every Cancel.
  void onCard(val listener) { cardListener_ = listener; }

  std::string versionText() const { return std::string(kWindowCaption); }

  // 授業の進め方's OK with what its controls hold, [{ role, row, value }]: { ok: true } with the
  // settings kept for the next deck, or { ok: false, message } and nothing changed.
  val lesson(val values) {
    const LessonOutcome read = ReadLessonValues(RoleValuesFromPage(values), session_.lessonSettings());
    val result = val::object();
    result.set("ok", !read.error);
    if (read.error) {
      result.set("message", *read.error);
    } else {
      session_.SetLesson(read.settings);
    }
    return result;
  }
  // The values its controls show for the settings kept.
  val lessonValues() const { return LessonValuesForPage(session_.lessonSettings()); }

  // The pace: takes the steps due by `frameMs` (on performance.now()'s clock, when the frame will be
  // seen) and redraws; true when the card changed. When the next step is due, or null.
  bool tick(double frameMs) {
    if (!session_.Tick(static_cast<std::int64_t>(std::llround(frameMs)))) return false;
    redraw();
    return true;
  }
  val dueAt() const {
    const std::optional<std::int64_t> due = session_.DueAt();
    return due ? val(static_cast<double>(*due)) : val::null();
  }
  // A menu or a dialog opening.
  void pause() { session_.Pause(); }
  // `listener` is called after a draw while the pace runs, so the page asks for frames only then.
  void onPace(val listener) { paceListener_ = listener; }
  // ひとりで練習's OK: { ok: true } with the solo deck started, or { ok: false, message }.
  val startSolo(const std::string& code, int mode, const std::string& limit, bool showTime, double nowMs) {
    SoloOptions options;
    options.mode = mode == 1 ? AnswerMode::SelfMarked : AnswerMode::Typed;
    options.limitSeconds = LimitSeconds(std::atoi(limit.c_str()));
    dropAhead();  // the solo screen draws its own card
    const CardSession::SoloStart started = session_.StartSolo(code, options, showTime, Ms(nowMs));
    val result = val::object();
    result.set("ok", !started.error);
    if (started.error) result.set("message", *started.error);
    return result;
  }

  // A solo screen's button, or a key, by its name; what the screen shows now (soloView).
  std::string soloPress(const std::string& name, double nowMs) {
    PressSolo(session_, name, Ms(nowMs));
    return soloView(nowMs);
  }

  // The time passes; what the screen shows now.
  std::string soloTick(double nowMs) {
    session_.SoloTick(Ms(nowMs));
    return soloView(nowMs);
  }

  void stopSolo() { session_.StopSolo(); }

  // What the solo screen shows, as JSON: its screen, the pad's fields, ○ or ×, the words for a screen
  // reader, the time, and at the end the score, the missed cards and their code.
  std::string soloView(double nowMs) const {
    if (!session_.Solo()) return "null";
    std::string out;
    SoloViewJson(out, Ms(nowMs));
    return out;
  }

  // Draws the solo card on the canvas of id `surface` (w x h device pixels).
  void soloPaint(const std::string& surface, int w, int h) {
    const CardFace face = session_.SoloFace();
    WebCanvas::SetSize(w, h, surface);
    WebCanvas canvas(&fits_, &layers_, surface);
    if (face.side == FaceSide::None) return;
    session_.Settle(w, h);
    PaintCard(state_, face, canvas, w, h);
  }

  // Draws card `card` of the running deck, its question, on the canvas of id `surface`: an end tile.
  void drawTile(const std::string& surface, int card, int w, int h) {
    WebCanvas::SetSize(w, h, surface);
    WebCanvas canvas(&fits_, &layers_, surface);
    session_.Settle(w, h);
    PaintCard(state_, {state_.CardKind, card, FaceSide::Question}, canvas, w, h);
  }

 private:
  void SoloViewJson(std::string& out, std::int64_t now) const {
    const SoloView v = ViewOf(session_, now);
    JsonObject o(out);
    o.Text("screen", NameOf(v.screen));
    o.List("fields", v.fields);
    o.Number("active", v.active);
    o.Text("mark", v.mark);
    o.Number("card", v.card);
    o.Number("face", static_cast<int>(session_.SoloFace().side));  // the solo card's side: a new face redraws it
    o.Text("time", v.time);
    o.Text("words", v.words);
    if (v.screen != SoloScreen::End) return;
    o.Text("score", v.score);
    o.Text("timeUp", v.timeUp);
    std::vector<std::string> missed;
    for (const std::int32_t at : v.missed) missed.push_back(std::to_string(at));
    o.List("missed", missed);
    o.Text("missedCode", v.missedCode);
    o.Text("noneMissed", v.noneMissed);
  }

  static std::int64_t Ms(double ms) { return static_cast<std::int64_t>(std::floor(ms)); }


  friend class WebAppTesting;

  FaceKey keyOf(const CardFace& face) const { return FaceKeyOf(state_, face, width_, height_, ratio_); }

  // Forgets the faces drawn ahead and gives up the spares' backing stores (0 x 0), which are drawn
  // again at the card's size when needed.
  void dropAhead() {
    surfaces_.DropAll();
    for (int n = 0; n < FaceSurfaces::kSurfaces; ++n) {
      if (n != surfaces_.Shown()) WebCanvas::SetSize(0, 0, kCardSurfaces[n]);
    }
    ahead_.width = ahead_.height = 0;
  }

  // As the desktop's paint request: settle the state for the surface, then draw.
  void redraw() {
    session_.Settle(width_, height_);
    paint();
    if (!cardListener_.isUndefined()) cardListener_(speech());
    if (!paceListener_.isUndefined() && session_.DueAt()) paceListener_();
  }

  DrillState state_;
  ClockRandom random_;
  CardSession session_{state_, random_};
  TextFitCache fits_;
  WebLayerCache layers_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  double ratio_ = 1.0;
  FaceSurfaces surfaces_;
  struct {
    bool on = true;  // off only in tests, which compare with the faces drawn at the key
    std::int32_t width = 0, height = 0;  // of the spares drawn, in device pixels; 0 when given up
    int shown = 0;  // keys that showed a face drawn ahead
  } ahead_;
  val paintListener_ = val::undefined();
  val cardListener_ = val::undefined();
  val paceListener_ = val::undefined();
  double scriptedMs_ = -1;  // the clock a test set, in ms; below 0 the page's own
};

// What only the page's tests read, apart from what the page itself uses: the page hands it to them
// as window.numbarioTesting.
class WebAppTesting {
 public:
  // The drill state as the desktop names it.
  static val state(const WebApp& app) {
    const DrillState& s = app.state_;
    val out = val::object();
    out.set("CardKind", s.CardKind);
    out.set("QuestNum", s.QuestNum);
    out.set("QuestIndex", s.QuestIndex);
    out.set("AnswerShown", s.AnswerShown);
    out.set("QuestOp", s.QuestOp);
    out.set("RandomOrder", s.RandomOrder);
    out.set("ScaleRate", s.ScaleRate);
    return out;
  }

  // The height the card would fit `text` to on a surface of `width` x `height` device pixels.
  static int fitHeight(const std::string& text, int width, int height) {
    WebCanvas::InitInk();
    WebCanvas canvas;
    return FitTextHeight(canvas, width, height, text);
  }

  // Makes the card canvas `width` x `height` device pixels and writes `text` on it as a card face
  // does, white on black; gives the height it was fitted to.
  static int showFitText(const std::string& text, int width, int height) {
    WebCanvas::InitInk();
    WebCanvas::SetSize(width, height);
    WebCanvas canvas;
    FillScreen(canvas, 0, 0, width, height, clBlack);
    DrawFitText(canvas, width, height, clWhite, text);
    return canvas.FontHeight();
  }

  // The running deck's cards as the worksheet writes them: { ask, key } a card, in order.
  static val sheetLines(const WebApp& app) {
    val out = val::array();
    const DrillRow* drill = DrillOf(app.state_.CardKind);
    if (!drill) return out;
    for (std::int32_t i = 1; i <= app.state_.QuestNum; ++i) {
      const SheetLine line = SheetLineOf(app.state_, *drill, i);
      val card = val::object();
      card.set("ask", line.ask);
      card.set("key", line.key);
      out.call<void>("push", card);
    }
    return out;
  }

  // Pages of the running deck's worksheet, its answer key included.
  static int sheetPages(const WebApp& app) { return WorksheetPageCount(app.state_); }

  // The running lesson's step (0 for its first), or -1 while a plain deck or nothing runs.
  static int lessonStep(const WebApp& app) {
    const Lesson* lesson = app.session_.lesson();
    return lesson ? lesson->Position() : -1;
  }

  // Sets the clock the session reads for a key's time to `ms`; below 0 gives back the page's own.
  static void scriptClock(WebApp& app, double ms) { app.scriptedMs_ = ms; }

  // Bytes of the module's heap held by live allocations (not what the heap has grown to).
  static double heapInUse() { return static_cast<double>(mallinfo().uordblks); }

  // Drawing ahead on (as the page starts) or off: off, every face is drawn at its key.
  static void drawAhead(WebApp& app, bool on) {
    app.ahead_.on = on;
    app.dropAhead();
  }
  // How many of the app's paints showed a face drawn ahead.
  static int aheadShown(const WebApp& app) { return app.ahead_.shown; }
  // Whether every face worth drawing ahead is held.
  static bool aheadReady(const WebApp& app) {
    return !app.surfaces_.Next(FacesToDrawAhead(app.session_, app.width_, app.height_, app.ratio_));
  }
};

}  // namespace numbario

EMSCRIPTEN_BINDINGS(numbario) {
  using numbario::WebApp;
  emscripten::function("forms", &numbario::Forms);
  emscripten::function("menu", &numbario::Menu);
  emscripten::function("universalColors", &numbario::UniversalColorsJson);
  emscripten::function("arrangeItems", &numbario::ArrangeRadioItems);
  emscripten::function("shareScreen", &numbario::ShareScreenJson);
  emscripten::function("isWebAddress", &numbario::WebAddress);
  emscripten::function("qrModulePixels", &numbario::QrModulePixels);
  emscripten::function("soloScreen", &numbario::SoloScreenDescription);
  emscripten::class_<WebApp>("WebApp")
      .constructor<>()
      .function("resize", &WebApp::resize)
      .function("key", &WebApp::key)
      .function("keyDown", &WebApp::keyDown)
      .function("paint", &WebApp::paint)
      .function("drawAfter", &WebApp::drawAfter)
      .function("drawAhead", &WebApp::drawAhead)
      .function("onPaint", &WebApp::onPaint)
      .function("countLabel", &WebApp::countLabel)
      .function("color", &WebApp::color)
      .function("setColor", &WebApp::setColor)
      .function("ok", &WebApp::ok)
      .function("cancel", &WebApp::cancel)
      .function("entryEnabled", &WebApp::entryEnabled)
      .function("deckCode", &WebApp::deckCode)
      .function("soloLink", &WebApp::soloLink)
      .function("startCode", &WebApp::startCode)
      .function("replay", &WebApp::replay)
      .function("reviewLayout", &WebApp::reviewLayout)
      .function("drawReview", &WebApp::drawReview)
      .function("reviewFocusAfter", &WebApp::reviewFocusAfter)
      .function("marks", &WebApp::marks)
      .function("marked", &WebApp::marked)
      .function("setMark", &WebApp::setMark)
      .function("clearMarks", &WebApp::clearMarks)
      .function("startMarked", &WebApp::startMarked)
      .function("worksheet", &WebApp::worksheet)
      .function("speech", &WebApp::speech)
      .function("onCard", &WebApp::onCard)
      .function("versionText", &WebApp::versionText)
      .function("lesson", &WebApp::lesson)
      .function("lessonValues", &WebApp::lessonValues)
      .function("tick", &WebApp::tick)
      .function("dueAt", &WebApp::dueAt)
      .function("pause", &WebApp::pause)
      .function("onPace", &WebApp::onPace)
      .function("startSolo", &WebApp::startSolo)
      .function("soloPress", &WebApp::soloPress)
      .function("soloTick", &WebApp::soloTick)
      .function("stopSolo", &WebApp::stopSolo)
      .function("soloView", &WebApp::soloView)
      .function("soloPaint", &WebApp::soloPaint)
      .function("drawTile", &WebApp::drawTile);
  emscripten::class_<numbario::WebAppTesting>("WebAppTesting")
      .class_function("state", &numbario::WebAppTesting::state)
      .class_function("fitHeight", &numbario::WebAppTesting::fitHeight)
      .class_function("showFitText", &numbario::WebAppTesting::showFitText)
      .class_function("sheetLines", &numbario::WebAppTesting::sheetLines)
      .class_function("sheetPages", &numbario::WebAppTesting::sheetPages)
      .class_function("heapInUse", &numbario::WebAppTesting::heapInUse)
      .class_function("drawAhead", &numbario::WebAppTesting::drawAhead)
      .class_function("aheadShown", &numbario::WebAppTesting::aheadShown)
      .class_function("aheadReady", &numbario::WebAppTesting::aheadReady)
      .class_function("scriptClock", &numbario::WebAppTesting::scriptClock)
      .class_function("lessonStep", &numbario::WebAppTesting::lessonStep);
}
