// The message log: recorded once, cut to 36 characters, at most 11 kept.
#include <string>

#include <gtest/gtest.h>

#include "model/message_log.h"

namespace kv40::model {
namespace {

// A text already in the log is not added again, and the order of first recording is kept. Message
// is counted from 1.
TEST(MessageLog, RecordsEachTextOnceInOrder) {
  MessageLog log;
  AddMessage(log, "Fatal  : mn = 0 !");
  AddMessage(log, "Warnung: Spitzzahn ! (1)");
  AddMessage(log, "Fatal  : mn = 0 !");
  ASSERT_EQ(log.messageCount, 2);
  EXPECT_EQ(log.Message(1), "Fatal  : mn = 0 !");
  EXPECT_EQ(log.Message(2), "Warnung: Spitzzahn ! (1)");
}

// Twelve texts are added, and the log keeps the first kMaxMessages of them. Once it is full, later
// texts are dropped, whether new or repeated.
TEST(MessageLog, KeepsTheFirstElevenOfTwelve) {
  MessageLog log;
  for (int i = 1; i <= 12; ++i)
    AddMessage(log, "Warnung: Nummer " + std::to_string(i));
  ASSERT_EQ(log.messageCount, kMaxMessages);
  for (int i = 1; i <= kMaxMessages; ++i) {
    EXPECT_EQ(log.Message(i), "Warnung: Nummer " + std::to_string(i));
  }
  // A repeat of a kept text and a new text are both ignored once the log is full.
  AddMessage(log, "Warnung: Nummer 3");
  AddMessage(log, "Warnung: Nummer 13");
  EXPECT_EQ(log.messageCount, kMaxMessages);
  EXPECT_EQ(log.Message(11), "Warnung: Nummer 11");
}

// The cut counts UTF-8 characters, not bytes. An umlaut before position 36 does not shorten the
// kept text, and an umlaut as the 36th character is kept whole.
TEST(MessageLog, CutsToThirtySixCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"fifty characters", "Unbrauchbare Ergebnisse - bitte Neuberechnung xxxx",
       "Unbrauchbare Ergebnisse - bitte Neub"},
      // ö is two bytes but one character: the cut counts characters.
      {"umlaut before the cut", "Fehler : Eingr.stör. da1 ! und weiterer Text",
       "Fehler : Eingr.stör. da1 ! und weite"},
      {"umlaut as the 36th character", "Warnung: " + std::string(26, 'x') + "üyy",
       "Warnung: " + std::string(26, 'x') + "ü"},
      {"exactly 36 kept", "Fatal  : ArcCos(cos(alpha t)*d/da)>1",
       "Fatal  : ArcCos(cos(alpha t)*d/da)>1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageLog log;
    AddMessage(log, c.text);
    ASSERT_EQ(log.messageCount, 1);
    EXPECT_EQ(log.Message(1), c.stored);
  }
}

// Duplicates are compared after the cut, so two texts that differ only after their 36th character
// count as one.
TEST(MessageLog, TextsEqualInTheirFirst36CharactersCountOnce) {
  MessageLog log;
  AddMessage(log, "Fatal  : ArcCos(cos(alpha t)*d/da)>1 ! (acos)");
  AddMessage(log, "Fatal  : ArcCos(cos(alpha t)*d/da)>1 !");
  ASSERT_EQ(log.messageCount, 1);
  EXPECT_EQ(log.Message(1), "Fatal  : ArcCos(cos(alpha t)*d/da)>1");
}

// AddMessageFirst puts the text at position 1 and moves the others down. In a full log the last
// one falls out, so "Nummer 10" ends at position 11. A second identical call adds nothing, and the
// text does not set fatal.
TEST(MessageLog, AMessageRecordedFirstGoesBeforeTheOthersAndPushesTheEleventhOut) {
  MessageLog log;
  for (int i = 1; i <= kMaxMessages; ++i)
    AddMessage(log, "Warnung: Nummer " + std::to_string(i));
  AddMessageFirst(log, "Fehler : Zeile 15 keine Zahl !");
  AddMessageFirst(log, "Fehler : Zeile 15 keine Zahl !");  // once
  ASSERT_EQ(log.messageCount, kMaxMessages);
  EXPECT_EQ(log.Message(1), "Fehler : Zeile 15 keine Zahl !");
  EXPECT_EQ(log.Message(2), "Warnung: Nummer 1");
  EXPECT_EQ(log.Message(11), "Warnung: Nummer 10");
  EXPECT_FALSE(log.fatal);
}

// The reset empties the log and clears fatal, so a text that was there before is accepted again.
TEST(MessageLog, ResetEmptiesTheLogAndClearsFatal) {
  MessageLog log;
  AddMessage(log, "Fatal  : z = 0 !");
  log.fatal = true;
  ResetMessages(log);
  EXPECT_EQ(log.messageCount, 0);
  EXPECT_FALSE(log.fatal);
  AddMessage(log, "Fatal  : z = 0 !");  // recorded again after the reset
  EXPECT_EQ(log.messageCount, 1);
}

// Only texts that begin with the "Fatal  :" prefix set fatal; "Fatal" later in the text does not.
// A full log still sets fatal for a text it no longer stores.
TEST(MessageLog, AFatalTextMakesTheRunFatalWhateverRecordsIt) {
  struct Case {
    const char* name;
    const char* text;
    bool fatal;
  };
  const Case cases[] = {
      {"the geometry's root check", "Fatal  : df <=0 ! (2)", true},
      {"a table lookup", "Fatal  : TolCode X !", true},
      {"an error", "Fehler : kmn < 0 !  (1)", false},
      {"a warning", "Warnung: Spitzzahn ! (1)", false},
      {"Fatal inside the text", "Warnung: Fatal", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageLog log;
    AddMessage(log, c.text);
    EXPECT_EQ(log.fatal, c.fatal);
  }
  // also the twelfth text, which the full log no longer keeps
  MessageLog full;
  for (int i = 1; i <= kMaxMessages; ++i)
    AddMessage(full, "Warnung: " + std::to_string(i));
  AddMessage(full, "Fatal  : db > da !  (1)");
  EXPECT_EQ(full.messageCount, kMaxMessages);
  EXPECT_TRUE(full.fatal);
}

}  // namespace
}  // namespace kv40::model
