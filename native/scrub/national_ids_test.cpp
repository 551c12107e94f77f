/*
 * Runs replace_checked_ids over identity numbers set in plain text, once where a number must go
 * and once where it must stay. The first test pairs each valid number with a copy that fails its
 * check, so the check decides and not the shape. The second holds digits that must survive whole:
 * measurements, valid numbers inside longer runs, and repeated digits.
 */
#include "scrub/national_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::scrub {
namespace {

// A number as forms print it, and the same number with its check character changed.
struct Case {
  const char* scheme;
  std::string valid;
  std::string wrong_check;
};

TEST(CheckedIds, ReplacesValidNumbersWholeAndLeavesWrongChecks) {
  // For a Belgian birth in 2000 or later the check is computed with a 2 in front: 2050101123
  // leaves 12 when divided by 97, and 97 - 12 = 85 ends 05010112385. Without the 2 it would be 56.
  const Case cases[] = {
      {"NHS, grouped", "943 476 5919", "943 476 5918"},
      {"NHS, plain", "1096544253", "1096544254"},
      {"CHI", "1403627215", "1403627216"},
      {"NIR, grouped", "2 62 03 73 518 197 57", "2 62 03 73 518 197 58"},
      {"NIR, Corsica", "1 80 12 2A 123 456 02", "1 80 12 2A 123 456 03"},
      {"CPF", "123.456.789-09", "123.456.789-08"},
      {"CPF, plain", "32529281165", "32529281166"},
      {"Cartão SUS", "125 7095 6696 0005", "125 7095 6696 0006"},
      {"CURP", "GALM620314MYNRPR84", "GALM620314MYNRPR85"},
      {"DNI", "12345678Z", "12345678A"},
      {"NIE", "Y4976331L", "Y4976331M"},
      {"Spanish social security", "07/93163069/83", "07/93163069/84"},
      {"Aadhaar", "6869 1568 9853", "6869 1568 9854"},
      {"resident identity", "11010519491231002X", "110105194912310021"},
      {"resident identity, generated", "110105196203140979", "110105196203140978"},
      {"Taiwan", "A123456789", "A123456788"},
      {"Taiwan, generated", "T258053758", "T258053759"},
      {"Taiwan resident certificate", "A800000014", "A800000015"},
      {"Taiwan resident certificate, 9", "F912345678", "F912345679"},
      {"Taiwan resident certificate, old", "AC01234567", "AC01234568"},
      {"Taiwan resident certificate, old, generated", "TD23456789", "TD23456780"},
      {"HKID", "A123456(3)", "A123456(4)"},
      {"HKID, generated", "T958467(0)", "T958467(1)"},
      {"Belgian national number", "67.03.24-520.91", "67.03.24-520.92"},
      {"Belgian national number, plain", "67032452091", "67032452090"},
      {"Belgian national number, born in 2000 or later", "05010112385", "05010112386"},
  };
  for (const auto& c : cases) {
    // The words around the number make a leftover digit or bracket, or a swallowed comma, show up
    // in the comparison.
    auto out = replace_checked_ids("ref " + c.valid + ", end", "[ID]");
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_EQ(*out, "ref [ID], end") << c.scheme;
    const std::string wrong = "ref " + c.wrong_check + ", end";
    out = replace_checked_ids(wrong, "[ID]");
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_EQ(*out, wrong) << c.scheme;
  }
}

TEST(CheckedIds, LeavesNumbersInsideLongerRunsAndResults) {
  // 1111111111 under the NHS check: the weights 10 down to 2 add up to 54, 54 mod 11 is 10, and 11
  // - 10 = 1 equals the last digit.
  for (const std::string text : {
           "Platelets 150 400 1000",                    // no check holds
           "Sodium 139 mmol/L 133 - 146",
           "code 9434765919A and 59434765919",          // a valid NHS number inside a longer run
           "ref 12 943 476 5919",                       // or a longer grouped number
           "0000000000 and 1111111111",                 // every digit the same passes mod 11 by chance
       }) {
    auto out = replace_checked_ids(text, "[ID]");
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_EQ(*out, text);
  }
}

}  // namespace
}  // namespace vantrel::scrub
