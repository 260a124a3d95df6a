// The settings file: what each key takes, the message for every kind of bad
// line, and which web addresses may reach the browser.
#include <gtest/gtest.h>

#include <string>

#include "common/settings_file.h"

namespace dome {
namespace {

// The text mixes what editors leave behind: a byte order mark, CRLF and LF endings, tabs, no
// spaces around '=', and a last line without a newline. None of it may end up in a value or cause
// a message.
TEST(SettingsFile, ReadsEveryKeyAroundCommentsAndBlankLines) {
  ParsedSettings p = ParseSettings(
      "\xEF\xBB\xBF# deployment\r\n"
      "banner_unit_id = ca-app-pub-1/111\r\n"
      "\n"
      "  interstitial_unit_id=ca-app-pub-1/222  \n"
      "\trewarded_unit_id =\tca-app-pub-1/333\n"
      "   # indented comment\n"
      "privacy_site = https://games.example.com:8443/\n"
      "ads = stand-in\n"
      "pause_when = unfocused\n"
      "sound_cues = false\n"
      "hotspots=false");
  // gtest evaluates the streamed part only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(p.messages.empty()) << p.messages.front();
  EXPECT_TRUE(p.settings.pauseWhenUnfocused);
  // The default is false, which shows that the true above came from the file's line.
  EXPECT_FALSE(ParseSettings("").settings.pauseWhenUnfocused);
  EXPECT_EQ(p.settings.bannerUnitId, "ca-app-pub-1/111");
  EXPECT_EQ(p.settings.interstitialUnitId, "ca-app-pub-1/222");
  EXPECT_EQ(p.settings.rewardedUnitId, "ca-app-pub-1/333");
  // One closing slash is accepted and dropped, because the game appends a path that begins with a
  // slash itself.
  EXPECT_EQ(p.settings.privacySite, "https://games.example.com:8443");
  EXPECT_EQ(p.settings.ads, AdsMode::StandIn);
  EXPECT_FALSE(p.settings.soundCues);
  EXPECT_FALSE(p.settings.hotspots);
  // Both on unless a file says otherwise.
  EXPECT_TRUE(Settings{}.soundCues);
  EXPECT_TRUE(Settings{}.hotspots);
}

TEST(SettingsFile, BadLinesKeepTheDefaultAndNameTheLine) {
  const Settings defaults;
  // `message` is matched as a part of the whole text, so some rows leave out the ending. The
  // escape byte in one id must come back as the four visible characters \x1b, so that a message
  // cannot send control codes to the terminal.
  struct Case {
    const char* line;
    const char* message;  // after "line 2: "
  } cases[] = {
      {"banner_unit_id", "expected 'key = value', found 'banner_unit_id'"},
      {"colour = blue", "unknown setting 'colour'"},
      {"Ads = none", "unknown setting 'Ads'"},
      {"ads = yes", "ads must be none or stand-in, not 'yes'; keeping the value of line 1"},
      {"ads = true", "ads must be none or stand-in, not 'true'"},
      {"ads =", "ads must be none or stand-in, not ''"},
      {"pause_when = never", "pause_when must be minimised or unfocused, not 'never'; keeping the default"},
      {"sound_cues = off", "sound_cues must be true or false, not 'off'; keeping the default"},
      {"hotspots = 0", "hotspots must be true or false, not '0'"},
      {"rewarded_unit_id =", "rewarded_unit_id is empty; keeping the default"},
      {"rewarded_unit_id = two words", "rewarded_unit_id 'two words' has spaces or control characters"},
      {"banner_unit_id = a\x1b[2Jb", "banner_unit_id 'a\\x1b[2Jb' has spaces or control characters"},
      {"privacy_site = ftp://example.com", "privacy_site 'ftp://example.com' is not a web address"},
      {"privacy_site = https://example.com/evil?x=1", "is not a web address"},
      {"privacy_site = example.com", "is not a web address"},
  };
  for (const Case& c : cases) {
    ParsedSettings p = ParseSettings(std::string("ads = stand-in\n") + c.line + "\nrewarded_unit_id = kept-going\n");
    // Stops the test here if the count is wrong, since messages[0] is read next.
    ASSERT_EQ(p.messages.size(), 1u) << c.line;
    // rfind with position 0 looks at the start of the text only, so this is a test for the prefix.
    EXPECT_EQ(p.messages[0].rfind("line 2: ", 0), 0u) << p.messages[0];
    EXPECT_NE(p.messages[0].find(c.message), std::string::npos) << p.messages[0];
    // The good lines around the bad one still apply; the bad value does not.
    EXPECT_EQ(p.settings.ads, AdsMode::StandIn) << c.line;
    EXPECT_EQ(p.settings.rewardedUnitId, "kept-going") << c.line;
    EXPECT_EQ(p.settings.bannerUnitId, defaults.bannerUnitId) << c.line;
    EXPECT_EQ(p.settings.privacySite, defaults.privacySite) << c.line;
  }
}

TEST(SettingsFile, RepeatedKeyLastGoodValueWins) {
  ParsedSettings p = ParseSettings(
      "privacy_site = http://one.example\n"
      "privacy_site = http://two.example\n"
      "privacy_site = javascript:alert(1)\n");
  ASSERT_EQ(p.messages.size(), 2u);
  EXPECT_EQ(p.messages[0], "line 2: privacy_site was already set on line 1; this line wins");
  EXPECT_NE(p.messages[1].find("line 3: "), std::string::npos);
  EXPECT_NE(p.messages[1].find("keeping the value of line 2"), std::string::npos);
  EXPECT_EQ(p.settings.privacySite, "http://two.example");
}

// The first id has 300 characters and breaks the limit of 200. The second value is 303 characters
// long with its quotes and space, yet its message must stay under 160, so the value cannot be
// quoted in full.
TEST(SettingsFile, LongValuesAreCutInMessages) {
  std::string id(300, 'x');
  ParsedSettings p = ParseSettings("banner_unit_id = " + id + "\nbanner_unit_id = \"" + id + " \"\n");
  ASSERT_EQ(p.messages.size(), 2u);
  EXPECT_NE(p.messages[0].find("longer than 200 characters"), std::string::npos);
  EXPECT_LT(p.messages[1].size(), 160u);
}

// A site is a lower-case scheme, a host and at most one port from 1 to 65535. This is stricter
// than the privacy_site key: ParseSettings takes off a closing slash, while IsWebSite refuses it.
TEST(SettingsFile, OnlyPlainHttpAndHttpsSitesAreWebSites) {
  struct Case {
    const char* site;
    bool ok;
  } cases[] = {
      {"https://example.com", true},
      {"http://localhost", true},
      {"http://127.0.0.1:8080", true},
      {"https://a-b.example.org:65535", true},
      {"HTTPS://example.com", false},
      {"https://", false},
      {"https://example.com/", false},  // the path is added by the game
      {"https://example.com/x", false},
      {"https://example.com?q", false},
      {"https://example.com#f", false},
      {"https://user@example.com", false},
      {"https://example.com:", false},
      {"https://example.com:0", false},
      {"https://example.com:65536", false},
      {"https://example.com:80:80", false},
      {"https://-bad.example", false},
      {"https://bad..example", false},
      {"https://exa mple.com", false},
      {"https://example.com\n", false},
      {"https://example.com;rm -rf ~", false},
      {"https://[::1]", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  // The address is printed on failure, as all rows share this one line.
  for (const Case& c : cases) EXPECT_EQ(IsWebSite(c.site), c.ok) << c.site;
}

// An empty text is a valid file without messages. The default site is empty and IsWebSite refuses
// it, so the default does not count as an address to open.
TEST(SettingsFile, WithoutAFileThereAreNoAdvertisementsAndNoPrivacyPage) {
  ParsedSettings p = ParseSettings("");
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(p.settings.ads, AdsMode::None);
  EXPECT_EQ(p.settings.privacySite, "");
  EXPECT_FALSE(IsWebSite(p.settings.privacySite));
  EXPECT_EQ(ParseSettings("ads = none\n").settings.ads, AdsMode::None);
}

}  // namespace
}  // namespace dome
