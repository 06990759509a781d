// Builds the spoken forms of the shipped texts, assets/Resources/Spoken/<code>.txt (one
// "shown<TAB>spoken" pair a line), which the read-aloud voice speaks instead of the shown text:
//   JA  the kana reading of every text and kanji word a panel, the achievements or the
//       interface can speak, read by MeCab with the IPA dictionary (Debian's mecab and
//       mecab-ipadic-utf8), in its pronunciation (は as わ, long vowels as ー); the words MeCab
//       has no reading for are read in tools/speech/ja_readings.tsv ("word<TAB>kana"), which
//       also reads the Latin words and signs the Japanese voice would spell letter by letter;
//       where MeCab reads kana text wrongly, tools/speech/ja_fixes.tsv ("as read<TAB>as meant")
//       mends the readings;
//   AR  the vowelled texts and words of tools/speech/ar_vowelled.txt, one a line; each is
//       spoken for the shipped text it spells without its marks, and must spell one; the
//       signs of tools/speech/ar_readings.tsv ("sign<TAB>words") are read in words.
//
//   node tools/speech/make_spoken.mjs           checks the sources, then writes the assets
//   node tools/speech/make_spoken.mjs --check   checks that the assets are what it would write

import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const RESOURCES = join(ROOT, "assets", "Resources");
const HERE = join(ROOT, "tools", "speech");

export class SpokenError extends Error {}

const read = (path) => readFileSync(path, "utf8");

// Every text of the language the program can speak: the interface's words, the achievements,
// and the names and descriptions of the shipped objects.
export function shippedTexts(code) {
  const texts = [];
  for (const line of read(join(RESOURCES, "Languages", `${code}.txt`)).split("\n")) {
    const colon = line.indexOf(": ");
    if (colon > 0) texts.push(line.slice(colon + 2));
  }
  const [head, ...rows] = read(join(RESOURCES, "localization.txt")).split("\n");
  const column = head.split("\t").indexOf(code);
  for (const row of rows) if (row.split("\t")[column]) texts.push(row.split("\t")[column]);
  const tag = code.toLowerCase();
  for (const file of ["loc.xml", "user_loc.xml", "fake_update_loc.xml"])
    for (const [, text] of read(join(RESOURCES, file)).matchAll(new RegExp(`<${tag}>([^<]*)</${tag}>`, "g")))
      texts.push(text.replaceAll("&amp;", "&").replaceAll("&lt;", "<").replaceAll("&gt;", ">").replaceAll("&quot;", '"'));
  const achievements = JSON.parse(read(join(RESOURCES, "Achievements.json")));
  for (const text of [achievements.popup_title[code], achievements.panel_title[code],
                      ...achievements.achievements.map((a) => a.description[code])])
    if (text) texts.push(text);
  for (const item of JSON.parse(read(join(RESOURCES, "DefaultObjectsInfo", `${code}.json`))).items)
    texts.push(item.name ?? "", item.description ?? "");
  return texts.filter((t) => t);
}

// The pieces a text is shown in: its lines, and a row's label and value apart.
export function pieces(text) {
  const out = new Set();
  for (const line of text.split(/[\n@]/)) {
    const trimmed = line.trim();
    if (!trimmed) continue;
    out.add(trimmed);
    for (const part of trimmed.split(/: |：/)) if (part.trim()) out.add(part.trim());
  }
  return [...out];
}

const KANJI = /[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff々〆]/u;
const HIRAGANA_ONLY = /^[\u3041-\u309f]+$/u;
const toHiragana = (kana) => kana.replace(/[\u30a1-\u30f6]/gu, (c) => String.fromCodePoint(c.codePointAt(0) - 0x60));

function readTable(path) {
  const table = new Map();
  for (const [n, line] of read(path).split("\n").entries()) {
    if (!line || line.startsWith("#")) continue;
    const [word, kana, ...rest] = line.split("\t");
    if (!word || !kana || rest.length || KANJI.test(kana)) throw new SpokenError(`${path}:${n + 1}: want "word<TAB>reading"`);
    table.set(word, kana);
  }
  return table;
}

// MeCab's tokens of each piece: [surface, pronunciation or undefined].
function tokenize(list) {
  const out = execFileSync("mecab", [], { input: list.join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 28 });
  const result = [];
  let tokens = [];
  for (const line of out.split("\n")) {
    if (line === "EOS") { result.push(tokens); tokens = []; continue; }
    if (!line) continue;
    const [surface, features = ""] = line.split("\t");
    const pron = features.split(",")[8];
    tokens.push([surface, pron && pron !== "*" ? pron : undefined]);
  }
  if (result.length !== list.length) throw new SpokenError(`mecab answered ${result.length} of ${list.length} lines`);
  return result;
}

const PLACEHOLDER = /\{\d+\}/gu;
const STAND_IN = "１";  // a number for MeCab where a text's {0} is filled in
// A kana-only form shorter than this is not kept: "は" alone would turn every は into わ.
const SHORTEST_KANA_FORM = 4;

function kanaOf(surface, pron, readings) {
  if (readings.has(surface)) return readings.get(surface);
  return pron && (KANJI.test(surface) || HIRAGANA_ONLY.test(surface)) ? toHiragana(pron) : undefined;
}

// A form is kept when it reads kanji, or when it is long enough to change kana safely.
const worthKeeping = (shown, spoken) =>
  spoken !== shown && (KANJI.test(shown) || [...shown].length >= SHORTEST_KANA_FORM);

export function japaneseForms(texts, readings, fixes = new Map()) {
  const list = [...new Set(texts.flatMap(pieces))].filter((p) => KANJI.test(p) || /[はへを]/u.test(p));
  const forms = new Map(), words = new Map(), missing = new Set();
  // A text with places to fill is read whole, its places standing in as numbers; each stretch
  // between them is kept as a form of its own, read as in the whole.
  const filled = list.map((piece) => piece.replace(PLACEHOLDER, STAND_IN));
  const tokenized = tokenize(filled);
  list.forEach((piece, i) => {
    const stretches = [["", ""]];
    const text = filled[i], places = piece.includes("{");
    let at = 0;
    // MeCab leaves out the spaces between its tokens: they are put back from the text.
    const add = (shown, spoken) => {
      stretches[stretches.length - 1][0] += shown;
      stretches[stretches.length - 1][1] += spoken;
    };
    for (const [surface, pron] of tokenized[i]) {
      const found = text.indexOf(surface, at);
      if (found < 0) return;
      add(text.slice(at, found), text.slice(at, found));
      at = found + surface.length;
      if (surface === STAND_IN && places) { stretches.push(["", ""]); continue; }
      const kana = kanaOf(surface, pron, readings);
      if (KANJI.test(surface) && !kana) missing.add(surface);
      add(surface, kana ?? surface);
      if (KANJI.test(surface) && kana) {
        const counts = words.get(surface) ?? new Map();
        counts.set(kana, (counts.get(kana) ?? 0) + 1);
        words.set(surface, counts);
      }
    }
    add(text.slice(at), text.slice(at));
    const literal = piece.split(PLACEHOLDER);
    // NOTE: MeCab may join a place to its neighbour; such a text keeps only its words' forms.
    if (literal.length !== stretches.length || literal.some((l, k) => l !== stretches[k][0])) return;
    for (const [shown, spoken] of stretches)
      if (worthKeeping(shown, spoken) && !forms.has(shown)) forms.set(shown, spoken);
  });
  if (missing.size) throw new SpokenError(`no reading for ${[...missing].join(" ")}: add it to tools/speech/ja_readings.tsv`);
  // A word read in more than one way is spoken as it is read most often.
  for (const [word, counts] of words)
    if (!forms.has(word)) forms.set(word, [...counts].sort((a, b) => b[1] - a[1])[0][0]);
  for (const [word, kana] of readings) forms.set(word, kana);
  const unused = new Set(fixes.keys());
  for (const [shown, spoken] of forms) {
    let mended = spoken;
    for (const [wrong, right] of fixes) if (mended.includes(wrong)) { mended = mended.replaceAll(wrong, right); unused.delete(wrong); }
    if (mended === shown) forms.delete(shown);
    else forms.set(shown, mended);
  }
  if (unused.size) throw new SpokenError(`ja_fixes.tsv: ${[...unused].join(" ")} is read nowhere`);
  return forms;
}

const ARABIC_MARKS = /[\u064b-\u0652\u0670]/gu;
const bare = (text) => text.replace(ARABIC_MARKS, "");
// NOTE: espeak-ng 1.51 reads a vowel on a doubled letter only when it follows the shadda; the
// canonical order puts it first.
const shaddaFirst = (text) => text.replace(/([\u064b-\u0650])\u0651/gu, "\u0651$1");

export function arabicForms(texts, vowelled, readings = new Map()) {
  const shown = new Map();
  for (const piece of texts.flatMap(pieces))
    for (const part of [piece, ...piece.split(/[\s،.!?؟:]+/u)]) if (part) shown.set(bare(part), part);
  const forms = new Map();
  for (const text of vowelled) {
    const original = shown.get(bare(text));
    if (!original) throw new SpokenError(`ar_vowelled.txt: "${text}" spells no shipped Arabic text or word`);
    if (text !== original) forms.set(original, shaddaFirst(text));
  }
  for (const [sign, words] of readings) {
    if (!shown.has(bare(sign))) throw new SpokenError(`ar_readings.tsv: "${sign}" is no shipped Arabic word`);
    forms.set(sign, shaddaFirst(words));
  }
  return forms;
}

const serialize = (forms) =>
  [...forms].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)).map(([shown, spoken]) => `${shown}\t${spoken}\n`).join("");

export function buildAssets() {
  const vowelled = read(join(HERE, "ar_vowelled.txt")).split("\n").map((l) => l.trim()).filter((l) => l && !l.startsWith("#"));
  return {
    JA: serialize(japaneseForms(shippedTexts("JA"), readTable(join(HERE, "ja_readings.tsv")),
                                readTable(join(HERE, "ja_fixes.tsv")))),
    AR: serialize(arabicForms(shippedTexts("AR"), vowelled, readTable(join(HERE, "ar_readings.tsv")))),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    const assets = buildAssets();
    const check = process.argv.includes("--check");
    for (const [code, text] of Object.entries(assets)) {
      const path = join(RESOURCES, "Spoken", `${code}.txt`);
      if (check) {
        let shipped = "";
        try { shipped = read(path); } catch {}
        if (shipped !== text) throw new SpokenError(`${path} is not what the sources make: run node tools/speech/make_spoken.mjs`);
      } else {
        mkdirSync(dirname(path), { recursive: true });
        writeFileSync(path, text);
        console.log(`${path}: ${text.split("\n").length - 1} forms`);
      }
    }
  } catch (error) {
    if (!(error instanceof SpokenError)) throw error;
    console.error(`make_spoken: ${error.message}`);
    process.exit(1);
  }
}
