// Faces drawn ahead: their keys and the surfaces holding them.
#include "draw/faces_ahead.h"

#include <cmath>
#include <cstring>

namespace numbario {

// DrillState holds only 4-byte numbers and arrays of them, so its bytes are its value. A field added
// to it is in the key without more ado; this guard only asks that it be a 4-byte number too.
static_assert(sizeof(DrillState) % 4 == 0 && alignof(DrillState) == 4,
              "FaceKey compares DrillState by its bytes: keep it free of padding");

bool operator==(const FaceKey& a, const FaceKey& b) {
  return a.face == b.face && a.width == b.width && a.height == b.height && a.ratioPermille == b.ratioPermille &&
         std::memcmp(&a.inputs, &b.inputs, sizeof(DrillState)) == 0;
}

// The ratio is kept in thousandths (1.25 becomes 1250), so that keys compare whole numbers.
// QuestIndex and AnswerShown are zeroed because `face` already tells the card and side: a key made
// ahead, while another card is up, must equal the one made once the session gets there.
FaceKey FaceKeyOf(const DrillState& s, const CardFace& face, std::int32_t w, std::int32_t h, double ratio) {
  FaceKey key{face, w, h, static_cast<std::int32_t>(std::lround(ratio * 1000.0)), s};
  key.inputs.QuestIndex = 0;
  key.inputs.AnswerShown = 0;
  return key;
}

// The order matters: Next serves the keys from the front, so the face after Enter comes before the
// one after Escape. A key press that leads to no face, to the present one or to the same face as
// Enter adds nothing.
std::vector<FaceKey> FacesToDrawAhead(const CardSession& session, std::int32_t w, std::int32_t h, double ratio) {
  const CardFace now = session.Face();
  std::vector<FaceKey> wanted;
  for (const char* key : {"Enter", "Escape"}) {
    const CardFace next = session.FaceAfter({key});
    if (next.side == FaceSide::None || next == now) continue;
    if (!wanted.empty() && wanted.front().face == next) continue;
    wanted.push_back(FaceKeyOf(session.state(), next, w, h, ratio));
  }
  return wanted;
}

// On a miss `shown_` stays as it was.
bool FaceSurfaces::Show(const FaceKey& key) {
  const std::optional<int> at = Holding(key);
  if (!at) return false;
  shown_ = *at;
  return true;
}

std::optional<int> FaceSurfaces::Holding(const FaceKey& key) const {
  for (int n = 0; n < kSurfaces; ++n) {
    if (held_[static_cast<std::size_t>(n)] == key) return n;
  }
  return std::nullopt;
}

// Takes the first wanted face not yet held and picks a surface for it, never the shown one. An
// empty surface wins even if a replaceable one came earlier; a surface holding another wanted face
// is not given up.
std::optional<std::pair<int, FaceKey>> FaceSurfaces::Next(const std::vector<FaceKey>& wanted) const {
  const auto isWanted = [&wanted](const std::optional<FaceKey>& held) {
    if (!held) return false;
    for (const FaceKey& k : wanted) {
      if (k == *held) return true;
    }
    return false;
  };
  for (const FaceKey& key : wanted) {
    if (Holding(key)) continue;
    std::optional<int> free;
    for (int n = 0; n < kSurfaces; ++n) {
      if (n == shown_) continue;
      const std::optional<FaceKey>& held = held_[static_cast<std::size_t>(n)];
      if (!held) return std::pair{n, key};
      if (!free && !isWanted(held)) free = n;
    }
    if (free) return std::pair{*free, key};
  }
  return std::nullopt;
}

void FaceSurfaces::Hold(int surface, const FaceKey& key) { held_.at(static_cast<std::size_t>(surface)) = key; }

void FaceSurfaces::Clear(int surface) { held_.at(static_cast<std::size_t>(surface)).reset(); }

// `shown_` is kept, so Next still passes over that surface although it is now empty.
void FaceSurfaces::DropAll() { held_.fill(std::nullopt); }

bool FaceSurfaces::Holds(int surface) const { return held_.at(static_cast<std::size_t>(surface)).has_value(); }

}  // namespace numbario
