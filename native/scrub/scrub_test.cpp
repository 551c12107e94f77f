/*
 * Runs whole report texts through the scrubber and compares the result with the exact text
 * expected, so a missed identifier and a lost clinical word both fail. Most tests go through
 * scrubbed(), which turns a failed call into a test failure. The tables cover fixed patterns,
 * labelled values and names; the later tests go on to each label of the shared table, reports in
 * seven languages, a page without line ends, the name patterns, invalid UTF-8 and input of
 * megabytes. The tests share no state, so their order does not matter.
 */
#include "scrub/scrub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::scrub {
namespace {

// Reports a failed scrub with its error text and then returns a marker instead of dereferencing a
// result that holds no value. The streamed error() is evaluated only when the check fails, so it
// is not asked of a successful result.
std::string scrubbed(std::string_view text, const std::vector<FoundName>& more = {}) {
  auto result = scrub_report_text(text, more);
  EXPECT_TRUE(result.ok()) << result.error();
  return result.ok() ? *result : std::string("<failed>");
}

TEST(ScrubPatterns, AreTheFixedTexts) {
  // Sizes are in bytes and include the line feeds and indentation inside the raw strings. The x
  // flag makes the engine ignore that layout, but reindenting a pattern still changes its size and
  // fails here.
  EXPECT_EQ(DOB_PATTERN.size(), 286u);
  EXPECT_EQ(PHONE_PATTERN.size(), 159u);
  EXPECT_TRUE(DOB_PATTERN.ends_with("\n        "));
  EXPECT_TRUE(PHONE_PATTERN.ends_with("\n        "));
  for (auto text : {DOB_PATTERN, PHONE_PATTERN}) {
    auto p = Pattern::compile(text);
    EXPECT_TRUE(p.ok()) << p.error();
  }
}

// One table row: `in` is scrubbed, `out` is the complete text expected back, and `name` is printed
// when they differ.
struct Case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(ScrubReportText, ReplacesDatesPhonesAndLabelledValues) {
  // Several rows need more than the fixed patterns alone. In "1234567 890 1234" the first phone
  // form fits only "567 890 1234" and would leave "1234" behind, yet the row expects the whole run
  // to go. "2019 2020" does go as a phone number, since it fits the form of four digits, a
  // separator and four digits. "1990-1-2" stays: the year-first form wants two-digit parts, and
  // the day-first form cannot start in the middle of "1990".
  const Case cases[] = {
      {"nothing to replace", "Hemoglobin 13.5 g/dL (ref 12-16), all normal.", "Hemoglobin 13.5 g/dL (ref 12-16), all normal."},
      {"four date forms", "Seen 3 March 2021, next visit Mar. 5, 2022 and 2021/03/04 or 12-31-99",
       "Seen [DOB], next visit [DOB] and [DOB] or [DOB]"},
      {"year-first date needs two-digit month and day", "on 1990-1-2", "on 1990-1-2"},
      {"no-break spaces inside a date", "Born 3\u00A0March\u00A02021.", "Born [DOB]."},
      {"Unicode digits", "DOB \u0661\u0662/\u0660\u0663/\u0661\u0669\u0668\u0660", "DOB [DOB]"},
      {"phone with parentheses", "Tel (555) 123-4567", "Tel [PHONE]"},
      {"a digit run goes whole", "id 1234567 890 1234", "id [PHONE]"},
      {"digits glued by hyphens go whole", "ref 12-555-123-4567-8.", "ref [PHONE]."},
      {"two years side by side", "Dates 2019 2020", "Dates [PHONE]"},
      {"international phone", "Call +44 20 7946 0958 now", "Call [PHONE] now"},
      {"e-mail address anywhere, whole", "Copy to jane.o'neil+lab@mail.example.org.", "Copy to [EMAIL]."},
      // The value goes, the label stays, and only the value's own line is touched.
      {"address", "Address: 12 Main Street, Springfield\nGlucose 5.1 mmol/L", "Address: [ADDRESS]\nGlucose 5.1 mmol/L"},
      {"address value on the next line", "Address:\n12 Main St\nGlucose 5.1", "Address:\n[ADDRESS]\nGlucose 5.1"},
      {"postal code with its town", "Postal  Code - 90210 Springfield\nSodium 139", "Postal  Code - [ADDRESS]\nSodium 139"},
      {"labelled date in words", "Date de naissance : 3 mars 1990", "Date de naissance : [DOB]"},
      {"labelled date, Han", "出生日期：1990年3月2日", "出生日期：[DOB]"},
      {"labelled phone in a form the fixed pattern misses", "手机：138 0013 8000", "手机：[PHONE]"},
      {"identifiers", "MRN: 00412345\nChart No. 5512\nInsurance Member ID: XJH 448812\nSSN 123-45-6789",
       "MRN: [ID]\nChart No. [ID]\nInsurance Member ID: [ID]\nSSN [ID]"},
      {"national identity numbers", "身份证号码：11010119900307451X，性别：男\n身分證字號 A123456789",
       "身份证号码：[ID]，性别：男\n身分證字號 [ID]"},
      {"carriage returns end a line", "City: Dublin\r\nSodium 140 mmol/L", "City: [ADDRESS]\r\nSodium 140 mmol/L"},
      // Labels are whole words; a label whose value has not its kind's shape removes nothing.
      {"label inside a longer word", "Ethnicity: unknown\nFilename: scan", "Ethnicity: unknown\nFilename: scan"},
      {"identifier label without a number", "Patient ID verified at the desk.", "Patient ID verified at the desk."},
      {"phone label without a number", "Cell: count within range", "Cell: count within range"},
  };
  for (const auto& c : cases) EXPECT_EQ(scrubbed(c.in), c.out) << c.name;
}

TEST(ScrubReportText, ReplacesEveryWordOfTheNameWhereverItStands) {
  // A word wrongly taken for a name does harm far from its label, because it is then replaced in
  // any letter case throughout the text. That is why some rows repeat the doubtful word later: if
  // "Hemoglobin" on the line after "Patient:" counted as a name, "hemoglobin normal" would lose
  // its first word too. Likewise "de" and "La" of "Jean de La Fontaine" must not become patterns,
  // or the French sentence below would be damaged.
  const Case cases[] = {
      {"capitals, repeated in lower case", "PATIENT NAME: JOHN SMITH.\nSeen john smith today, not Smithers.",
       "PATIENT NAME: [NAME].\nSeen [NAME] today, not Smithers."},
      {"a single word of the name elsewhere", "Patient Name: Margarethe Olsen\nResults discussed with Margarethe.",
       "Patient Name: [NAME]\nResults discussed with [NAME]."},
      {"same name twice", "Name: Jane Doe.\nFull Name: Jane Doe.", "Name: [NAME].\nFull Name: [NAME]."},
      {"name then date", "Name: Jane Doe 01/02/1990", "Name: [NAME] [DOB]"},
      {"surname first, with a comma", "Patient: Doe, Jane\nJane reported pain", "Patient: [NAME]\n[NAME] reported pain"},
      {"name stays on its line", "Patient Name: John Smith\nAddress: 1 Main St", "Patient Name: [NAME]\nAddress: [ADDRESS]"},
      {"label value on the next line", "Name:\nJane Doe", "Name:\n[NAME]"},
      {"a lone word on the next line is no name", "Patient:\nHemoglobin 13.5 g/dL\nhemoglobin normal",
       "Patient:\nHemoglobin 13.5 g/dL\nhemoglobin normal"},
      // Typographic apostrophe in the label, typed one elsewhere; the hyphenated name whole and in parts.
      {"hyphen and apostrophe", "Patient Name: Siobhán O’Connor-Lindqvist\nO'Connor-Lindqvist, Ms Lindqvist and Mr O’Connor agreed.",
       "Patient Name: [NAME]\n[NAME], Ms [NAME] and Mr [NAME] agreed."},
      {"initials with and without a dot", "Patient Name: John A. Smith\nName: J R Tolkien\nJohn A. Smith, J. R. Tolkien, Mr Smith.",
       "Patient Name: [NAME]\nName: [NAME]\n[NAME], [NAME], Mr [NAME]."},
      {"particles are not names", "Nom : Jean de La Fontaine\nLe patient de M. Fontaine va bien ; la glycémie est normale.",
       "Nom : [NAME]\nLe patient de M. [NAME] va bien ; la glycémie est normale."},
      {"glued particle", "Nome: Ana d’Almeida dos Santos\nAlmeida e Santos: sem alterações.",
       "Nome: [NAME]\n[NAME] e [NAME]: sem alterações."},
      {"title before the name", "Name: Dr. Pieter van der Berg\nvan der Berg and the van", "Name: [NAME]\nvan der [NAME] and the van"},
      {"accented, either case", "Name: Jos\u00E9 Garc\u00EDa\nJOS\u00C9 GARC\u00CDA signed", "Name: [NAME]\n[NAME] signed"},
      // A combining mark is part of its word: the name ends after it, and matches after it.
      {"decomposed accents", "Name: Jose\u0301 Garci\u0301a\nGarci\u0301a signed; Garci\u0301as no.",
       "Name: [NAME]\n[NAME] signed; Garci\u0301as no."},
      {"Devanagari", "नाम: राम शर्मा\nराम को बुखार है। शर्माजी नहीं।", "नाम: [NAME]\n[NAME] को बुखार है। शर्माजी नहीं।"},
      {"Han, inside Han text", "姓名：王小明\n王小明的血红蛋白正常。", "姓名：[NAME]\n[NAME]的血红蛋白正常。"},
      {"Han, four characters", "姓名: 欧阳小明 性别: 男", "姓名: [NAME] 性别: 男"},
      // A test's name is no person's.
      {"test name", "Test name: Complete Blood Count.\nComplete blood count is normal.",
       "Test name: Complete Blood Count.\nComplete blood count is normal."},
      {"lower-case words after a label are no name", "Patient: alert and oriented.", "Patient: alert and oriented."},
  };
  // No extra names are passed, so each name replaced here was found in the row's own text.
  for (const auto& c : cases) EXPECT_EQ(scrubbed(c.in), c.out) << c.name;
}

// Every label of the shared table is found in the middle of a line, in capitals, and its value
// replaced; the page's own test does the same with its matcher.
TEST(ScrubReportText, FindsEveryLabelOfTheTable) {
  for (const auto& kind : pii_table().kinds) {
    // The value must have the shape its kind asks for, since a label followed by something of
    // another shape removes nothing. Shapes not listed here get the plain word "Main".
    const char* value = kind.value == ValueShape::Name    ? "Jane DOE"
                        : kind.value == ValueShape::Date  ? "01/02/1990"
                        : kind.value == ValueShape::Phone ? "555 123 4567"
                        : kind.value == ValueShape::Email ? "jd@example.org"
                        : kind.value == ValueShape::Code || kind.value == ValueShape::Postcode ? "12345"
                                                          : "Main";
    for (const auto& label : kind.labels) {
      // Labels that already end in a colon are kept as they are, so that none is written with two.
      std::string written = label.ends_with(':') ? label : label + ":";
      // Only ASCII letters are raised. The bytes of accented, Devanagari or Han letters lie
      // outside a to z and stay unchanged, so the label remains valid UTF-8 of the same length.
      for (char& c : written) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      const std::string text = std::string("Report 7 ") + written + " " + value;
      auto found = find_labelled_values(text);
      ASSERT_TRUE(found.ok()) << found.error();
      // Exactly one value is allowed, so a shorter label matching inside a longer one would show
      // up as a second. The assertion also guards the values[0] reads below, and it ends the test
      // at the first label that fails it.
      ASSERT_EQ(found->values.size(), 1u) << kind.key << " " << label;
      // Two kinds that listed the same label could not both pass this check, so it also keeps
      // labels unique between kinds.
      EXPECT_EQ(found->values[0].kind->key, kind.key) << label;
      // "Report 7 " is 9 bytes long, so the label starts at offset 9.
      EXPECT_EQ(found->values[0].label.start, 9u) << kind.key << " " << label;
      // The value is the last thing in the text, so the rest of the text from its start must equal
      // it.
      EXPECT_EQ(text.substr(found->values[0].value.start), value) << kind.key << " " << label;
    }
  }
}

// Names taken from one text are handed to the scrubbing of another. The second text has no name
// label, so its replacements can come only from the names passed in, and each word must match
// alone: "Jane" in one sentence, "Doe" in the next.
TEST(ScrubReportText, NamesFoundElsewhereAreReplacedToo) {
  auto names = find_names("Patient Name: Jane Doe\nGlucose 5.1");
  ASSERT_TRUE(names.ok()) << names.error();
  ASSERT_EQ(names->size(), 1u);
  EXPECT_EQ(names->front().tokens, (std::vector<std::string>{"Jane", "Doe"}));
  EXPECT_EQ(scrubbed("Earlier answer: Jane, your glucose is fine. Ms Doe asked why.", *names),
            "Earlier answer: [NAME], your glucose is fine. Ms [NAME] asked why.");
}

// One short report per interface language: every identifier goes, every clinical line stays.
TEST(ScrubReportText, PerLanguageReports) {
  // `identifiers` are fragments that must not occur anywhere in the output, and `clinical` holds
  // passages that must survive byte for byte. Short fragments such as "555-0142" also catch a
  // number that was only partly removed.
  struct Report {
    const char* language;
    std::string text;
    std::vector<std::string> identifiers;
    std::vector<std::string> clinical;
  };
  // Dates such as "7 juin 1979", "2 de enero de 1990" and "1988年4月9日" fit no form of DOB_PATTERN,
  // so they go only if their label is recognised. The closing remark in each report repeats part
  // of the name without a label, and its clinical passage begins after that name.
  const Report reports[] = {
      {"en",
       "Patient Name: Mary-Kate O'Hara\nDate of Birth: 03/14/1985\nMRN: 00412345\nAddress: 12 Main Street\n"
       "City: Springfield\nZip Code: 62704\nPhone: (217) 555-0142\nEmail: mk.ohara@example.com\n"
       "Hemoglobin 13.5 g/dL 12.0-16.0\nPlatelets 250 x10^9/L 150-400\nComments: O'Hara fasting, repeat in 3 months.",
       {"Mary", "Kate", "O'Hara", "03/14/1985", "00412345", "12 Main", "Springfield", "62704", "555-0142", "mk.ohara"},
       {"Hemoglobin 13.5 g/dL 12.0-16.0", "Platelets 250 x10^9/L 150-400", "fasting, repeat in 3 months."}},
      {"fr",
       "Nom : Dupont-Moreau Élodie\nDate de naissance : 7 juin 1979\nN° de sécurité sociale : 2 79 06 75 112 005 21\n"
       "Adresse : 8 rue des Lilas\nVille : Lyon\nCode postal : 69003\nTéléphone : 04 78 12 34 56\n"
       "Hémoglobine 12,9 g/dL 12,0-16,0\nCréatinine 71 µmol/L 45-90\nCommentaire : Mme Moreau à jeun.",
       {"Dupont", "Moreau", "Élodie", "7 juin 1979", "2 79 06", "rue des Lilas", "Lyon", "69003", "04 78 12 34 56"},
       {"Hémoglobine 12,9 g/dL 12,0-16,0", "Créatinine 71 µmol/L 45-90", "à jeun."}},
      {"es",
       "Nombre: María José García-López\nFecha de nacimiento: 2 de enero de 1990\nDNI: 12345678Z\n"
       "Dirección: Calle Mayor 5, 3º B\nCiudad: Sevilla\nCódigo postal: 41001\nTeléfono: +34 612 345 678\n"
       "Glucosa 92 mg/dL 70-100\nColesterol total 185 mg/dL <200\nObservaciones: la Sra. García en ayunas.",
       {"María", "José", "García", "López", "2 de enero de 1990", "12345678Z", "Calle Mayor", "Sevilla", "41001", "612 345"},
       {"Glucosa 92 mg/dL 70-100", "Colesterol total 185 mg/dL <200", "en ayunas."}},
      {"pt",
       "Nome do paciente: João da Silva Pereira\nData de nascimento: 15/08/1972\nCPF: 123.456.789-09\n"
       "Endereço: Rua das Flores, 120\nCidade: Campinas\nCEP: 13010-050\nTelefone: (19) 98765-4321\n"
       "Hemoglobina 14,2 g/dL 13,5-17,5\nLeucócitos 6.800 /mm³ 4.000-10.000\nObservações: Silva em jejum.",
       {"João", "Silva", "Pereira", "15/08/1972", "123.456.789-09", "Flores", "Campinas", "13010-050", "98765-4321"},
       {"Hemoglobina 14,2 g/dL 13,5-17,5", "Leucócitos 6.800 /mm³ 4.000-10.000", "em jejum."}},
      {"hi",
       "नाम: सुनीता देवी\nजन्म तिथि: 05/11/1968\nआधार संख्या: 1234 5678 9012\nपता: 14 गांधी मार्ग\nशहर: जयपुर\n"
       "पिन कोड: 302001\nफ़ोन: 98290 12345\nहीमोग्लोबिन 11.2 g/dL 12.0-15.0\nब्लड शुगर 110 mg/dL 70-140\n"
       "टिप्पणी: सुनीता को आयरन की गोली दें।",
       {"सुनीता", "देवी", "05/11/1968", "1234 5678 9012", "गांधी", "जयपुर", "302001", "98290 12345"},
       {"हीमोग्लोबिन 11.2 g/dL 12.0-15.0", "ब्लड शुगर 110 mg/dL 70-140", "को आयरन की गोली दें।"}},
      {"zh-CN",
       "姓名：李晓红\n出生日期：1988年4月9日\n身份证号：110105198804091234\n地址：北京市朝阳区建国路88号\n"
       "邮编：100022\n电话：138 0013 8000\n血红蛋白 128 g/L 115-150\n白细胞 6.1 ×10^9/L 3.5-9.5\n备注：李晓红空腹采血。",
       {"李晓红", "1988年4月9日", "110105198804091234", "建国路", "100022", "138 0013 8000"},
       {"血红蛋白 128 g/L 115-150", "白细胞 6.1 ×10^9/L 3.5-9.5", "空腹采血。"}},
      {"zh-TW",
       "姓名：陳美玲\n出生日期：1975/12/03\n身分證字號：A223456789\n地址：台北市信義區松仁路100號\n"
       "電話：02-2345-6789\n病歷號：0098812\n血紅素 12.8 g/dL 12.0-16.0\n血糖 95 mg/dL 70-100\n備註：陳美玲已空腹。",
       {"陳美玲", "1975/12/03", "A223456789", "松仁路", "2345-6789", "0098812"},
       {"血紅素 12.8 g/dL 12.0-16.0", "血糖 95 mg/dL 70-100", "已空腹。"}},
  };
  for (const auto& r : reports) {
    // The second form joins the lines with spaces, so a value can no longer end at a line feed and
    // must stop before the next label or result. Swapping single bytes is sound because a line
    // feed byte never occurs inside a longer UTF-8 character.
    std::string one_line = r.text;
    for (char& c : one_line) {
      if (c == '\n') c = ' ';
    }
    for (const auto& [form, text] : {std::pair{"lines", r.text}, std::pair{"one line", one_line}}) {
      const std::string out = scrubbed(text);
      for (const auto& id : r.identifiers) {
        EXPECT_EQ(out.find(id), std::string::npos) << r.language << ", " << form << ": " << id << " left in\n" << out;
      }
      for (const auto& line : r.clinical) {
        EXPECT_NE(out.find(line), std::string::npos) << r.language << ", " << form << ": lost " << line << "\n" << out;
      }
    }
  }
}

// A laboratory's page as PDF text gives it without line ends: the values go, every result stays.
TEST(ScrubReportText, OneLinePage) {
  // Here too a value has to end without a line feed: "Galway" stops before "Phone:", and the
  // number before "Test Result". The record number 7781-2290 also fits the last phone form, so the
  // expected [ID] depends on labelled values being replaced before the phone pattern runs.
  const std::string page =
      "Northfield Clinical Laboratory 22 Harbour Road Patient Name: Siobhán O’Connor-Lindqvist Date of Birth: "
      "04/07/1961 MRN: 7781-2290 Address: 9 Quay Street City: Galway Phone: 091 555 0188 Test Result Units "
      "Reference Sodium 139 mmol/L 135-145 Potassium 4.1 mmol/L 3.5-5.1 Glucose 5.4 mmol/L 3.9-5.5 "
      "Comments: Results discussed with Siobhán by phone.";
  EXPECT_EQ(scrubbed(page),
            // A street address without a label cannot be told from the patient's: it goes too.
            "Northfield Clinical Laboratory [ADDRESS] Patient Name: [NAME] Date of Birth: [DOB] MRN: [ID] "
            "Address: [ADDRESS] City: [ADDRESS] Phone: [PHONE] Test Result Units Reference Sodium 139 mmol/L 135-145 "
            "Potassium 4.1 mmol/L 3.5-5.1 Glucose 5.4 mmol/L 3.9-5.5 Comments: Results discussed with [NAME] by phone.");
}

TEST(ScrubReportText, QuotesTheNameInItsPatterns) {
  // The two lists run in parallel: the second gives the kind of the token at the same position in
  // the first.
  FoundName name{{"John", "A.", "O’Neil-Smith"}, {NameToken::Word, NameToken::Initial, NameToken::Word}};
  auto patterns = name_pattern_texts(name);
  ASSERT_GE(patterns.size(), 4u);
  auto whole = Pattern::compile(patterns[0]);
  ASSERT_TRUE(whole.ok()) << whole.error();
  // The first part matches without the dot, in lower case and with a typed apostrophe; the last
  // has a comma after the first name. "John AX" stays because an initial must be a whole word, not
  // the start of one.
  auto out = whole->replace_all("john a o'neil-smith / John AX O’Neil-Smith / john, A. O’NEIL-SMITH", "[NAME]");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(*out, "[NAME] / John AX O’Neil-Smith / [NAME]");
  // The whole hyphenated word first, then its parts; initials are never a pattern of their own.
  EXPECT_NE(patterns[1].find("Neil\\-Smith"), std::string::npos) << patterns[1];
  // Starts at 1 because the whole-name pattern at 0 rightly includes the initial. As a pattern of
  // its own, an initial would strike unrelated single letters all over a report.
  for (std::size_t i = 1; i < patterns.size(); ++i) EXPECT_EQ(patterns[i].find("A\\."), std::string::npos) << patterns[i];
}

TEST(ScrubReportText, FailsInsteadOfPassingTextThrough) {
  // Three ways to be invalid UTF-8: a byte that never occurs in it, a lead byte with nothing after
  // it, and an encoded surrogate (U+D800). The first stands after a complete labelled name, so a
  // partly scrubbed text is no acceptable answer either.
  for (std::string bad : {std::string("Name: Jane Doe \xff"), std::string("\xc3"), std::string("ok \xed\xa0\x80")}) {
    auto result = scrub_report_text(bad);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().starts_with("Failed to scrub report text: ")) << result.error();
  }
}

TEST(ScrubReportText, HandlesLongInput) {
  std::string line = "Patient Name: Jane Doe\nDOB 01/02/1990, Tel 555-123-4567, Glucose 5.1\n";
  std::string text;
  // Each round adds 69 bytes, about 1.4 million in all, and repeats the same name 20000 times.
  for (int i = 0; i < 20000; ++i) text += line;
  text += "Address: " + std::string(1 << 20, 'x');  // one very long line
  auto result = scrub_report_text(text);
  ASSERT_TRUE(result.ok()) << result.error();
  std::string expected_line = "Patient Name: [NAME]\nDOB [DOB], Tel [PHONE], Glucose 5.1\n";
  std::string expected;
  for (int i = 0; i < 20000; ++i) expected += expected_line;
  expected += "Address: [ADDRESS]";
  // Sizes are compared first because a mismatch prints two short numbers: 20000 lines of 57 bytes
  // plus 18 for the address line make 1140018.
  EXPECT_EQ(result->size(), expected.size());
  EXPECT_TRUE(*result == expected);  // no diff print: the texts are megabytes long
}

}  // namespace
}  // namespace vantrel::scrub
