// More report forms of the tuning corpus, for Hindi and Chinese: an Indian hospital's letter to the
// patient, a medical certificate that names the patient and the father in one sentence, a mother
// and child card, an insurance pre-authorisation form; a mainland outpatient record and diagnosis
// certificate that name the patient in running text, a Taiwanese diagnosis certificate, a Hong Kong
// discharge summary. Each layout takes the seeded random source and a report under construction
// (the tuning generator's Doc), as the generator's own do.
import { ids } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
const gap = (r, min = 2, max = 8) => ' '.repeat(r.int(min, max));
const cell = (r) => (r.chance(0.5) ? '\t' : gap(r, 2, 6));
const born = (r, lo = 1945, hi = 2004) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) });
const recent = (r) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(2025, 2026) });
const dmy = (t, sep = '/') => `${pad(t.d)}${sep}${pad(t.m)}${sep}${t.y}`;
const aadhaarGrouped = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;
const mobile = (r) => `${r.pick(['94', '98', '70', '63', '88'])}${r.digits(8, false)}`;

// Given names that are also words of the language (sun, lotus, hope, ray, worship, moon, red).
const hi = {
  given: { f: ['आशा', 'किरण', 'पूजा', 'गीता', 'चंदा', 'सुमन', 'ममता'], m: ['सूरज', 'कमल', 'राम', 'प्रकाश', 'दीपक', 'विजय', 'अशोक'] },
  surnames: ['लाल', 'प्रसाद', 'कुमार', 'यादव', 'पाल', 'सिंह', 'देवी', 'मौर्य'],
  fathers: ['राम सिंह', 'श्याम लाल', 'हरि प्रसाद', 'मोहन लाल', 'राम अवतार', 'जगदीश प्रसाद'],
  villages: [['रामपुर', 'बाराबंकी', '225001'], ['मोहनपुर', 'सीतापुर', '261001'], ['कटरा', 'गोंडा', '271001'], ['भवानीपुर', 'उन्नाव', '209801']],
  latinGiven: { f: ['Asha', 'Kiran', 'Pooja', 'Geeta'], m: ['Suraj', 'Kamal', 'Ram', 'Prakash'] },
  latinSurnames: ['Lal', 'Prasad', 'Yadav', 'Maurya'],
  table: [
    ['हीमोग्लोबिन', 'g/dL', '11.0', '15.0'], ['प्लेटलेट्स', 'लाख/µL', '1.5', '4.0'],
    ['रक्त शर्करा (खाली पेट)', 'mg/dL', '70', '100', 0], ['सीरम क्रिएटिनिन', 'mg/dL', '0.6', '1.2'], ['कुल बिलीरुबिन', 'mg/dL', '0.2', '1.2'],
  ],
};

function results(r, table, n) {
  return r.shuffle(table).slice(0, n).map(([name, unit, lo, high, dec = 1]) => {
    const v = Number(lo) + (Number(high) - Number(lo)) * r.next();
    return { name, unit, lo, hi: high, value: v.toFixed(dec) };
  });
}

function hiPerson(r) {
  const female = r.chance(0.5);
  const given = r.pick(hi.given[female ? 'f' : 'm']);
  const surname = r.pick(hi.surnames.filter((s) => s !== given && (female || s !== 'देवी')));
  return { female, given, surname, name: `${given} ${surname}`, father: r.pick(hi.fathers) };
}

// Results whose names hold words that are also given names (लाल, किरण, सूरज): those of the names
// in this report are left out, as the bench would count them as the name left behind.
function hiWordResults(r, d, names) {
  const words = new Set(names.join(' ').split(' '));
  const lines = [
    `मूत्र का रंग : ${r.pick(['हल्का पीला', 'हल्का लाल'])}`,
    `लाल रक्त कोशिकाएं (RBC) : ${r.int(0, 3)}-${r.int(4, 6)} /HPF`,
    `पराबैंगनी किरण उपचार : ${r.pick(['आवश्यक नहीं', 'दो सप्ताह'])}`,
    `सूरज की रोशनी में त्वचा पर चकत्ते : ${r.pick(['नहीं', 'हाँ'])}`,
  ];
  for (const line of lines) if (!line.split(/[\s:()]+/u).some((w) => words.has(w))) d.result(line);
}

const hiLayouts = {
  // A hospital's letter to the patient: the addressee block, the salutation with जी, the name in
  // the text with साहब or बाबू, the father after पुत्र in the sentence.
  hiPatientLetter(r, d) {
    const p = hiPerson(r);
    const [village, district, pin] = r.pick(hi.villages);
    const title = r.pick(['जी', 'साहब', 'बाबू']);
    d.line(r.pick(['जिला चिकित्सालय, बहराइच', 'राजकीय मेडिकल कॉलेज, कन्नौज']), gap(r), 'पत्रांक: ', `${r.digits(3)}/2026`);
    d.line('सेवा में,');
    d.line(p.female ? 'श्रीमती ' : 'श्री ', d.item('name', p.name));
    d.line(d.item('address', `ग्राम ${village}`), `, जिला ${district} - `, d.item('address', pin));
    d.blank();
    d.line(`प्रिय ${p.given} ${p.female ? 'जी' : title},`);
    d.line(`आपकी जांच रिपोर्ट नीचे दी गई है। ${p.given} ${p.surname} ${p.female ? 'पुत्री' : 'पुत्र'} `, d.item('name', p.father), ' का उपचार जारी रहेगा।');
    for (const x of results(r, hi.table, 4)) d.result(`${x.name}${cell(r)}${x.value} ${x.unit}${cell(r)}(${x.lo} - ${x.hi})`);
    hiWordResults(r, d, [p.name, p.father]);
    d.line(`${p.given} ${p.female ? 'जी' : title} कृपया ${r.pick(['दो', 'चार'])} सप्ताह बाद ओपीडी में आएं।`);
    d.line('भवदीय, डॉ. एस. के. वर्मा');
  },
  // A medical certificate: the patient and the father in one sentence without a title, the
  // village, the Aadhaar; the CR and IPD numbers in the header, bed and ward that are no one's.
  hiCertificate(r, d) {
    const p = hiPerson(r);
    const [village, district] = r.pick(hi.villages);
    d.line(r.pick(['सामुदायिक स्वास्थ्य केंद्र, बिसवां', 'जिला महिला चिकित्सालय, बलरामपुर']), gap(r), 'चिकित्सा प्रमाण पत्र');
    d.line('CR No. ', d.item('id', `${r.int(2025, 2026)}${r.digits(6)}`), gap(r, 3, 6), 'IPD No. ', d.item('id', r.digits(5)), gap(r, 3, 6), 'Bed No. ', String(r.int(1, 40)), gap(r, 3, 6), 'Ward: ', r.pick(['Medicine', 'Surgery']));
    d.line(`प्रमाणित किया जाता है कि `, d.item('name', p.name), ` ${p.female ? r.pick(['पुत्री', 'पत्नी']) : 'पुत्र'} `, d.item('name', p.father), ` निवासी ग्राम `, d.item('address', village),
      `, जिला ${district}, आयु ${r.int(18, 75)} वर्ष, आधार संख्या `, d.item('id', aadhaarGrouped(ids.aadhaar(r))), ' का उपचार इस अस्पताल में किया गया।');
    d.line(`भर्ती दिनांक : ${dmy(recent(r))}${gap(r, 3, 6)}डिस्चार्ज दिनांक : ${dmy(recent(r))}`);
    d.line('जांच परिणाम :');
    for (const x of results(r, hi.table, 4)) d.result(`${x.name} : ${x.value} ${x.unit}`);
    d.line(`${p.given} ${p.female ? 'देवी' : 'जी'} को ${r.int(7, 21)} दिन आराम की सलाह दी जाती है।`);
    d.item('name', p.given);
  },
  // A mother and child protection card: the mother, her husband, the child, the ASHA worker (staff,
  // kept), names that are words; results in between.
  hiMchCard(r, d) {
    const mother = `${r.pick(hi.given.f)} ${r.pick(['देवी', 'कुमारी', 'यादव'])}`;
    const husband = `${r.pick(hi.given.m)} ${r.pick(['प्रसाद', 'लाल', 'यादव'])}`;
    const [village, district, pin] = r.pick(hi.villages);
    d.line('मातृ एवं शिशु सुरक्षा कार्ड', gap(r), 'MCP Card');
    d.line('आरसीएच पंजीकरण संख्या: ', d.item('id', r.digits(12)), gap(r, 3, 6), 'पंजीकरण दिनांक: ', dmy(recent(r)));
    d.line('माँ का नाम: ', d.item('name', mother), gap(r, 3, 6), 'आयु: ', `${r.int(19, 35)} वर्ष`);
    d.line('पति का नाम: ', d.item('name', husband), gap(r, 3, 6), 'मोबाइल: ', d.item('phone', mobile(r)));
    d.line('पता: ', d.item('address', `ग्राम ${village}`), `, ब्लॉक सदर, जिला ${district}`, gap(r, 3, 6), 'पिन: ', d.item('address', pin));
    d.line('आशा कार्यकर्ता: सुनीता', gap(r, 3, 6), 'एएनएम: रेखा');
    d.blank();
    d.result(`हीमोग्लोबिन : ${(r.int(90, 125) / 10).toFixed(1)} g/dL`);
    d.result(`रक्तचाप : ${r.int(100, 130)}/${r.int(60, 85)} mmHg`);
    d.result(`वजन : ${r.int(45, 70)} किग्रा`);
    hiWordResults(r, d, [mother, husband]);
    d.line(`${mother.split(' ')[0]} को आयरन की गोलियां दी गईं।`);
  },
  // Insurance pre-authorisation (Ayushman Bharat): bilingual label cells with the value after a
  // colon in each script, the beneficiary's card and family numbers, a package code that stays.
  hiPreauth(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(hi.latinGiven[female ? 'f' : 'm']);
    const sur = r.pick(hi.latinSurnames);
    const devGiven = { Asha: 'आशा', Kiran: 'किरण', Pooja: 'पूजा', Geeta: 'गीता', Suraj: 'सूरज', Kamal: 'कमल', Ram: 'राम', Prakash: 'प्रकाश' }[given];
    const devSur = { Lal: 'लाल', Prasad: 'प्रसाद', Yadav: 'यादव', Maurya: 'मौर्य' }[sur];
    d.line('आयुष्मान भारत - प्रधानमंत्री जन आरोग्य योजना', gap(r), 'Pre-Authorization Form');
    d.line('नाम: ', d.item('name', `${devGiven} ${devSur}`), ' / Name: ', d.item('name', `${given} ${sur}`), gap(r, 3, 6), 'लिंग / Gender: ', female ? 'F' : 'M');
    d.line('PMJAY ID: ', d.item('id', `${r.pick(['P', 'U'])}${r.digits(8)}`), gap(r, 3, 6), 'Family ID: ', d.item('id', r.digits(9)));
    d.line('Aadhaar / आधार: ', d.item('id', aadhaarGrouped(ids.aadhaar(r))), gap(r, 3, 6), 'Mobile / मोबाइल: ', d.item('phone', mobile(r)));
    d.line('Package Code: ', r.pick(['MG001A', 'SG039C']), gap(r, 3, 6), 'Hospital ID: ', r.pick(['HOSP9P12345', 'HOSP23G45678']));
    d.line('Admission Date: ', dmy(recent(r), '-'));
    d.blank();
    for (const x of results(r, hi.table, 4)) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
    d.line(`Remarks: ${given} ${sur} ${r.pick(['admitted for treatment', 'needs surgery'])}.`);
  },
  // A medico-legal or OPD register slip: the name and the address under one label, the age and sex
  // after a slash, initials marked with a zero, a four-word name that fills its field.
  hiRegisterSlip(r, d) {
    const p = hiPerson(r);
    const [village, district, pin] = r.pick(hi.villages);
    const father = r.pick(['हरि ओम प्रकाश शर्मा', 'आर०के० वर्मा', 'राम प्रकाश चंद्र गुप्ता']);
    d.line(r.pick(['सामुदायिक स्वास्थ्य केंद्र, महमूदाबाद', 'जिला चिकित्सालय, उन्नाव']), gap(r), 'ओपीडी पंजीकरण पर्ची');
    d.line('पंजीयन सं.: ', d.item('id', `${r.int(2025, 2026)}/${r.digits(5)}`), gap(r, 3, 6), 'दिनांक: ', dmy(recent(r)));
    d.line(r.pick(['रोगी का नाम व पता', 'नाम एवं पता']), ': ', d.item('name', p.name), ', ', d.item('address', `ग्राम ${village}`), `, जिला ${district} - `, d.item('address', pin));
    d.line('नाम/आयु/लिंग: ', d.item('name', `${p.given} ${p.surname}`), `/${r.int(18, 80)} वर्ष/${p.female ? 'महिला' : 'पु'}`);
    d.line(`${p.female ? 'पति' : 'पिता'} का नाम: `, d.item('name', father));
    for (const x of results(r, hi.table, 4)) d.result(`${x.name} : ${x.value} ${x.unit}`);
    d.line(`${p.given} ${p.female ? 'देवी' : 'जी'} को ${r.int(3, 14)} दिन की दवा दी गई।`);
    d.item('name', p.given);
  },
};

// Mainland names: given names that are words (建国, 红, 丽华) among them.
const cn = {
  surnames: ['王', '陈', '李', '张', '刘', '杨', '黄', '赵'],
  given: ['小明', '大文', '丽华', '建国', '秀兰', '志强', '晓燕', '红梅'],
  relatives: ['张丽华', '王建军', '李秀英', '陈志刚'],
  table: [['白细胞计数', '×10^9/L', '3.5', '9.5'], ['血红蛋白', 'g/L', '115', '150', 0], ['空腹血糖', 'mmol/L', '3.9', '6.1'], ['肌酐', 'µmol/L', '41', '81', 0], ['总胆固醇', 'mmol/L', '2.8', '5.2']],
};
const tw = {
  surnames: ['陳', '林', '黃', '張', '吳', '蔡'],
  given: ['大文', '美玲', '志明', '淑芬', '俊傑', '雅婷'],
  relatives: ['林美玲', '陳志明', '黃淑芬', '張家豪'],
  table: [['白血球', '10^3/µL', '4.0', '10.0'], ['血紅素', 'g/dL', '12.0', '16.0'], ['飯前血糖', 'mg/dL', '70', '100', 0], ['肌酸酐', 'mg/dL', '0.5', '1.2']],
};

const zhCNLayouts = {
  // Outpatient record: the patient in the history's first sentence, glued to 患者, the family member
  // in running text, the surname with a title later.
  cnRecordText(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(cn.surnames);
    const name = sur + r.pick(cn.given);
    const relative = r.pick(cn.relatives.filter((x) => x !== name));
    d.line(r.pick(['首都医科大学附属北京朝阳医院', '南方医科大学南方医院']), gap(r), '门诊病历');
    d.line('门诊号：', d.item('id', r.digits(10)), gap(r, 2, 4), '就诊日期：', `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))}`);
    d.line(`主诉：${r.pick(['患者', '病人'])}`, d.item('name', name), `，${female ? '女' : '男'}，${r.int(20, 80)}岁，${r.pick(['咳嗽3天。', '乏力一周。'])}`);
    d.line(`现病史：由${r.pick(['家属', '联系人', '陪同人'])}`, d.item('name', relative), `${r.pick(['陪同', '陪同就诊'])}，既往体健。`);
    d.line('检验结果：');
    for (const x of results(r, cn.table, 4)) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
    d.line(`医嘱：${sur}${female ? '女士' : '先生'}两周后复诊。`);
    d.line(`监护人`, d.item('name', relative), '签字');
  },
  // Diagnosis certificate: 兹证明 and the name without a separator, the identity number in the sentence.
  cnCertificate(r, d) {
    const female = r.chance(0.5);
    const b = born(r);
    const name = r.pick(cn.surnames) + r.pick(cn.given);
    d.line(r.pick(['浙江省人民医院', '湖南省人民医院']), gap(r), '诊断证明书');
    d.line(`兹证明${r.pick(['患者', '病人'])}`, d.item('name', name), `，${female ? '女' : '男'}，身份证号`, d.item('id', ids.shenfenzheng(r, b, female, '330106')), `，于2026年${r.int(1, 12)}月${r.int(1, 28)}日就诊。`);
    d.line('诊断：2型糖尿病');
    for (const x of results(r, cn.table, 3)) d.result(`${x.name}：${x.value} ${x.unit}`);
    d.line(`建议休息${r.int(3, 14)}天。`);
  },
};

const zhTWLayouts = {
  // A Taiwanese form that pads a two-character name to its column (王　明), the addressee of a
  // screening letter with its address above it and blanks before the title.
  twPaddedLetter(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(tw.surnames.filter((x) => x.length === 1));
    const given = r.pick(['明', '華', '玲', '強']);
    const [city, district, road] = r.pick([['高雄市', '三民區', '建工路'], ['臺南市', '東區', '林森路一段'], ['桃園市', '龜山區', '文化一路']]);
    const address = `${city}${district}${road}${r.int(1, 400)}巷${r.int(1, 30)}號${r.int(2, 15)}樓`;
    d.line(r.pick(['衛生福利部　國民健康署', '臺中榮民總醫院']), '　', '檢查結果通知');
    d.line(String(r.int(100, 999)));
    d.line(d.item('address', address));
    d.item('name', sur + given);
    d.line(`${sur}　${given}`, '　', female ? '女士' : '先生', '　收');
    d.blank();
    d.line(`${sur}${female ? '女士' : '先生'}您好：`);
    d.line('姓　　名：', `${sur}　${given}`, '　性別：', female ? '女' : '男');
    for (const x of results(r, tw.table, 3)) d.result(`${x.name}　　${x.value}　　${x.unit}　　${x.lo}-${x.hi}`);
    // The padded name written whole in the text: what the bench can see of it.
    d.line(`${sur}${given}請於三個月後回診。`);
  },
  // Diagnosis certificate of a Taiwanese hospital: the patient glued to 病人, the contact person in
  // a sentence, the surname with a title later; the given name alone after the full name.
  twCertificate(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(tw.surnames);
    const given = r.pick(tw.given);
    const relative = r.pick(tw.relatives.filter((x) => x !== sur + given));
    d.line(r.pick(['國立成功大學醫學院附設醫院', '亞東紀念醫院']), gap(r), '診斷證明書');
    d.line('病歷號碼：', d.item('id', r.digits(8)), gap(r, 2, 4), '健保卡號：', d.item('id', `0000${r.digits(8)}`));
    d.line(`病人`, d.item('name', sur + given), `，${female ? '女' : '男'}，${r.int(20, 80)}歲，於${2026 - 1911}年${r.int(1, 12)}月${r.int(1, 28)}日至本院門診就醫。`);
    d.line(`由${r.pick(['家屬', '聯絡人'])}`, d.item('name', relative), '陪同，已說明檢查結果。');
    for (const x of results(r, tw.table, 4)) d.result(`${x.name}　　${x.value}　　${x.unit}　　${x.lo}-${x.hi}`);
    d.line(`醫囑：${sur}${female ? '小姐' : '先生'}宜休養一週，${given}需定期回診。`);
    d.item('name', given);
  },
  // Hong Kong Hospital Authority discharge: the label without a separator before the name, the
  // episode number, the relative in the text.
  hkHaDischarge(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(['陳', '黃', '張']);
    const given = r.pick(['大文', '美玲', '志明']);
    const roman = `${{ 陳: 'CHAN', 黃: 'WONG', 張: 'CHEUNG' }[sur]} ${{ 大文: 'Tai Man', 美玲: 'Mei Ling', 志明: 'Chi Ming' }[given]}`;
    d.line('醫院管理局 Hospital Authority', gap(r), '出院摘要 Discharge Summary');
    d.line(`患者`, d.item('name', sur + given), ' ', d.item('name', roman), gap(r, 3, 6), 'HKID: ', d.item('id', ids.hkid(r)), gap(r, 3, 6), 'Episode No.: ', d.item('id', `HN${r.digits(8)}`));
    d.line('Ward: 7A', gap(r, 3, 6), 'Bed: ', String(r.int(1, 40)));
    for (const x of results(r, tw.table, 4)) d.result(`${x.name}  ${x.value}  ${x.unit}  ${x.lo}-${x.hi}`);
    d.line(`${sur}${female ? '女士' : '先生'}情況穩定，${r.pick(['家屬', '監護人'])}`, d.item('name', r.pick(tw.relatives)), '已獲告知。');
  },
};

export const hindiHanLayouts = { hi: hiLayouts, 'zh-CN': zhCNLayouts, 'zh-TW': zhTWLayouts };
