// The card session: dealing by choices, by code and again, the entries it enables, the key table, and
// the face now and after Enter or Esc at every boundary of a deck.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "drills/card_session.h"
#include "drills/count_field.h"
#include "drills/drills.h"
#include "support/scripted_random.h"

namespace numbario {
namespace {

// The kind in the state has to be one of the drill table, since the result of DrillOf is
// dereferenced unchecked. Cards count from 1 to QuestNum, so an empty deck gives an empty list.
// Two decks are taken as equal when these lists match in content and order.
std::vector<std::string> KeyLines(const DrillState& s) {
  std::vector<std::string> out;
  for (std::int32_t i = 1; i <= s.QuestNum; ++i) out.push_back(SheetLineOf(s, *DrillOf(s.CardKind), i).key);
  return out;
}

// The session is built from references to the two members above it, and members are built in the
// order they are declared, so session has to stay last. A copied Rig would hold a session still
// bound to the first one's state. The colours are set in the constructor's body, when the session
// already exists.
struct Rig {
  Rig() { SetColorDefaults(state); }
  DrillState state;
  testing::ScriptedRandom random{7u};
  CardSession session{state, random};
};

// Only the count is set, as the text of the field; the other choices keep their defaults. Text
// that is no integer, such as "abc" or "x", is how the tests below make an OK fail.
DialogChoices Addition(std::string count) {
  DialogChoices c;
  c.count = std::move(count);
  return c;
}

TEST(CardSession, OkDealsFromCardOneAndNamesTheDeckByACodeThatDealsItAgain) {
  Rig rig;
  // A position left over from an earlier deck: without these two lines, the later check for card 1
  // with its answer hidden could pass on values that Ok never wrote.
  rig.state.QuestIndex = 5;
  rig.state.AnswerShown = 1;
  const DialogOutcome out = rig.session.Ok(kAddKind, Addition("6"));
  EXPECT_FALSE(out.error);
  EXPECT_EQ(std::make_tuple(rig.state.CardKind, rig.state.QuestNum, rig.state.QuestIndex, rig.state.AnswerShown),
            std::make_tuple(int(kAddKind), 6, 1, 0));
  ASSERT_TRUE(rig.session.deck());
  EXPECT_EQ(rig.session.Code(), DeckCode(*rig.session.deck()));

  // The second rig is given nothing of the first but its code string and never calls Ok, so its
  // cards have to come out of the code. The count comes back as field text, "6", rather than as a
  // number.
  Rig other;
  const CardSession::CodeStart started = other.session.StartCode(rig.session.Code());
  EXPECT_FALSE(started.error);
  EXPECT_EQ(started.kind, kAddKind);
  EXPECT_EQ(started.choices.count, "6");
  EXPECT_EQ(KeyLines(other.state), KeyLines(rig.state));
  EXPECT_EQ(other.session.Code(), rig.session.Code());
}

// Both ways of starting a deck are tried on a running one, and what could be half overwritten is
// compared afterwards: the code, the cards, the kind and the position.
TEST(CardSession, AFailedOkOrAnUnknownCodeChangesNothing) {
  Rig rig;
  rig.session.Ok(kAddKind, Addition("4"));
  // Moves to the answer of card 1, so the position to be kept is (1, 1). A deal starts at (1, 0),
  // so a refused start that still reset the position would show in the last check.
  rig.session.Key({"Enter"});
  const std::string code = rig.session.Code();
  const std::vector<std::string> cards = KeyLines(rig.state);

  // Another kind than the running deck's, so that a kind written before the count is checked would
  // be noticed as well.
  const DialogOutcome failed = rig.session.Ok(kSubKind, Addition("abc"));
  // An assertion that ends the test, as the next line dereferences the optional error.
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(*failed.error, NotAnIntegerMessage("abc"));
  const CardSession::CodeStart refused = rig.session.StartCode("not a code");
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(*refused.error, CodeErrorMessage(*ReadDeckCode("not a code").error));

  EXPECT_EQ(rig.session.Code(), code);
  EXPECT_EQ(KeyLines(rig.state), cards);
  EXPECT_EQ(std::make_tuple(rig.state.CardKind, rig.state.QuestIndex, rig.state.AnswerShown),
            std::make_tuple(int(kAddKind), 1, 1));
}

TEST(CardSession, ReplayDealsTheSameCardsFromCardOneAndNothingBeforeADeck) {
  Rig rig;
  // With no deck to deal again, Replay returns false and leaves the kind at kNoDrill.
  EXPECT_FALSE(rig.session.Replay());
  EXPECT_EQ(rig.state.CardKind, kNoDrill);
  rig.session.Ok(kThreeKind, Addition("5"));
  const std::vector<std::string> cards = KeyLines(rig.state);
  // Each card takes two steps, question then answer, so seven Enters from card 1's question end on
  // the answer of card 4. Both the index and the answer flag then differ from the (1, 0) that
  // Replay has to restore.
  for (int i = 0; i < 7; ++i) rig.session.Key({"Enter"});
  EXPECT_TRUE(rig.session.Replay());
  EXPECT_EQ(std::make_tuple(rig.state.QuestIndex, rig.state.AnswerShown), std::make_tuple(1, 0));
  EXPECT_EQ(KeyLines(rig.state), cards);
}

// The argument says whether the entry needs a deck; entries that need none are enabled before and
// after. A failed OK is tried twice, because it must neither enable the entries when no deck
// exists nor disable them while one is running.
TEST(CardSession, EntriesThatNeedADeckAreEnabledOnlyWhileACodeNamesOne) {
  Rig rig;
  EXPECT_TRUE(rig.session.EntryEnabled(false));
  EXPECT_FALSE(rig.session.EntryEnabled(true)) << "before any deck";
  rig.session.Ok(kAddKind, Addition("x"));
  EXPECT_FALSE(rig.session.EntryEnabled(true)) << "after an OK that failed";
  rig.session.Ok(kAddKind, Addition("3"));
  EXPECT_TRUE(rig.session.EntryEnabled(true)) << "after an OK";
  rig.session.Ok(kAddKind, Addition("x"));
  EXPECT_TRUE(rig.session.EntryEnabled(true)) << "a failed OK keeps the running deck";
  EXPECT_TRUE(rig.session.EntryEnabled(false));
}

TEST(CardKeys, EveryKeyRedrawsAndTheTableSaysWhatElseItDoes) {
  // One key and the effect expected of it. A step of 0 means that the card does not move, and keep
  // is compared with keepFromBrowser. Redraw has no column, since each row expects it to be true.
  struct Row {
    const char* why;
    KeyPress key;
    int step;
    bool fullScreen;
    bool keep;
  };
  // After its name, a KeyPress takes a flag for a modifier and one for auto-repeat. The rows set
  // three rules apart. Stepping ignores both flags. F11 toggles unless it is a repeat, and is kept
  // from the browser even when modified. Another key is left to the browser if it is modified or
  // is a function key, so a modified Enter both steps the card and reaches the browser.
  const Row rows[] = {
      {"Enter steps forward", {"Enter"}, kKeyEnter, false, true},
      {"Esc steps back", {"Escape"}, kKeyEscape, false, true},
      {"an auto-repeated Enter still steps", {"Enter", false, true}, kKeyEnter, false, true},
      {"modifiers are not looked at by the step rule, and leave the key to the browser", {"Enter", true}, kKeyEnter, false, false},
      {"F11 toggles full screen and is the card's", {"F11"}, 0, true, true},
      {"an auto-repeated F11 does not toggle again", {"F11", false, true}, 0, false, true},
      {"a modified F11 still toggles", {"F11", true}, 0, true, true},
      {"another function key stays the browser's", {"F5"}, 0, false, false},
      {"F12 too", {"F12"}, 0, false, false},
      {"a letter is the card's", {"a"}, 0, false, true},
      {"a letter with Ctrl is the browser's", {"a", true}, 0, false, false},
      {"a full stop does nothing but redraw", {"."}, 0, false, true},
      {"PageDown does nothing but redraw", {"PageDown"}, 0, false, true},
      {"a key of no name", {""}, 0, false, true},
      {"a name that only starts like a function key", {"Fn"}, 0, false, true},
      {"names are exact: lower case enter is another key", {"enter"}, 0, false, true},
  };
  for (const Row& row : rows) {
    const KeyEffect e = KeyEffectOf(row.key);
    EXPECT_TRUE(e.redraw) << row.why;
    EXPECT_EQ(e.step, row.step) << row.why;
    EXPECT_EQ(e.fullScreen, row.fullScreen) << row.why;
    EXPECT_EQ(e.keepFromBrowser, row.keep) << row.why;
  }
}

TEST(CardSession, AKeyStepsByTheTableAndAnyOtherKeyChangesNothing) {
  Rig rig;
  rig.session.Ok(kAddKind, Addition("3"));
  // One session takes all these keys in turn, so a step made by one of them would also show in the
  // checks that follow. The empty name stands for a key of no name.
  for (const char* other : {"F11", "a", "PageDown", "Tab", ""}) {
    rig.session.Key({other});
    EXPECT_EQ(std::make_pair(rig.state.QuestIndex, rig.state.AnswerShown), std::make_pair(1, 0)) << other;
  }
  // Key hands the key's effect back to its caller, which is how the full-screen wish gets out of
  // the session.
  EXPECT_TRUE(rig.session.Key({"F11"}).fullScreen);
  rig.session.Key({"Enter", true});
  EXPECT_EQ(std::make_pair(rig.state.QuestIndex, rig.state.AnswerShown), std::make_pair(1, 1));
  rig.session.Key({"Escape"});
  EXPECT_EQ(std::make_pair(rig.state.QuestIndex, rig.state.AnswerShown), std::make_pair(1, 0));
}

// Builders for the expected faces in the tables below; k is the card's number, from 1. The end
// face belongs to no card and carries 0.
CardFace Q(std::int32_t k) { return {kAddKind, k, FaceSide::Question}; }
CardFace A(std::int32_t k) { return {kAddKind, k, FaceSide::Answer}; }
const CardFace kEnd{kAddKind, 0, FaceSide::End};

// A session on a two-card addition deck, brought to a face by keys from card 1's question, each
// drawn as the window would.
struct OnFace {
  // Settle runs after each key, so the next key acts on a state that has been drawn. The faces
  // expected by the tests hold for this order of Key and Settle.
  explicit OnFace(const std::vector<const char*>& keys) {
    rig.session.Ok(kAddKind, Addition("2"));
    for (const char* key : keys) {
      rig.session.Key({key});
      rig.session.Settle(775, 514);
    }
  }
  Rig rig;
};

TEST(CardSession, TheFaceNowAndAfterEnterOrEscAtEveryBoundary) {
  // The keys lead to the face called now; the last two fields are the faces that one more Enter or
  // one more Esc would give from there.
  struct Row {
    const char* why;
    std::vector<const char*> keys;
    CardFace now;
    CardFace enter;
    CardFace escape;
  };
  // The faces of two cards run Q1, A1, Q2, A2, end, so four Enters reach the end. The fifth Enter
  // leaves the same face but changes what Esc does next: after four it goes back to A2, after five
  // it stays. The face alone therefore does not decide the next step, and FaceAfter has to work
  // from the session's state.
  const Row rows[] = {
      {"first card's question: Esc stays", {}, Q(1), A(1), Q(1)},
      {"first card's answer", {"Enter"}, A(1), Q(2), Q(1)},
      {"last card's question: Esc goes to the answer before", {"Enter", "Enter"}, Q(2), A(2), A(1)},
      {"last card's answer: Enter goes to おわり", {"Enter", "Enter", "Enter"}, A(2), kEnd, Q(2)},
      {"おわり: Esc goes back to the last answer", {"Enter", "Enter", "Enter", "Enter"}, kEnd, kEnd, A(2)},
      {"おわり after an Enter on it: Esc stays on it", {"Enter", "Enter", "Enter", "Enter", "Enter"}, kEnd, kEnd, kEnd},
      {"a key of no step keeps the face", {"Enter", "a"}, A(1), Q(2), Q(1)},
  };
  for (const Row& row : rows) {
    OnFace on(row.keys);
    const CardSession& s = on.rig.session;
    EXPECT_EQ(s.Face(), row.now) << row.why;
    EXPECT_EQ(s.FaceAfter({"Enter"}), row.enter) << row.why;
    EXPECT_EQ(s.FaceAfter({"Escape"}), row.escape) << row.why;
    EXPECT_EQ(s.FaceAfter({"F11"}), row.now) << row.why;
    // Read again after the three questions above: FaceAfter only predicts and must leave the
    // session where it was.
    EXPECT_EQ(s.Face(), row.now) << row.why << ": asking for the next face stepped";
    for (const char* key : {"Enter", "Escape"}) {
      // The prediction is compared with a real step. A second session is brought to the same place
      // by the same keys, takes the key for good, and has to show the face that the first one
      // foretold.
      OnFace stepped(row.keys);
      stepped.rig.session.Key({key});
      EXPECT_EQ(stepped.rig.session.Face(), s.FaceAfter({key})) << row.why << ", " << key;
    }
  }
}

// Two states without a card to show are kept apart: before a deck the face is the default
// CardFace, while a dealt deck of no cards shows the end face under its own kind.
TEST(CardSession, BeforeAnyDeckAndOnAnEmptyDeckTheFacesAreNoneAndTheEndCard) {
  Rig before;
  EXPECT_EQ(before.session.Face(), CardFace{});
  EXPECT_EQ(before.session.FaceAfter({"Enter"}), CardFace{});
  before.session.Key({"Escape"});
  EXPECT_EQ(before.session.FaceAfter({"Escape"}), CardFace{});

  Rig empty;
  empty.session.Ok(kTimesKind, DialogChoices{});  // no row ticked
  const CardFace end{kTimesKind, 0, FaceSide::End};
  // Esc comes after one Enter and again after two, since the end face answers Esc differently by
  // the number of Enters in the table above. With no last answer to go back to, each of these keys
  // must stay on the end.
  for (const char* key : {"Enter", "Escape", "Enter", "Enter", "Escape", "Escape"}) {
    EXPECT_EQ(empty.session.Face(), end) << key;
    EXPECT_EQ(empty.session.FaceAfter({key}), end) << key;
    empty.session.Key({key});
    empty.session.Settle(775, 514);
  }
}

}  // namespace
}  // namespace numbario

namespace numbario {
namespace {

// Makes a tuple of the choices so that one EXPECT_EQ compares them all. A choice that is missing
// from this tuple would go unnoticed by the tests that use it.
std::tuple<std::string, int, int, std::array<bool, 11>, bool, bool> Fields(const DialogChoices& c) {
  return {c.count, c.pattern, c.randomOrder, c.rows, c.with0, c.with10};
}

TEST(ChoicesByRole, EachRoleFillsItsOwnChoiceAndNoOther) {
  struct Row {
    const char* why;
    std::vector<RoleValue> values;
    DialogChoices expected;
  };
  // Each expected value differs from the defaults only in what its role fills, so a value that
  // landed in another choice would fail the comparison. The count keeps its leading blank, because
  // the text is passed on here without being converted.
  DialogChoices count;
  count.count = " 7";
  DialogChoices pattern;
  pattern.pattern = 3;
  DialogChoices order;
  order.randomOrder = 1;
  DialogChoices rows;
  rows.rows[0] = rows.rows[10] = true;
  DialogChoices with;
  with.with0 = true;
  with.with10 = true;
  // A RoleValue holds the role, the row number, the text and the item; for a box, item 1 is ticked
  // and 0 is not. Rows run from 0 to 10, so 11 and -1 lie just outside the array and have to be
  // skipped instead of written.
  const Row table[] = {
      {"nothing read keeps the defaults", {}, {}},
      {"the count's text as typed", {{ChoiceRole::Count, 0, " 7", 0}}, count},
      {"the pattern's item", {{ChoiceRole::Pattern, 0, "", 3}}, pattern},
      {"the order's item", {{ChoiceRole::Order, 0, "", 1}}, order},
      {"each row box its own row; an unticked one none",
       {{ChoiceRole::Row, 0, "", 1}, {ChoiceRole::Row, 5, "", 0}, {ChoiceRole::Row, 10, "", 1}}, rows},
      {"a row outside the table is passed over", {{ChoiceRole::Row, 11, "", 1}, {ChoiceRole::Row, -1, "", 1}}, {}},
      {"the two boxes of 0 and 10", {{ChoiceRole::With0, -1, "", 1}, {ChoiceRole::With10, -1, "", 1}}, with},
      {"what OK does not read", {{ChoiceRole::None, 0, "x", 1}, {ChoiceRole::Code, 0, "7K2D", 1}}, {}},
  };
  for (const Row& row : table) EXPECT_EQ(Fields(ChoicesOfRoles(row.values)), Fields(row.expected)) << row.why;
}

TEST(ChoicesByRole, TheValuesOfADecksChoicesGiveTheSameChoicesBack) {
  Rig rig;
  for (const DrillRow& drill : Drills()) {
    // The same settings go to each drill, whether or not it has a field for them. The round trip
    // therefore starts from the choices read back from the deck, not from c, which may hold
    // settings the deck does not keep.
    DialogChoices c;
    c.count = "9";
    c.pattern = 1;
    c.randomOrder = 1;
    c.rows[2] = c.rows[9] = true;
    c.with10 = true;
    rig.session.Ok(drill.kind, c);
    ASSERT_TRUE(rig.session.deck()) << drill.kind;
    const DialogChoices dealt = ChoicesOf(*rig.session.deck());
    EXPECT_EQ(Fields(ChoicesOfRoles(RoleValuesOf(dealt))), Fields(dealt)) << drill.kind;
  }
  // The roles are written out by hand, so a role added to the enumeration is tested only once it
  // is added here too. The text "count" names no role and gives an empty result.
  for (const ChoiceRole role : {ChoiceRole::None, ChoiceRole::Count, ChoiceRole::Pattern, ChoiceRole::Order,
                                ChoiceRole::Row, ChoiceRole::With0, ChoiceRole::With10, ChoiceRole::Code}) {
    EXPECT_EQ(RoleNamed(RoleName(role)), role);
  }
  EXPECT_FALSE(RoleNamed("count"));
}

}  // namespace
}  // namespace numbario
