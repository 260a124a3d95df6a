// Every screen writes back exactly the keys it reads, each as the kind it is
// read as: a key read but never written would be lost by the next save, a key
// written but never read would be a value nobody restores.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "main_core_fixture.h"
#include "screens/ending/end_controller.h"
#include "screens/info/info_controller.h"
#include "screens/tips/tips_controller.h"
#include "screens/title/title_controller.h"

namespace dome::test {
namespace {

// The keys a store was asked for and given, with the kind of value.
class RecordingStore : public MemoryStore {
 public:
  using Access = std::set<std::pair<std::string, char>>;  // 'i' integer, 't' text

  std::int32_t GetInt(std::string_view key) const override {
    read.insert({std::string(key), 'i'});
    return MemoryStore::GetInt(key);
  }
  std::string GetText(std::string_view key) const override {
    read.insert({std::string(key), 't'});
    return MemoryStore::GetText(key);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    written.insert({std::string(key), 'i'});
    MemoryStore::SetInt(key, value);
  }
  void SetText(std::string_view key, std::string_view value) override {
    written.insert({std::string(key), 't'});
    MemoryStore::SetText(key, value);
  }

  mutable Access read;
  Access written;
};

template <class Controller>
void LoadAndSave(const char* screen, std::size_t keys) {
  RecordingStore store;
  SeedSavedGame(store);  // a game past the tutorial, so the main screen saves
  Game g(screen, &store);
  Controller* c = g.Screen<Controller>();
  ASSERT_NE(c, nullptr) << screen;
  store.read.clear();
  store.written.clear();
  c->LoadData();
  c->SaveData();
  EXPECT_EQ(store.read, store.written) << screen;
  EXPECT_EQ(store.written.size(), keys) << screen;
}

TEST(SavedKeys, EveryScreenWritesBackWhatItReads) {
  // The main screen: nine items, seven buttons, thirteen flags, ten numbers,
  // six grid cells, six texts and five keys shared with other screens.
  LoadAndSave<GameController>("Main", 9 + 7 + 13 + 10 + 6 + 6 + 5);
  LoadAndSave<TitleController>("Title", 4);
  LoadAndSave<InfoController>("Info", 3);
  LoadAndSave<TipsController>("Tips", 4);
  LoadAndSave<EndController>("End", 3);
}

}  // namespace
}  // namespace dome::test
