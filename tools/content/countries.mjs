// The countries of the shipped lists: each country's name and summary rows (capital,
// population, area, official languages, current currency) in one language, from CLDR and
// world-countries.

export const COUNTRY_PACKAGES = [
  "cldr-localenames-full@48.2.0", "cldr-core@48.2.0", "cldr-dates-full@48.2.0", "cldr-numbers-full@48.2.0",
  "world-countries@5.1.0",
];
const MAX_LANGUAGES = 4;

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
  };
}

// A whole number with the language's group separator (German 40.121.600, French 40 121 600).
function formatNumber(value, group) {
  return String(Math.round(value)).replace(/\B(?=(\d{3})+(?!\d))/g, group);
}

// The capital's name in the language where CLDR names it as a time zone's city, else English.
function capitalName(english, data, words) {
  const path = data.cityZones.get(english);
  if (!path) return english;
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

