// The content tool refuses a broken object source, naming the file and the field.

import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { LANGUAGES, describe, loadObjects } from "../../tools/content/objects.mjs";

const ANIMAL_ROWS = readFileSync(new URL("../../tools/content/objects/animal_rows.json", import.meta.url), "utf8");

const LOCAL = { EN: "Tower", RU: "Башня", DE: "Turm", FR: "Tour", IT: "Torre", ES: "Torre de piedra", PT: "Torre de pedra",
  TR: "Kule", CN: "塔", JA: "塔の家", KO: "탑", DA: "Tårn", PL: "Wieża", NB: "Tårnet", AR: "برج" };

function sight() {
  const texts = {};
  for (const code of LANGUAGES)
    texts[code] = { name: LOCAL[code], summary: [["Country", "France"], ["Built", "1889"], ["Height", "330 m"]], facts: ["One.", "Two.", "Three."] };
  for (const code of ["CN", "JA"]) texts[code].facts = ["一。", "二。", "三。"];
  return { default_name: "Tower", kind: "sight", lat: 48.85, lon: 2.29, icon: "twemoji:1f5fc", model: "tower", texts };
}

function load(sources) {
  const root = mkdtempSync(join(tmpdir(), "objects-test-"));
  try {
    for (const [folder, name, source] of sources) {
      mkdirSync(join(root, folder), { recursive: true });
      writeFileSync(join(root, folder, name), typeof source === "string" ? source : JSON.stringify(source));
    }
    return loadObjects(root);
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
}

test("a good source is read and described in the panels' format", () => {
  const [o] = load([["sights", "Tower.json", sight()]]);
  assert.equal(describe(o.texts.EN), "Country: France\nBuilt: 1889\nHeight: 330 m@One.\nTwo.\nThree.");
});

const BROKEN = [
  ["a missing language", (s) => delete s.texts.KO, /Tower\.json: texts\.KO: missing language/],
  ["two summary rows", (s) => s.texts.DE.summary.pop(), /texts\.DE\.summary: three to five rows/],
  ["two facts", (s) => s.texts.FR.facts.pop(), /texts\.FR\.facts: three to eight facts/],
  ["a colon in a value", (s) => (s.texts.EN.summary[1][1] = "10:30"), /texts\.EN\.summary\[1\]\[1\]/],
  ["an @ in a fact", (s) => (s.texts.RU.facts[0] = "a@b"), /texts\.RU\.facts\[0\]/],
  ["a line break in a fact", (s) => (s.texts.IT.facts[2] = "a\nb"), /texts\.IT\.facts\[2\]/],
  ["ASCII punctuation in Japanese", (s) => (s.texts.JA.facts[1] = "塔, 塔."), /texts\.JA\.facts\[1\]: use full-width/],
  ["a latitude out of range", (s) => (s.lat = 95), /Tower\.json: lat:/],
  ["an unknown model", (s) => (s.model = "castle"), /Tower\.json: model:/],
  ["the English name unlisted", (s) => (s.texts.PL.name = "Tower"), /texts\.PL\.name: is the English name/],
  ["a listed exception that is translated", (s) => (s.name_as_english = ["DE"]), /name_as_english: lists DE/],
  ["the wrong kind for its folder", (s) => (s.kind = "animal"), /Tower\.json: kind:/],
  ["no picture", (s) => delete s.icon, /Tower\.json: icon: missing: every object needs a picture/],
  ["a picture of no known set", (s) => (s.icon = "clipart:tower"), /Tower\.json: icon: "set:picture"/],
  ["a picture named in another set's form", (s) => (s.icon = "openmoji:1f5fc"), /icon: a openmoji picture is upper-case hex/],
  ["a drawn picture that is not there", (s) => (s.icon = "drawn:Tower"), /Tower\.json: icon: there is no picture .*pictures\/Tower\.svg/],
];

for (const [what, breakIt, message] of BROKEN)
  test(`refuses ${what}`, () => {
    const s = sight();
    breakIt(s);
    assert.throws(() => load([["sights", "Tower.json", s]]), message);
  });

test("a file may be named in plain letters", () => {
  for (const [file, name] of [["Sagrada_Familia.json", "Sagrada Família"], ["Saint_Basils_Cathedral.json", "Saint Basil's Cathedral"], ["Mont_Saint_Michel.json", "Mont-Saint-Michel"]])
    assert.equal(load([["sights", file, { ...sight(), default_name: name }]])[0].defaultName, name);
});

test("refuses a file not named after its default name, and a duplicate default name", () => {
  assert.throws(() => load([["sights", "Eiffel.json", sight()]]), /Eiffel\.json: default_name: the file should be named Tower\.json/);
  const plant = { ...sight(), kind: "plant", icon: "twemoji:1f333" };
  delete plant.model;
  assert.throws(() => load([["sights", "Tower.json", sight()], ["plants", "Tower.json", plant]]), /plants\/Tower\.json: default_name: "Tower" is also in/);
});

test("refuses a people or a plant with only its name in a language", () => {
  for (const [folder, kind] of [["peoples", "people"], ["plants", "plant"]]) {
    const s = { ...sight(), kind, icon: "twemoji:26fa" };
    delete s.model;
    s.texts.AR = { name: "برج" };
    assert.throws(() => load([[folder, "Tower.json", s]]), /Tower\.json: texts\.AR\.summary: three to five rows/);
  }
});

test("refuses one picture for two objects, a drawn one copied under another name too", () => {
  const other = { ...sight(), default_name: "Other Tower" };
  assert.throws(() => load([["sights", "Tower.json", sight()], ["sights", "Other_Tower.json", other]]),
    /Tower\.json: icon: "twemoji:1f5fc" is already the picture of .*Other_Tower\.json; each object needs its own/);
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><path d="M0 0h36v36z"/></svg>';
  const drawn = [["pictures", "Tower.svg", svg], ["pictures", "Copy.svg", svg]];
  assert.throws(() => load([...drawn, ["sights", "Tower.json", { ...sight(), icon: "drawn:Tower" }], ["sights", "Other_Tower.json", { ...other, icon: "drawn:Copy" }]]),
    /icon: "drawn:Tower" is already the picture of/);
  assert.equal(load([...drawn, ["sights", "Tower.json", { ...sight(), icon: "drawn:Tower" }], ["sights", "Other_Tower.json", other]]).length, 2);
});

function whale() {
  const s = { ...sight(), default_name: "Whale", kind: "animal", icon: "twemoji:1f40b", status: { iucn: "EN", year: 2018 }, size: { metres: 30, source: "A book" } };
  delete s.model;
  return s;
}

function loadAnimal(s) {
  return load([[".", "animal_rows.json", ANIMAL_ROWS], ["animals", "Whale.json", s]])[0];
}

test("an animal gets its Red List row and, with a size, how big it is next to a child", () => {
  const o = loadAnimal(whale());
  assert.deepEqual(o.texts.EN.summary.at(-1), ["Conservation status", "Endangered (IUCN Red List, 2018)"]);
  assert.equal(o.texts.EN.facts.at(-1), "This animal is about 20 times your height.");
  assert.equal(o.texts.RU.facts.at(-1), "Это животное примерно в 20 раз больше твоего роста.");
  const sizes = [[1.9, "RU", "Это животное примерно в 1,5 раза больше твоего роста."], [3, "AR", "يبلغ طول هذا الحيوان نحو ضعفي طولك."],
    [1.4, "EN", "This animal is about your height."], [0.7, "DE", "Dieses Tier ist etwa halb so groß wie du."]];
  for (const [metres, code, fact] of sizes) assert.equal(loadAnimal({ ...whale(), size: { metres, source: "A book" } }).texts[code].facts.at(-1), fact);
  const unrated = loadAnimal({ ...whale(), status: { iucn: "NE" }, size: undefined });
  assert.deepEqual(unrated.texts.EN.summary.at(-1), ["Conservation status", "Not Evaluated (IUCN Red List)"]);
  assert.equal(unrated.texts.EN.facts.length, 3);
});

const BROKEN_ANIMALS = [
  ["no status", (s) => delete s.status, /Whale\.json: status:/],
  ["a category the Red List has not", (s) => (s.status.iucn = "XX"), /Whale\.json: status:/],
  ["an assessment without its year", (s) => delete s.status.year, /status\.year: the assessment's year/],
  ["a year for an animal not evaluated", (s) => (s.status = { iucn: "NE", year: 2020 }), /status\.year: a category NE has no year/],
  ["a size without its source", (s) => delete s.size.source, /Whale\.json: size:/],
  ["a size too small to compare", (s) => (s.size.metres = 0.1), /size\.metres: too small/],
];

for (const [what, breakIt, message] of BROKEN_ANIMALS)
  test(`refuses an animal with ${what}`, () => {
    const s = whale();
    breakIt(s);
    assert.throws(() => loadAnimal(s), message);
  });

test("refuses a status on a sight", () => {
  assert.throws(() => load([["sights", "Tower.json", { ...sight(), status: { iucn: "LC", year: 2020 } }]]), /Tower\.json: status: unknown member/);
});
