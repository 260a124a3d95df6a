// Pictures that both languages see carry no words: a label with a letter of
// any script cannot be drawn into them, and every one of them is drawn so.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "artgen/canvas.h"
#include "artgen/pictures.h"
#include "common/picture_catalogue.h"

namespace {

// One sample label and whether it holds a letter. A single letter is enough to count, so "LL2" is
// lettered despite its digit, while arrows, digits and arithmetic signs alone are not.
struct Text {
  const char* text;
  bool letters;
};

TEST(SharedWords, LabelsWithLettersAreRefusedDigitsAndSignsAreNot) {
  const Text cases[] = {
      {"UPPER", true},  {"▲ UPPER", true}, {"LL2", true}, {"E", true},   {"i", true},
      {"上", true},     {"ドーム", true},  {"é", true},   {"45", false}, {"7+", false},
      {"÷ 2", false},   {"= 0", false},    {"✔", false},  {"1 → 6", false}, {"▼", false},
  };
  for (const Text& t : cases) {
    art::Canvas c(64, 64);
    c.AllowWords(false);
    if (t.letters)
      EXPECT_THROW(c.Label(t.text, c.All(), 20, art::pal::kInk), std::runtime_error) << t.text;
    else
      EXPECT_NO_THROW(c.Label(t.text, c.All(), 20, art::pal::kInk)) << t.text;
    // The same text on the same canvas must be accepted once words are allowed again, which shows
    // that the switch caused the refusal and not the text, its size or its box.
    c.AllowWords(true);
    EXPECT_NO_THROW(c.Label(t.text, c.All(), 20, art::pal::kInk)) << t.text;
  }
}

TEST(SharedWords, OnlyTutorialHintMenuAndBilingualScreensMayHaveWords) {
  const std::pair<const char*, bool> cases[] = {
      {"Room/2E", true},          {"CloseUp/DOORSIGN", true},    {"CloseUp/CHEST_UPPER", true},
      {"Item/KEY1", true},        {"ItemBox/KEY", true},         {"UI/INFORMATION", true},
      {"ETC/BLUE", true},         {"ETC/INFOLIST", false},       {"ETC/INFOLIST_J", false},
      {"ETC/YES", false},         {"Tutorial/TUTORIAL_BACK", false}, {"Tips/TIPS9_2_E", false},
      {"ETC/TITLE", false},       {"ETC/RETURN", true},       {"ETC/CONGRATS", true},
  };
  for (const auto& [path, shared] : cases) EXPECT_EQ(art::SharedPicture(path), shared) << path;
}

// Draws every shared picture with words off, on all cores.
TEST(SharedWords, NoSharedPictureHasALetter) {
  std::vector<std::string> shared;
  for (const std::string& p : dome::PictureCatalogue())
    if (art::SharedPicture(p)) shared.push_back(p);
  // Guards against an empty pass: with few or no shared pictures the loops below would find no
  // fault.
  ASSERT_GT(shared.size(), 500u);
  // One slot per picture, allocated before the threads start. Each worker writes only to the slot
  // whose index it claimed, so the strings need no lock.
  std::vector<std::string> faults(shared.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment gives each index to one worker. A worker stops at its first index past
    // the end, so next may finish above the size without harm.
    for (size_t i; (i = next++) < shared.size();) {
      art::Size size = art::PictureSize(shared[i]);
      art::Canvas c(size.w, size.h);
      try {
        if (!art::DrawPicture(shared[i], c)) faults[i] = "not drawn";
      } catch (const std::exception& e) {
        // An exception leaving a thread function would end the whole program, so its message is
        // kept for the main thread to report.
        faults[i] = e.what();
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
  // worker.
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
  for (auto& t : threads) t.join();
  for (size_t i = 0; i < shared.size(); ++i) EXPECT_TRUE(faults[i].empty()) << shared[i] << ": " << faults[i];
}

}  // namespace
