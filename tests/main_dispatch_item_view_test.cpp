// The item view: the six buttons of the key half and the key made from both
// halves and the glass.
#include <array>

#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using Flags = std::array<bool, 6>;

// Both key halves and the glass carried, the key half's buttons as saved,
// and the photo seen or not.
Seeds KeyParts(const Flags& buttons = {}, bool photoSeen = false) {
  Seeds seeds{{"KEY1", OWNED}, {"KEY2", OWNED}, {"GLASS", OWNED}, {"FLAG12", photoSeen ? "True" : "False"}};
  for (int i = 0; i < 6; ++i) seeds.push_back({"FLAG" + std::to_string(i), buttons[i] ? "True" : "False"});
  return seeds;
}

constexpr Flags kPattern{false, true, false, true, false, true};

TEST(KeyButtons, EachButtonSwitchesItsFlags) {
  struct Case {
    Flags before;
    int button;
    Flags after;
  };
  constexpr Flags kNone{};
  const Case cases[] = {
      {{true, true, true, true, true, true}, 0, kNone},  // button 0 puts all out
      {kNone, 0, kNone},
      {kNone, 1, {false, true, true, false, false, false}},
      {kNone, 2, {false, false, true, false, true, false}},
      {kNone, 3, {false, false, true, true, true, false}},
      {kNone, 4, {false, false, false, false, true, true}},
      {kNone, 5, {false, false, true, false, true, false}},  // the pair of button 2, not button 5
      {{false, true, true, false, true, false}, 2, {false, true, false, false, false, false}},
  };
  for (const Case& k : cases) {
    Play p(KeyParts(k.before));
    p.Enlarge("KEY1");
    p.Tap(at::kKeyBtn[k.button]);
    EXPECT_EQ(p.c().key().Buttons(), k.after) << "button " << k.button;
    EXPECT_TRUE(p.Played("clickSound")) << k.button;
    EXPECT_FALSE(p.Played("searchSound")) << k.button;
    // The switch shows at once: button 1 lights overlay 1.
    if (k.button == 1) {
      EXPECT_EQ(p.Layer(4), "Item/KEY1_RED1");
    }
  }
}

TEST(KeyButtons, ButtonsOneThreeFourFromAllOutGiveThePattern) {
  Play p(KeyParts());
  p.Enlarge("KEY1");
  EXPECT_FALSE(p.c().key().Unlocked());
  for (int b : {1, 3, 4}) p.Tap(at::kKeyBtn[b]);
  EXPECT_EQ(p.c().key().Buttons(), kPattern);
  EXPECT_TRUE(p.c().key().Unlocked());
  // Any other lit button breaks it.
  for (std::size_t i : {0u, 2u, 4u}) {
    Flags f = kPattern;
    f[i] = true;
    Play q(KeyParts(f));
    EXPECT_FALSE(q.c().key().Unlocked()) << i;
  }
}

TEST(KeyButtons, OtherItemsAndOtherPlacesOnlyCloseTheDispatch) {
  Play p(KeyParts());
  p.Enlarge("KEY2");  // no buttons on this half
  p.Tap(at::kKeyBtn[1]);
  EXPECT_EQ(p.c().key().Buttons(), Flags{});
  EXPECT_TRUE(p.Played("searchSound"));
  EXPECT_FALSE(p.Played("clickSound"));

  Play q(KeyParts());
  q.Enlarge("KEY1");
  q.Tap({650, 500});  // on the picture, beside the buttons
  EXPECT_EQ(q.c().key().Buttons(), Flags{});
  EXPECT_TRUE(q.Played("searchSound"));
}

TEST(KeyCombination, MadeOnlyFromTheRightState) {
  struct Case {
    const char* name;
    const char* enlarged;
    const char* selected;
    Flags buttons;
    bool photoSeen;
    At tap;
    bool made;
    Flags after;      // the buttons when no key was made
    bool wrongSaid = false;  // the fail sound: the halves tried together in vain
  };
  constexpr Flags kButton1Out{false, false, true, true, false, true};
  constexpr Flags kWrong{false, true, false, true, true, true};
  const Case cases[] = {
      {"KEY2 over KEY1, on a key button", "KEY1", "KEY2", kPattern, true, at::kKeyBtn[1], true, {}},
      {"KEY1 over KEY2", "KEY2", "KEY1", kPattern, true, {360, 1200}, true, {}},
      // Without the photo the same tap switches the button under it.
      {"photo not seen", "KEY1", "KEY2", kPattern, false, at::kKeyBtn[1], false, kButton1Out},
      {"photo not seen, beside the buttons", "KEY1", "KEY2", kPattern, false, {650, 500}, false, kPattern, true},
      {"glass selected", "KEY1", "GLASS", kPattern, true, at::kKeyBtn[1], false, kButton1Out},
      {"wrong pattern", "KEY1", "KEY2", kWrong, true, {360, 1200}, false, kWrong, true},
      {"wrong pattern, over KEY2", "KEY2", "KEY1", kWrong, true, {360, 1200}, false, kWrong, true},
      {"below the picture", "KEY2", "KEY1", kPattern, true, at::kBelowPicture, false, kPattern},
  };
  for (const Case& k : cases) {
    Play p(KeyParts(k.buttons, k.photoSeen));
    p.Enlarge(k.enlarged);
    p.Select(k.selected);
    p.Tap(k.tap);
    const GameController& c = p.c();
    if (k.made) {
      EXPECT_EQ(c.items().Status("KEY"), OWNED) << k.name;
      for (const char* part : {"KEY1", "KEY2", "GLASS"})
        EXPECT_EQ(c.items().Status(part), DISPOSED) << k.name << " " << part;
      EXPECT_TRUE(c.view().ItemShown()) << k.name;
      EXPECT_EQ(c.view().ShownItem(), "KEY") << k.name;
      EXPECT_EQ(p.Layer(1), "Item/KEY") << k.name;
      EXPECT_TRUE(p.Played("getItemSound")) << k.name;
      EXPECT_EQ(p.store.GetInt("KEY"), OWNED) << k.name;
      EXPECT_EQ(p.store.GetInt("GLASS"), DISPOSED) << k.name;
    } else {
      EXPECT_EQ(c.items().Status("KEY"), ORIGIN) << k.name;
      EXPECT_EQ(c.items().Status("KEY1"), OWNED) << k.name;
      EXPECT_EQ(c.view().ShownItem(), k.enlarged) << k.name;
      EXPECT_EQ(c.key().Buttons(), k.after) << k.name;
    }
    EXPECT_EQ(p.Played("failSound"), k.wrongSaid) << k.name;
  }
}

// The head set as the photo shows is marked at once, with the right sound; not
// before the photo was seen through the glass, which would give the pattern
// away to trial and error.
TEST(KeyHead, TheMatchIsMarkedOnceThePhotoWasSeen) {
  constexpr Flags kOneOff{false, true, false, true, true, false};  // button 4 from the pattern
  struct Case {
    const char* name;
    Flags before;
    bool photoSeen;
    int button;
    bool marked, sounded;
  };
  const Case cases[] = {
      {"set to the pattern", kOneOff, true, 4, true, true},
      {"set before the photo", kOneOff, false, 4, false, false},
      {"the pattern cleared", kPattern, true, 0, false, false},
      {"another button", kOneOff, true, 1, false, false},
  };
  for (const Case& k : cases) {
    Play p(KeyParts(k.before, k.photoSeen));
    p.Enlarge("KEY1");
    p.Tap(at::kKeyBtn[k.button]);
    EXPECT_EQ(p.Layer(9) == "Item/KEY1_MATCH", k.marked) << k.name;
    EXPECT_EQ(p.Played("successSound"), k.sounded) << k.name;
  }
  // Already matching when enlarged: marked, without a sound.
  Play q(KeyParts(kPattern, true));
  q.Enlarge("KEY1");
  EXPECT_EQ(q.Layer(9), "Item/KEY1_MATCH");
  EXPECT_FALSE(q.Played("successSound"));
}

// The first look at a half while the other is carried shows how a selected
// item combines with the one shown large, until the first tap there (the tap
// still acts); once seen, it is not shown again.
TEST(KeyCombination, TheFirstLookAtAHalfTeachesCombining) {
  Play p(KeyParts());
  p.Enlarge("KEY1");
  EXPECT_EQ(p.Layer(11), "Tutorial/TUTORIAL_COMBINE_E");
  p.Tap(at::kKeyBtn[1]);
  EXPECT_EQ(p.Layer(11), "");
  EXPECT_TRUE(p.Played("clickSound")) << "the tap that put the sign away pressed the button under it";
  p.g().Click("goBackButton");
  p.Enlarge("KEY2");
  EXPECT_EQ(p.Layer(11), "");
  // Left without a tap, it has been seen too.
  Play left(KeyParts());
  left.Enlarge("KEY2");
  left.g().Click("goBackButton");
  left.Enlarge("KEY1");
  EXPECT_EQ(left.Layer(11), "");

  Play japanese(KeyParts(), [](MemoryStore& s) { s.SetText("JAPANMODE", "True"); });
  japanese.Enlarge("KEY1");
  EXPECT_EQ(japanese.Layer(11), "Tutorial/TUTORIAL_COMBINE");

  // One half alone has nothing to combine with; the glass is not a half.
  Play alone({{"KEY1", OWNED}, {"GLASS", OWNED}});
  alone.Enlarge("KEY1");
  EXPECT_EQ(alone.Layer(11), "");
  alone.g().Click("goBackButton");
  alone.Enlarge("GLASS");
  EXPECT_EQ(alone.Layer(11), "");
}

}  // namespace
}  // namespace dome::test
