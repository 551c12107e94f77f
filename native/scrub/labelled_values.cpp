#include "scrub/labelled_values.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "scrub/label_search.h"
#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

// Up to this many tokens (words, initials, particles), of which this many words.
constexpr int kMaxNameTokens = 10;
// Two given names and two surnames, a compound one among them (Luz Marina PÉREZ RUIZ).
constexpr int kMaxNameWords = 6;
constexpr int kMaxUncasedNameWords = 3;
// A phone number after a phone label, in any grouping.
constexpr std::size_t kMinPhoneDigits = 7;
constexpr std::size_t kMaxPhoneDigits = 15;
// Lines under an addressee's name that make up the address, and their words at most.
constexpr int kAddresseeLines = 5;
constexpr int kAddressLineWords = 8;

// A token of an identifier: letters, digits and joiners, at least one digit; a comma only between
// digits (B33,9929396) and a check character in brackets (A123456(7)).
const std::string kCodeToken =
    R"((?:[A-Za-z\p{N}\-/.#]|,(?=\p{N}))*\p{N}(?:[A-Za-z\p{N}\-/.#]|,(?=\p{N}))*(?:\([\p{N}A-Z]\))?)";

struct Rules {
  const PiiTable& table = pii_table();
  LabelSearch labels{table};
  Pattern blanks = must_compile(R"(\G\h*)");
  Pattern line_break = must_compile(R"(\G\r?\n)");
  Pattern date = must_compile(
      // Forms type the separators with blanks too (12 / 03 / 1961).
      R"((?i)\G(?:\p{N}{1,4}\h?[/.\-／－]\h?\p{N}{1,2}\h?[/.\-／－]\h?\p{N}{1,4})"
      R"(|(?:民國|民国)?\h*\p{N}{2,4}\h*年\h*\p{N}{1,2}\h*月(?:\h*\p{N}{1,2}\h*日?)?)"
      R"(|[〇零一二三四五六七八九]{2,4}年[一二三四五六七八九十]{1,2}月(?:[一二三四五六七八九十]{1,3}日)?)"
      // The month word may stand glued to its numbers (12MAR1961).
      R"(|\p{N}{1,2}[\-/.\h]?[\p{L}\p{M}]{3,}\.?[\-/.\h]?\p{N}{2,4})"
      // A two-digit year may carry an apostrophe (12th Mar '61).
      R"(|\p{N}{1,2}(?:st|nd|rd|th|er|º|°)?\.?\h+(?:(?:de|of)\h+)?[\p{L}\p{M}]+\.?,?\h+(?:de\h+)?(?:\p{N}{4}|['’]\p{N}{2}))"
      R"(|[\p{L}\p{M}]+\.?\h+\p{N}{1,2}(?:st|nd|rd|th)?,?\h+\p{N}{4})"
      // The year first (1961-Mar-12).
      R"(|\p{N}{4}[\-/.\h][\p{L}\p{M}]{3,}\.?[\-/.\h]\p{N}{1,2}(?!\p{N}))"
      // Eight digits, or seven: a year of the ROC calendar in three (0570416).
      R"(|\p{N}{7,8})"
      // A year of birth alone (Año de nacimiento: 1958).
      R"(|(?:18|19|20)\p{N}{2}(?![/.\-]\p{N}))(?!\p{N}))");
  // "UHID No. : X", "ABHA Number X": the word for number stays with the label. A number printed
  // masked but for its last digits (XXXX XXXX 4821) goes with its mask.
  // After the label too: "IPP N° : X", "Processo nº X", "CIN N° X", "Demande N. : X". A reference
  // may open with its writer's initials and the system's name (Our ref: JT/kl/RiO 2847307).
  Pattern code = must_compile(R"(\G(?:(?i:n(?=\h*\.?\h*[º°]|\.)|(?:no|nr|num|number|numéro|numero|número)(?![\p{L}\p{N}]))\.?\h*)?(?:[.#:ºª°]\h*){0,3}\K(?:(?:[Xx*•]{2,}[\h\-]?){1,3}(?=\p{N})|(?:[A-Za-z]{1,6}/){0,3}[A-Za-z]{1,4}\h+(?=)" + kCodeToken + R"())?)" + kCodeToken +
                              R"((?:\h+)" + kCodeToken + R"((?![\p{L}\p{M}\p{N}])){0,7})");
  Pattern phone = must_compile(
      // A slash between blanks parts two numbers (91 000 44 27 / 603 33 57 86).
      R"(\G(?:(?i:no|nr|number)(?![\p{L}\p{N}])\.?\h*)?(?:[.:]\h*){0,2}\K\+?\(?\p{N}{1,15}\)?(?:(?:\h?[\-.]\h?|\h?/(?!\h)|(?<!\h)/\h?|\h(?!/\h)|(?<=\)))\(?\p{N}{1,15}\)?){0,7}(?!\p{N}))"
      // An extension goes with its number ((02)2345-6789#123, 分機 315).
      R"((?:\h*,?\h*(?:(?i:ext|extn|x|poste|ramal)\.?|分機|分机|轉|转|#)\h*\p{N}{1,5}(?!\p{N}))?)");
  // Postcode, a second part in the UK form, then the town.
  Pattern postcode = must_compile(
      R"(\G(?:[.:]\h*){0,2}\K(?:[A-Z]{1,2}\p{N}[A-Z\p{N}]?\h\p{N}[A-Z]{2}|[A-Z]{0,2}\p{N}[\p{N}\-]*(?![\p{L}\p{N}]))(?:,?\h+(?:(?:de|del|da|do|dos|la|le|sur|upon)\h+)?\p{Lu}[\p{L}\p{M}'’\-.]*(?![\p{L}\p{M}])(?!\h+[\p{N}<>(])){0,3})");
  Pattern email = must_compile(R"(\G(?:)" + table.email_pattern + R"(|\S+))");
  std::map<int, Pattern> line_words;
  // Han text has no blanks between words: an address is one or two runs of it.
  // A second run only when it ends as an address does (number, floor, room).
  Pattern han_line = must_compile(R"(\G\p{Han}\S*(?:\h+(?!\S*\p{N}[.,]\p{N})\S*[号號樓楼室])?)");
  Pattern latin_after_han = must_compile(R"(\G\h+(?=[\p{Lu}\p{Lt}]))");
  Pattern han_after_latin = must_compile(R"(\G\h+(?=\p{Han}))");
  // A blank may stand after a one-character surname (林 美玲), or between every character where a
  // form pads a short name to its column's width (王　明, 黃 美 玲); the sex after the name is no part of it.
  // A field of four Devanagari words at most and nothing else; a title may lead them (श्री) and a
  // comma end them.
  Pattern uncased_field = must_compile(R"(\G(?:[\x{0900}-\x{0963}\x{0966}-\x{097F}]+[.०॰]?\h*){1,5},?\h*$)");
  Pattern short_field_head = must_compile(R"(\G[^\s:：]+(?:\h+[^\s:：(]+)?(?:\h*\([^()\n]{1,20}\))?\h*[:：])");
  Pattern field_owner = must_compile(R"(\G\h+(?:का|की|के)\h+(?:(?:नाम|हस्ताक्षर|पता)(?![\p{L}\p{M}])|[^\s:：]+\h*[:：]))");
  Pattern single_han = must_compile(R"(\G(?![男女](?!\p{Han}))\p{Han}(?!\p{Han}))");
  Pattern han_name = must_compile(
      R"(\G(?:\p{Han}(?:\h(?![男女](?!\p{Han}))\p{Han}(?!\p{Han})){1,3}|\p{Han}(?:\h(?=\p{Han}{2}(?!\p{Han})))?\p{Han}{1,3}))");
  // A name written in Han for a foreign one (西蒂阿米娜) is longer: it runs to its field's end or
  // its closing bracket.
  Pattern han_long_name = must_compile(R"(\G(?:\p{Han}{5,8}(?=\h*(?:[)）]|\z))|\p{Han}{1,8}(?:[·‧・]\p{Han}{1,8}){1,3}))");
  // The number sign too (IPP Num.⇥415077110, B.I. nº⇥336099753130A).
  Pattern label_note = must_compile(R"(\G\([^()\p{N}\r\n]{1,40}\)\h*)");
  // An address label that goes on in small letters up to its colon (Full postal address of the
  // patient with contact number, if any: Vill. Barhaj, ...).
  Pattern label_tail = must_compile(R"(\G(?:\p{Ll}[\p{L}\p{M}'’]*,?\h+){0,9}\p{Ll}[\p{L}\p{M}'’]*,?\h*[:：]\h*)");
  Pattern dot_before_gap =
      must_compile(R"(\G(?:[.:]+|(?i:n\.?[º°]|no|nr|num|número|numéro|numero)\.?:?)(?:[\t\x{3000}]|\h{2,})\h*)");
  Pattern bracket_open = must_compile(R"(\G\h*[(（]\h*)");
  Pattern bracket_close = must_compile(R"(\G\h*[)）])");
  Pattern slash = must_compile(R"(\G\h*/\h*)");
  Pattern han_start = must_compile(R"(\G\p{Han})");
  // "C/" leads a street (C/ Mayor), it is no initial. In a script without case an initial is a
  // letter or two with a dot, before the next word of the name (आर. के. शर्मा): Hindi ends its
  // sentences with a danda, so a dot there marks an abbreviation.
  // Hindi also marks an abbreviation with a zero or the abbreviation sign (आर०के० शर्मा).
  Pattern initial = must_compile(R"(\G(?:\p{Lu}\p{M}*(?![\p{L}\p{M}\p{N}'’\-/])\.?|\p{Lo}\p{M}*(?:\p{Lo}\p{M}*)?[.०॰](?=\h*[\p{Lu}\p{Lo}])))");
  Pattern word;
  Pattern particle;
  // Initials may stand glued to each other (R.K. SHARMA).
  Pattern name_separator = must_compile(R"(\G(?:\h*,\h*|\h+|(?<=[.०॰])(?=[\p{Lu}\p{Lo}])))");
  Pattern followed_by_colon = must_compile(R"(\G\h*[:：])");
  // Up to three words, a gloss in brackets after them allowed (लाल रक्त कोशिकाएं (RBC) :), and a colon.
  Pattern heads_field = must_compile(R"(\G[^\s:：]+(?:\h+[^\s:：(]+){0,2}(?:\h*\([^()\n]{1,20}\))?\h*[:：])");
  // A value with a decimal, or a number with a unit, another number or a range after it; a house
  // number (FAURE Gérard 104 rue ...) has words after it. An age with the sex (45 Y/M) is no result.
  Pattern followed_by_result = must_compile(
      R"(\G\h+[<>≤≥]?(?:\p{N}+[.,]\p{N}+|\p{N}+(?!\h*(?i:y|yrs?|years?)?\.?\h*/\h*[MF](?![\p{L}\p{M}]))(?=\h+(?:\S*[/%µ^]|\p{N}|[<>(\[])|\h*$)))");
  // A result's name of one word to three, the later ones in lower case or short abbreviations (Total
  // cholesterol, Colesterol HDL, Tempo de protrombina), its value, then a unit or a percent: where a page has lost its line
  // ends, a value stops before it. An age (45 Y/M) is no unit; two capitalised words are as likely a
  // name's end (Irfan Ansari Haemoglobin).
  // A flag may follow the value (2,55 H mmol/L); a unit without a slash counts with its range
  // after it (VGM 82 fL 80 - 100).
  // A comma after the number makes a list (nº 798, 3800-200 Aveiro), not a result and its range.
  Pattern result_ahead = must_compile(
      R"(\G[\p{L}\p{M}][\p{L}\p{M}\p{N}\-()]*(?:\h+(?:[\p{Ll}(][\p{L}\p{M}\p{N}\-(),]*|\p{Lu}{2,4}(?![\p{L}\p{M}]))){0,2}\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?)"
      R"((?:\h+[HLhl*↑↓]{1,2}(?![\p{L}\p{M}]))?\h*(?:\S*(?:\p{Ll}/|/\p{Ll}|µ|\^)|%|(?:[^\s\p{N},;]\S*)?\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?\h*[-–]\h*\p{N}))");
  Pattern digit = must_compile(R"(\p{N})");
  Pattern surname_comma = must_compile(R"(\G\p{Lu}[\p{Lu}\p{M}'’\-]+,\h+\p{Lu})");
  // A field's words, then No, Number, ID or Ref, then a code with four digits or more and no unit
  // or range after it.
  Pattern number_field = must_compile(
      // Not a vaccine's batch or lot.
      R"((?<![\p{L}\p{M}\p{N}])\p{Lu}[\p{L}\p{M}&'’.\-]*(?:[\h/][\p{L}\p{M}&'’.\-]+){0,2}(?i:(?<!batch)(?<!lot))\h(?i:no\.?|number|num\.?|id|ref\.?|reference))"
      R"((?![\p{L}\p{M}\p{N}])\h*[:#]?\h*\K(?=(?:[A-Za-z\-/]*\p{N}){4})[A-Za-z\p{N}][A-Za-z\p{N}\-/]{3,}(?![\p{L}\p{M}\p{N}]))"
      R"((?!\h*(?:\S*(?:\p{L}/|/\p{L}|µ|%|\^)|[-–]\h*\p{N}|\(|[x×]\h?10)))"
      // Or a Medicare beneficiary's identifier in its printed groups (1EG4-TE5-MK73).
      R"(|(?<![\p{L}\p{M}\p{N}\-/.])[1-9][AC-HJKMNP-RT-Y][AC-HJKMNP-RT-Y0-9]\p{N}-[AC-HJKMNP-RT-Y][AC-HJKMNP-RT-Y0-9]\p{N}-[AC-HJKMNP-RT-Y]{2}\p{N}{2}(?![\p{L}\p{M}\p{N}\-/]))");
  // A hospital's number standing alone, letters then six digits or more (K123456, RXH1234567), or an
  // Indian admission, outpatient or record number with its parts (IPD/2026/01234, IP/10555/26).
  Pattern lone_number = must_compile(
      R"((?<![\p{L}\p{M}\p{N}\-/.])(?:[A-Z]{1,3}\p{N}{6,10}|(?:IPD|OPD|IP|OP|UHID|CR|MRD|MLC|ADM)[/\-]\p{N}{2,6}(?:[/\-]\p{N}{2,6}){1,2}))"
      R"((?![\p{L}\p{M}\p{N}\-/]|[.,]\p{N}))");
  Pattern lot_before;  // a lot's label right before a code (Lot: Y004512)
  Pattern lot_heading;  // a lot's label among a table's headings
  // A number printed in groups of digits (485 777 3456) after its first word.
  Pattern spaced_number = must_compile(R"(\G\S+(?:\h\p{N}+(?![\p{L}\p{N}.,]))*)");
  Pattern cased_letter = must_compile(R"([\p{Lu}\p{Ll}\p{Lt}])");
  Pattern capitals_word = must_compile(R"(\G\p{Lu}\p{M}*(?:[\p{Lu}'’\-]\p{M}*)+(?![\p{L}\p{M}]))");
  Pattern abbreviation_dot = must_compile(R"(\G\.(?=\h*[\p{Lu}\p{Lt}\p{Lo}]))");
  Pattern honorific;
  Pattern relative;  // a relative's word and the comma before their name
  Pattern relative_named;  // a relative's word right before a given name and a family name
  // A consent or declaration in the first person (I, Margaret Ellen Hughes, consent to ...).
  Pattern first_person = must_compile(R"((?m)(?:^|(?<=[.!?:]\h)|(?<=\t))\h*I\h*,\h+\K(?=\p{Lu}))");
  Pattern named_before;  // a name before what a sentence says of the person (, irmã do paciente; , portador do RG)
  Pattern glued_han_name;  // a Han name glued to the word before it (患者王小明，男)
  Pattern before_relation;  // up to three Devanagari words before a relation word (सूरज प्रसाद पुत्र)
  Pattern devanagari_word = must_compile(R"([\x{0900}-\x{0963}\x{0966}-\x{097F}]+)");
  std::vector<std::pair<Pattern, bool>> address_shapes;
  Pattern street;       // a house number and the words up to a street word
  Pattern street_first;  // a street word, the street's name, then the house number
  Pattern street_tail;  // the street's name after the street word, the town, the postcode
  Pattern blank_line = must_compile(R"(\G\h*(?:\r?\n|\z))");
  // A field's number between two headings: before a dash or a dot, or alone after a cell's gap
  // (8 Nome do Paciente⇥9 Data de Nascimento); after one blank it is a value (Casa nº: 14 Endereço).
  Pattern field_number = must_compile(R"(\A(?:\h*\p{N}{1,3}\h*[-–.)]\h*|(?:\t|\h{2,})\p{N}{1,3}\h+)\z)");
  Pattern heading_note = must_compile(R"(\A\h*\([^()\r\n]{1,40}\)\h*\z)");
  // The headings of a name's parts after their group's title (Student's Name Last First Middle),
  // where a page lost the tabs between them.
  Pattern name_part_heading = must_compile(
      R"(\G\h+\K(?i:last|first|middle|given|family|surname|forenames?|mi|m\.i\.|initial|suffix)(?:\h+(?i:names?|initial))?(?![\p{L}\p{M}\p{N}]))");
  // A field's number before its label, after a dash or a dot, or only a blank where a capital or a
  // note follows (8 Nome do Paciente, 28 (DDD) Telefone).
  Pattern lone_field_number = must_compile(R"(\A\h+\p{N}{1,3}\h+\z)");
  Pattern field_number_lead = must_compile(R"(\G\h*\p{N}{1,3}(?:\h*[-–.)]|\h(?=\h*[\p{Lu}(]))\h*)");
  // Lines of an address block: a street (house number first) or a postcode, never a measurement;
  // and a town's line, capitalised words (Newcastle upon Tyne, Co. Cork, Dublin 6).
  Pattern street_start = must_compile(R"(\A\p{N}{1,5}[A-Za-z]?,?\h+(?:(?:bis|ter)\h+)?\p{L}{3,})");
  // A town and its Indian PIN, in any script (जयपुर - 302015, Lucknow-226010 (U.P.)).
  Pattern pin_line = must_compile(
      R"(\A[\p{L}\p{M}][\p{L}\p{M}.,()'’\h]*?[,\-–]?\h*[1-8१-८]\p{N}{2}\h?\p{N}{3}(?:\h*\([\p{L}\p{M}.\h]{1,16}\))?\z)");
  // Not a date's year before a table's cell (24-May-2006⇥Hypothyroidism).
  Pattern postcode_anywhere = must_compile(
      R"((?<![\p{L}\p{N}])(?:[A-Z]{1,2}\p{N}[A-Z\p{N}]?\h?\p{N}[A-Z]{2}(?![\p{L}\p{N}])|(?<![\p{L}\p{N}][\-/.])\p{N}{4,6}(?:-\p{N}{3})?[^\S\t\r\n]+\p{Lu}|\p{N}{5}-\p{N}{3}(?![\p{L}\p{N}])))");
  // The postcode that ends an address written after a name in a letter's line: the shapes above, or
  // an Eircode (P25 E6N0) after a comma.
  Pattern letter_postcode = must_compile(
      R"((?<![\p{L}\p{N}])(?:[A-Z]{1,2}\p{N}[A-Z\p{N}]?\h?\p{N}[A-Z]{2}(?![\p{L}\p{N}])|(?<![\p{L}\p{N}][\-/.])\p{N}{4,6}(?:-\p{N}{3})?[^\S\t\r\n]+\p{Lu}|\p{N}{5}-\p{N}{3}(?![\p{L}\p{N}]))"
      R"(|(?<=,\h)(?:[AC-FHKNPRTV-Y]\p{N}{2}|D6W)\h(?=[0-9]{0,3}[AC-FHKNPRTV-Y])[0-9AC-FHKNPRTV-Y]{4}(?![\p{L}\p{N}])))");
  Pattern measurement = must_compile(R"([%‰]|\p{L}/\p{L}|/\p{L}|\p{N}\h*[-–]\h*\p{N}+(?:[.,]\p{N}+)?\h*$)");
  // Its postcode of four digits may end it (Auckland 2025, Christchurch 8042).
  Pattern town_line = must_compile(
      R"(\A(?=\p{Lu})(?:(?:\p{Lu}[\p{L}\p{M}'’\-.]*|\p{N}{1,2}|upon|on|the|de|du|des|la|le|les|del|da|do|das|dos|sur|en)(?:,?\h+|,?\z)){1,5}(?<=\h)\p{N}{4}\z)"
      R"(|\A(?=\p{Lu})(?:(?:\p{Lu}[\p{L}\p{M}'’\-.]*|\p{N}{1,2}|upon|on|the|de|du|des|la|le|les|del|da|do|das|dos|sur|en)(?:,?\h+|,?\z)){1,5}\z)");
  Pattern decimal = must_compile(R"(\p{N}[.,]\p{N})");
  Pattern dated;  // a date anywhere in a line, with its separators or its month word
  // A birthplace after a birth date (Né le 03/09/1971 à Lyon, born on 3 March 1965 in Cork, nacido el
  // 3 de junio de 1985 en Sevilla): the town's capitalised words, and its department's number.
  Pattern birthplace = must_compile(
      R"(\G,?\h+(?:à|a|in|en|em|na|no)\h+\K\p{Lu}[\p{L}\p{M}'’\-]*(?:\h+(?:(?:de|du|des|la|le|les|sur|en|upon|on|del|da|do|dos|das)\h+)?\p{Lu}[\p{L}\p{M}'’\-]*){0,2}(?:\h*\(\p{N}{2,3}\))?)");
  // A line that holds a label and nothing else, perhaps after the field's number (10 - Nome): its
  // value is the next line, as under a label with its colon.
  // A note in brackets may lead the label (28 (DDD) Telefone).
  Pattern label_line = must_compile(
      R"(\G\h*(?:\p{N}{1,3}(?:\h*[-–.)]|\h(?=\h*[\p{Lu}(]))\h*)?(?:\([^()\p{N}\r\n]{1,20}\)\h*)?\K[\p{L}\p{M}][^\p{N}:：\r\n]{0,48}?(?=\h*(?:\r?\n|\z)))");

  // A form's numbered box that names a person, its heading listing the parts of the field (12.
  // Policyholder/Subscriber Name (Last, First, Middle Initial, Suffix), Address, City, State, Zip
  // Code; 6. Patient's Name and Address): not a firm's, a clinician's or a plan's name.
  Pattern name_box = must_compile(
      R"((?<![\p{L}\p{M}\p{N}.,/#])\p{N}{1,3}[A-Za-z]?\.\h+(?!(?:[\p{L}'’/]+\h+){0,2}?(?i:employer|provider|physician|doctor|dentist|facility|company|plan|practice|clinic|hospital|insurance|billing|referring|agency|school|program|drug|test|product|carrier|payer|lab|laboratory|pharmacy)(?![\p{L}\p{M}])))"
      R"((?:[\p{L}'’/]+\h+){0,2}?(?i:name|names)(?![\p{L}\p{M}])(?:\h*\([^()\r\n]{1,48}\))?)"
      R"((?:\h*(?:,|(?i:and)|&)?\h*(?i:address|city|state|zip\h+code|zip|postcode|post\h+code|telephone\h+number|telephone|phone\h+number|phone|country)(?![\p{L}\p{M}]))*)");
  // A tab or a wide gap ends a field's value, as a table cell does.
  Pattern field_gap = must_compile(R"([\t\x{3000}]|\h{2,})");
  // A row of results: a unit, a percent or a decimal number (not the parts of a date, 12.03.1961).
  // "s/n" (no house number) is no unit.
  Pattern result_row = must_compile(R"([%‰µ]|(?![sS]/[nN](?![\p{L}\p{N}]))\p{L}/\p{L}|(?<!(?<![\p{L}\p{N}])[sS])/\p{L}|(?<![\p{N}.,])\p{N}+[.,]\p{N}+(?![.,]?\p{N}))");

  Rules() {
    for (const auto& kind : table.kinds) {
      if (kind.value == ValueShape::Line) {
        int n = std::max(1, kind.max_words);
        // A decimal number is a result, never part of an address: where a page has lost its
        // line ends, the value stops before it.
        // Nor a word that heads a result (a number with a unit after it).
        // Nor a word with a colon after it, a blank before the colon allowed: the next field's label,
        // known or not (Investigations:, हीमोग्लोबिन :).
        // A dash between an address's parts (Apto 55 - Copacabana - Rio de Janeiro - RJ) is no word.
        // Nor a word of a sentence after a comma (12 Mill Lane, who lives alone).
        const std::string ends = literal_alternatives(table.address_ends);
        const std::string sentence = ends.empty() ? "" : "(?!(?<=,)\\h+(?:" + ends + ")(?![\\p{L}\\p{M}]))";
        // Nor a date written with words (Born in Dublin on 3 March 1965): the date goes as a date.
        const std::string worded_date = R"((?!\p{N}{1,2}(?:st|nd|rd|th)?\h+(?:of\h+)?\p{L}{3,}\.?,?\h+\p{N}{4}(?!\p{N})))";
        // Nor a word after a danda, or a word that goes on a Devanagari sentence after the place
        // (निवासी लालबाग, सीतापुर, को आपके पास ...).
        const std::string stops = literal_alternatives(table.address_stops);
        const std::string clause = "(?<!।)" + (stops.empty() ? "" : "(?!\\h+(?:" + stops + ")(?![\\p{L}\\p{M}]))");
        // The label may run to two more words in lower case (Antécédents familiaux :), and the first
        // word of the value is none either: a field left empty (Domicile : Allergies : ...) has no value.
        const std::string heads_field = R"((?!\S*(?:\h+\p{Ll}[\p{L}\p{M}'’]*){0,2}\h?[:：](?:\s|$)))";
        line_words.emplace(n, must_compile(R"(\G)" + heads_field + R"(\S+(?:)" + sentence + clause + R"((?:\h+[-–—](?=\h))?\h+)" + worded_date + heads_field + R"((?!\S*\p{N}[.,]\p{N})(?!\S+\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?\h+\S*[/%µ^]))"
                                           R"(\S+){0,)" + std::to_string(n - 1) + "}"));
      }
    }
    auto alternatives = [](const std::vector<std::string>& words) {
      std::string out;
      for (const auto& w : words) out += (out.empty() ? "" : "|") + w;
      return out;
    };
    // A capital (or a letter of a script without case) starts a name word; a glued particle
    // (d’Almeida) may stand before it. A word before a slash leads a street (C/ Mayor), unless an age
    // or a sex follows the slash (Sunita Devi/F/45, सुनीता देवी/45 वर्ष).
    word = must_compile(R"(\G(?:(?i:)" + alternatives(table.name_prefixes) +
                        R"())?[\p{Lu}\p{Lt}\p{Lo}][\p{L}\p{M}]*(?:['’\-]\p{L}[\p{L}\p{M}]*)*(?![\p{L}\p{M}\p{N}]))"
                        R"((?!/(?!\p{N}|(?:[MF]|पु|म|स्त्री)(?![\p{L}\p{M}]))))");
    // A particle glued to the next word by a hyphen or an apostrophe is part of it (Al-Hassan, STE-MARIE).
    particle = must_compile(R"((?i)\G(?:)" + alternatives(table.name_particles) + R"()(?![\p{L}\p{M}\p{N}'’\-])\.?)");
    // An honorific, anywhere, before a capitalised word or a word of a script without case.
    // Or, owned by a person, without the comma (her husband John), before a word in mixed case.
    relative = must_compile(R"((?<![\p{L}\p{M}\p{N}])(?i:)" + literal_alternatives(table.relative_words) +
                            R"()(?![\p{L}\p{M}\p{N}\-])\h*,\h*(?=[\p{Lu}\p{Lt}]))" +
                            (table.relative_owners.empty() ? std::string()
                                                           : R"(|(?<![\p{L}\p{M}\p{N}])(?i:)" + literal_alternatives(table.relative_owners) +
                                                                 R"()\h+(?i:)" + literal_alternatives(table.relative_words) +
                                                                 R"()(?![\p{L}\p{M}\p{N}\-])\h+(?=\p{Lu}\p{Ll}+(?:\h+\p{Lu}\p{Ll}+)*(?![\p{L}\p{M}'’])(?!\h*\p{N})))"));
    // A relative's word right before a full name, without a comma or an owner (lives alone;
    // neighbor Hope Rich checks in daily): a given name in mixed case and a family name, not a
    // disease or a place named after a person (mother Grace Kelly Hospital).
    const std::string not_a_person =
        R"((?i:disease|syndrome|sign|palsy|lymphoma|hospital|ward|clinic|centre|center|unit|house|home|street|road|surgery|practice)(?![\p{L}\p{M}]))";
    relative_named = must_compile(R"((?<![\p{L}\p{M}\p{N}])(?i:)" + literal_alternatives(table.relative_words) +
                                  R"()(?![\p{L}\p{M}\p{N}\-])\h+\K\p{Lu}\p{Ll}+\h+(?!)" + not_a_person + R"()\p{Lu}[\p{L}\p{M}'’\-]*\p{L}(?![\p{L}\p{M}'’\-]))"
                                  R"((?!['’]s?\h|\h+)" + not_a_person + ")");
    {
      const std::string lot = table.lot_labels.empty() ? "(?!)" : "(?i:" + literal_alternatives(table.lot_labels) + ")";
      lot_before = must_compile(R"((?<![\p{L}\p{M}\p{N}]))" + lot + R"((?![\p{L}\p{M}\p{N}])[\h:#.º°]*\z)");
      // A heading in capitals or capitalised, after a gap or another heading's word, before a gap,
      // another heading or the line's end.
      lot_heading = must_compile(R"((?:(?<![^\n])|\t|\h\h|\p{Lu}[\p{L}\p{M}.]*\h)\K(?=\p{Lu}))" + lot +
                                 R"((?![\p{L}\p{M}\p{N}])(?=\h*(?:\t|\h\h|\r?\n|\z)|\h\p{Lu}))");
    }
    // A person named before what the sentence says of them (Rosimeire Macedo Martins, irmã do paciente;
    // Anselmo Siqueira, portador do RG): two capitalised words or more. A relation in brackets names
    // a person only before a number, a contact's phone (Juan Carlos Castillo (hijo) 55 5872 8745): a
    // family history writes a disease so (Diabetes Mellitus (mãe)).
    {
      const std::string cap = R"(\p{Lu}[\p{L}\p{M}'’\-]*)";
      const std::string rel = literal_alternatives(table.relative_words);
      const std::string follow = table.name_followers.empty() ? "(?!)" : literal_alternatives(table.name_followers);
      named_before = must_compile(R"((?<![\p{L}\p{M}\p{N}]))" + cap + R"((?:\h+(?:(?:de|do|da|dos|das|del|la|y|e|van|von|le|di|du)\h+)?)" + cap +
                                  R"(){1,4}(?=\h*(?:,\h*(?:(?i:)" + rel + R"()\h+(?i:do|da|de|del|du|des|of)|(?i:)" + follow +
                                  R"())(?![\p{L}\p{M}])|\(\h*(?i:)" + rel + R"()\h*\)\h*[:\-–]?\h*\+?\(?\p{N})))");
    }
    // "M." for Monsieur leads a name only with its dot and a surname in capitals (M. KOUASSI Mamadou,
    // not a nurse's initial in a table: Inf. M. Cyr): where a page lost its line ends the
    // addressee's title no longer opens a line.
    // "D." for Don leads a name where a field or a clause starts (Yo, D. Ángel Romero Pardo), before a
    // given name and a family name or a name in capitals: not after a word (vitamina D. Valores).
    // A title alone on its line leads the name on the next (Monsieur / Yvan Carron / Rue du Scex 58).
    honorific = must_compile(R"((?:(?<![\p{L}\p{M}\p{N}])(?i:)" + literal_alternatives(table.honorifics) +
                             R"()(?![\p{L}\p{M}\p{N}])\.?|(?<![\p{L}\p{M}\p{N}.])M\.(?=\h+(?:\p{Lu}[\p{L}\p{M}'’\-]*\h+)?\p{Lu}{2}))"
                             R"(|(?:(?<![^\n\t])|(?<=\h\h)|(?<=,\h)|(?<=[Yy]o\h)|(?<=que\h))\h*D\.(?=\h+(?:\p{Lu}\p{Ll}+\h+\p{Lu}|(?:\p{Lu}[\p{L}\p{M}'’\-]*\h+)?\p{Lu}{2})))\h+(?=[\p{Lu}\p{Lt}\p{Lo}]))"
                             R"(|(?<![^\n])\h*(?i:)" + literal_alternatives(table.honorifics) + R"()\.?\h*\r?\n\h*(?=\p{Lu}))");
    {
      // A common surname that is no title's first character, one or two more characters, then
      // what ends a name in a sentence: a title, a word that follows names (陪同, 因), a comma
      // before the sex, such a word or a number, a bracket, a blank or what is not Han.
      std::vector<std::string> surnames = table.han_compound_surnames;
      surnames.insert(surnames.end(), table.han_surnames.begin(), table.han_surnames.end());
      const std::string titles = literal_alternatives(table.han_titles);
      const std::string followers = literal_alternatives(table.han_name_followers);
      glued_han_name = must_compile("(?:" + literal_alternatives(table.han_name_leads) + ")\\K(?:" + literal_alternatives(surnames) +
                                    ")(?!" + titles + ")\\p{Han}{1,2}(?=" + titles + "|" + followers + "|[，,、]\\h*(?:[男女]|" + followers +
                                    "|\\p{N})|[（(]|[^\\p{Han}\\p{P}]|\\z)");
    }
    // The danda ends a sentence: it is no letter of a word.
    const std::string deva = R"([\x{0900}-\x{0963}\x{0966}-\x{097F}])";
    before_relation = must_compile("(?<!" + deva + ")(?:" + deva + "+\\h+){1,3}(?=(?:" + literal_alternatives(table.relation_words) + ")(?!" + deva + "))");
    for (const auto& shape : table.address_shapes) {
      address_shapes.emplace_back(must_compile(R"((?<![\p{L}\p{N}])(?:)" + shape.pattern + R"()(?![\p{N}]))"), shape.field_start);
    }
    // A dated entry (24-May-2006⇥Hypothyroidism, 03/04/2019 Appendicectomy) is no line of an
    // address, though its year and the word after it have a postcode's shape.
    {
      const std::string month = "(?i:" + literal_alternatives(table.months) + R"()\.?(?![\p{L}\p{M}]))";
      dated = must_compile(R"((?<![\p{L}\p{M}\p{N}])(?:\p{N}{1,4}[/.\-]\p{N}{1,2}[/.\-]\p{N}{2,4})"
                           R"(|\p{N}{1,2}(?:st|nd|rd|th|er)?[\h\-/.]*(?:(?:de|of)\h+)?)" + month + R"([\h\-/.,]*(?:de\h+)?\p{N}{2,4})"
                           R"(|)" + month + R"(\h+\p{N}{1,2}(?:st|nd|rd|th)?,?\h+\p{N}{4})(?!\p{N}))");
    }
    // A house number, the street's own words around a street word, then the town and postcode.
    const std::string cap = R"(\p{Lu}[\p{L}\p{M}'’\-]*)";
    // Welsh and Irish streets hold their articles (Heol y Parc, Bóthar na Trá).
    const std::string small = R"((?:de|du|des|la|le|les|las|los|del|da|do|das|dos|of|the|upon|on|y|yr|na|an)(?![\p{L}\p{M}]))";
    // The year of a date (10/03/2026 Prescripteur Dr Roux) or the last digit of a decimal (16,0 Chemin
    // des Vignes) is no house number, nor the third group of digits or a later one: a phone number's
    // or an identifier's (+52 81 7835 1029 Domicilio Calle).
    street = must_compile(R"((?<![\p{L}\p{N}])(?<!\p{N}[/.,\-])(?<!\p{N}\h\p{N}{2}\h)(?<!\p{N}\h\p{N}{3}\h)(?<!\p{N}\h\p{N}{4}\h)(?:\p{N}{1,4}/)?\p{N}{1,4}(?:\h?(?:bis|ter|[A-Za-z])(?![\p{L}]))?,?\h+(?:(?:)" + cap + "|" +
                          small + R"()\h+){0,3}(?i:)" + literal_alternatives(table.street_words) +
                          R"()\.?(?![\p{L}\p{M}]))");
    // The flat, floor or door after the house number (apto 45, 3º B, 2º izq., Int. 4, bte 3, 4.º Dto.,
    // r/c), and the parts of a plot (Bloco C, Casa nº 34, Lote 7, Sala 203).
    const std::string apartment =
        R"((?:(?i:apto|apt|apartamento|app|appt|piso|dto|dpto|int|bte|esc|bloco|bl|andar|puerta|pta|flat|unit|suite|sala|loja|casa|lote|lt|conjunto|conj|quadra|qd|módulo|km|depto|portal|boîte|bât|bat|bâtiment|manzana|mz|mza))"
        R"(\.?\h*(?:(?i:n[º°o])\.?\h*)?(?:\p{N}{1,4}[A-Za-z]?(?![\p{N}.,]\p{N})|[A-Z](?![\p{L}\p{M}\p{N}]))|)"
        R"(\p{N}{1,2}\.?[º°ª]\.?(?:\h*(?:[A-Z](?![\p{L}])|(?i:izq|izda|dcha|dch|dto|esq|frente|andar)\.?))?|)"
        R"((?i:r/c|s/n)(?:\h*(?i:esq|dto|dt)\.?)?))";
    // "C/ Mayor, 12", "Rua Augusta, nº 123", "Calle 72 # 10-34": the street word leads, capitalised.
    // A street may be named after a date (Rua 7 de Setembro, Avenida 25 de Abril), a road's house
    // number be its kilometre (Rodovia Anhanguera, Km 104) or none (s/n); a plot's number is followed
    // by its other parts (Quadra 12 Lote 5, SQS 308 Bloco C, Quarteirão 12, Casa nº 34).
    street_first = must_compile(R"((?<![\p{L}\p{N}])(?=\p{Lu})(?i:)" + literal_alternatives(table.street_first_words) +
                                R"()\.?(?:(?:\h+(?:)" + small + "|" + cap + R"(\.?|\p{N}{1,2}\h+(?i:de)\h+)" + cap +
                                R"()){1,5},?\h+(?:(?:(?i:n\.?[º°o]|nr|núm|num|km)\.?\h*)?(?:\p{N}{1,5}[A-Za-z]?|(?i:s/n))|)" + apartment + ")"
                                R"(|\h+\p{N}{1,3}[A-Za-z]?\h*(?:#|(?i:n[º°o])\.?)\h*\p{N}{1,3}-\p{N}{1,3})"
                                // A numbered street of a planned town, the streets it stands between after
                                // it (Calle 50 N° 1224 e/ 10 y 54).
                                R"(|\h+\p{N}{1,3}[A-Za-z]?\h+(?i:n[º°o])\.?\h*\p{N}{1,5}(?:\h+(?i:e/|entre)\h*\p{N}{1,3}[A-Za-z]?\h+(?i:y|e)\h+\p{N}{1,3}[A-Za-z]?)?)"
                                R"(|\h+\p{N}{1,4}[A-Za-z]?(?=,?\h+)" + apartment + R"())(?!\p{N}|[.,]\p{N}))");
    // A word glued to a number (B-1348) is a postcode's country, not the street's name. A town
    // stops before a result (Paris Hémoglobine 13,2 g/dL) but is no result's first word itself
    // unless the word after it is (Acide urique, Vitamine D).
    // A result's value and its unit right after a word, or after a second word in lower case (Glucosa
    // 92 mg/dL, Colesterol total 190 mg/dL): the word is the result's name.
    const std::string value_unit = R"(\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?\h*(?:\S*(?:\p{Ll}/|/\p{Ll}|µ|\^)|%))";
    const std::string heads_result = R"((?!)" + value_unit + R"(|\h+(?:\p{Ll}[\p{L}\p{M}]*|\p{Lu}{1,4}(?![\p{L}\p{M}])))" + value_unit + ")";
    // Nor a word that heads the next field (Tipagem sanguínea: O Rh negativo).
    const std::string heads_field = R"((?!\h*[:：]|(?:\h+\p{Ll}[\p{L}\p{M}]*){1,2}\h*[:：]))";
    street_tail = must_compile(R"(\G(?:\h+(?:)" + apartment + "|" + small + "|" + cap + R"((?![\p{L}\p{M}\p{N}'’\-]))" + heads_result + heads_field + R"()){0,5})"
                               // A town's small word goes on to its next word (Ciudad de México).
                               // Brazilian forms part the district, the town and the state by dashes and
                               // slashes (apto 103 - Bela Vista - São Paulo/SP).
                               R"((?:(?:,?\h+|\h+[-–]\h+|\h*/\h*)(?:)" + apartment + R"(|)" + small + R"((?=\h+\p{Lu})|[A-Z]{1,2}\p{N}[A-Z\p{N}]?\h\p{N}[A-Z]{2}|(?:[A-Z]{1,2}-)?\p{N}{4,5}(?:-\p{N}{3,4})?(?![.,]?\p{N}))"
                               // An abbreviated word of the address (Col. Centro, Bº Norte) keeps its dot.
                               // A town's district after it (Paris 15e, Lyon 1er) is no result's value.
                               // A town's district number (Dublin 6, D06 X2Y3).
                               R"(|)" + cap + R"(\h\p{N}{1,2}W?(?=,\h))"
                               R"(|\p{N}{1,2}(?:e|er|ème)(?![\p{L}\p{M}\p{N}])|\p{Lu}\p{L}{0,3}\.(?=\h+\p{Lu})|)" + cap + heads_field +
                               R"((?![\p{L}\p{M}'’\-])(?!\h+(?!\p{N}{1,2}(?:e|er|ème)(?![\p{L}\p{M}\p{N}]))[\p{N}<>(]|\h+(?:\p{Ll}[\p{L}\p{M}]*|\p{Lu}{1,4}(?![\p{L}\p{M}]))\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?\h*(?:\S*(?:\p{Ll}/|/\p{Ll}|µ|\^)|%)))){0,8})"
                               // Last, a town with its postcode after it (Auckland 1011, Gardens 8001), no
                               // result's value and unit: the postcode ends the address.
                               R"((?:,?\h+)" + cap + R"(\h\p{N}{4,5}(?![\p{N}.,])(?!\h*\S*(?:\p{L}/|/\p{L}|µ|%)))?)");
  }
};

const Rules& rules() {
  static const Rules r;
  return r;
}

struct Hit {
  Span span;
  const PiiKind* kind;
  const PiiKind* alt = nullptr;  // of a label right after the first (聯絡人 Contact:)
};

Expected<std::vector<Hit>> find_hits(std::string_view text, const Rules& r) {
  auto found = r.labels.find(text);
  if (!found) return Expected<std::vector<Hit>>::failure(found.error());
  std::vector<Hit> hits;
  for (const LabelHit& h : *found) hits.push_back({h.span, h.kind});
  return hits;
}

std::size_t line_end(std::string_view text, std::size_t from) {
  std::size_t e = text.find_first_of("\r\n", from);
  return e == std::string_view::npos ? text.size() : e;
}

bool starts_with_han(std::string_view s, const Rules& r) {
  auto m = r.han_start.find(s, 0, s.size());
  return m && *m;
}

std::size_t count_digits(std::string_view s, const Rules& r) {
  std::size_t n = 0, from = 0;
  while (true) {
    auto m = r.digit.find(s, from, s.size());
    if (!m || !*m) return n;
    ++n;
    from = (*m)->end;
  }
}

// Two name words or more, one of them in capitals (Eleanor WHITFIELD), as letters write the patient.
bool looks_like_a_full_name(const FoundName& name, const Rules& r) {
  int words = 0;
  bool capitals = false;
  for (std::size_t i = 0; i < name.tokens.size(); ++i) {
    if (name.kinds[i] != NameToken::Word) continue;
    ++words;
    auto m = r.capitals_word.find(name.tokens[i], 0, name.tokens[i].size());
    capitals = capitals || (m && *m);
  }
  return words >= 2 && capitals;
}

bool is_uncased(std::string_view word, const Rules& r) {
  auto m = r.cased_letter.find(word, 0, word.size());
  return m && !*m;
}

// A word in small letters: A-Z, and with `latin1` the accented capitals of Latin-1 too (BIOQUÍMICA):
// À-Þ are C3 80-9E in UTF-8, their small letters 0x20 on.
std::string lower_case(std::string_view word, bool latin1 = false) {
  std::string lower(word);
  for (std::size_t i = 0; i < lower.size(); ++i) {
    char& c = lower[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto next = i + 1 < lower.size() ? static_cast<unsigned char>(lower[i + 1]) : 0;
    if (latin1 && static_cast<unsigned char>(c) == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) lower[++i] = static_cast<char>(next + 0x20);
  }
  return lower;
}

bool is_name_stop(std::string_view word, const Rules& r) {
  const std::string lower = lower_case(word, true);
  // A street's leading word (Rua, Calle) starts the address under or after a name.
  return std::find(r.table.name_stops.begin(), r.table.name_stops.end(), lower) != r.table.name_stops.end() ||
         std::find(r.table.street_first_words.begin(), r.table.street_first_words.end(), lower) != r.table.street_first_words.end();
}

bool is_post_nominal(std::string_view word, const Rules& r) {
  const std::string lower = lower_case(word);
  return std::find(r.table.post_nominals.begin(), r.table.post_nominals.end(), lower) != r.table.post_nominals.end();
}

bool is_surname_particle(std::string_view word, const Rules& r) {
  if (word.ends_with('.')) word.remove_suffix(1);
  const std::string lower = lower_case(word);
  return std::find(r.table.surname_particles.begin(), r.table.surname_particles.end(), lower) != r.table.surname_particles.end();
}

// Whether the next field's label (one to three words and a colon) or a result stands at `at`, past
// blanks and a comma, or the text ends there.
Expected<bool> next_field_or_result(std::string_view text, std::size_t at, const Rules& r) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ',')) ++at;
  if (at >= text.size() || text[at] == '\n' || text[at] == '\r') return true;
  auto head = r.heads_field.find(text, at, text.size());
  if (!head || *head) return head ? Expected<bool>(true) : Expected<bool>::failure(head.error());
  auto result = r.result_ahead.find(text, at, text.size());
  if (!result) return Expected<bool>::failure(result.error());
  return result->has_value();
}

// The name at `from`, within [from, end): tokens and where it ends (== from when none).
// With `comma_ends` a comma ends the name: after a title the next words are a sentence's
// (Dear Mr Ogilvie, Your results...), not the given names of a surname written first.
Expected<std::size_t> take_name(std::string_view text, std::size_t from, std::size_t end, const Rules& r,
                                FoundName& name, bool comma_ends = false) {
  auto han = r.han_start.find(text, from, end);
  if (!han) return Expected<std::size_t>::failure(han.error());
  if (*han) {
    // A label right after a label is one label of two (家属住址: the relative's address), no name.
    auto label = r.labels.label_word_at(text, from);
    if (!label) return Expected<std::size_t>::failure(label.error());
    if (*label) return from;
    // A padded name crosses the ideographic blanks that would end its field: one character after
    // each (姓　　名：王　明　性別：男).
    for (std::size_t n = 0; n < 3 && text.substr(end, 3) == "\u3000"; ++n) {
      auto one = r.single_han.find(text, end + 3, text.size());
      if (!one) return Expected<std::size_t>::failure(one.error());
      if (!*one) break;
      end = (*one)->end;
    }
    auto m = r.han_name.find(text, from, end);
    if (!m) return Expected<std::size_t>::failure(m.error());
    if (!*m) return from;
    auto long_name = r.han_long_name.find(text, from, end);
    if (!long_name) return Expected<std::size_t>::failure(long_name.error());
    if (*long_name) (*m)->end = (*long_name)->end;
    // A title after the name ends it (王小明先生).
    std::size_t stop = (*m)->end;
    for (const auto& title : r.table.han_titles) {
      const std::size_t at = text.substr(0, end).find(title, from + 1);
      if (at < stop) stop = at;
    }
    std::string han_name;
    for (std::size_t k = from; k < stop; ++k) {
      if (text.substr(k, 3) == "\u3000") {
        k += 2;
      } else if (text[k] != ' ' && text[k] != '\t') {
        han_name.push_back(text[k]);
      }
    }
    if (han_name.size() < 6) return from;  // one Han character is no name
    (*m)->end = stop;
    name.tokens.push_back(std::move(han_name));
    name.kinds.push_back(NameToken::Word);
    return (*m)->end;
  }

  std::size_t pos = from;
  std::vector<std::size_t> ends;
  int words = 0;
  std::string_view first_word;
  auto whole = r.uncased_field.find(text, from, end);
  if (!whole) return Expected<std::size_t>::failure(whole.error());
  const bool whole_field = whole->has_value() && (*whole)->end == end;
  while (static_cast<int>(name.tokens.size()) < kMaxNameTokens) {
    std::size_t at = pos;
    if (!name.tokens.empty()) {
      auto sep = r.name_separator.find(text, pos, end);
      if (!sep) return Expected<std::size_t>::failure(sep.error());
      if (!*sep) break;
      if (comma_ends && text.substr(pos, (*sep)->end - pos).find(',') != std::string_view::npos) break;
      at = (*sep)->end;
    }
    // A Han name after a romanised one (WONG Mei Ling 黃美玲) is a name of its own.
    auto han_next = r.han_start.find(text, at, end);
    if (!han_next) return Expected<std::size_t>::failure(han_next.error());
    if (*han_next) break;
    // Particles and titles first: "De" or "Dr" would pass for a word.
    NameToken kind = NameToken::Particle;
    auto m = r.particle.find(text, at, end);
    if (m && !*m) {
      kind = NameToken::Initial;
      m = r.initial.find(text, at, end);
    }
    if (m && !*m) {
      kind = NameToken::Word;
      m = r.word.find(text, at, end);
    }
    if (!m) return Expected<std::size_t>::failure(m.error());
    if (!*m) break;
    // A stop word of a script without case is also a given name (सीमा, range, and Seema): as the
    // first word of a name it is the name.
    if (kind == NameToken::Word && is_name_stop(text.substr(at, (*m)->end - at), r) &&
        !(words == 0 && is_uncased(text.substr(at, (*m)->end - at), r))) {
      break;
    }
    // A degree after a name is the writer's, not a word of the name (Ashok Venkataraman MD); before
    // one it is an abbreviation (Md. Irfan).
    if (kind == NameToken::Word && words > 0 && is_post_nominal(text.substr(at, (*m)->end - at), r)) break;
    // A capitalised word with a colon after it is the next field's label; one with a number after
    // it names a result (a page without line ends runs the name into the table).
    auto colon = r.followed_by_colon.find(text, (*m)->end, end);
    if (!colon) return Expected<std::size_t>::failure(colon.error());
    if (*colon && kind != NameToken::Initial) break;
    if (kind == NameToken::Word && !name.tokens.empty()) {
      auto result = r.followed_by_result.find(text, (*m)->end, text.size());
      if (!result) return Expected<std::size_t>::failure(result.error());
      if (*result) break;
    }
    // After two words of a name, a word that heads a result ends it.
    if (kind == NameToken::Word && words >= 2) {
      auto result = r.result_ahead.find(text, at, text.size());
      if (!result) return Expected<std::size_t>::failure(result.error());
      if (*result) break;
    }
    // A Devanagari word that opens an unknown field's label of one or two words and a colon (सीरम
    // क्रिएटिनिन : 0.7 mg/dL) is the next field's, where a page lost its line ends. Not a label in
    // two scripts (कुमार Advice:): the Latin word opens the field.
    if (kind == NameToken::Word && words > 0 && is_uncased(text.substr(at, (*m)->end - at), r)) {
      auto head = r.short_field_head.find(text, at, text.size());
      if (!head) return Expected<std::size_t>::failure(head.error());
      if (*head) {
        auto cased = r.cased_letter.find(text, at, (*head)->end);
        if (!cased) return Expected<std::size_t>::failure(cased.error());
        if (*cased) head->reset();
      }
      if (*head) {
        // Not where the field is one the table knows: the name's last word stands before it (शर्मा आयु :).
        auto known = r.labels.any_label_between(text, at, (*head)->end);
        if (!known) return Expected<std::size_t>::failure(known.error());
        if (!*known) break;
      }
    }
    // A word before "का नाम" or "का X :" opens the next field's label (गुड्डी बच्चे का नाम : आरव, आरव
    // बच्चे का वजन : 2.6 किग्रा), where a page lost its line ends.
    if (kind == NameToken::Word && words > 0) {
      auto owner = r.field_owner.find(text, (*m)->end, text.size());
      if (!owner) return Expected<std::size_t>::failure(owner.error());
      if (*owner) break;
    }
    // Nor changes script: a cased word after a Devanagari one is the next field's, where a page lost
    // its line ends (Sarita Devi / सरिता Mother Hb 8.9 g/dL).
    if (kind == NameToken::Word && words > 0 && is_uncased(text.substr(at, (*m)->end - at), r) != is_uncased(first_word, r)) break;
    // No name says a word twice running: on a page without line ends the second is the next
    // line's (हीरा लाल लाल रक्त कोशिकाएं : शून्य).
    if (kind == NameToken::Word && !name.tokens.empty() && name.tokens.back() == text.substr(at, (*m)->end - at)) break;
    // Without capitals a name cannot be told from the words after it: take fewer of them, unless
    // they fill the field to its end (हरि ओम प्रकाश शर्मा), or the next field or a result follows the
    // fourth, where a page lost its line ends (राम किशोर सिंह चौहान निदान : ...).
    if (kind == NameToken::Word && is_uncased(text.substr(at, (*m)->end - at), r) && words == kMaxUncasedNameWords && !whole_field) {
      auto next = next_field_or_result(text, (*m)->end, r);
      if (!next) return Expected<std::size_t>::failure(next.error());
      if (!*next) break;
      ++words;
    } else if (kind == NameToken::Word && ++words > (is_uncased(text.substr(at, (*m)->end - at), r) ? (whole_field ? kMaxUncasedNameWords + 1 : kMaxUncasedNameWords) : kMaxNameWords)) {
      break;
    }
    std::size_t token_end = (*m)->end;
    // "Mohd. Irfan": an abbreviated name word keeps its dot and the name goes on.
    if (kind == NameToken::Word && is_name_abbreviation(r.table, text.substr(at, token_end - at))) {
      auto dot = r.abbreviation_dot.find(text, token_end, end);
      if (!dot) return Expected<std::size_t>::failure(dot.error());
      if (*dot) token_end = (*dot)->end;
    }
    if (kind == NameToken::Word && first_word.empty()) first_word = text.substr(at, (*m)->end - at);
    name.tokens.emplace_back(text.substr(at, (*m)->end - at));
    name.kinds.push_back(kind);
    ends.push_back(token_end);
    pos = token_end;
  }
  // A name ends in a word or an initial, never in a particle, and holds at least one word; but a
  // title that also stands as a surname after a given name is the name's (पूजा कुमारी).
  while (!name.kinds.empty() && name.kinds.back() == NameToken::Particle &&
         !(name.kinds.size() > 1 && name.kinds[name.kinds.size() - 2] == NameToken::Word &&
           is_surname_particle(name.tokens.back(), r))) {
    name.kinds.pop_back();
    name.tokens.pop_back();
    ends.pop_back();
  }
  if (std::find(name.kinds.begin(), name.kinds.end(), NameToken::Word) == name.kinds.end()) {
    name = FoundName{};
    return from;
  }
  return ends.back();
}

const PiiKind* kind_of(const PiiTable& table, std::string_view key) {
  for (const auto& k : table.kinds) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

// Where a value that starts at `from` must end: at the line's end, at the next label, at a tab or a
// wide gap.
Expected<std::size_t> field_end(std::string_view text, std::size_t from, const std::vector<Hit>& hits, const Rules& r) {
  std::size_t end = line_end(text, from);
  auto next = std::lower_bound(hits.begin(), hits.end(), from, [](const Hit& h, std::size_t at) { return h.span.start < at; });
  if (next != hits.end()) end = std::min(end, next->span.start);
  auto gap = r.field_gap.find(text, from, end);
  if (!gap) return Expected<std::size_t>::failure(gap.error());
  if (*gap) end = (*gap)->start;
  return end;
}

// Whether `at` starts a line or a field: only blanks since the line's start, or a tab or wide gap before.
bool at_field_start(std::string_view text, std::size_t at) {
  std::size_t blanks = 0;
  while (at > 0 && text[at - 1] == ' ') --at, ++blanks;
  if (at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r' || text[at - 1] == '\t' || blanks >= 2) return true;
  return at >= 3 && text.substr(at - 3, 3) == "\u3000";
}

bool is_cased_lower_anywhere(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
         std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool has_dot(std::string_view text, std::size_t from, std::size_t to) {
  return text.substr(from, to - from).find('.') != std::string_view::npos;
}

bool only_blanks(std::string_view s) {
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

// A street (house number first, or after its street word) or a postcode, and no measurement.
Expected<bool> address_like(std::string_view line, const Rules& r) {
  for (const Pattern* p : {&r.measurement}) {
    auto m = p->find(line, 0, line.size());
    if (!m) return Expected<bool>::failure(m.error());
    if (*m) return false;
  }
  for (const Pattern* p : {&r.street_start, &r.postcode_anywhere, &r.pin_line, &r.street, &r.street_first}) {
    auto m = p->find(line, 0, line.size());
    if (!m) return Expected<bool>::failure(m.error());
    if (*m) return true;
  }
  return false;
}

// The lines after the line that ends at `le`, up to a blank line, as far as they are an address:
// a street or a postcode (address_like), or a town's line. With `needs_street` the lines count only
// when a street or a postcode stands among them.
Expected<std::vector<LabelledValue>> address_lines(std::string_view text, std::size_t le, const std::vector<Hit>& hits,
                                                   const Rules& r, const PiiKind* kind, bool needs_street) {
  using Result = Expected<std::vector<LabelledValue>>;
  std::vector<LabelledValue> block;
  bool street_seen = false;
  for (int n = 0; n < kAddresseeLines && le < text.size(); ++n) {
    const std::size_t ls = text.find('\n', le) == std::string_view::npos ? text.size() : text.find('\n', le) + 1;
    le = line_end(text, ls);
    std::size_t a = ls, b = le;
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    if (a == b) break;
    auto next = std::lower_bound(hits.begin(), hits.end(), a, [](const Hit& h, std::size_t at) { return h.span.start < at; });
    // A personal field after a gap may follow the town on its line (Erskine   Postcode PA8 6QX): the
    // block ends with the town.
    const bool field_after = next != hits.end() && next->span.start > a && next->span.start < b && at_field_start(text, next->span.start) &&
                             next->kind != &r.table.other_fields && next->kind->value != ValueShape::None;
    if (field_after) {
      b = next->span.start;
      while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    } else if (next != hits.end() && next->span.start < b) {
      break;
    }
    const std::string_view line = text.substr(a, b - a);
    auto dec = r.decimal.find(line, 0, line.size());
    if (!dec) return Result::failure(dec.error());
    auto date = r.dated.find(line, 0, line.size());
    if (!date) return Result::failure(date.error());
    if (*dec || *date || line.find(':') != std::string_view::npos) break;
    int words = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) ++words;
    }
    if (words > kAddressLineWords) break;
    auto address = address_like(line, r);
    if (!address) return Result::failure(address.error());
    bool town = false;
    if (!*address) {
      auto t = r.town_line.find(line, 0, line.size());
      if (!t) return Result::failure(t.error());
      town = t->has_value();
      // A table's heading is no town (Test Result Units).
      for (std::size_t i = 0; town && i < line.size();) {
        std::size_t j = line.find_first_of(" \t", i);
        if (j == std::string_view::npos) j = line.size();
        if (j > i && is_name_stop(line.substr(i, j - i), r)) town = false;
        i = j + 1;
      }
    }
    // A line of running text ends the block.
    if (!*address && !town) break;
    block.push_back({Span{a, a}, Span{a, b}, kind});
    street_seen = street_seen || *address;
    if (field_after) break;
  }
  if (needs_street && !street_seen) block.clear();
  return block;
}

// Where a value in [start, end) stops before a word that heads a result (a page without line ends
// runs the address or the postcode's town into the table).
Expected<std::size_t> before_result(std::string_view text, std::size_t start, std::size_t end, const Rules& r) {
  for (std::size_t at = text.find(' ', start); at != std::string_view::npos && at < end; at = text.find(' ', at + 1)) {
    if (at + 1 >= end || text[at + 1] == ' ') continue;
    auto result = r.result_ahead.find(text, at + 1, text.size());
    if (!result) return Expected<std::size_t>::failure(result.error());
    if (*result) return at;
  }
  return end;
}

Expected<std::optional<std::pair<Span, FoundName>>> other_form_in_next_cell(std::string_view text, std::size_t at,
                                                                          const std::vector<Hit>& hits, const Rules& r,
                                                                          bool han_first);

// Personal data that stands without a label: names led by an honorific (and the address block
// under an addressee's name), street addresses and postcodes with their town.
// Whether the code at `s` is a product's batch: after a lot's label on its line (Lot: Y004512), or
// in a table with a Lot column above it in its block of lines (Date⇥Vaccin⇥Lot⇥Site, then the rows;
// on a page without line ends the headings are words in a row).
Expected<bool> in_lot_field(std::string_view text, Span s, const Rules& r) {
  const std::size_t ls = text.rfind('\n', s.start) == std::string_view::npos ? 0 : text.rfind('\n', s.start) + 1;
  auto before = r.lot_before.find(text, ls, s.start);
  if (!before) return Expected<bool>::failure(before.error());
  if (*before) return true;
  const std::size_t blank = text.rfind("\n\n", s.start);
  auto heading = r.lot_heading.find(text, blank == std::string_view::npos ? 0 : blank, s.start);
  if (!heading) return Expected<bool>::failure(heading.error());
  return heading->has_value();
}

Expected<std::vector<LabelledValue>> find_unlabelled(std::string_view text, const Rules& r, const std::vector<Hit>& hits,
                                                     std::vector<FoundName>& names) {
  using Result = Expected<std::vector<LabelledValue>>;
  std::vector<LabelledValue> out;
  const PiiKind* name_kind = kind_of(r.table, "name");
  const PiiKind* address_kind = kind_of(r.table, "address");
  if (!name_kind || !address_kind) return out;

  // Whether a name has a word in capitals (of `min_capitals` bytes at least) and one in mixed case,
  // as names stand (BLACKWOOD, Nigel R), unlike headings in capitals or results (Serum ALT).
  auto capitals_and_mixed = [&](const FoundName& name, std::size_t min_capitals) -> Expected<bool> {
    bool capitals = false, mixed = false;
    for (std::size_t i = 0; i < name.tokens.size(); ++i) {
      if (name.kinds[i] != NameToken::Word) continue;
      auto caps = r.capitals_word.find(name.tokens[i], 0, name.tokens[i].size());
      if (!caps) return Expected<bool>::failure(caps.error());
      capitals = capitals || (*caps && name.tokens[i].size() >= min_capitals);
      mixed = mixed || (!*caps && !is_uncased(name.tokens[i], r));
    }
    return capitals && mixed;
  };

  for (std::size_t from = 0; from < text.size();) {
    auto m = r.honorific.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    const std::size_t start = (*m)->end;
    // An honorific in capitals without a dot (MR, MS) is as likely an abbreviation (MR Brain, MS
    // relapse): it leads only a name in capitals.
    if (!is_cased_lower_anywhere(text.substr((*m)->start, start - (*m)->start)) && !has_dot(text, (*m)->start, start)) {
      auto caps = r.capitals_word.find(text, start, text.size());
      if (!caps) return Result::failure(caps.error());
      if (!*caps) {
        from = start;
        continue;
      }
    }
    // A title that opens the value of a field that is not personal leads a health worker's name
    // (आशा कार्यकर्ता: श्रीमती रीता, Consultant: Mr J Patel), not the patient's.
    auto before = std::lower_bound(hits.begin(), hits.end(), (*m)->start, [](const Hit& h, std::size_t a) { return h.span.start < a; });
    if (before != hits.begin() && std::prev(before)->kind == &r.table.other_fields &&
        std::prev(before)->span.end <= (*m)->start &&
        text.substr(std::prev(before)->span.end, (*m)->start - std::prev(before)->span.end).find_first_not_of(" \t:：-–") ==
            std::string_view::npos) {
      from = start;
      continue;
    }
    auto end = field_end(text, start, hits, r);
    if (!end) return Result::failure(end.error());
    FoundName name;
    auto e = take_name(text, start, *end, r, name, true);
    if (!e) return Result::failure(e.error());
    from = std::max(*e, start);
    if (*e <= start) continue;
    out.push_back({Span{(*m)->start, (*m)->start}, Span{start, *e}, name_kind});
    names.push_back(std::move(name));

    // A letter's line that names the patient and then, after a comma, their address up to its
    // postcode (Re: Mr Ciarán Mac Carthaigh, Apt 1 The Maltings, Midleton, Co. Cork, P25 E6N0.).
    if (*e + 1 < *end && text[*e] == ',') {
      auto code = r.letter_postcode.find(text, *e, *end);
      if (!code) return Result::failure(code.error());
      if (*code) {
        std::size_t rest = *e + 1;
        while (rest < (*code)->start && text[rest] == ' ') ++rest;
        std::size_t stop = (*code)->end;
        // The postcode's own shape (an Eircode's second part) may run past what the search took.
        while (stop < *end && text[stop] != ' ' && text[stop] != ',' && text[stop] != '.' && text[stop] != '\t') ++stop;
        auto dec = r.decimal.find(text, rest, stop);
        if (!dec) return Result::failure(dec.error());
        // An address is a few words; where a page lost its line ends, a postcode far ahead is
        // someone else's, after the results.
        const auto words = std::count(text.begin() + static_cast<std::ptrdiff_t>(rest), text.begin() + static_cast<std::ptrdiff_t>(stop), ' ');
        if (!*dec && rest < (*code)->start && words <= kAddressLineWords) out.push_back({Span{rest, rest}, Span{rest, stop}, address_kind});
      }
    }

    // An addressee on a line of their own: the lines under the name, up to a blank line, are the address.
    const std::size_t line_start = text.rfind('\n', (*m)->start) == std::string_view::npos ? 0 : text.rfind('\n', (*m)->start) + 1;
    std::size_t le = line_end(text, *e);
    if (!only_blanks(text.substr(line_start, (*m)->start - line_start)) || !only_blanks(text.substr(*e, le - *e))) continue;
    auto block = address_lines(text, le, hits, r, address_kind, true);
    if (!block) return Result::failure(block.error());
    out.insert(out.end(), block->begin(), block->end());
  }

  // A Han name right before its title, without a label (茲證明梁詠詩女士): two to four Han
  // characters that start with a common surname and go on with a given name.
  for (const auto& title : r.table.han_titles) {
    for (std::size_t found_at = text.find(title); found_at != std::string_view::npos; found_at = text.find(title, found_at + title.size())) {
      // A letter's addressee may stand with blanks before the title (李建宏　先生　收).
      std::size_t at = found_at;
      for (bool blank = true; blank;) {
        blank = (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) || (at >= 3 && text.substr(at - 3, 3) == "\u3000");
        if (blank) at -= text[at - 1] == ' ' || text[at - 1] == '\t' ? 1 : 3;
      }
      std::vector<std::size_t> starts;  // where the 1st, 2nd, ... character before the title starts
      for (std::size_t p = at; starts.size() < 4 && p >= 3 && starts_with_han(text.substr(p - 3, 3), r); p -= 3) starts.push_back(p - 3);
      for (std::size_t n = starts.size(); n >= 2; --n) {
        const std::string_view han = text.substr(starts[n - 1], at - starts[n - 1]);
        // A surname, then a given name of one or two characters; or two surnames (張簡美玲, and a
        // married name in Hong Kong: 陳林美玲).
        auto surname_then = [&](std::string_view rest, std::size_t given_max) {
          return std::any_of(r.table.han_surnames.begin(), r.table.han_surnames.end(), [&](const std::string& s) {
            return rest.starts_with(s) && rest.size() > s.size() && rest.size() - s.size() <= given_max;
          });
        };
        const bool surname_first = std::any_of(r.table.han_surnames.begin(), r.table.han_surnames.end(), [&](const std::string& s) {
          return han.starts_with(s) && (surname_then(han, 6) || surname_then(han.substr(s.size()), 6));
        });
        if (!surname_first) continue;
        out.push_back({Span{starts[n - 1], starts[n - 1]}, Span{starts[n - 1], at}, name_kind});
        FoundName found;
        found.tokens.emplace_back(han);
        found.kinds.push_back(NameToken::Word);
        names.push_back(std::move(found));
        break;
      }
    }
  }

  // A name before a relation word in a Devanagari sentence (प्रमाणित किया जाता है कि सूरज प्रसाद पुत्र श्री
  // मोहन लाल ...): the words right before it, back to a stop word (कि), an honorific or a label.
  for (std::size_t from = 0; from < text.size();) {
    auto m = r.before_relation.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    from = (*m)->end;
    std::vector<Span> words;
    for (std::size_t at = (*m)->start;;) {
      auto w = r.devanagari_word.find(text, at, (*m)->end);
      if (!w) return Result::failure(w.error());
      if (!*w) break;
      words.push_back(**w);
      at = (*w)->end;
    }
    std::size_t first = words.size();
    while (first > 0) {
      const Span w = words[first - 1];
      const std::string_view word = text.substr(w.start, w.end - w.start);
      const bool labelled = std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.span.start < w.end && h.span.end > w.start; });
      if (labelled || is_name_stop(word, r) || std::find(r.table.honorifics.begin(), r.table.honorifics.end(), word) != r.table.honorifics.end()) break;
      --first;
    }
    if (first == words.size()) continue;
    FoundName found;
    for (std::size_t k = first; k < words.size(); ++k) {
      found.tokens.emplace_back(text.substr(words[k].start, words[k].end - words[k].start));
      found.kinds.push_back(NameToken::Word);
    }
    out.push_back({Span{words[first].start, words[first].start}, Span{words[first].start, words.back().end}, name_kind});
    names.push_back(std::move(found));
  }

  // A Han name glued to the word before it in a sentence (患者王小明，男，45岁; 由家属张丽华陪同).
  for (std::size_t from = 0; from < text.size();) {
    auto m = r.glued_han_name.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    out.push_back({Span{(*m)->start, (*m)->start}, **m, name_kind});
    FoundName found;
    found.tokens.emplace_back(text.substr((*m)->start, (*m)->end - (*m)->start));
    found.kinds.push_back(NameToken::Word);
    names.push_back(std::move(found));
    from = (*m)->end;
  }

  // A cell that holds nothing but a name written in both scripts (CHAN, TAI MAN 陳大文, 陳大文 (CHAN
  // TAI MAN)), as a hospital's patient label prints it: nothing else writes a name twice.
  for (std::size_t ls = 0; ls < text.size();) {
    const std::size_t le = line_end(text, ls);
    for (std::size_t cell = ls; cell < le;) {
      while (cell < le && (text[cell] == ' ' || text[cell] == '\t')) ++cell;
      if (cell >= le) break;
      auto end = field_end(text, cell, hits, r);
      if (!end) return Result::failure(end.error());
      std::size_t cell_end = *end;
      while (cell_end > cell && (text[cell_end - 1] == ' ' || text[cell_end - 1] == '\t')) --cell_end;
      auto label = std::lower_bound(hits.begin(), hits.end(), cell, [](const Hit& h, std::size_t at) { return h.span.start < at; });
      if (cell_end > cell && (label == hits.end() || label->span.start >= cell_end)) {
        FoundName first, second;
        auto e1 = take_name(text, cell, cell_end, r, first);
        if (!e1) return Result::failure(e1.error());
        std::size_t at = *e1;
        auto open = r.bracket_open.find(text, at, cell_end);
        if (!open) return Result::failure(open.error());
        const bool bracketed = *open && (*open)->end > at;
        if (bracketed) at = (*open)->end;
        while (at < cell_end && text[at] == ' ') ++at;
        auto e2 = *e1 > cell && at > *e1 ? take_name(text, at, cell_end, r, second) : Expected<std::size_t>(at);
        if (!e2) return Result::failure(e2.error());
        std::size_t stop = *e2;
        if (bracketed) {
          auto close = r.bracket_close.find(text, stop, cell_end);
          if (!close) return Result::failure(close.error());
          stop = *close ? (*close)->end : cell;
        }
        if (*e2 > at && stop == cell_end && !first.tokens.empty() && !second.tokens.empty() &&
            starts_with_han(first.tokens[0], r) != starts_with_han(second.tokens[0], r) &&
            looks_like_a_full_name(starts_with_han(first.tokens[0], r) ? second : first, r)) {
          out.push_back({Span{cell, cell}, Span{cell, cell_end}, name_kind});
          names.push_back(std::move(first));
          names.push_back(std::move(second));
        } else if (*e1 == cell_end && !first.tokens.empty() && !starts_with_han(first.tokens[0], r) && looks_like_a_full_name(first, r)) {
          // Or in two cells, the Han form across the gap (HO, KA FAI⇥何家輝), with a common surname.
          auto other = other_form_in_next_cell(text, cell_end, hits, r, false);
          if (!other) return Result::failure(other.error());
          if (*other && std::any_of(r.table.han_surnames.begin(), r.table.han_surnames.end(),
                                    [&](const std::string& h) { return (*other)->second.tokens[0].starts_with(h); })) {
            out.push_back({Span{cell, cell}, Span{cell, cell_end}, name_kind});
            out.push_back({Span{(*other)->first.start, (*other)->first.start}, (*other)->first, name_kind});
            names.push_back(std::move(first));
            names.push_back(std::move((*other)->second));
          }
        }
      }
      // The next cell starts after the gap, or after the label, that ended this one.
      auto next = std::lower_bound(hits.begin(), hits.end(), *end, [](const Hit& h, std::size_t at) { return h.span.start < at; });
      cell = next != hits.end() && next->span.start == *end ? std::max(next->span.end, *end + 1) : std::max(*end, cell + 1);
    }
    ls = le < text.size() ? le + 1 : text.size();
  }

  // A relative named in running text (His daughter, Margaret Ní Bhriain-Moss, usually comes...): the
  // name after the comma, up to the next comma; not another relative's word (Mother, Father).
  for (std::size_t from = 0; from < text.size();) {
    auto m = r.relative.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    const std::size_t start = (*m)->end;
    from = start;
    std::size_t word_end = start;
    while (word_end < text.size() && text[word_end] != ' ' && text[word_end] != ',' && text[word_end] != '.') ++word_end;
    const std::string first = lower_case(text.substr(start, word_end - start));
    if (std::find(r.table.relative_words.begin(), r.table.relative_words.end(), first) != r.table.relative_words.end()) continue;
    auto end = field_end(text, start, hits, r);
    if (!end) return Result::failure(end.error());
    FoundName name;
    auto e = take_name(text, start, *end, r, name, true);
    if (!e) return Result::failure(e.error());
    if (*e <= start) continue;
    out.push_back({Span{start, start}, Span{start, *e}, name_kind});
    names.push_back(std::move(name));
    from = *e;
  }

  for (std::size_t from = 0; from < text.size();) {
    auto m = r.first_person.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    const std::size_t start = (*m)->end;
    from = start + 1;
    auto end = field_end(text, start, hits, r);
    if (!end) return Result::failure(end.error());
    FoundName name;
    auto e = take_name(text, start, *end, r, name, true);
    if (!e) return Result::failure(e.error());
    // The name stands between commas, as a clause of its own.
    if (std::count(name.kinds.begin(), name.kinds.end(), NameToken::Word) < 2 || *e >= text.size() || text[*e] != ',') continue;
    out.push_back({Span{start, start}, Span{start, *e}, name_kind});
    names.push_back(std::move(name));
  }

  for (std::size_t from = 0; from < text.size();) {
    auto m = r.relative_named.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    const std::size_t start = (*m)->start;
    from = (*m)->end;
    auto end = field_end(text, start, hits, r);
    if (!end) return Result::failure(end.error());
    if (*end < (*m)->end) continue;
    // The name's own words may go on (daughter Mary Anne Smith); a number after the family name (a
    // phone's) would have ended it at the given name.
    FoundName name;
    auto e = take_name(text, start, *end, r, name, true);
    if (!e) return Result::failure(e.error());
    if (*e < (*m)->end) {
      name = FoundName{};
      for (std::size_t at = start; at < (*m)->end;) {
        const std::size_t blank = std::min(text.find_first_of(" \t", at), (*m)->end);
        name.tokens.emplace_back(text.substr(at, blank - at));
        name.kinds.push_back(NameToken::Word);
        at = blank;
        while (at < (*m)->end && (text[at] == ' ' || text[at] == '\t')) ++at;
      }
      e = (*m)->end;
    }
    out.push_back({Span{start, start}, Span{start, *e}, name_kind});
    names.push_back(std::move(name));
    from = std::max(from, *e);
  }

  // A numbered box's name: under its heading, in the next line's cell at the same column (the
  // boxes of a row stand side by side), or right after the heading where a page lost its line ends.
  for (std::size_t from = 0; from < text.size();) {
    auto box = r.name_box.find(text, from, text.size());
    if (!box) return Result::failure(box.error());
    if (!*box) break;
    from = (*box)->end;
    const std::size_t ls = text.rfind('\n', (*box)->start) == std::string_view::npos ? 0 : text.rfind('\n', (*box)->start) + 1;
    const std::size_t le = line_end(text, (*box)->start);
    auto gap = r.field_gap.find(text, (*box)->end, le);
    if (!gap) return Result::failure(gap.error());
    std::size_t at = (*box)->end;
    while (at < le && text[at] == ' ') ++at;
    std::size_t value = at, stop = *gap ? (*gap)->start : le;
    if ((at == le || (*gap && (*gap)->start == (*box)->end)) && le < text.size() && at_field_start(text, (*box)->start)) {
      // The cell of the next line that starts in the box's column, give or take a blank or two.
      const std::size_t below = le + 1, below_end = line_end(text, below), column = (*box)->start - ls;
      value = std::string_view::npos;
      for (std::size_t c = column > 2 ? column - 2 : 0; c <= column + 2 && below + c < below_end; ++c) {
        const std::size_t p = below + c;
        if (text[p] != ' ' && text[p] != '\t' && (p == below || text[p - 1] == '\t' || (p >= below + 2 && text[p - 1] == ' ' && text[p - 2] == ' '))) {
          value = p;
          break;
        }
      }
      if (value == std::string_view::npos) continue;
      auto below_gap = r.field_gap.find(text, value, below_end);
      if (!below_gap) return Result::failure(below_gap.error());
      stop = *below_gap ? (*below_gap)->start : below_end;
    }
    if (value >= stop) continue;
    auto bounded = field_end(text, value, hits, r);
    if (!bounded) return Result::failure(bounded.error());
    FoundName name;
    auto e = take_name(text, value, std::min(stop, *bounded), r, name);
    if (!e) return Result::failure(e.error());
    if (std::count(name.kinds.begin(), name.kinds.end(), NameToken::Word) < 2) continue;
    out.push_back({Span{value, value}, Span{value, *e}, name_kind});
    names.push_back(std::move(name));
  }

  // A person named before what the sentence says of them (…, irmã do paciente; …, portador do RG).
  for (std::size_t from = 0; from < text.size();) {
    auto m = r.named_before.find(text, from, text.size());
    if (!m) return Result::failure(m.error());
    if (!*m) break;
    const std::size_t start = (*m)->start;
    from = (*m)->end;
    FoundName name;
    auto e = take_name(text, start, (*m)->end, r, name, true);
    if (!e) return Result::failure(e.error());
    if (*e <= start || name.tokens.size() < 2) continue;
    out.push_back({Span{start, start}, Span{start, *e}, name_kind});
    names.push_back(std::move(name));
  }

  // An addressee without a title (Eleanor Whitfield, then the street and town under it): a line
  // that opens a block and holds only a name is the patient's when an address with a street
  // follows it.
  for (std::size_t ls = 0; ls < text.size();) {
    const std::size_t le = line_end(text, ls);
    const std::size_t next = le < text.size() ? le + 1 : text.size();
    const bool opens_block = ls == 0 || (ls >= 2 && text[ls - 2] == '\n') || (ls >= 3 && text.substr(ls - 3, 3) == "\n\r\n");
    std::size_t a = ls, b = le;
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t' || text[b - 1] == '\r')) --b;
    auto label = std::lower_bound(hits.begin(), hits.end(), a, [](const Hit& h, std::size_t at) { return h.span.start < at; });
    if (b > a && (label == hits.end() || label->span.start >= b)) {
      FoundName name;
      auto e = take_name(text, a, b, r, name);
      if (!e) return Result::failure(e.error());
      const auto words = std::count(name.kinds.begin(), name.kinds.end(), NameToken::Word);
      // A name alone on its line over a line that opens with a personal field (WHITFIELD, Eleanor
      // Jane, then DOB: ... NHS No: ...).
      std::size_t below = next;
      while (below < text.size() && (text[below] == ' ' || text[below] == '\t')) ++below;
      auto under = std::lower_bound(hits.begin(), hits.end(), below, [](const Hit& h, std::size_t at) { return h.span.start < at; });
      if (*e == b && words >= 2 && words <= 5 && under != hits.end() && under->span.start == below &&
          under->kind != &r.table.other_fields && under->kind->value != ValueShape::None) {
        auto fits = capitals_and_mixed(name, 2);
        if (!fits) return Result::failure(fits.error());
        if (*fits) {
          out.push_back({Span{a, a}, Span{a, b}, name_kind});
          names.push_back(name);
        }
      }
      if (opens_block && *e == b && words >= 2 && words <= 4) {
        auto block = address_lines(text, le, hits, r, address_kind, true);
        if (!block) return Result::failure(block.error());
        if (!block->empty()) {
          out.push_back({Span{a, a}, Span{a, b}, name_kind});
          names.push_back(std::move(name));
          out.insert(out.end(), block->begin(), block->end());
        }
      }
    }
    ls = next;
  }


  // A name in a cell of its own before a field (BLACKWOOD, Nigel R      Specimen: ...): the cell holds
  // nothing but the name, in capitals and in mixed case as names stand. Before a field that is not
  // personal (Age:) only the line's first cell counts, with a surname of four capitals or more.
  for (const Hit& hit : hits) {
    const bool other = hit.kind == &r.table.other_fields;
    if (!other && hit.kind->value == ValueShape::None) continue;
    std::size_t gap_start = hit.span.start;
    while (gap_start > 0 && (text[gap_start - 1] == ' ' || text[gap_start - 1] == '\t')) --gap_start;
    if (gap_start == 0 || text[gap_start - 1] == '\n' || !at_field_start(text, hit.span.start)) continue;
    std::size_t cell = gap_start;
    while (cell > 0 && text[cell - 1] != '\n' && text[cell - 1] != '\t' && !(text[cell - 1] == ' ' && cell >= 2 && text[cell - 2] == ' ')) --cell;
    auto inside = std::lower_bound(hits.begin(), hits.end(), cell, [](const Hit& h, std::size_t at) { return h.span.start < at; });
    if (inside != hits.end() && inside->span.start < gap_start) continue;
    if (other && cell > 0 && text[cell - 1] != '\n') continue;
    // The name may stand after the heading words of its cell (SPECIMEN INFORMATION BLACKWOOD, Nigel R).
    for (std::size_t at = cell; at < gap_start; at = text.find(' ', at) == std::string_view::npos ? gap_start : text.find(' ', at) + 1) {
      if (text[at] == ' ') continue;
      FoundName name;
      auto e = take_name(text, at, gap_start, r, name);
      if (!e) return Result::failure(e.error());
      std::size_t name_end = *e;
      // A middle initial that reads as a particle (Gwendolyn M) still ends the cell's name.
      if (name_end > at && name_end < gap_start && text[name_end] == ' ') {
        auto initial = r.initial.find(text, name_end + 1, gap_start);
        if (!initial) return Result::failure(initial.error());
        if (*initial && (*initial)->end == gap_start) name_end = gap_start;
      }
      if (name_end != gap_start) continue;
      auto fits = capitals_and_mixed(name, other ? 4 : 2);
      if (!fits) return Result::failure(fits.error());
      // A patient's banner opens with the name, in any case, before the date of birth (Dean E.
      // D'Souza      DOB: 4/18/1978      MRN: ...).
      const auto words = std::count(name.kinds.begin(), name.kinds.end(), NameToken::Word);
      if (!other && hit.kind->value == ValueShape::Date && at == cell && (cell == 0 || text[cell - 1] == '\n') && words >= 2 && words <= 4) *fits = true;
      // So does a surname written first with its comma, all in capitals (MACDONALD, ROYSTON MICHAEL
      // MRN E0589150), before a personal field.
      if (!other && at == cell && (cell == 0 || text[cell - 1] == '\n') && words >= 2 && words <= 4) {
        auto surname_first = r.surname_comma.find(text, at, name_end);
        if (!surname_first) return Result::failure(surname_first.error());
        if (*surname_first) *fits = true;
      }
      if (*fits) {
        out.push_back({Span{at, at}, Span{at, name_end}, name_kind});
        names.push_back(std::move(name));
      }
      break;
    }
  }

  // A shape written into the next label or across a gap ends where its field does, when it is a
  // shape still (próximo à Igreja Matriz | Ponto de referência:); cut to less, it is none
  // (7 | Street Address:). What follows it (the tail) stops there.
  auto shapes = [&](const Pattern& p, const Pattern* tail, bool field_start) -> Expected<bool> {
    for (std::size_t from = 0; from < text.size();) {
      auto m = p.find(text, from, text.size());
      if (!m) return Expected<bool>::failure(m.error());
      if (!*m) break;
      from = (*m)->end > (*m)->start ? (*m)->end : (*m)->start + 1;
      if (field_start && !at_field_start(text, (*m)->start)) continue;
      auto end = field_end(text, (*m)->start, hits, r);
      if (!end) return Expected<bool>::failure(end.error());
      std::size_t stop = (*m)->end;
      if (stop > *end) {
        auto cut = p.find(text, (*m)->start, *end);
        if (!cut) return Expected<bool>::failure(cut.error());
        if (!*cut || (*cut)->start != (*m)->start) continue;
        stop = (*cut)->end;
      }
      if (tail) {
        // The tail's guards look past the field's end (a result's value after a gap: Meerut
        // Haemoglobin⇥10.6 g/dL); what it takes stops there.
        auto t = tail->find(text, stop, text.size());
        if (!t) return Expected<bool>::failure(t.error());
        if (*t) stop = std::min((*t)->end, *end);
      } else {
        auto cut = before_result(text, (*m)->start, stop, r);
        if (!cut) return Expected<bool>::failure(cut.error());
        stop = *cut;
      }
      from = std::max(from, stop);
      while (stop > (*m)->start && (text[stop - 1] == ' ' || text[stop - 1] == ',')) --stop;
      if (stop > (*m)->start) out.push_back({Span{(*m)->start, (*m)->start}, Span{(*m)->start, stop}, address_kind});
    }
    return true;
  };
  for (const auto& [p, field_start] : r.address_shapes) {
    auto ok = shapes(p, nullptr, field_start);
    if (!ok) return Result::failure(ok.error());
  }
  for (const Pattern* street : {&r.street, &r.street_first}) {
    auto ok = shapes(*street, &r.street_tail, false);
    if (!ok) return Result::failure(ok.error());
  }
  // A field the table does not know that numbers something (Booking ref: BK123456, DVA No:
  // NX123456): its code, of four digits or more, is some record's. Not a result's value. And a
  // hospital's number without a label, in a letter's header or a patient's banner.
  if (const PiiKind* id_kind = kind_of(r.table, "id")) {
    for (std::size_t from = 0; from < text.size();) {
      auto m = r.number_field.find(text, from, text.size());
      if (!m) return Result::failure(m.error());
      if (!*m) break;
      from = (*m)->end > (*m)->start ? (*m)->end : (*m)->start + 1;
      out.push_back({Span{(*m)->start, (*m)->start}, **m, id_kind});
    }
    // The lone number's shape is a guess: a vaccine's lot or a batch number has it too.
    for (std::size_t from = 0; from < text.size();) {
      auto m = r.lone_number.find(text, from, text.size());
      if (!m) return Result::failure(m.error());
      if (!*m) break;
      from = (*m)->end;
      auto other = in_lot_field(text, **m, r);
      if (!other) return Result::failure(other.error());
      if (!*other) out.push_back({Span{(*m)->start, (*m)->start}, **m, id_kind});
    }
  }
  return out;
}

// Adds the values found without a label where they overlap nothing found with one (nor each
// other); the result stays in text order.
void merge_unlabelled(std::string_view text, std::vector<LabelledValue>& values, std::vector<LabelledValue> more) {
  std::vector<Span> taken;
  for (const auto& v : values) {
    taken.push_back(v.label);
    taken.push_back(v.value);
  }
  auto overlaps = [&](const Span& s) {
    return std::any_of(taken.begin(), taken.end(), [&](const Span& t) { return s.start < t.end && t.start < s.end; });
  };
  std::stable_sort(more.begin(), more.end(), [](const LabelledValue& a, const LabelledValue& b) {
    return a.value.start != b.value.start ? a.value.start < b.value.start : a.value.end > b.value.end;
  });
  for (auto& v : more) {
    // A street after an identifier whose value took its house number (Account #: 5052 3256
    // Lakeshore Blvd): what lies beyond the labelled value is still the address.
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& t : taken) {
        if (t.start <= v.value.start && v.value.start < t.end) v.value.start = t.end, moved = true;
      }
    }
    while (v.value.start < v.value.end && (text[v.value.start] == ' ' || text[v.value.start] == ',')) ++v.value.start;
    v.label = Span{v.value.start, v.value.start};
    if (v.value.start >= v.value.end || overlaps(v.value)) continue;
    taken.push_back(v.value);
    values.push_back(v);
  }
  std::stable_sort(values.begin(), values.end(),
                   [](const LabelledValue& a, const LabelledValue& b) { return a.value.start < b.value.start; });
}

// The cell after a name (past a Han title and the gap) when it holds nothing but the name's form in
// the other script: a romanised one of two words or more, one in capitals, or a Han one.
Expected<std::optional<std::pair<Span, FoundName>>> other_form_in_next_cell(std::string_view text, std::size_t at,
                                                                          const std::vector<Hit>& hits, const Rules& r,
                                                                          bool han_first) {
  using Result = Expected<std::optional<std::pair<Span, FoundName>>>;
  const std::size_t le = line_end(text, at);
  auto skip_blanks = [&](std::size_t p) {
    while (p < le && (text[p] == ' ' || text[p] == '\t')) ++p;
    while (p + 3 <= le && text.substr(p, 3) == "\u3000") p += 3;
    while (p < le && (text[p] == ' ' || text[p] == '\t')) ++p;
    return p;
  };
  std::size_t p = skip_blanks(at);
  for (const auto& title : r.table.han_titles) {
    if (text.substr(p).starts_with(title)) {
      p += title.size();
      break;
    }
  }
  const std::size_t cell = skip_blanks(p);
  // Only across a gap: a name's other form that follows it closely is taken with it.
  if (cell >= le || !at_field_start(text, cell)) return std::optional<std::pair<Span, FoundName>>{};
  auto label = std::lower_bound(hits.begin(), hits.end(), cell, [](const Hit& h, std::size_t a) { return h.span.start < a; });
  if (label != hits.end() && label->span.start == cell) return std::optional<std::pair<Span, FoundName>>{};
  auto end = field_end(text, cell, hits, r);
  if (!end) return Result::failure(end.error());
  // The other form may stand in brackets (CHAN Wing Yee  (陳詠儀)).
  const std::size_t open = text.substr(cell).starts_with("(") ? 1 : text.substr(cell).starts_with("（") ? 3 : 0;
  FoundName other;
  auto e = take_name(text, cell + open, *end, r, other);
  if (!e) return Result::failure(e.error());
  std::size_t tail = *e;
  if (open > 0) {
    const std::size_t close = text.substr(tail).starts_with(")") ? 1 : text.substr(tail).starts_with("）") ? 3 : 0;
    if (close == 0) return std::optional<std::pair<Span, FoundName>>{};
    tail += close;
  }
  while (tail < *end && (text[tail] == ' ' || text[tail] == '\t')) ++tail;
  if (*e <= cell + open || tail != *end || other.tokens.empty() || starts_with_han(other.tokens[0], r) == han_first) {
    return std::optional<std::pair<Span, FoundName>>{};
  }
  if (han_first && !looks_like_a_full_name(other, r)) return std::optional<std::pair<Span, FoundName>>{};
  return std::optional<std::pair<Span, FoundName>>{std::pair<Span, FoundName>{Span{cell + open, *e}, std::move(other)}};
}

// A label followed by more label words (聯絡人 Contact:, Tel 電話:) is one label; the value after
// them is read as the first's kind, else as the second's ("contact" also labels a phone).
void join_label_pairs(std::string_view text, std::vector<Hit>& hits, const Rules& r) {
  std::vector<Hit> out;
  auto blanks_between = [&](std::size_t k) {
    return hits[k].span.end <= hits[k + 1].span.start &&
           text.substr(hits[k].span.end, hits[k + 1].span.start - hits[k].span.end).find_first_not_of(" \t") == std::string_view::npos;
  };
  for (std::size_t i = 0; i < hits.size(); ++i) {
    Hit h = hits[i];
    // Three labels or more in a row are a row of headings (SURNAME FORENAMES DOB SEX HOSP NO), each
    // over its own value.
    const bool in_row = (i > 0 && blanks_between(i - 1)) || (i + 2 < hits.size() && blanks_between(i + 1));
    if (i + 1 < hits.size() && !in_row && h.kind->value != ValueShape::None && hits[i + 1].kind->value != ValueShape::None) {
      const std::string_view between = text.substr(h.span.end, hits[i + 1].span.start - h.span.end);
      std::string_view label = text.substr(h.span.start, h.span.end - h.span.start);
      while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
      const bool separated = std::any_of(r.table.separators.begin(), r.table.separators.end(),
                                         [&](const std::string& sep) { return label.ends_with(sep); });
      if (between.size() <= 1 && between.find_first_not_of(' ') == std::string_view::npos && !separated) {
        h.span.end = hits[i + 1].span.end;
        h.alt = hits[i + 1].kind;
        ++i;
      }
    }
    out.push_back(h);
  }
  hits = std::move(out);
}

// Labels that stand alone on their line without a separator (forms that print the value under
// its label): the line read with a colon after it must be one label, whole.
Expected<bool> add_label_lines(std::string_view text, std::vector<Hit>& hits, const Rules& r) {
  std::vector<Hit> more;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t le = line_end(text, at);
    auto m = r.label_line.find(text, at, le);
    if (!m) return Expected<bool>::failure(m.error());
    if (*m && (*m)->end > (*m)->start && le < text.size()) {
      const Span s = **m;
      const std::string with_colon = std::string(text.substr(s.start, s.end - s.start)) + ":";
      for (std::size_t k = 0; k < r.table.kinds.size(); ++k) {
        if (r.table.kinds[k].value == ValueShape::None) continue;
        auto l = r.labels.label_at(r.table.kinds[k], with_colon, 0, with_colon.size());
        if (!l) return Expected<bool>::failure(l.error());
        if (*l && (*l)->start == 0 && (*l)->end == with_colon.size()) {
          more.push_back({s, &r.table.kinds[k]});
          break;
        }
      }
    }
    at = le < text.size() ? le + 1 : le;
  }
  if (more.empty()) return true;
  for (const Hit& h : more) {
    // The line's own label replaces any label found inside it.
    std::erase_if(hits, [&](const Hit& o) { return o.span.start < h.span.end && o.span.end > h.span.start; });
    hits.push_back(h);
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.span.start < b.span.start; });
  return true;
}

// The cells of [from, to): runs of text between tabs, ideographic blanks and runs of blanks.
std::vector<Span> cells_of(std::string_view text, std::size_t from, std::size_t to) {
  std::vector<Span> cells;
  std::size_t at = from;
  while (at < to) {
    while (at < to && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at >= to) break;
    std::size_t end = at;
    while (end < to) {
      if (text[end] == '\t' || (text[end] == ' ' && end + 1 < to && text[end + 1] == ' ')) break;
      if (text.substr(end).starts_with("\u3000")) break;
      ++end;
    }
    std::size_t trimmed = end;
    while (trimmed > at && text[trimmed - 1] == ' ') --trimmed;
    cells.push_back({at, trimmed});
    at = end;
    if (text.substr(at).starts_with("\u3000")) at += 3;
  }
  return cells;
}

// The kind of a cell that holds one label and nothing else (read with a colon after it), the
// fields that are not personal included; none when it is no label.
Expected<std::optional<const PiiKind*>> cell_label(std::string_view cell, const Rules& r) {
  using Result = Expected<std::optional<const PiiKind*>>;
  auto number = r.label_line.find(cell, 0, cell.size());
  if (!number) return Result::failure(number.error());
  if (!*number || (*number)->end != cell.size()) return std::optional<const PiiKind*>{};
  const std::string with_colon = std::string(cell.substr((*number)->start)) + ":";
  auto whole = [&](const PiiKind& kind) -> Expected<bool> {
    auto l = r.labels.label_at(kind, with_colon, 0, with_colon.size());
    if (!l) return Expected<bool>::failure(l.error());
    return *l && (*l)->start == 0 && (*l)->end == with_colon.size();
  };
  for (std::size_t k = 0; k < r.table.kinds.size(); ++k) {
    auto w = whole(r.table.kinds[k]);
    if (!w) return Result::failure(w.error());
    if (*w) return std::optional<const PiiKind*>{&r.table.kinds[k]};
  }
  auto w = whole(r.table.other_fields);
  if (!w) return Result::failure(w.error());
  if (*w) return std::optional<const PiiKind*>{&r.table.other_fields};
  return std::optional<const PiiKind*>{};
}

// A row of labels over a row of values, cell under cell (Endereço⇥Número⇥Bairro⇥CEP, then the
// values): each value takes the kind of the label above it. A heading that is no label of the table
// may stand among two personal ones (Patient Name  Date of Birth  MRN  Visit Date); the row lines up
// only when each value under a personal heading starts as its kind's value does, and a row of
// results or of labels under the headings is none of theirs.
Expected<std::vector<LabelledValue>> column_values(std::string_view text, const Rules& r, std::vector<FoundName>& names) {
  using Result = Expected<std::vector<LabelledValue>>;
  std::vector<LabelledValue> out;
  auto personal = [&](const PiiKind* kind) { return kind && kind != &r.table.other_fields && kind->value != ValueShape::None; };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t le = line_end(text, at);
    if (le >= text.size()) break;
    const std::size_t next = le + 1;
    const std::size_t next_end = line_end(text, next);
    auto heads = cells_of(text, at, le);
    at = next;
    if (heads.size() < 2) continue;
    const auto values = cells_of(text, next, next_end);
    // A row may open with the title of its group of headings (Student's Name  Last  First  Middle,
    // Address  Street  City  Zip Code), which has no value of its own.
    if (heads.size() >= 4 && values.size() + 1 == heads.size()) heads.erase(heads.begin());
    std::vector<const PiiKind*> kinds;  // nullptr: no label
    std::size_t labelled = 0, personal_count = 0;
    bool values_among_heads = false;
    for (const Span& h : heads) {
      const std::string_view cell = text.substr(h.start, h.end - h.start);
      auto k = cell_label(cell, r);
      if (!k) return Result::failure(k.error());
      kinds.push_back(*k ? **k : nullptr);
      labelled += kinds.back() != nullptr;
      personal_count += personal(kinds.back());
      // A field's own number is no value (24 Geo campo).
      auto lead = r.field_number_lead.find(cell, 0, cell.size());
      if (!lead) return Result::failure(lead.error());
      const std::string_view body = *lead ? cell.substr((*lead)->end) : cell;
      values_among_heads = values_among_heads || (!*k && count_digits(body, r) > 0);
    }
    if (values_among_heads || personal_count == 0 || (personal_count < 2 && labelled < heads.size()) || 2 * labelled < heads.size()) continue;
    if (values.size() != heads.size()) continue;
    auto results = r.result_row.find(text, next, next_end);
    if (!results) return Result::failure(results.error());
    if (*results) continue;
    // Nor is a row of fields with their labels (Nom de naissance  DUPUIS  Sexe  F); a value under a
    // field that is not personal may be a label's word (Parentesco: Esposa).
    bool labels_below = false;
    for (std::size_t c = 0; c < values.size(); ++c) {
      if (kinds[c] == &r.table.other_fields) continue;
      auto k = cell_label(text.substr(values[c].start, values[c].end - values[c].start), r);
      if (!k) return Result::failure(k.error());
      labels_below = labels_below || k->has_value();
    }
    if (labels_below) continue;
    std::vector<LabelledValue> row;
    std::vector<FoundName> row_names;
    bool fits = true;
    for (std::size_t c = 0; c < heads.size() && fits; ++c) {
      if (!personal(kinds[c])) continue;
      const Span v = values[c];
      switch (kinds[c]->value) {
        case ValueShape::Name: {
          FoundName name;
          auto e = take_name(text, v.start, v.end, r, name);
          if (!e) return Result::failure(e.error());
          fits = *e > v.start;
          // A name stands elsewhere in the report too.
          row_names.push_back(std::move(name));
          break;
        }
        case ValueShape::Date: {
          auto m = r.date.find(text, v.start, v.end);
          if (!m) return Result::failure(m.error());
          fits = m->has_value();
          break;
        }
        case ValueShape::Code:
        case ValueShape::Phone:
        case ValueShape::Postcode:
          fits = count_digits(text.substr(v.start, v.end - v.start), r) > 0;
          break;
        default:
          break;
      }
      row.push_back({heads[c], v, kinds[c]});
    }
    if (!fits) continue;
    out.insert(out.end(), row.begin(), row.end());
    for (auto& n : row_names) names.push_back(std::move(n));
  }
  return out;
}

}  // namespace

Expected<bool> heads_unknown_field(std::string_view text, std::size_t at) {
  const Rules& r = rules();
  auto field = r.heads_field.find(text, at, text.size());
  if (!field) return Expected<bool>::failure(field.error());
  if (!*field) return false;
  auto label = r.labels.any_label_between(text, at, (*field)->end);
  if (!label) return Expected<bool>::failure(label.error());
  return !*label;
}

Expected<Findings> find_labelled_values(std::string_view text) {
  using Result = Expected<Findings>;
  const Rules& r = rules();
  auto hits = find_hits(text, r);
  if (!hits) return Result::failure(hits.error());
  join_label_pairs(text, *hits, r);
  // A name's title followed by the headings of its parts gives way to them: it has no value of its
  // own, each part takes its own.
  if (const PiiKind* name_kind = kind_of(r.table, "name")) {
    for (std::size_t i = 0; i < hits->size(); ++i) {
      if ((*hits)[i].kind != name_kind) continue;
      std::vector<Hit> parts;
      for (std::size_t at = (*hits)[i].span.end;;) {
        auto part = r.name_part_heading.find(text, at, line_end(text, at));
        if (!part) return Result::failure(part.error());
        if (!*part) break;
        parts.push_back({**part, name_kind});
        at = (*part)->end;
      }
      const bool free = parts.size() >= 2 && (i + 1 >= hits->size() || (*hits)[i + 1].span.start >= parts.back().span.end);
      if (!free) continue;
      hits->erase(hits->begin() + static_cast<std::ptrdiff_t>(i));
      hits->insert(hits->begin() + static_cast<std::ptrdiff_t>(i), parts.begin(), parts.end());
      i += parts.size() - 1;
    }
  }
  auto lines = add_label_lines(text, *hits, r);
  if (!lines) return Result::failure(lines.error());

  Findings findings;
  std::vector<LabelledValue> continued;  // address lines under a labelled address
  for (std::size_t i = 0; i < hits->size(); ++i) {
    const Hit& hit = (*hits)[i];
    auto b = r.blanks.find(text, hit.span.end, text.size());
    if (!b || !*b) return Result::failure(b ? std::string("no blanks") : b.error());
    std::size_t start = (*b)->end;
    // The dot of an abbreviated label before its cell's gap (सी.आर. नं.⇥2026/56336).
    auto dot_gap = r.dot_before_gap.find(text, start, text.size());
    if (!dot_gap) return Result::failure(dot_gap.error());
    if (*dot_gap) start = (*dot_gap)->end;
    // A note in brackets after a label without its separator (Patient name (Last, First, MI) SMITH, John).
    auto note = r.label_note.find(text, start, text.size());
    if (!note) return Result::failure(note.error());
    if (*note) start = (*note)->end;
    if (hit.kind->value == ValueShape::Line) {
      auto tail = r.label_tail.find(text, start, line_end(text, start));
      if (!tail) return Result::failure(tail.error());
      if (*tail) start = (*tail)->end;
    }
    std::size_t end = line_end(text, start);
    bool next_line = false;
    // A label that ends its line takes its value from the next line.
    if (start == end && end < text.size()) {
      next_line = true;
      auto nl = r.line_break.find(text, end, text.size());
      if (!nl) return Result::failure(nl.error());
      if (*nl) {
        auto b2 = r.blanks.find(text, (*nl)->end, text.size());
        if (!b2 || !*b2) return Result::failure(b2 ? std::string("no blanks") : b2.error());
        start = (*b2)->end;
        end = line_end(text, start);
      }
    }
    if (hit.kind->value == ValueShape::None) continue;
    // The next label after the value's start: one inside a label's tail (contact number) ends nothing.
    for (std::size_t j = i + 1; j < hits->size(); ++j) {
      if ((*hits)[j].span.start < start && (*hits)[j].span.end > hit.span.end && (*hits)[j].span.end <= start) continue;
      end = std::min(end, std::max(start, (*hits)[j].span.start));
      break;
    }
    auto gap = r.field_gap.find(text, start, end);
    if (!gap) return Result::failure(gap.error());
    if (*gap) end = (*gap)->start;
    if (start >= end) continue;
    // A cell that holds another label is a row of headings, not a value (Número⇥Complemento).
    {
      std::size_t cell_end = end;
      while (cell_end > start && (text[cell_end - 1] == ' ' || text[cell_end - 1] == '\r')) --cell_end;
      auto other = cell_label(text.substr(start, cell_end - start), r);
      if (!other) return Result::failure(other.error());
      if (*other) continue;
    }

    std::size_t value_end = start;
    FoundName name;
    const PiiKind* kind = hit.kind;
    const std::size_t value_start = start;
    for (const PiiKind* k : {hit.kind, hit.alt}) {
      if (!k || value_end > start) continue;
      kind = k;
      start = value_start;
      value_end = start;
      name = FoundName{};
      switch (kind->value) {
        case ValueShape::Name: {
          auto e = take_name(text, start, end, r, name, kind->address_after);
          if (!e) return Result::failure(e.error());
          value_end = *e;
          // After the name and its comma, the rest of the field is the person's address.
          if (kind->address_after && value_end > start) {
            std::size_t at = value_end;
            while (at < end && (text[at] == ' ' || text[at] == ',')) ++at;
            const PiiKind* address = kind_of(r.table, "address");
            auto words = r.line_words.at(std::max(1, address->max_words)).find(text, at, end);
            if (!words) return Result::failure(words.error());
            if (*words && (*words)->start == at) continued.push_back({Span{at, at}, **words, address});
          }
          if (kind->needs_capitals && !looks_like_a_full_name(name, r)) value_end = start;
          // A name followed by its form in the other script (黃美玲 WONG Mei Ling, WONG Mei Ling 黃美玲):
          // both are the person's.
          if (value_end > start && !name.tokens.empty()) {
            const bool han_first = starts_with_han(name.tokens[0], r);
            auto lead = (han_first ? r.latin_after_han : r.han_after_latin).find(text, value_end, end);
            if (!lead) return Result::failure(lead.error());
            // Not a result's name that follows on a page without line ends (黃小明 Haemoglobin 13.1 g/dL).
            if (*lead && han_first) {
              auto result = r.result_ahead.find(text, (*lead)->end, text.size());
              if (!result) return Result::failure(result.error());
              if (*result) lead = std::optional<Span>{};
            }
            if (*lead) {
              FoundName other;
              auto e2 = take_name(text, (*lead)->end, end, r, other);
              if (!e2) return Result::failure(e2.error());
              if (*e2 > (*lead)->end) {
                value_end = *e2;
                findings.names.push_back(std::move(other));
              }
            }
          }
          // The other form in brackets: 陳大文 (CHAN Tai Man), LAU Ka Yee (劉嘉儀).
          if (value_end > start) {
            auto open = r.bracket_open.find(text, value_end, end);
            if (!open) return Result::failure(open.error());
            if (*open) {
              FoundName other;
              auto e2 = take_name(text, (*open)->end, end, r, other);
              if (!e2) return Result::failure(e2.error());
              auto close = r.bracket_close.find(text, *e2, end);
              if (!close) return Result::failure(close.error());
              // Only a form in the other script: 林美玲（女儿） names her relation, not her. A form in
              // Devanagari (Geeta Pandey (गीता पाण्डेय)) has two words at least: (पत्नी) is a relation.
              auto script = [&](const std::string& token) { return starts_with_han(token, r) ? 1 : is_uncased(token, r) ? 2 : 0; };
              const bool other_script = !other.tokens.empty() && script(other.tokens[0]) != script(name.tokens[0]) &&
                                        (script(other.tokens[0]) != 2 || other.tokens.size() >= 2);
              if (*e2 > (*open)->end && *close && other_script) {
                value_end = *e2;
                findings.names.push_back(std::move(other));
              }
            }
          }
          // Or after a slash, as bilingual forms print it (राजेश शर्मा / RAJESH SHARMA, Sarita Devi / सरिता).
          if (value_end > start && !name.tokens.empty()) {
            auto slash = r.slash.find(text, value_end, end);
            if (!slash) return Result::failure(slash.error());
            if (*slash) {
              FoundName other;
              auto e2 = take_name(text, (*slash)->end, end, r, other);
              if (!e2) return Result::failure(e2.error());
              auto script = [&](const std::string& token) { return starts_with_han(token, r) ? 1 : is_uncased(token, r) ? 2 : 0; };
              if (*e2 > (*slash)->end && script(other.tokens[0]) != script(name.tokens[0])) {
                value_end = *e2;
                findings.names.push_back(std::move(other));
              }
            }
          }
          // Its other form in the next cell, past a title and a gap (黃淑芬 小姐      HUANG, SHU-FEN):
          // a cell that holds nothing but a name in the other script.
          if (value_end > start && !name.tokens.empty()) {
            auto other = other_form_in_next_cell(text, value_end, *hits, r, starts_with_han(name.tokens[0], r));
            if (!other) return Result::failure(other.error());
            if (*other) {
              continued.push_back({Span{(*other)->first.start, (*other)->first.start}, (*other)->first, kind});
              findings.names.push_back(std::move((*other)->second));
            }
          }
          // One capitalised word on the next line is as likely a heading as a name.
          if (next_line && name.tokens.size() < 2) {
            auto han = r.han_start.find(text, start, end);
            if (!han) return Result::failure(han.error());
            if (!*han) value_end = start;
          }
          break;
        }
        case ValueShape::None:
          break;
        case ValueShape::Line:
        case ValueShape::Date:
        case ValueShape::Code:
        case ValueShape::Postcode:
        case ValueShape::Phone:
        case ValueShape::Email: {
          auto han = r.han_start.find(text, start, end);
          if (!han) return Result::failure(han.error());
          const Pattern& p = kind->value == ValueShape::Line    ? (*han ? r.han_line : r.line_words.at(std::max(1, kind->max_words)))
                             : kind->value == ValueShape::Date  ? r.date
                             : kind->value == ValueShape::Code  ? r.code
                             : kind->value == ValueShape::Postcode ? r.postcode
                             : kind->value == ValueShape::Phone ? r.phone
                                                                    : r.email;
          auto m = p.find(text, start, end);
          if (!m) return Result::failure(m.error());
          // A lead such as the dot of "No. 5512" stays with the label.
          if (*m) start = (*m)->start, value_end = (*m)->end;
          // An address, or a postcode's town, stops before a result's name that follows it on a
          // page without line ends.
          if ((kind->value == ValueShape::Line || kind->value == ValueShape::Postcode) && !*han) {
            auto cut = before_result(text, start, value_end, r);
            if (!cut) return Result::failure(cut.error());
            value_end = *cut;
          }
          if (kind->value == ValueShape::Phone) {
            // Where a page lost its line ends, the digits of the next field run on (+33 6 12 34 56 78
            // 31000 TOULOUSE): the number ends at its last group within the longest number's digits.
            std::size_t digits = count_digits(text.substr(start, value_end - start), r);
            while (digits > kMaxPhoneDigits) {
              std::size_t cut = text.find_last_of(" \t", value_end - 1);
              if (cut == std::string_view::npos || cut <= start) break;
              while (cut > start && (text[cut - 1] == ' ' || text[cut - 1] == '\t')) --cut;
              value_end = cut;
              digits = count_digits(text.substr(start, value_end - start), r);
            }
            if (digits < kMinPhoneDigits || digits > kMaxPhoneDigits) value_end = start;
          }
          break;
        }
      }
    }
    if (value_end <= start) continue;
    findings.values.push_back({hit.span, Span{start, value_end}, kind});
    if (kind->value == ValueShape::Date) {
      auto place = r.birthplace.find(text, value_end, end);
      if (!place) return Result::failure(place.error());
      if (*place) continued.push_back({Span{(*place)->start, (*place)->start}, **place, kind_of(r.table, "address")});
    }
    // An address that opens with the person it goes to (Address: C/o Suraj Sharma, House No. 118,
    // Ward No. 7, Aonla): after the name, the rest of the field is the address.
    if (kind->value == ValueShape::Name && i > 0 && (*hits)[i - 1].kind->value == ValueShape::Line &&
        (*hits)[i - 1].kind->tag == kind_of(r.table, "address")->tag && (*hits)[i - 1].span.end <= hit.span.start &&
        only_blanks(text.substr((*hits)[i - 1].span.end, hit.span.start - (*hits)[i - 1].span.end))) {
      std::size_t rest = value_end;
      while (rest < end && (text[rest] == ' ' || text[rest] == ',')) ++rest;
      auto words = r.line_words.at(std::max(1, (*hits)[i - 1].kind->max_words)).find(text, rest, end);
      if (!words) return Result::failure(words.error());
      if (*words && (*words)->start == rest) continued.push_back({Span{rest, rest}, **words, (*hits)[i - 1].kind});
    }
    // An address that fills its line goes on under it (the town, the postcode).
    if (kind->value == ValueShape::Line && only_blanks(text.substr(value_end, line_end(text, value_end) - value_end))) {
      auto block = address_lines(text, line_end(text, value_end), *hits, r, kind, false);
      if (!block) return Result::failure(block.error());
      continued.insert(continued.end(), block->begin(), block->end());
    }
    if (kind->value == ValueShape::Name) findings.names.push_back(std::move(name));
  }
  // A row of headings over a row of values, printed as one line where a page lost its line ends
  // (नाम आयु लिंग गीता पाण्डेय 52 महिला): the values follow the headings in their order, a name
  // taking its words and any other value one word. Every heading must find its value, and every
  // personal value its shape (a number holds a digit), or the row is read as no row.
  // A form's numbered fields keep their numbers between the headings (1 - Registro ANS  2 - Nº Guia).
  auto adjacent = [&](std::size_t k) -> bool {
    if (k + 1 >= hits->size() || (*hits)[k].span.end > (*hits)[k + 1].span.start) return false;
    const std::string_view between = text.substr((*hits)[k].span.end, (*hits)[k + 1].span.start - (*hits)[k].span.end);
    if (only_blanks(between)) return true;
    auto number = r.field_number.find(between, 0, between.size());
    if (number && *number) return true;
    // Where a page lost its tabs, a lone number between two headings is the second's (8 Nome do
    // Paciente 9 Data de Nascimento), unless the first has its separator and the number is its value.
    auto lone = r.lone_field_number.find(between, 0, between.size());
    std::string_view label = text.substr((*hits)[k].span.start, (*hits)[k].span.end - (*hits)[k].span.start);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
    const bool separated = std::any_of(r.table.separators.begin(), r.table.separators.end(),
                                       [&](const std::string& sep) { return label.ends_with(sep); });
    if (lone && *lone && !separated) return true;
    // A heading's note in brackets (PATIENT'S SURNAME (BLOCK LETTERS)  GIVEN NAMES  SEX).
    auto note = r.heading_note.find(between, 0, between.size());
    return note && *note;
  };
  for (std::size_t i = 0; i < hits->size(); ++i) {
    if (!adjacent(i) || (i > 0 && adjacent(i - 1))) continue;
    std::size_t last = i;
    while (adjacent(last)) ++last;
    std::size_t pos = (*hits)[last].span.end;
    std::size_t le = line_end(text, pos);
    std::size_t row_stop = last + 1 < hits->size() ? std::min(le, (*hits)[last + 1].span.start) : le;
    while (pos < row_stop && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    // Headings of a name's parts that end their line have their values on the next one (Last First
    // Middle Birth Date Sex, then ROSE  Wade  Grace  09/27/2015  M).
    const auto name_headings = std::count_if(hits->begin() + static_cast<std::ptrdiff_t>(i), hits->begin() + static_cast<std::ptrdiff_t>(last) + 1,
                                             [&](const Hit& h) { return h.kind->value == ValueShape::Name; });
    if (pos == le && le < text.size() && name_headings >= 2) {
      pos = le + 1;
      le = line_end(text, pos);
      row_stop = last + 1 < hits->size() ? std::min(le, std::max(pos, (*hits)[last + 1].span.start)) : le;
      while (pos < row_stop && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }
    const std::size_t values_start = pos;
    std::vector<LabelledValue> row;
    std::vector<FoundName> row_names;
    bool fits = false;
    // Values kept in their cells (SOTO⇥TAPIA⇥ROSA ELENA, Rua das Seringueiras⇥s/n⇥ap. 101): each
    // heading takes a cell, whatever its words. Where the cells do not line up with the headings,
    // the values are read word by word.
    auto first_gap = r.field_gap.find(text, pos, row_stop);
    if (!first_gap) return Result::failure(first_gap.error());
    for (const bool in_cells : {first_gap->has_value(), false}) {
      pos = values_start;
      row.clear();
      row_names.clear();
      fits = pos < row_stop;  // else the values stand on the next line
      for (std::size_t k = i; k <= last && fits; ++k) {
        if (pos >= row_stop) {
          fits = false;
          break;
        }
        const PiiKind* kind = (*hits)[k].kind;
        std::size_t value_end = pos;
        FoundName name;
        // The last cell runs on into the next line where a page lost its line ends: its value is read
        // as without cells, within the cell.
        std::size_t stop = row_stop;
        if (in_cells) {
          auto gap = r.field_gap.find(text, pos, stop);
          if (!gap) return Result::failure(gap.error());
          std::size_t cell_end = *gap ? (*gap)->start : stop;
          while (cell_end > pos && text[cell_end - 1] == ' ') --cell_end;
          stop = cell_end;
        }
        if (in_cells && k < last) {
          // A table's cell holds a few words; a longer run is the text after a heading, not its value.
          if (std::count(text.begin() + static_cast<std::ptrdiff_t>(pos), text.begin() + static_cast<std::ptrdiff_t>(stop), ' ') >= kMaxNameWords) {
            fits = false;
            break;
          }
          value_end = stop;
          if (kind->value == ValueShape::Name) {
            auto e = take_name(text, pos, stop, r, name);
            if (!e) return Result::failure(e.error());
            if (*e <= pos) value_end = pos;
          }
        } else if (kind->value == ValueShape::Name) {
          // Before the heading of another name (SURNAME FORENAMES PRITCHARD Deborah Wyn), a name
          // takes its first word, or its run of words in capitals.
          std::size_t name_stop = stop;
          if (k < last && (*hits)[k + 1].kind->value == ValueShape::Name) {
            auto caps = r.capitals_word.find(text, pos, stop);
            if (!caps) return Result::failure(caps.error());
            name_stop = pos;
            do {
              while (name_stop < stop && text[name_stop] != ' ' && text[name_stop] != '\t') ++name_stop;
              if (!*caps) break;
              std::size_t next = name_stop;
              while (next < stop && text[next] == ' ') ++next;
              caps = r.capitals_word.find(text, next, stop);
              if (!caps) return Result::failure(caps.error());
              if (*caps) name_stop = next;
            } while (*caps);
          }
          auto e = take_name(text, pos, name_stop, r, name);
          if (!e) return Result::failure(e.error());
          value_end = *e;
        } else {
          while (value_end < stop && text[value_end] != ' ' && text[value_end] != '\t') ++value_end;
          // A date may hold blanks (4 Jun 2002); so may the number under the row's last heading
          // (NHS NO 485 777 3456), which no later value follows.
          const Pattern* whole = kind->value == ValueShape::Date                                  ? &r.date
                                 : k == last && kind->value == ValueShape::Code                   ? &r.spaced_number
                                 : k == last && kind->value == ValueShape::Phone                  ? &r.phone
                                                                                                  : nullptr;
          if (whole) {
            auto m = whole->find(text, pos, stop);
            if (!m) return Result::failure(m.error());
            if (*m && (*m)->end > value_end) value_end = (*m)->end;
          }
        }
        const std::string_view value = text.substr(pos, value_end - pos);
        const bool personal = kind != &r.table.other_fields && kind->value != ValueShape::None;
        if (value_end <= pos || (personal && kind->value == ValueShape::Email && value.find('@') == std::string_view::npos) ||
            (personal && kind->value != ValueShape::Name && kind->value != ValueShape::Line && kind->value != ValueShape::Email &&
             count_digits(value, r) == 0)) {
          fits = false;
          break;
        }
        if (personal) {
          row.push_back({Span{pos, pos}, Span{pos, value_end}, kind});
          if (kind->value == ValueShape::Name) row_names.push_back(std::move(name));
        }
        pos = value_end;
        while (pos < row_stop && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
      }
      if (fits || !in_cells) break;
    }
    if (fits) {
      continued.insert(continued.end(), row.begin(), row.end());
      for (auto& n : row_names) findings.names.push_back(std::move(n));
    }
    i = last;
  }

  auto unlabelled = find_unlabelled(text, r, *hits, findings.names);
  if (!unlabelled) return Result::failure(unlabelled.error());
  unlabelled->insert(unlabelled->end(), continued.begin(), continued.end());
  auto columns = column_values(text, r, findings.names);
  if (!columns) return Result::failure(columns.error());
  unlabelled->insert(unlabelled->end(), columns->begin(), columns->end());
  merge_unlabelled(text, findings.values, std::move(*unlabelled));
  return findings;
}

}  // namespace vantrel::scrub
