// Builds the shipped geo-object lists, assets/Resources/DefaultObjectsInfo/<code>.json, one per
// offered language: every country (name in the language, capital, population, area, languages,
// currency) and the sights and animals that stand on the globe.
//
//   node tools/content/make_content.mjs
//
// Country facts come from public data packages installed into a throw-away folder:
// CLDR (Unicode license: localized country and language names, populations) and
// world-countries (ODbL: capitals, areas, languages, currencies, positions).

import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const PACKAGES = ["cldr-localenames-full@48.2.0", "cldr-core@48.2.0", "world-countries@5.1.0"];
const COUNTRY_CATEGORY = "5fb39fc287760fde635ab186";
const SIGHT_CATEGORY = "5fb4d5df87760f44c75ac6a4";
const ANIMAL_CATEGORY = "610915c78b8ed54ce294e37a";

// Language code of the lists → CLDR locale.
const LOCALES = {
  EN: "en", RU: "ru", DE: "de", FR: "fr", IT: "it", ES: "es", PT: "pt", TR: "tr", CN: "zh",
  JA: "ja", KO: "ko", DA: "da", PL: "pl", NB: "nb", AR: "ar",
};

// The summary labels of a country's description.
const LABELS = {
  EN: ["Capital", "Population", "Area", "Languages", "Currency"],
  RU: ["Столица", "Население", "Площадь", "Языки", "Валюта"],
  DE: ["Hauptstadt", "Einwohner", "Fläche", "Sprachen", "Währung"],
  FR: ["Capitale", "Population", "Superficie", "Langues", "Monnaie"],
  IT: ["Capitale", "Popolazione", "Superficie", "Lingue", "Valuta"],
  ES: ["Capital", "Población", "Superficie", "Idiomas", "Moneda"],
  PT: ["Capital", "População", "Área", "Línguas", "Moeda"],
  TR: ["Başkent", "Nüfus", "Yüzölçümü", "Diller", "Para birimi"],
  CN: ["首都", "人口", "面积", "语言", "货币"],
  JA: ["首都", "人口", "面積", "言語", "通貨"],
  KO: ["수도", "인구", "면적", "언어", "통화"],
  DA: ["Hovedstad", "Befolkning", "Areal", "Sprog", "Valuta"],
  PL: ["Stolica", "Ludność", "Powierzchnia", "Języki", "Waluta"],
  NB: ["Hovedstad", "Befolkning", "Areal", "Språk", "Valuta"],
  AR: ["العاصمة", "السكان", "المساحة", "اللغات", "العملة"],
};

// The models standing on the globe: default name, category, position, names by language.
const THINGS = [
  ["Eiffel Tower", SIGHT_CATEGORY, 48.8584, 2.2945, {
    EN: "Eiffel Tower", RU: "Эйфелева башня", DE: "Eiffelturm", FR: "Tour Eiffel", IT: "Torre Eiffel",
    ES: "Torre Eiffel", PT: "Torre Eiffel", TR: "Eyfel Kulesi", CN: "埃菲尔铁塔", JA: "エッフェル塔",
    KO: "에펠탑", DA: "Eiffeltårnet", PL: "Wieża Eiffla", NB: "Eiffeltårnet", AR: "برج إيفل" }],
  ["Statue of Liberty", SIGHT_CATEGORY, 40.6892, -74.0445, {
    EN: "Statue of Liberty", RU: "Статуя Свободы", DE: "Freiheitsstatue", FR: "Statue de la Liberté",
    IT: "Statua della Libertà", ES: "Estatua de la Libertad", PT: "Estátua da Liberdade", TR: "Özgürlük Heykeli",
    CN: "自由女神像", JA: "自由の女神像", KO: "자유의 여신상", DA: "Frihedsgudinden", PL: "Statua Wolności",
    NB: "Frihetsgudinnen", AR: "تمثال الحرية" }],
  ["Great Wall of China", SIGHT_CATEGORY, 40.4319, 116.5704, {
    EN: "Great Wall of China", RU: "Великая Китайская стена", DE: "Chinesische Mauer", FR: "Grande Muraille de Chine",
    IT: "Grande Muraglia cinese", ES: "Gran Muralla China", PT: "Grande Muralha da China", TR: "Çin Seddi",
    CN: "长城", JA: "万里の長城", KO: "만리장성", DA: "Den Kinesiske Mur", PL: "Wielki Mur Chiński",
    NB: "Den kinesiske mur", AR: "سور الصين العظيم" }],
  ["Giza Pyramids", SIGHT_CATEGORY, 29.9792, 31.1342, {
    EN: "Giza Pyramids", RU: "Пирамиды Гизы", DE: "Pyramiden von Gizeh", FR: "Pyramides de Gizeh",
    IT: "Piramidi di Giza", ES: "Pirámides de Guiza", PT: "Pirâmides de Gizé", TR: "Giza Piramitleri",
    CN: "吉萨金字塔", JA: "ギザのピラミッド", KO: "기자 피라미드", DA: "Pyramiderne i Giza",
    PL: "Piramidy w Gizie", NB: "Pyramidene i Giza", AR: "أهرامات الجيزة" }],
  ["Kangaroo", ANIMAL_CATEGORY, -25.3, 133.8, {
    EN: "Kangaroo", RU: "Кенгуру", DE: "Känguru", FR: "Kangourou", IT: "Canguro", ES: "Canguro", PT: "Canguru",
    TR: "Kanguru", CN: "袋鼠", JA: "カンガルー", KO: "캥거루", DA: "Kænguru", PL: "Kangur", NB: "Kenguru",
    AR: "كنغر" }],
  ["African Elephant", ANIMAL_CATEGORY, -2.3, 34.8, {
    EN: "African Elephant", RU: "Африканский слон", DE: "Afrikanischer Elefant", FR: "Éléphant d'Afrique",
    IT: "Elefante africano", ES: "Elefante africano", PT: "Elefante-africano", TR: "Afrika fili", CN: "非洲象",
    JA: "アフリカゾウ", KO: "아프리카코끼리", DA: "Afrikansk elefant", PL: "Słoń afrykański", NB: "Afrikansk elefant",
    AR: "فيل أفريقي" }],
  ["Polar Bear", ANIMAL_CATEGORY, 74.0, -40.0, {
    EN: "Polar Bear", RU: "Белый медведь", DE: "Eisbär", FR: "Ours polaire", IT: "Orso polare", ES: "Oso polar",
    PT: "Urso-polar", TR: "Kutup ayısı", CN: "北极熊", JA: "ホッキョクグマ", KO: "북극곰", DA: "Isbjørn",
    PL: "Niedźwiedź polarny", NB: "Isbjørn", AR: "دب قطبي" }],
];

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, "..", "..", "assets", "Resources", "DefaultObjectsInfo");
const work = mkdtempSync(join(tmpdir(), "terrella-content-"));
try {
  execFileSync("npm", ["install", "--no-save", "--silent", "--prefix", work, ...PACKAGES], { stdio: "inherit" });
  const require = createRequire(join(work, "node_modules", "index.js"));
  const countries = require("world-countries");
  const territoryInfo = require("cldr-core/supplemental/territoryInfo.json").supplemental.territoryInfo;
  const languageAlias = require("cldr-core/supplemental/aliases.json").supplemental.metadata.alias.languageAlias;
  mkdirSync(out, { recursive: true });
  for (const [code, locale] of Object.entries(LOCALES)) {
    const names = require(`cldr-localenames-full/main/${locale}/territories.json`).main[locale].localeDisplayNames.territories;
    const languages = require(`cldr-localenames-full/main/${locale}/languages.json`).main[locale].localeDisplayNames.languages;
    const number = new Intl.NumberFormat(locale.replace("zh", "zh-CN"));
    const [capital, population, area, spoken, currency] = LABELS[code];
    const languageName = (iso3, english) => {
      const short = languageAlias[iso3]?._replacement ?? iso3;
      return languages[short] ?? languages[iso3] ?? english;
    };
    const items = countries
      .filter((c) => c.cca2 && c.latlng?.length === 2)
      .map((c) => {
        const summary = [];
        if (c.capital?.length) summary.push(`${capital}: ${c.capital.join(", ")}`);
        const people = Number(territoryInfo[c.cca2]?._population);
        if (people > 0) summary.push(`${population}: ${number.format(people)}`);
        if (c.area > 0) summary.push(`${area}: ${number.format(Math.round(c.area))} km²`);
        const langs = Object.entries(c.languages ?? {}).map(([iso3, english]) => languageName(iso3, english));
        if (langs.length) summary.push(`${spoken}: ${langs.join(", ")}`);
        const money = Object.entries(c.currencies ?? {}).map(([iso, m]) => (m.symbol ? `${iso} (${m.symbol})` : iso));
        if (money.length) summary.push(`${currency}: ${money.join(", ")}`);
        return {
          default_name: c.name.common,
          name: names[c.cca2] ?? c.name.common,
          description: summary.join("\n"),
          category: COUNTRY_CATEGORY,
          "": { lat: c.latlng[0], lon: c.latlng[1] },
        };
      });
    for (const [id, category, lat, lon, localized] of THINGS)
      items.push({ default_name: id, name: localized[code], description: "", category, "": { lat, lon } });
    writeFileSync(join(out, `${code}.json`), JSON.stringify({ items }, null, 1) + "\n");
    console.log(`${code}: ${items.length} objects`);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
