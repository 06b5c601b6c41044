// The browser edition's tests, all in one headless Chromium: the bundled replay scripts through
// the page, a screenshot of the dialog, an accessibility audit with axe-core and the keyboard.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { pathToFileURL } from 'node:url';

import { erstbild } from '../../platform/web/Erstbild.mjs';
import {
  bauordner, oeffne, ruhig, serviere, spieleSkript, starteBrowser, steuerelement, wurzel,
} from './Fernsteuerung.mjs';

const laden = createRequire(import.meta.url);
const bilder = path.join(bauordner, 'bilder');
let browser;
let server;
let adresse;

before(async () => {
  browser = await starteBrowser();
  ({ adresse, server } = await serviere(bauordner));
  fs.mkdirSync(bilder, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// What the build wrote of the resource script, the colour table and the list of replay scripts;
// and the scripts of the window "Zinsentwicklung" but the one that saves into a folder that does
// not exist: the page has no folders, its "Speichern..." is a download (checked below).
const fakten = JSON.parse(fs.readFileSync(path.join(bauordner, 'ferolant-fakten.json'), 'utf8'));
function skripte() {
  const liste = fs.readFileSync(path.join(wurzel, 'tests/replay/Skripte.cmake'), 'utf8');
  const block = liste.match(/set\(FEROLANT_REPLAY_SKRIPTE_ENTWICKLUNG\s([^)]*)\)/)[1];
  const entwicklung = block.split(/\s+/)
    .filter((s) => s && !s.startsWith('#') && !s.endsWith('/speichern'));
  return [...fakten.replay_skripte, ...entwicklung];
}

function vergleiche(ergebnis, erwartetDatei, fehlerDatei) {
  assert.equal(ergebnis.ausgabe, fs.readFileSync(erwartetDatei, 'utf8'));
  if (fehlerDatei) {
    assert.equal(ergebnis.status, 2);
    assert.match(ergebnis.fehlerausgabe, new RegExp(fs.readFileSync(fehlerDatei, 'utf8').trim()));
  } else {
    assert.equal(ergebnis.status, 0, ergebnis.fehlerausgabe);
  }
}

describe('replay scripts in the page give the model output byte for byte', () => {
  for (const name of skripte()) {
    test(path.basename(name), async () => {
      const basis = path.join(wurzel, name);
      const fehler = fs.existsSync(`${basis}.fehler`) ? `${basis}.fehler` : null;
      vergleiche(await spieleSkript(browser, `${basis}.txt`), `${basis}.erwartet`, fehler);
    });
  }
  test('a file that cannot be read is refused like a malformed line', async () => {
    const r = path.join(wurzel, 'tests/replay');
    vergleiche(await spieleSkript(browser, path.join(r, 'fehlt.txt')),
               path.join(r, 'leer.erwartet'), path.join(r, 'unlesbar.fehler'));
  });
  test('"Speichern..." in "Zinsentwicklung" is a download of the CSV, saved where the tool says',
       async () => {
    const ordner = fs.mkdtempSync(path.join(bauordner, 'tmp-download-'));
    try {
      const skript = path.join(ordner, 'speichern.txt');
      const ziel = path.join(ordner, 'Zinsentwicklung.csv');
      fs.writeFileSync(skript, 'type Grundkapital 1000\ntype Zinssatz 5\ntype Laufzeit 2\nkey =\n' +
                               `save ${ziel}\n`);
      const ergebnis = await spieleSkript(browser, skript);
      assert.equal(ergebnis.status, 0, ergebnis.fehlerausgabe);
      assert.equal(ergebnis.ausgabe, '');
      assert.equal(fs.readFileSync(ziel, 'utf8'),
                   '\ufeffJahr;Kapital am Jahresanfang;Zinsen im Jahr;Zinsen seit Beginn;' +
                   'Kapital am Jahresende\r\n1;1000,00;50,00;50,00;1050,00\r\n' +
                   '2;1050,00;52,50;102,50;1102,50\r\n');
    } finally {
      fs.rmSync(ordner, { recursive: true, force: true });
    }
  });
  test('served from 127.0.0.1 as from the file system', async () => {
    const basis = path.join(wurzel, 'tests/replay/zinsen');
    vergleiche(await spieleSkript(browser, `${basis}.txt`, adresse), `${basis}.erwartet`, null);
  });
});

// Pixels of a screenshot, read back through a canvas of the page itself.
async function pixel(page, png, punkte) {
  return page.evaluate(async ({ daten, punkte: p }) => {
    const bild = new Image();
    bild.src = `data:image/png;base64,${daten}`;
    await bild.decode();
    const c = document.createElement('canvas');
    c.width = bild.width;
    c.height = bild.height;
    const k = c.getContext('2d');
    k.drawImage(bild, 0, 0);
    return { breite: bild.width, hoehe: bild.height,
             farben: p.map(([x, y]) => Array.from(k.getImageData(x, y, 1, 1).data.slice(0, 3))) };
  }, { daten: png.toString('base64'), punkte });
}

// Rectangles of the main dialog's controls, relative to its client area.
async function rechtecke(page) {
  return page.evaluate(() => {
    const client = document.querySelector('#ferolant div.fenster .client').getBoundingClientRect();
    const r = {};
    for (const el of document.querySelectorAll('#ferolant div.fenster .client > [data-id]')) {
      if (el.hidden) continue;
      const b = el.getBoundingClientRect();
      (r[el.dataset.id] ??= []).push({ x: b.left - client.left, y: b.top - client.top, b: b.width, h: b.height });
    }
    return r;
  });
}

const mitte = (r) => [Math.floor(r.x + r.b / 2), Math.floor(r.y + r.h / 2)];
const FLAECHE = fakten.farben.hintergrund;
const WEISS = fakten.farben.weiss;
const GRUEN = fakten.farben.gruen;
const id = (name) => fakten.kennungen[name];

describe('screenshot of the dialog in headless Chromium', () => {
  test('client area in the template\'s proportions, surface and field colours, both query rows', async () => {
    const page = await browser.newPage({ viewport: { width: 800, height: 700 } });
    await oeffne(page, adresse);
    const client = page.locator('#ferolant div.fenster .client');
    const vorlage = fakten.dialoge.IDD_FEROLANT_DIALOG;
    // Dialog units: a quarter of the font's average width across, an eighth of its height down.
    const einheiten = await page.evaluate((buchstaben) => {
      const k = document.createElement('canvas').getContext('2d');
      k.font = '13px "Ferolant Dialog"';
      const m = k.measureText(buchstaben);
      const n = buchstaben.length;
      return { x: Math.floor((Math.round(m.width) + Math.floor(n / 2)) / n),
               y: Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent) };
    }, fakten.buchstaben);

    const zinseszins = await client.screenshot({ path: path.join(bilder, 'zinseszins.png') });
    const r1 = await rechtecke(page);
    const frei = [2, Math.floor(r1[id('IDC_ERGEBNIS')][0].y) - 4];  // left of the fields, above the result
    const eingaben = ['IDC_GRUNDKAPITAL', 'IDC_ZINSSATZ', 'IDC_LAUFZEIT', 'IDC_ZINSJAHRE'];
    const ergebnisse = ['IDC_ERGEBNIS', 'IDC_ZINSEN_NACH'];
    const p1 = await pixel(page, zinseszins, [frei, ...eingaben.map((n) => mitte(r1[id(n)][0])),
                                              ...ergebnisse.map((n) => mitte(r1[id(n)][0]))]);
    assert.equal(p1.breite, Math.round((vorlage.breite * einheiten.x) / 4));
    assert.equal(p1.hoehe, Math.round((vorlage.hoehe * einheiten.y) / 8));
    assert.deepEqual(p1.farben, [FLAECHE, WEISS, WEISS, WEISS, WEISS, GRUEN, GRUEN]);
    for (const n of ['IDC_LBL_ZINSEN_NACH', 'IDC_LBL_JAHRE_SIND', 'IDC_ZINSJAHRE'])
      assert.ok(r1[id(n)], `${n} shows with compound interest`);
    for (const n of ['IDC_LBL_ZINSEN_PRO_JAHR', 'IDC_LBL_OHNE_ZINSESZINS'])
      assert.ok(!r1[id(n)], `${n} is hidden with compound interest`);

    await steuerelement(page, id('IDC_ZINSESZINS')).locator('input').click();
    await ruhig(page);
    const einfach = await client.screenshot({ path: path.join(bilder, 'einfach.png') });
    const r2 = await rechtecke(page);
    for (const n of ['IDC_LBL_ZINSEN_NACH', 'IDC_LBL_JAHRE_SIND', 'IDC_ZINSJAHRE'])
      assert.ok(!r2[id(n)], `${n} is hidden with simple interest`);
    const proJahr = r2[id('IDC_LBL_ZINSEN_PRO_JAHR')][0];
    // Where the years field was, the surface; the new labels are drawn in their text colour.
    const jahre = mitte(r1[id('IDC_ZINSJAHRE')][0]);
    const zeile = [];
    for (let x = Math.ceil(proJahr.x); x < proJahr.x + proJahr.b; ++x) zeile.push([x, Math.floor(proJahr.y + proJahr.h / 2)]);
    const p2 = await pixel(page, einfach, [jahre, mitte(r2[id('IDC_ZINSEN_NACH')][0]), ...zeile]);
    assert.deepEqual(p2.farben.slice(0, 2), [FLAECHE, GRUEN]);
    assert.ok(p2.farben.slice(2).some((f) => f.join() !== FLAECHE.join()), 'the label "Zinsen pro Jahr" is drawn');
    await page.close();
  });
});

// What Chromium's accessibility tree shows a screen reader, without its node numbers and the
// document's address.
async function baum(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored).map((n) => ({
    rolle: n.role?.value, name: n.name?.value, beschreibung: n.description?.value,
    eigenschaften: (n.properties ?? []).filter((e) => e.name !== 'url')
      .map((e) => `${e.name}=${JSON.stringify(e.value.value)}`).sort(),
  }));
}

// The document, what its fields hold and where the focus is, as the program left them.
const zustand = (page) => page.evaluate(() => ({
  html: document.documentElement.outerHTML,
  felder: [...document.querySelectorAll('input')].map((e) => [e.id, e.value, e.checked]),
  fokus: document.activeElement?.id,
}));

describe('the dialog the page comes with, drawn when it was built', () => {
  test('shows before the program has loaded, takes no input, is hidden from screen readers, ' +
       'and the program takes over the very elements, as drawn', async () => {
    const page = await browser.newPage({ viewport: { width: 800, height: 700 } });
    let laden;
    const geladen = new Promise((weiter) => { laden = weiter; });
    await page.route('**/ferolant.js', async (anfrage) => { await geladen; await anfrage.continue(); });
    await page.goto(adresse, { waitUntil: 'commit' });
    const dialog = page.locator('#ferolant > div.fenster[inert]');
    await dialog.waitFor();
    const gezeichnet = await page.evaluate(() => {
      const d = document.querySelector('#ferolant > div.fenster');
      window.gezeichnet = [...document.querySelectorAll('#ferolant *')];
      return d.outerHTML;
    });
    const client = page.locator('#ferolant div.fenster .client');
    const r = (await rechtecke(page))[id('IDC_GRUNDKAPITAL')][0];
    const bild = await pixel(page, await client.screenshot(), [[2, 2], mitte(r)]);
    assert.deepEqual(bild.farben, [FLAECHE, WEISS], 'the surface and the field in their colours');
    const bedienbar = (await baum(page)).filter((n) => ['dialog', 'button', 'textbox', 'checkbox'].includes(n.rolle));
    assert.deepEqual(bedienbar, [], 'a screen reader sees nothing of it yet');
    const ecke = await client.boundingBox();
    await page.mouse.click(ecke.x + mitte(r)[0], ecke.y + mitte(r)[1]);
    await page.keyboard.type('7');
    assert.equal(await page.evaluate(() => document.activeElement === document.body), true);

    laden();
    await ruhig(page);
    const danach = await page.evaluate(() => {
      const jetzt = [...document.querySelectorAll('#ferolant *')];
      return { dieselben: jetzt.length === window.gezeichnet.length &&
                          jetzt.every((el, i) => el === window.gezeichnet[i]),
               dialoge: document.querySelectorAll('.fenster').length,
               inert: document.querySelectorAll('[inert]').length };
    });
    assert.deepEqual(danach, { dieselben: true, dialoge: 1, inert: 0 });
    assert.equal(await steuerelement(page, id('IDC_GRUNDKAPITAL')).inputValue(), '', 'the key went nowhere');
    assert.equal(await page.evaluate(erstbild), gezeichnet, 'the drawing is the program\'s own first one');
    assert.equal(await fokusId(page), 1, 'the focus starts on "Beenden"');
    await page.close();
  });

  test('once taken over, page, fields, focus and accessibility tree are those of the page ' +
       'without the drawing (from the file system)', async () => {
    const zustaende = [];
    for (const datei of ['rohseite.html', 'index.html']) {
      const page = await browser.newPage();
      await oeffne(page, pathToFileURL(path.join(bauordner, datei)).href);
      zustaende.push({ ...(await zustand(page)), baum: await baum(page) });
      await page.close();
    }
    const [ohne, mit] = zustaende.map(({ html, ...rest }) => [html, rest]);
    assert.ok(mit[0] === ohne[0], 'the same document');
    assert.deepEqual(mit[1], ohne[1]);
  });

  for (const [was, fehlt] of [['script', ['ferolant.js']],
                              ['WebAssembly', ['ferolant.wasm', 'ferolant-wasm.js']]]) {
    test(`without the program's ${was} the drawing goes, which would look ready and take no input, and the page says so`,
         async () => {
      const page = await browser.newPage();
      for (const datei of fehlt) await page.route(`**/${datei}`, (anfrage) => anfrage.abort());
      await page.goto(adresse, { waitUntil: 'commit' });
      await page.waitForFunction(() => document.readyState !== 'loading' && !document.querySelector('.fenster'),
                                 null, { timeout: 10000 });
      const meldung = page.getByRole('alert');
      assert.equal(await meldung.textContent(), 'Ferolant konnte nicht geladen werden.');
      assert.equal(await meldung.isVisible(), true);
      assert.equal(await page.getByRole('button', { name: 'Seite neu laden' }).isVisible(), true);
      await page.close();
    });
  }

  test('with scripts off the page says what it needs and shows no drawing', async () => {
    const page = await browser.newPage({ javaScriptEnabled: false });
    await page.goto(adresse);
    assert.equal(await page.locator('#ferolant > div.fenster').isVisible(), false);
    assert.equal(await page.locator('noscript p').textContent(), 'Ferolant braucht JavaScript.');
    assert.equal(await page.locator('noscript p').isVisible(), true);
    await page.close();
  });
});

async function axe(page) {
  await page.addScriptTag({ path: laden.resolve('axe-core/axe.min.js') });
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => ({ id: v.id, ziele: v.nodes.map((n) => n.target.join(' ')) })));
}

describe('accessibility audit with axe-core', () => {
  test('no violation but the contrast the template\'s colours force', async () => {
    const page = await browser.newPage();
    await oeffne(page, adresse);
    // color-contrast: the field labels are blue RGB(0, 0, 255) on the blue surface
    // RGB(0, 164, 211), about 3:1, as the dialog's colour answers give them; nothing else may
    // be reported, and that rule only for statics of the dialog.
    const pruefe = (verstoesse) => {
      for (const v of verstoesse) {
        assert.equal(v.id, 'color-contrast', JSON.stringify(v));
        for (const z of v.ziele) assert.match(z, /^#element-\d+$/);
      }
    };
    const verstoesse = await axe(page);
    pruefe(verstoesse);
    const statiken = await page.evaluate((ziele) => ziele.every((z) => document.querySelector(z).classList.contains('statik')),
                                         verstoesse.flatMap((v) => v.ziele));
    assert.ok(statiken, 'only labels fall short of the contrast');

    // With a message box open as well: a key pressed while the term is too long.
    await steuerelement(page, id('IDC_LAUFZEIT')).fill('150');
    await ruhig(page);
    await steuerelement(page, id('IDC_TASTE_1')).click();
    await page.waitForSelector('dialog.meldung[open]');
    await ruhig(page);
    pruefe(await page.evaluate(async () => (await window.axe.run(document)).violations
      .map((v) => ({ id: v.id, ziele: v.nodes.map((n) => n.target.join(' ')) }))));
    await page.close();
  });
});

describe('labels', () => {
  // Each field is named by the labels it points at, each of them showing; the interest field
  // follows the option display to the simple-interest labels and back.
  const beschriftungen = (page, feld) => page.evaluate((el) => {
    const ids = (el.querySelector('input') ?? el).getAttribute('aria-labelledby') ?? '';
    return ids.split(' ').filter(Boolean).map((i) => {
      const l = document.getElementById(i);
      return { sichtbar: !!l && l.offsetParent !== null, text: l ? l.textContent : null };
    });
  }, feld);
  const felder = ['IDC_GRUNDKAPITAL', 'IDC_ZINSSATZ', 'IDC_LAUFZEIT', 'IDC_ERGEBNIS',
                  'IDC_ZINSJAHRE', 'IDC_ZINSEN_NACH'];

  test('every field is labelled by the labels that show beside it, in both modes', async () => {
    const page = await browser.newPage();
    await oeffne(page, adresse);
    const zinsen = {};
    for (const modus of ['mit', 'ohne']) {
      for (const name of felder) {
        const feld = await steuerelement(page, id(name)).elementHandle();
        if (!(await feld.isVisible())) continue;
        const labels = await beschriftungen(page, feld);
        assert.ok(labels.length > 0, `${name} has a label (${modus})`);
        for (const l of labels) assert.ok(l.sichtbar, `${name}: "${l.text}" shows (${modus})`);
        if (name === 'IDC_ZINSEN_NACH') zinsen[modus] = labels.map((l) => l.text).join(' ');
        const text = labels.map((l) => l.text).join(' ');
        assert.equal(await page.getByRole('textbox', { name: text, exact: true }).count(), 1,
                     `${name} is named "${text}" (${modus})`);
      }
      await steuerelement(page, id('IDC_ZINSESZINS')).click();
      await ruhig(page);
    }
    assert.notEqual(zinsen.mit, zinsen.ohne, 'the interest field follows the option display');
    await page.close();
  });
});

const fokusId = (page) => page.evaluate(() => {
  let el = document.activeElement;
  while (el && !(el.dataset && el.dataset.id)) el = el.parentElement;
  return el ? Number(el.dataset.id) : null;
});

describe('keyboard', () => {
  test('a whole calculation with Tab, typing and Space; Escape refused; Enter ends', async () => {
    const page = await browser.newPage();
    await oeffne(page, adresse);
    assert.equal(await fokusId(page), 1, 'the focus starts on "Beenden"');
    const tab = async () => { await page.keyboard.press('Tab'); await ruhig(page); return fokusId(page); };
    assert.equal(await tab(), id('IDC_GRUNDKAPITAL'));
    await page.keyboard.type('1000');
    assert.equal(await tab(), id('IDC_ZINSSATZ'));
    await page.keyboard.type('5');
    assert.equal(await tab(), id('IDC_LAUFZEIT'));
    await page.keyboard.type('3');
    // Tab runs in template order over every visible tab stop up to "=".
    const weg = [];
    for (let i = 0; i < 40 && weg.at(-1) !== id('IDC_TASTE_GLEICH'); ++i) weg.push(await tab());
    const erwartet = await page.evaluate(() => [...document.querySelectorAll('#ferolant div.fenster .client > [data-id]')]
      .filter((el) => !el.hidden && !el.classList.contains('statik') && el.tabIndex !== -1 &&
                      !(el.querySelector('input') || el).disabled)
      .map((el) => Number(el.dataset.id)));
    const abLaufzeit = erwartet.slice(erwartet.indexOf(id('IDC_LAUFZEIT')) + 1);
    assert.deepEqual(weg, abLaufzeit.slice(0, weg.length));
    await page.keyboard.press('Space');
    await ruhig(page);
    const lies = (n) => steuerelement(page, id(n)).inputValue();
    assert.equal(await lies('IDC_ERGEBNIS'), '1157.63 €');
    assert.equal(await lies('IDC_ZINSEN_NACH'), '157.63 €');
    assert.match(await page.locator('#ansage').textContent(), /1157\.63 €/);

    // A typed character outside Windows-1252 becomes "?", as the program's fields hold it.
    await steuerelement(page, id('IDC_ZINSJAHRE')).focus();
    await ruhig(page);
    await page.keyboard.press('Control+A');
    await page.keyboard.type('2Ω');
    await ruhig(page);
    assert.equal(await lies('IDC_ZINSJAHRE'), '2?');
    await steuerelement(page, id('IDC_TASTE_GLEICH')).focus();
    await ruhig(page);

    // Escape is refused: the dialog stays.
    await page.keyboard.press('Escape');
    await ruhig(page);
    assert.equal(await page.locator('#ferolant div.fenster').count(), 1);

    // Space on the check box turns it and the query row with it.
    assert.equal(await tab(), id('IDC_ZINSESZINS'));
    await page.keyboard.press('Space');
    await ruhig(page);
    assert.equal(await steuerelement(page, id('IDC_ZINSESZINS')).locator('input').isChecked(), false);
    assert.equal(await steuerelement(page, id('IDC_ZINSJAHRE')).isVisible(), false);

    // Enter in a field presses "Beenden"; the page offers to start again.
    await steuerelement(page, id('IDC_GRUNDKAPITAL')).focus();
    await ruhig(page);
    await page.keyboard.press('Enter');
    await page.waitForSelector('#ferolant[data-beendet]');
    assert.match(await page.locator('#ferolant').textContent(), /Ferolant wurde beendet\./);
    await page.getByRole('button', { name: 'Ferolant neu starten' }).click();
    await ruhig(page);
    assert.equal(await fokusId(page), 1);
    await page.close();
  });

  test('the About box through the context menu, and back', async () => {
    const page = await browser.newPage();
    await oeffne(page, adresse);
    await page.keyboard.press('Shift+F10');
    await ruhig(page);
    const menue = page.getByRole('menu');
    await menue.waitFor();
    const eintraege = await menue.getByRole('menuitem').allTextContents();
    assert.ok(eintraege.includes('Info über Ferolant...'), eintraege.join('|'));
    await page.keyboard.press('i');
    await page.waitForSelector('dialog.fenster[open]');
    await ruhig(page);
    const info = page.locator('dialog.fenster[open]');
    assert.match(await info.textContent(), /Info über Ferolant.*Ferolant, Version 1\.0.*Copyright/s);
    assert.equal(await fokusId(page), 1, 'the focus is on OK');
    await page.keyboard.press('Enter');
    await ruhig(page);
    assert.equal(await page.locator('dialog.fenster[open]').count(), 0);
    assert.equal(await fokusId(page), 1, 'back on "Beenden"');
    // The main dialog still works.
    await steuerelement(page, id('IDC_TASTE_C_ALL')).click();
    await ruhig(page);
    assert.equal(await page.locator('#ferolant div.fenster').count(), 1);
    await page.close();
  });
});

describe('the window "Zinsentwicklung" in the page', () => {
  test('a table with a caption and column headers, the chart a named picture (Chromium\'s tree)',
       async () => {
    const page = await browser.newPage();
    try {
      await oeffne(page);
      for (const [id, text] of [[1003, '1000'], [1001, '5'], [1002, '3']]) {
        await steuerelement(page, id).click();
        await page.keyboard.type(text);
      }
      await steuerelement(page, 1018).click();
      await ruhig(page);
      await steuerelement(page, 1).focus();
      await page.keyboard.press('Shift+F10');
      await page.locator('.menue [role="menuitem"]', { hasText: 'Zinsentwicklung...' }).first().click();
      const fenster = page.locator('.fenster:has([data-id="1101"])').first();
      await fenster.waitFor();
      await ruhig(page);
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const namen = (rolle) => nodes.filter((n) => n.role?.value === rolle && !n.ignored)
        .map((n) => n.name?.value ?? '');
      assert.deepEqual(namen('table'), ['Zinsentwicklung']);
      assert.deepEqual(namen('columnheader'), ['Jahr', 'Kapital am Jahresanfang', 'Zinsen im Jahr',
                                               'Zinsen seit Beginn', 'Kapital am Jahresende']);
      assert.deepEqual(namen('cell').slice(5, 10),
                       ['2', '1050.00 €', '52.50 €', '102.50 €', '1102.50 €']);
      assert.ok(namen('image').includes('Kapital von 1000.00 € auf 1157.63 € in 3 Jahren'),
                namen('image').join('|'));
      await page.screenshot({ path: path.join(bilder, 'zinsentwicklung.png') });
      await fenster.locator('[data-id="2"]').click();
      await fenster.waitFor({ state: 'detached' });
    } finally {
      await page.close();
    }
  });
});
