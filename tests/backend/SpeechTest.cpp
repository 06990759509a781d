#include <gtest/gtest.h>

#include "backend/sdl/EspeakSpeech.h"
#include "engine/Resources.h"

namespace {

TEST(SpeechTest, EveryOfferedLanguageIsVoicedAtAPlausibleLength) {
  backend::EspeakSpeech speech;
  if (!speech.IsReady()) GTEST_SKIP() << "no espeak-ng voice data on this machine";
  const struct {
    const char* code;
    const char* sentence;
  } SENTENCES[] = {
      {"EN", "The giant panda eats bamboo."},     {"RU", "Большая панда ест бамбук."},
      {"DE", "Der Große Panda frisst Bambus."},   {"FR", "Le panda géant mange du bambou."},
      {"IT", "Il panda gigante mangia bambù."},   {"ES", "El panda gigante come bambú."},
      {"PT", "O panda-gigante come bambu."},      {"TR", "Dev panda bambu yer."},
      {"CN", "大熊猫吃竹子。"},                     {"JA", "パンダはたけをたべます。"},
      {"KO", "대왕판다는 대나무를 먹어요."},          {"DA", "Kæmpepandaen spiser bambus."},
      {"PL", "Panda wielka je bambus."},          {"NB", "Kjempepandaen spiser bambus."},
      {"AR", "الباندا العملاقة تأكل الخيزران."},
  };
  for (const auto& [code, sentence] : SENTENCES) {
    ASSERT_FALSE(backend::EspeakSpeech::VoiceOf(code).empty()) << code;
    const auto samples = speech.Synthesize(sentence, code, 1);
    const double seconds = static_cast<double>(samples.size()) / speech.SampleRate();
    EXPECT_GT(seconds, 0.4) << code << ": too short to be the sentence";
    EXPECT_LT(seconds, 15) << code;
    const auto slow = speech.Synthesize(sentence, code, 0.5f);
    EXPECT_GT(slow.size(), samples.size()) << code << ": a slower rate takes longer";
  }
  EXPECT_FALSE(speech.HasVoice("XX"));
  EXPECT_TRUE(speech.Synthesize("\xff\xfe broken \xc3", "EN", 1).size() > 0) << "what can be read is read";
  std::string book;
  while (book.size() < 10000) book += "The giant panda eats bamboo for most of the day. ";
  const auto bounded = speech.Synthesize(book, "EN", 1);
  EXPECT_GT(bounded.size(), static_cast<std::size_t>(speech.SampleRate()) * 60) << "a long text is read at length";
  EXPECT_LE(bounded.size(), static_cast<std::size_t>(speech.SampleRate()) * 181) << "but only for three minutes";
}

TEST(SpeechTest, AVoiceThatNamesItsLanguagesLettersInAnotherLanguageIsNoVoiceForIt) {
  backend::EspeakSpeech speech;
  if (!speech.IsReady()) GTEST_SKIP() << "no espeak-ng voice data on this machine";
  EXPECT_TRUE(speech.ReadsAsItsLanguage("수도: 파리", "KO"));
  EXPECT_FALSE(speech.ReadsAsItsLanguage("首都: 巴黎", "KO")) << "Chinese characters, named in English";
  EXPECT_TRUE(speech.ReadsAsItsLanguage("Столица: Oranjestad", "RU")) << "a Latin name may take another voice";
  // On the program's own words: the voices of this espeak-ng release name kanji in English.
  const std::filesystem::path assets = TERRELLA_ASSETS_DIR;
  engine::Resources::SetRoots(assets / "Resources", assets / "StreamingAssets");
  EXPECT_TRUE(speech.HasVoice("KO"));
  EXPECT_TRUE(speech.HasVoice("AR"));
  EXPECT_FALSE(speech.HasVoice("JA"));
}

}  // namespace
