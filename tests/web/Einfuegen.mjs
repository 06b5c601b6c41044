// Pasting into the page's fields: a NUL is dropped and what follows it stays; a field of 1, 3
// and 8 million characters is computed as the native program computes it, and texts beyond
// what the page's memory holds (64 MiB) are refused with a message box; either way the page
// goes on answering.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { oeffne, ruhig, starteBrowser, steuerelement, wurzel } from './Fernsteuerung.mjs';

const resource = fs.readFileSync(path.join(wurzel, 'res/resource.h'), 'utf8');
const id = (name) => Number(resource.match(new RegExp(`#define\\s+${name}\\s+(\\d+)`))[1]);
// The box's text as the layer gives it (platform/layer/MessageBox.h), its lines joined.
const layer = fs.readFileSync(path.join(wurzel, 'platform/layer/MessageBox.h'), 'utf8');
const zuLang = [...layer.match(/kSpeicherText =([^;]*);/)[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)]
  .map((m) => m[1].replace(/\\n/g, '\n')).join('');
const titel = layer.match(/kSpeicherTitel = "([^"]*)"/)[1];

let browser;
before(async () => { browser = await starteBrowser(); });
after(async () => { await browser?.close(); });

const feld = (page, name) => steuerelement(page, id(name));
const wert = (page, name) => feld(page, name).inputValue();

// The boxes that are open, read and closed with OK in turn.
async function meldungen(page) {
  const gelesen = [];
  await ruhig(page);
  for (;;) {
    const box = page.locator('dialog.meldung[open]');
    if ((await box.count()) === 0) return gelesen;
    gelesen.push({ titel: await box.first().locator('.titelleiste h2').textContent(),
                   text: await box.first().locator('.meldungstext').textContent() });
    await box.first().locator('.meldungsknoepfe button').click();
    await ruhig(page);
  }
}

async function klicke(page, name) {
  await steuerelement(page, id(name)).click();
  return meldungen(page);
}

async function tippe(page, name, text) {
  await feld(page, name).click();
  await ruhig(page);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await ruhig(page);
}

// Pastes into the principal through the clipboard, which the function fills in the page (a
// long text is made there: the driver's connection would take long to carry it).
async function fuegeEin(page, kopiere, arg) {
  await feld(page, 'IDC_GRUNDKAPITAL').click();
  await ruhig(page);
  await page.evaluate(kopiere, arg);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Control+V');
  return meldungen(page);
}

async function neueSeite() {
  const kontext = await browser.newContext();
  await kontext.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await kontext.newPage();
  await oeffne(page);
  return { kontext, page };
}

test('a NUL in pasted text is dropped and nothing after it is lost', async () => {
  const { kontext, page } = await neueSeite();
  try {
    assert.deepEqual(await fuegeEin(page, () => navigator.clipboard.writeText('12\u0000 34')), []);
    assert.equal(await wert(page, 'IDC_GRUNDKAPITAL'), '12 34');
    await klicke(page, 'IDC_TASTE_GLEICH');
    assert.equal(await wert(page, 'IDC_GRUNDKAPITAL'), '12 34');
  } finally {
    await kontext.close();
  }
});

const Mio = 1000 * 1000;
for (const mio of [1, 3, 8, 20, 32]) {
  test(`${mio} million characters pasted into "Grundkapital", then "=" and a key`, { timeout: 300000 },
       async () => {
    const { kontext, page } = await neueSeite();
    try {
      await tippe(page, 'IDC_ZINSSATZ', '5');
      await tippe(page, 'IDC_LAUFZEIT', '2');
      const laenge = mio * Mio;
      const beimEinfuegen = await fuegeEin(
        page, (n) => navigator.clipboard.writeText(`1000,${'0'.repeat(n - 5)}`), laenge);
      const gleich = await klicke(page, 'IDC_TASTE_GLEICH');
      const taste = await klicke(page, 'IDC_TASTE_1');
      const erwartet = { titel, text: zuLang };
      if (mio <= 8) {
        // As natively: the comma became a point, the result is that of 1000 at 5 % over two
        // years, and the key appended its digit.
        assert.deepEqual([...beimEinfuegen, ...gleich, ...taste], []);
        const g = await wert(page, 'IDC_GRUNDKAPITAL');
        assert.equal(g.length, laenge + 1);
        assert.ok(g.startsWith('1000.000') && g.endsWith('01'));
        assert.equal(await wert(page, 'IDC_ERGEBNIS'), '1102.50 €');
        assert.equal(await wert(page, 'IDC_ZINSEN_NACH'), '102.50 €');
      } else if (mio === 20) {
        // The field takes the text, but "=" and the key cannot copy it: each says so and the
        // fields stay as they were.
        assert.deepEqual(beimEinfuegen, []);
        assert.deepEqual(gleich, [erwartet]);
        assert.deepEqual(taste, [erwartet]);
        const g = await wert(page, 'IDC_GRUNDKAPITAL');
        assert.equal(g.length, laenge);
        assert.ok(g.startsWith('1000,000'));
        assert.equal(await wert(page, 'IDC_ERGEBNIS'), '');
      } else {
        // Too long to take at all: the field shows what it held before the paste, and the
        // commands work on that.
        assert.deepEqual(beimEinfuegen, [erwartet]);
        assert.deepEqual([...gleich, ...taste], []);
        assert.equal(await wert(page, 'IDC_GRUNDKAPITAL'), '1');
        assert.equal(await wert(page, 'IDC_ERGEBNIS'), '0.00 €');
      }
      // The page still answers: "C ALL" and a calculation of ordinary size.
      assert.deepEqual(await klicke(page, 'IDC_TASTE_C_ALL'), []);
      assert.equal(await wert(page, 'IDC_GRUNDKAPITAL'), '');
      await tippe(page, 'IDC_GRUNDKAPITAL', '1000');
      await tippe(page, 'IDC_ZINSSATZ', '5');
      await tippe(page, 'IDC_LAUFZEIT', '3');
      assert.deepEqual(await klicke(page, 'IDC_TASTE_GLEICH'), []);
      assert.equal(await wert(page, 'IDC_ERGEBNIS'), '1157.63 €');
    } finally {
      await kontext.close();
    }
  });
}
