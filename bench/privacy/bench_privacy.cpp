// What the report-text scrubber removes and keeps, over a generated corpus of lab reports in the
// seven interface languages: the recall of labelled identifiers (and of the patient's name where
// a comment repeats it) and the share of clinical lines kept intact, with the text given as
// lines and as one-line pages (PDF text without line ends). The baseline is the unscrubbed text
// (recall 0, every line kept). Prints figures only.
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "src/lib/scrub/scrub.h"

namespace {

constexpr int kReportsPerLanguage = 40;

using Strings = std::vector<std::string>;

struct Language {
  const char* code;
  Strings letterheads;
  Strings first_names, surnames;
  // Labels as laboratories print them; each field takes one at random.
  Strings name_labels, dob_labels, id_labels, address_labels, city_labels, postal_labels, phone_labels, email_labels;
  Strings streets, cities;
  Strings months;  // month words for dates written out
  Strings analytes;  // "<name>|<unit>|<low>|<high>"
  const char* results_heading;
  const char* comment;    // %s: the patient's first name or surname
  const char* signature;
  bool han = false;       // names are 2-3 Han characters, no blanks
};

std::mt19937& rng() {
  static std::mt19937 r(20261217);
  return r;
}

const std::string& pick(const Strings& s) { return s[std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(rng())]; }
int number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng()); }
std::string digits(int n) {
  std::string d;
  for (int i = 0; i < n; ++i) d.push_back(static_cast<char>('0' + number(i == 0 ? 1 : 0, 9)));
  return d;
}

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<Language> languages() {
  return {
      {"en",
       {"Northfield Clinical Laboratory", "Riverside Pathology Services", "Central Diagnostics Lab"},
       {"Margarethe", "John", "Mary-Kate", "Aisling", "Robert", "Priya", "Tomás", "Chloé"},
       {"O’Connor-Lindqvist", "Smith", "O'Hara", "McAllister", "Van der Merwe", "Okafor", "Nguyen", "Kowalski"},
       {"Patient Name:", "PATIENT NAME:", "Name:", "Patient:", "Full Name:"},
       {"Date of Birth:", "DOB:", "D.O.B.", "Birth Date:"},
       {"MRN:", "Medical Record Number:", "Patient ID:", "Chart No.", "Insurance Member ID:"},
       {"Address:", "Home Address:", "Street:"},
       {"City:", "Town:"},
       {"Zip Code:", "Postal Code:", "ZIP:"},
       {"Phone:", "Tel:", "Telephone:", "Mobile:"},
       {"Email:", "E-mail:"},
       {"Harbour Road", "Maple Avenue", "Quay Lane", "Elm Drive"},
       {"Springfield", "Galway", "Boston", "Leeds"},
       {"January", "March", "June", "Sept.", "Dec"},
       {"Hemoglobin|g/dL|12.0|16.0", "White blood cells|x10^9/L|4.0|11.0", "Platelets|x10^9/L|150|400",
        "Sodium|mmol/L|135|145", "Potassium|mmol/L|3.5|5.1", "Glucose, fasting|mmol/L|3.9|5.5",
        "Creatinine|umol/L|45|90", "LDL cholesterol|mmol/L|0.0|3.0", "TSH|mIU/L|0.4|4.0", "Ferritin|ng/mL|15|150",
        "ALT|U/L|7|56", "HbA1c|%|4.0|5.6"},
       "Test Result Units Reference",
       "Comments: Results discussed with %s by phone.",
       "Validated by the laboratory, electronically signed."},
      {"fr",
       {"Laboratoire d’analyses médicales Bellecour", "Biologie Médicale du Parc"},
       {"Élodie", "Jean", "Anne-Sophie", "François", "Hélène", "Zoé"},
       {"Dupont-Moreau", "de La Fontaine", "Lefèvre", "d’Almeida", "Rousseau", "Garnier"},
       {"Nom :", "NOM :", "Nom du patient :", "Patient :", "Nom et prénom :"},
       {"Date de naissance :", "Né le", "Née le"},
       {"N° de sécurité sociale :", "N° de dossier :", "IPP :", "Numéro de patient :"},
       {"Adresse :", "Domicile :"},
       {"Ville :"},
       {"Code postal :"},
       {"Téléphone :", "Tél :", "Portable :"},
       {"Courriel :", "E-mail :"},
       {"rue des Lilas", "avenue Jean Jaurès", "boulevard Voltaire"},
       {"Lyon", "Marseille", "Toulouse", "Rennes"},
       {"janvier", "mars", "juin", "septembre", "décembre"},
       {"Hémoglobine|g/dL|12,0|16,0", "Leucocytes|G/L|4,0|10,0", "Plaquettes|G/L|150|400", "Sodium|mmol/L|135|145",
        "Potassium|mmol/L|3,5|5,0", "Glycémie à jeun|g/L|0,70|1,10", "Créatinine|µmol/L|45|90",
        "Cholestérol LDL|g/L|0,00|1,60", "TSH|mUI/L|0,40|4,00", "Ferritine|µg/L|15|150"},
       "Examen Résultat Unité Valeurs de référence",
       "Commentaire : résultats communiqués à %s par téléphone.",
       "Validé par le biologiste responsable."},
      {"es",
       {"Laboratorio Clínico San Rafael", "Análisis Clínicos del Norte"},
       {"María José", "Juan", "Lucía", "Andrés", "Begoña", "Íñigo"},
       {"García-López", "Fernández", "de la Cruz", "Martínez", "Núñez", "Olmedo"},
       {"Nombre:", "NOMBRE:", "Nombre del paciente:", "Paciente:", "Nombre y apellidos:"},
       {"Fecha de nacimiento:", "F. nacimiento:", "Fecha nacimiento:"},
       {"DNI:", "NHC:", "Historia clínica:", "Número de afiliado:"},
       {"Dirección:", "Domicilio:"},
       {"Ciudad:", "Localidad:"},
       {"Código postal:", "C.P.:"},
       {"Teléfono:", "Tel.:", "Móvil:"},
       {"Correo electrónico:", "Email:"},
       {"Calle Mayor", "Avenida de la Constitución", "Calle del Prado"},
       {"Sevilla", "Valencia", "Bilbao", "Zaragoza"},
       {"enero", "marzo", "junio", "octubre"},
       {"Hemoglobina|g/dL|12,0|16,0", "Leucocitos|x10^3/µL|4,0|11,0", "Plaquetas|x10^3/µL|150|400",
        "Sodio|mmol/L|135|145", "Potasio|mmol/L|3,5|5,1", "Glucosa|mg/dL|70|100", "Creatinina|mg/dL|0,6|1,1",
        "Colesterol LDL|mg/dL|0|130", "TSH|mUI/L|0,4|4,0", "Ferritina|ng/mL|15|150"},
       "Prueba Resultado Unidades Valores de referencia",
       "Observaciones: resultados comentados con %s por teléfono.",
       "Validado por el facultativo responsable."},
      {"pt",
       {"Laboratório de Análises Clínicas Santa Clara", "Diagnósticos do Vale"},
       {"João", "Ana Beatriz", "Conceição", "Luís", "Gonçalo", "Márcia"},
       {"da Silva Pereira", "dos Santos", "Gonçalves", "d’Ávila", "Rodrigues", "Figueiredo"},
       {"Nome:", "NOME:", "Nome do paciente:", "Paciente:", "Nome completo:"},
       {"Data de nascimento:", "Data nascimento:", "Nascimento:"},
       {"CPF:", "Prontuário:", "Cartão SUS:", "Nº de utente:"},
       {"Endereço:", "Morada:"},
       {"Cidade:"},
       {"CEP:", "Código postal:"},
       {"Telefone:", "Tel.:", "Celular:"},
       {"E-mail:", "Email:"},
       {"Rua das Flores", "Avenida Paulista", "Rua Augusta"},
       {"Campinas", "Porto", "Recife", "Curitiba"},
       {"janeiro", "março", "junho", "novembro"},
       {"Hemoglobina|g/dL|13,5|17,5", "Leucócitos|/mm³|4.000|10.000", "Plaquetas|/mm³|150.000|450.000",
        "Sódio|mEq/L|135|145", "Potássio|mEq/L|3,5|5,1", "Glicose|mg/dL|70|99", "Creatinina|mg/dL|0,7|1,3",
        "Colesterol LDL|mg/dL|0|130", "TSH|µUI/mL|0,4|4,0", "Ferritina|ng/mL|30|400"},
       "Exame Resultado Unidade Valores de referência",
       "Observações: resultados discutidos com %s por telefone.",
       "Liberado pelo responsável técnico."},
      {"hi",
       {"सिटी पैथोलॉजी लैब", "आरोग्य डायग्नोस्टिक्स"},
       {"सुनीता", "राम", "अंजलि", "विकास", "प्रिया"},
       {"शर्मा", "देवी", "वर्मा", "गुप्ता", "सिंह"},
       {"नाम:", "रोगी का नाम:", "मरीज़ का नाम:"},
       {"जन्म तिथि:", "जन्मतिथि:"},
       {"आधार संख्या:", "रोगी आईडी:", "UHID:"},
       {"पता:"},
       {"शहर:"},
       {"पिन कोड:"},
       {"फ़ोन:", "मोबाइल:"},
       {"ईमेल:"},
       {"गांधी मार्ग", "नेहरू नगर", "सदर बाज़ार"},
       {"जयपुर", "लखनऊ", "पटना", "इंदौर"},
       {},
       {"हीमोग्लोबिन|g/dL|12.0|15.0", "कुल श्वेत रक्त कोशिकाएं|/µL|4000|11000", "प्लेटलेट्स|लाख/µL|1.5|4.0",
        "सोडियम|mmol/L|135|145", "पोटैशियम|mmol/L|3.5|5.1", "ब्लड शुगर (खाली पेट)|mg/dL|70|100",
        "क्रिएटिनिन|mg/dL|0.6|1.2", "एलडीएल कोलेस्ट्रॉल|mg/dL|0|130", "टीएसएच|mIU/L|0.4|4.0"},
       "जांच परिणाम इकाई संदर्भ सीमा",
       "टिप्पणी: परिणाम %s को फ़ोन पर बताए गए।",
       "प्रयोगशाला द्वारा सत्यापित।"},
      {"zh-CN",
       {"北京协和检验中心", "上海瑞金医学检验所"},
       {"晓红", "伟", "秀英", "建国"},
       {"李", "王", "张", "欧阳"},
       {"姓名：", "姓名:", "患者姓名："},
       {"出生日期：", "出生日期:"},
       {"身份证号：", "病历号：", "住院号：", "医保卡号："},
       {"地址：", "住址："},
       {},
       {"邮编："},
       {"电话：", "手机：", "联系电话："},
       {"电子邮箱：", "邮箱："},
       {"建国路", "南京西路", "人民大道"},
       {"北京市朝阳区", "上海市静安区", "广州市天河区"},
       {},
       {"血红蛋白|g/L|115|150", "白细胞|×10^9/L|3.5|9.5", "血小板|×10^9/L|125|350", "钠|mmol/L|137|147",
        "钾|mmol/L|3.5|5.3", "空腹血糖|mmol/L|3.9|6.1", "肌酐|µmol/L|41|81", "低密度脂蛋白胆固醇|mmol/L|0|3.4"},
       "项目 结果 单位 参考范围",
       "备注：已电话告知%s检查结果。",
       "检验者：电子签名"},
      {"zh-TW",
       {"台北榮民總醫院檢驗部", "長庚醫學檢驗中心"},
       {"美玲", "志明", "淑芬", "家豪"},
       {"陳", "林", "黃", "司馬"},
       {"姓名：", "病患姓名："},
       {"出生日期：", "生日："},
       {"身分證字號：", "病歷號：", "健保卡號："},
       {"地址：", "通訊地址："},
       {},
       {"郵遞區號："},
       {"電話：", "手機：", "聯絡電話："},
       {"電子郵件："},
       {"松仁路", "中山北路", "民生東路"},
       {"台北市信義區", "台中市西屯區", "高雄市前鎮區"},
       {},
       {"血紅素|g/dL|12.0|16.0", "白血球|10^3/µL|4.0|10.0", "血小板|10^3/µL|150|400", "鈉|mmol/L|136|145",
        "鉀|mmol/L|3.5|5.1", "空腹血糖|mg/dL|70|100", "肌酸酐|mg/dL|0.5|1.0"},
       "檢驗項目 結果 單位 參考值",
       "備註：已電話告知%s檢驗結果。",
       "醫檢師：電子簽章"},
  };
}

struct Report {
  std::string text;                    // as lines
  Strings identifiers;                 // pieces that must not be left
  Strings clinical;                    // lines that must be left intact
};

std::string date_value(const Language& l) {
  int d = number(1, 28), m = number(1, 12), y = number(1935, 2005);
  if (l.han) return number(0, 1) ? std::to_string(y) + "年" + std::to_string(m) + "月" + std::to_string(d) + "日"
                                 : std::to_string(y) + "/" + two(m) + "/" + two(d);
  switch (l.months.empty() ? number(0, 1) : number(0, 3)) {
    case 0: return two(d) + "/" + two(m) + "/" + std::to_string(y);
    case 1: return std::to_string(y) + "-" + two(m) + "-" + two(d);
    case 2: return std::string(l.code) == "es" || std::string(l.code) == "pt"
                       ? std::to_string(d) + " de " + pick(l.months) + " de " + std::to_string(y)
                       : std::to_string(d) + " " + pick(l.months) + " " + std::to_string(y);
    default: return std::string(l.code) == "en" ? pick(l.months) + " " + std::to_string(d) + ", " + std::to_string(y)
                                                : two(d) + "." + two(m) + "." + std::to_string(y);
  }
}

std::string id_value() {
  switch (number(0, 3)) {
    case 0: return digits(8);
    case 1: return "A" + digits(9);
    case 2: return digits(3) + "-" + digits(3) + "-" + digits(3);
    default: return digits(4) + " " + digits(4) + " " + digits(4);
  }
}

std::string phone_value(const Language& l) {
  if (l.han) return number(0, 1) ? "1" + digits(2) + " " + digits(4) + " " + digits(4) : "0" + digits(1) + "-" + digits(4) + "-" + digits(4);
  switch (number(0, 3)) {
    case 0: return "(" + digits(3) + ") " + digits(3) + "-" + digits(4);
    case 1: return "+" + digits(2) + " " + digits(1) + " " + digits(2) + " " + digits(2) + " " + digits(2) + " " + digits(2);
    case 2: return digits(5) + " " + digits(5);
    default: return "0" + digits(2) + " " + digits(3) + " " + digits(4);
  }
}

// The pieces of a value that would identify the patient if left: words with a capital or
// outside Latin script, runs of four or more characters holding a digit, and any two
// neighbouring groups of digits (phone numbers are written in short groups).
Strings pieces(const std::string& value) {
  Strings out;
  std::string piece, previous_digits;
  auto flush = [&] {
    while (!piece.empty() && std::string(",.;()").find(piece.back()) != std::string::npos) piece.pop_back();
    while (!piece.empty() && std::string(",.;()").find(piece.front()) != std::string::npos) piece.erase(0, 1);
    bool digit = piece.find_first_of("0123456789") != std::string::npos;
    auto first = static_cast<unsigned char>(piece.empty() ? 0 : piece[0]);
    bool capital = first >= 'A' && first <= 'Z';
    bool other_script = first >= 0xC3;  // accented capitals, Devanagari and Han all start above
    if ((digit && piece.size() >= 4) || (!digit && (capital || other_script) && piece.size() >= 2)) out.push_back(piece);
    if (digit && !previous_digits.empty()) out.push_back(previous_digits + " " + piece);
    previous_digits = digit ? piece : std::string();
    piece.clear();
  };
  for (char c : value) {
    if (c == ' ') flush();
    else piece.push_back(c);
  }
  flush();
  return out;
}

Report generate(const Language& l) {
  Report r;
  auto lines = Strings{pick(l.letterheads)};
  std::string first = pick(l.first_names), last = pick(l.surnames);
  std::string name = l.han ? last + first : number(0, 3) == 0 ? last + ", " + first : first + " " + last;
  struct Field { std::string label, value; };
  std::vector<Field> fields{{pick(l.name_labels), name},
                            {pick(l.dob_labels), date_value(l)},
                            {pick(l.id_labels), id_value()},
                            {pick(l.address_labels), (l.han ? "" : std::to_string(number(2, 240)) + " ") + pick(l.streets) +
                                                         (l.han ? std::to_string(number(2, 240)) + "号" : "")},
                            {pick(l.phone_labels), phone_value(l)}};
  if (l.han) fields[3].value = pick(l.cities) + fields[3].value;
  if (!l.city_labels.empty()) fields.push_back({pick(l.city_labels), pick(l.cities)});
  if (!l.postal_labels.empty()) fields.push_back({pick(l.postal_labels), digits(l.han ? 6 : 5)});
  if (number(0, 1)) {
    std::string user = "p" + digits(3) + "." + (l.han ? std::string("li") : std::string("mail"));
    fields.push_back({pick(l.email_labels), user + "@example.org"});
  }
  // The name first, as on most forms; the other fields in any order.
  std::shuffle(fields.begin() + 1, fields.end(), rng());
  for (const auto& f : fields) {
    const char* gap = l.han ? "" : " ";
    lines.push_back(f.label + gap + f.value);
    for (auto& p : pieces(f.value)) r.identifiers.push_back(p);
  }
  lines.push_back(l.results_heading);
  Strings analytes = l.analytes;
  std::shuffle(analytes.begin(), analytes.end(), rng());
  const int rows = std::min<int>(static_cast<int>(analytes.size()), number(6, 12));
  for (int i = 0; i < rows; ++i) {
    const std::string& a = analytes[static_cast<std::size_t>(i)];
    std::size_t p1 = a.find('|'), p2 = a.find('|', p1 + 1), p3 = a.find('|', p2 + 1);
    std::string lo = a.substr(p2 + 1, p3 - p2 - 1), hi = a.substr(p3 + 1);
    // The result: the low reference value with its last digit changed, so its form matches.
    std::string value = lo == "0" || lo == "0.0" || lo == "0,00" || lo == "0.00" ? hi : lo;
    value.back() = static_cast<char>('0' + number(0, 9));
    std::string flag = number(0, 4) == 0 ? " H" : "";
    std::string line = a.substr(0, p1) + " " + value + " " + a.substr(p1 + 1, p2 - p1 - 1) + " " + lo + "-" + hi + flag;
    lines.push_back(line);
    r.clinical.push_back(line);
  }
  std::string mention = l.han ? last + first : number(0, 1) ? first.substr(0, first.find(' ')) : last.substr(last.rfind(' ') + 1);
  char comment[512];
  std::snprintf(comment, sizeof comment, l.comment, mention.c_str());
  lines.push_back(comment);
  for (auto& p : pieces(mention)) r.identifiers.push_back(p);
  lines.push_back(l.signature);
  for (std::size_t i = 0; i < lines.size(); ++i) r.text += (i ? "\n" : "") + lines[i];
  return r;
}

bool left_in(const std::string& out, const std::string& piece) {
  for (std::size_t at = out.find(piece); at != std::string::npos; at = out.find(piece, at + 1)) {
    auto before = at == 0 ? ' ' : static_cast<unsigned char>(out[at - 1]);
    auto after = at + piece.size() >= out.size() ? ' ' : static_cast<unsigned char>(out[at + piece.size()]);
    auto letter = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    // Han pieces stand inside Han text; Latin ones only count as whole words.
    if (static_cast<unsigned char>(piece[0]) >= 0xE3 || (!letter(before) && !letter(after))) return true;
  }
  return false;
}

struct Tally {
  std::size_t identifiers = 0, removed = 0, clinical = 0, kept = 0;
  void add(const Report& r, const std::string& out) {
    for (const auto& p : r.identifiers) removed += !left_in(out, p), ++identifiers;
    for (const auto& c : r.clinical) kept += out.find(c) != std::string::npos, ++clinical;
  }
  double recall() const { return identifiers ? static_cast<double>(removed) / static_cast<double>(identifiers) : 1; }
  double kept_share() const { return clinical ? static_cast<double>(kept) / static_cast<double>(clinical) : 1; }
};

}  // namespace

int main(int argc, char** argv) {
  const bool verbose = argc > 1 && std::string(argv[1]) == "--misses";
  auto langs = languages();
  for (auto& l : langs) l.han = std::string(l.code).starts_with("zh");
  std::printf("privacy: %d reports per language, %zu languages; goal recall >= 0.99, clinical lines kept >= 0.99\n",
              kReportsPerLanguage, langs.size());
  std::printf("baseline (text sent unscrubbed): recall 0.000, clinical lines kept 1.000\n");
  std::printf("%-6s %28s %28s\n", "", "as lines", "as one-line pages");
  std::printf("%-6s %10s %6s %10s %10s %6s %10s\n", "lang", "recall", "ids", "kept", "recall", "ids", "kept");
  Tally all_lines, all_pages;
  for (const auto& l : langs) {
    Tally lines, pages;
    for (int i = 0; i < kReportsPerLanguage; ++i) {
      Report r = generate(l);
      std::string one_line = r.text;
      for (char& c : one_line) c = c == '\n' ? ' ' : c;
      for (auto [form, text, tally, all] : {std::tuple{"lines", &r.text, &lines, &all_lines},
                                            std::tuple{"page", &one_line, &pages, &all_pages}}) {
        auto out = vantrel::scrub::scrub_report_text(*text);
        if (!out) {
          std::fprintf(stderr, "scrub failed: %s\n", out.error().c_str());
          return 1;
        }
        tally->add(r, *out);
        all->add(r, *out);
        if (verbose) {
          for (const auto& p : r.identifiers) {
            if (left_in(*out, p)) std::printf("[%s %s] left: %s\n  %s\n", l.code, form, p.c_str(), out->c_str());
          }
          for (const auto& c : r.clinical) {
            if (out->find(c) == std::string::npos) std::printf("[%s %s] lost: %s\n  %s\n", l.code, form, c.c_str(), out->c_str());
          }
        }
      }
    }
    std::printf("%-6s %10.3f %6zu %10.3f %10.3f %6zu %10.3f\n", l.code, lines.recall(), lines.identifiers,
                lines.kept_share(), pages.recall(), pages.identifiers, pages.kept_share());
  }
  std::printf("%-6s %10.3f %6zu %10.3f %10.3f %6zu %10.3f\n", "all", all_lines.recall(), all_lines.identifiers,
              all_lines.kept_share(), all_pages.recall(), all_pages.identifiers, all_pages.kept_share());
  return 0;
}
