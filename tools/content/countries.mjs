// The countries of the shipped lists: each country's name and summary rows (capital,
// population, area, official languages, current currency) in one language, from CLDR and
// world-countries.

export const COUNTRY_PACKAGES = [
  "cldr-localenames-full@48.2.0", "cldr-core@48.2.0", "cldr-dates-full@48.2.0", "cldr-numbers-full@48.2.0",
  "world-countries@5.1.0",
];
const MAX_LANGUAGES = 4;

// Capitals that CLDR does not name (no time zone is called after them), by CLDR locale; a
// language missing here writes the English name.
const CAPITALS = {
  "Beijing": { ru: "Пекин", de: "Peking", fr: "Pékin", it: "Pechino", es: "Pekín", pt: "Pequim", tr: "Pekin",
    zh: "北京", ja: "北京", ko: "베이징", pl: "Pekin", ar: "بكين" },
  "New Delhi": { ru: "Нью-Дели", de: "Neu-Delhi", it: "Nuova Delhi", es: "Nueva Delhi", pt: "Nova Délhi",
    tr: "Yeni Delhi", zh: "新德里", ja: "ニューデリー", ko: "뉴델리", pl: "Nowe Delhi", ar: "نيودلهي" },
  "Washington D.C.": { ru: "Вашингтон", de: "Washington, D.C.", fr: "Washington", it: "Washington",
    es: "Washington D. C.", pt: "Washington, D.C.", tr: "Washington", zh: "华盛顿", ja: "ワシントンD.C.",
    ko: "워싱턴 D.C.", pl: "Waszyngton", nb: "Washington, D.C.", ar: "واشنطن" },
  "Islamabad": { ru: "Исламабад", tr: "İslamabad", zh: "伊斯兰堡", ja: "イスラマバード", ko: "이슬라마바드",
    ar: "إسلام آباد" },
  "Abuja": { ru: "Абуджа", zh: "阿布贾", ja: "アブジャ", ko: "아부자", ar: "أبوجا" },
  "Brasília": { ru: "Бразилиа", fr: "Brasilia", it: "Brasilia", es: "Brasilia", tr: "Brasilia", zh: "巴西利亚",
    ja: "ブラジリア", ko: "브라질리아", ar: "برازيليا" },
  "Hanoi": { ru: "Ханой", fr: "Hanoï", es: "Hanói", pt: "Hanói", zh: "河内", ja: "ハノイ", ko: "하노이", ar: "هانوي" },
  "Ankara": { ru: "Анкара", zh: "安卡拉", ja: "アンカラ", ko: "앙카라", ar: "أنقرة" },
  "Ottawa": { ru: "Оттава", zh: "渥太华", ja: "オタワ", ko: "오타와", ar: "أوتاوا" },
  "Canberra": { ru: "Канберра", zh: "堪培拉", ja: "キャンベラ", ko: "캔버라", ar: "كانبرا" },
  "Rabat": { ru: "Рабат", zh: "拉巴特", ja: "ラバト", ko: "라바트", ar: "الرباط" },
};

// The shared CLDR tables the country rows are made from.
export function loadCountryData(require, locales) {
  const supplemental = (file) => require(`cldr-core/supplemental/${file}.json`).supplemental;
  return {
    countries: require("world-countries"),
    territoryInfo: supplemental("territoryInfo").territoryInfo,
    currencyRegions: supplemental("currencyData").currencyData.region,
    languageAlias: supplemental("aliases").metadata.alias.languageAlias,
    cityZones: cityZones(require, locales),
  };
}

// English city name → the path of its time zone in CLDR's tree ("Asia", "Kabul"), gathered from
// every offered language's tree (English lists only the cities it spells differently).
function cityZones(require, locales) {
  const tree = (locale) => require(`cldr-dates-full/main/${locale}/timeZoneNames.json`).main[locale].dates.timeZoneNames.zone;
  const english = tree("en");
  const zones = new Map();
  const walk = (node, path) => {
    for (const [key, value] of Object.entries(node)) {
      if (typeof value !== "object") continue;
      if (value._type !== "zone" && !value.exemplarCity) { walk(value, [...path, key]); continue; }
      const at = [...path, key];
      const name = at.reduce((n, k) => n?.[k], english)?.exemplarCity ?? key.replace(/_/g, " ");
      if (!zones.has(name)) zones.set(name, at);
    }
  };
  for (const locale of locales) walk(tree(locale), []);
  return zones;
}

// What a country row needs of one language.
export function loadLocale(require, locale) {
  const main = (pkg, file) => require(`${pkg}/main/${locale}/${file}.json`).main[locale];
  const numbers = main("cldr-numbers-full", "numbers").numbers;
  return {
    territories: main("cldr-localenames-full", "territories").localeDisplayNames.territories,
    languages: main("cldr-localenames-full", "languages").localeDisplayNames.languages,
    currencies: main("cldr-numbers-full", "currencies").numbers.currencies,
    zones: main("cldr-dates-full", "timeZoneNames").dates.timeZoneNames.zone,
    group: numbers["symbols-numberSystem-latn"].group,
    locale,
  };
}

// A whole number with the language's group separator (German 40.121.600, French 40 121 600).
function formatNumber(value, group) {
  return String(Math.round(value)).replace(/\B(?=(\d{3})+(?!\d))/g, group);
}

// The capital's name in the language where CLDR names it as a time zone's city, else as the
// table above names it, else in English.
function capitalName(english, data, words) {
  const path = data.cityZones.get(english);
  if (!path) return CAPITALS[english]?.[words.locale] ?? english;
  const zone = path.reduce((node, key) => node?.[key], words.zones);
  return zone?.exemplarCity ?? english;
}

// The official languages, most spoken first, at most four.
function officialLanguages(c, data, words) {
  const spoken = data.territoryInfo[c.cca2]?.languagePopulation ?? {};
  const official = Object.entries(spoken)
    .filter(([, v]) => v._officialStatus === "official" || v._officialStatus === "de_facto_official")
    .sort(([, a], [, b]) => Number(b._populationPercent) - Number(a._populationPercent))
    .map(([code]) => code.replace(/_/g, "-"));
  const codes = official.length
    ? official
    : Object.keys(c.languages ?? {}).map((iso3) => data.languageAlias[iso3]?._replacement ?? iso3);
  const names = codes.map((code) => words.languages[code] ?? words.languages[code.split("-")[0]]).filter(Boolean);
  return [...new Set(names)].slice(0, MAX_LANGUAGES);
}

// The currency in use today (not every legal tender of the past), by its name in the language.
function currentCurrency(c, data, words) {
  for (const entry of data.currencyRegions[c.cca2] ?? []) {
    const [code, period] = Object.entries(entry)[0];
    if (period._to || period._tender === "false") continue;
    return words.currencies[code]?.displayName ?? code;
  }
  return null;
}

// A country's item of the list; `labels` names the summary rows in the language.
export function countryItem(c, labels, category, data, words) {
  const [capital, population, area, spoken, currency] = labels;
  const summary = [];
  if (c.capital?.length) summary.push(`${capital}: ${c.capital.map((city) => capitalName(city, data, words)).join(", ")}`);
  const people = Number(data.territoryInfo[c.cca2]?._population);
  if (people > 0) summary.push(`${population}: ${formatNumber(people, words.group)}`);
  if (c.area > 0) summary.push(`${area}: ${formatNumber(c.area, words.group)} km²`);
  const languages = officialLanguages(c, data, words);
  if (languages.length) summary.push(`${spoken}: ${languages.join(", ")}`);
  const money = currentCurrency(c, data, words);
  if (money) summary.push(`${currency}: ${money}`);
  return {
    default_name: c.name.common,
    name: words.territories[c.cca2] ?? c.name.common,
    description: summary.join("\n"),
    category,
    "": { lat: c.latlng[0], lon: c.latlng[1] },
  };
}

