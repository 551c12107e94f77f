/*
 * Checks that a name's Latin and Devanagari spellings give one key, and that the search built on
 * those keys returns only words in the script opposite to the given name's.
 */
#include "scrub/name_scripts.h"

#include <gtest/gtest.h>

namespace vantrel::scrub {
namespace {

TEST(ConsonantKey, SpellsANameAlikeInBothScripts) {
  const std::pair<const char*, const char*> same[] = {
      {"Vijay", "विजय"},         {"Sunita", "सुनीता"},     {"Basant", "बसंत"},   {"Rajbhar", "राजभर"},
      {"Heera", "हीरा"},          {"Irfan", "इरफ़ान"},       {"Priyanka", "प्रियंका"}, {"Bhagwan", "भगवान"},
      {"Pakridayal", "पकड़ीदयाल"}, {"Chandra", "चंद्र"},      {"Laxmi", "लक्ष्मी"},   {"Pooja", "पूजा"},
  };
  for (const auto& [latin, devanagari] : same) {
    // Words of neither script all give an empty key, so without this check two failures would
    // compare equal below.
    EXPECT_FALSE(consonant_key(latin).empty()) << latin;
    EXPECT_EQ(consonant_key(latin), consonant_key(devanagari)) << latin << " / " << devanagari;
  }
  // The first vowel tells a result's word from a surname with its consonants.
  const std::pair<const char*, const char*> different[] = {{"Serum", "शर्मा"}, {"Kamal", "कोमल"}, {"Dinesh", "दिनकर"}};
  // Serum gives "esrm" against "asrm"; Dinesh and दिनकर share the vowel and differ later, "idns"
  // against "idnkr".
  for (const auto& [latin, devanagari] : different) EXPECT_NE(consonant_key(latin), consonant_key(devanagari)) << latin;
  EXPECT_EQ(consonant_key("José"), "");
  EXPECT_EQ(consonant_key("王小明"), "");
}

TEST(OtherScriptNames, FindsTheOtherFormAndNoShortOne) {
  FoundName vijay{{"Vijay", "Sahu"}, {NameToken::Word, NameToken::Word}};
  FoundName ram{{"राम"}, {NameToken::Word}};
  // Vijay gives "ivjy", which is looked up only among Devanagari words, so VIJAY is passed over.
  // Sahu ("as") and राम ("arm") fall below the minimum key length, so Ram finds nothing.
  const auto found = other_script_names("विजय को दवा दी गई। Ram and राम; VIJAY; Vijayan", {&vijay, &ram});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].tokens, std::vector<std::string>{"विजय"});
}

}  // namespace
}  // namespace vantrel::scrub
