// The personal-data label table shared with the page, and the label patterns built from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::scrub {

// What follows a label of a kind.
enum class ValueShape { Name, Date, Line, Code, Postcode, Phone, Email, None };

struct PiiKind {
  std::string key;  // "name", "dob", ...
  std::string tag;  // replaces the value, e.g. "[NAME]"
  ValueShape value = ValueShape::Line;
  int max_words = 0;  // for ValueShape::Line
  std::vector<std::string> labels;     // every language's, each once, longest first
  std::vector<std::string> not_after;  // words that make a label before them no label
  std::vector<std::string> bare_labels;  // stand without a separator before a capitalised (or Han) word
  // Stand without a separator before a surname written first in capitals and a comma (Patient SMITH, Jo).
  std::vector<std::string> surname_first_labels;
  // The labels of letters (Re:, cc:): their value is a name only with two words, one in capitals.
  bool needs_capitals = false;
  // A name, then after its comma the person's address (नाम व पता: सुनीता देवी, ग्राम रामपुर).
  bool address_after = false;
};

struct PiiTable {
  std::vector<std::string> separators;
  std::string email_pattern;
  std::vector<std::string> name_particles;  // words of their own
  std::vector<std::string> name_prefixes;   // glued to the word after them (d', d’)
  std::vector<std::string> surname_particles;  // titles that are also a surname after a given name (कुमारी)
  std::vector<std::string> name_stops;
  std::vector<std::string> honorifics;             // lead a name anywhere
  std::vector<std::string> name_abbreviations;     // name words written with a dot (Mohd.)
  std::vector<std::string> post_nominals;          // degrees after a name (MD, MBBS): they end it
  std::vector<std::string> relative_words;         // a relative's name follows them after a comma
  std::vector<std::string> lot_labels;             // lot, batch: a code in their field is a product's
  std::vector<std::string> name_followers;         // portador, titular: after a comma, they follow a name in running text
  std::vector<std::string> relative_owners;        // her, his: a relative's name follows without a comma
  std::vector<std::string> given_names;            // common given names, replaced as names stand
  std::vector<std::string> han_compound_surnames;  // two-character surnames
  std::vector<std::string> han_titles;             // written after a Han name (先生)
  std::vector<std::string> postpositions;          // a bare label before one is a word (रोगी को)
  std::vector<std::string> address_stops;          // end an address wherever they stand (को)
  std::vector<std::string> eponyms;                // persons' names that name a disease (Parkinson)
  std::vector<std::string> relation_words;         // between two persons' names (पुत्र, पत्नी)
  std::vector<std::string> family_words;           // a relative's word before a given name and the family name (बेटी)
  std::vector<std::string> han_name_leads;         // a Han name stands glued after them (患者王小明)
  std::vector<std::string> han_name_followers;     // words that may follow a Han name in a sentence (陪同)
  std::vector<std::string> han_surnames;           // common one-character surnames (陳, 梁)
  std::vector<std::string> months;                 // every language's month words, longest first
  std::vector<std::string> phone_shapes;           // patterns, without a label
  struct Shape {
    std::string pattern;
    bool field_start = false;  // counts only at the start of a line or a field
  };
  std::vector<Shape> address_shapes;
  std::vector<std::string> street_words;
  std::vector<std::string> street_first_words;  // lead a street's name, the house number after it
  std::vector<std::string> address_ends;        // after a comma, end an address in running text
  std::vector<PiiKind> kinds;  // in table order
  // Labels of fields that hold nothing personal (sex, age, ward, ...): a value before them ends there.
  PiiKind other_fields;
};

// The JSON text as the build embedded it.
std::string_view pii_table_json();

// The embedded table, read once. Aborts on a table that does not parse: it is
// part of the build, and a scrubber without its labels must not run.
const PiiTable& pii_table();

// The kind's bare labels as one pattern (empty when it has none); a match covers the label and the blank.
std::string bare_label_pattern_text(const PiiKind& kind);

// Whether the word (without its dot) is an abbreviated name word of the table (Mohd, Md, Jr), in any case.
bool is_name_abbreviation(const PiiTable& table, std::string_view word);

// The words as alternatives of a case-insensitive pattern, each standing for itself; the first
// in the order given that matches wins.
std::string literal_alternatives(const std::vector<std::string>& words);

// How many alternatives the kind's label pattern is made of (one per label), counted in the order
// in which the first that matches wins.
std::size_t label_alternative_count(const PiiKind& kind);

// One pattern (case-insensitive, PCRE2 syntax) that finds any label of the kind; a
// match covers the label and its separator. The page builds the same expression.
// With [first, last), of those alternatives only: the engine bounds a compiled pattern's size, so
// a long list is split into parts tried in turn, and the first part that matches finds what the
// whole list would.
std::string label_pattern_text(const PiiTable& table, const PiiKind& kind, std::size_t first = 0,
                               std::size_t last = SIZE_MAX);

// One pattern that matches wherever a label of any of the kinds, or one of their bare labels,
// starts; which kind it is, and how far the label goes, the kinds' own patterns tell.
// With `depth`, a label's first `depth` characters (and blanks) stand for it: the pattern matches
// at more places, never at fewer, and stays small however long the table grows.
std::string any_label_pattern_text(const PiiTable& table, const std::vector<const PiiKind*>& kinds,
                                   std::size_t depth = SIZE_MAX);

}  // namespace vantrel::scrub
