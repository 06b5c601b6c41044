// The page used as the dialog is used on the desktop, in headless Chromium: the keys the program
// handles itself (F1, Alt+F4) reach it and not the browser, clicks that hit nothing to press keep
// the keyboard focus, Tab goes round the main dialog's tab stops and stays inside an open box,
// the table of "Zinsentwicklung" is worked with the arrow keys, and on small and zoomed screens
// every part of the dialog can be reached, with the menu under a long press of a finger.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { bauordner, oeffne, ruhig, starteBrowser, steuerelement } from './Fernsteuerung.mjs';

const bilder = path.join(bauordner, 'bilder');
let browser;

before(async () => {
  browser = await starteBrowser();
  fs.mkdirSync(bilder, { recursive: true });
});

after(async () => {
  await browser?.close();
});

// The template's ids, as the build wrote them from res/resource.h.
const fakten = JSON.parse(fs.readFileSync(path.join(bauordner, 'ferolant-fakten.json'), 'utf8'));
const id = (name) => fakten.kennungen[name];
const IDOK = id('IDOK');
const IDC_GRUNDKAPITAL = id('IDC_GRUNDKAPITAL');
const IDC_LAUFZEIT = id('IDC_LAUFZEIT');
const IDC_TASTE_1 = id('IDC_TASTE_1');
const IDC_TASTE_GLEICH = id('IDC_TASTE_GLEICH');
const IDC_ZINSESZINS = id('IDC_ZINSESZINS');

const fokus = (page) => page.evaluate(() => {
  const a = document.activeElement;
  const box = a?.closest('dialog');
  let el = a;
  while (el && !(el.dataset && el.dataset.id)) el = el.parentElement;
  return { id: el ? Number(el.dataset.id) : null, text: a?.textContent ?? null,
           inBox: box ? box.className : null };
});

// A key as the desktop's keyboard sends it, with the native key code that decides whether the
// browser acts on it itself (Playwright's keyboard leaves that code out).
async function taste(cdp, key, nummer) {
  for (const type of ['rawKeyDown', 'keyUp'])
    await cdp.send('Input.dispatchKeyEvent', { type, key, code: key,
                                               windowsVirtualKeyCode: nummer, nativeVirtualKeyCode: nummer });
}
const F1 = 112;

// Records each event the page hands to the program, by its kind's name.
async function belausche(page) {
  await page.evaluate(() => {
    window.gemeldet = [];
    const melde = Ferolant.melde;
    Ferolant.melde = function (art, nummer, wert) {
      window.gemeldet.push({ art, wert: wert || 0 });
      return melde.apply(this, arguments);
    };
  });
}

async function meldungOffen(page) {
  await steuerelement(page, IDC_LAUFZEIT).fill('150');
  await ruhig(page);
  await steuerelement(page, IDC_TASTE_1).click();
  await page.waitForSelector('dialog.meldung[open]');
  await ruhig(page);
}

async function infoOffen(page) {
  await page.keyboard.press('Shift+F10');
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('i');
  await page.waitForSelector('dialog.fenster:not(.meldung)[open]');
  await ruhig(page);
}

describe('keys the program handles itself', () => {
  test('F1 goes to the program and opens nothing of the browser\'s; Alt+F4 is handed on too', async () => {
    const kontext = await browser.newContext();
    const page = await kontext.newPage();
    await oeffne(page);
    const cdp = await kontext.newCDPSession(page);
    await steuerelement(page, IDC_GRUNDKAPITAL).click();
    await ruhig(page);
    await belausche(page);
    const neu = [];
    kontext.on('page', (p) => neu.push(p));

    await taste(cdp, 'F1', F1);
    await ruhig(page);
    // Alt+F4 with its native code is the browser's own (it closes the window before the page
    // sees it); where a browser hands it to the page, as this event without one, it goes on.
    await page.keyboard.press('Alt+F4');
    await ruhig(page);
    const kennung = await page.evaluate(() => Ferolant.kennung.tasten);
    assert.deepEqual(await page.evaluate(() => window.gemeldet), [
      { art: 'Befehl', wert: kennung.F1 }, { art: 'Befehl', wert: kennung.AltF4 }]);
    // Closing is refused (the cancel button is disabled); the field keeps the focus.
    assert.equal(await page.locator('#ferolant div.fenster').count(), 1);
    assert.equal((await fokus(page)).id, IDC_GRUNDKAPITAL);

    // The same key on a page that lets it through opens the browser's help in a new tab; the
    // browser acts on the keys in order, so the program's F1 would have opened one first.
    const leer = await kontext.newPage();
    const hilfe = kontext.waitForEvent('page');
    await taste(await kontext.newCDPSession(leer), 'F1', F1);
    await hilfe;
    assert.equal(neu.length, 2, neu.map((p) => p.url()).join(' '));  // the blank page and its help
    await kontext.close();
  });
});

describe('Tab round the main dialog', () => {
  // The template's tab stops as the facts file lists them, from "Beenden" on, where the focus
  // starts; simple interest hides the years field, which leaves the round.
  const haupt = fakten.dialoge.IDD_FEROLANT_DIALOG;
  const einfach = async (page) => {
    await steuerelement(page, IDC_ZINSESZINS).locator('input').click();
    await ruhig(page);
    await steuerelement(page, haupt.tabfolge[0]).focus();
    await ruhig(page);
  };
  const runden = [
    ['compound interest', async () => {}, haupt.tabfolge],
    ['simple interest', einfach, haupt.tabfolge.filter((n) => n !== id('IDC_ZINSJAHRE'))],
  ];
  for (const [was, richteEin, stopps] of runden) {
    test(`${was}: Tab and Shift+Tab go round the template's tab stops and never leave the dialog`, async () => {
      const page = await browser.newPage();
      await oeffne(page);
      await richteEin(page);
      assert.equal((await fokus(page)).id, stopps[0], 'the focus is on the first tab stop');
      const runde = async (k) => {
        const ids = [];
        for (let i = 0; i < stopps.length; ++i) {
          await page.keyboard.press(k);
          await ruhig(page);
          ids.push((await fokus(page)).id);
        }
        return ids;
      };
      // Forwards past the last stop on to the first, backwards past the first on to the last.
      assert.deepEqual(await runde('Tab'), [...stopps.slice(1), stopps[0]], 'Tab');
      assert.deepEqual(await runde('Shift+Tab'), [...stopps].reverse(), 'Shift+Tab');
      // From the dialog's surface (where a hidden control leaves the focus) Tab starts at the
      // first stop and Shift+Tab at the last, as in a dialog.
      for (const [k, ziel] of [['Tab', stopps[0]], ['Shift+Tab', stopps.at(-1)]]) {
        await page.locator('#ferolant div.fenster .client').focus();
        await page.keyboard.press(k);
        await ruhig(page);
        assert.equal((await fokus(page)).id, ziel, `${k} from the surface`);
      }
      // The round is the dialog's own, not a modal's: the page beside it, with the live region
      // the results are announced in, stays where a screen reader reads.
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const dialog = nodes.find((n) => n.role?.value === 'dialog' && !n.ignored);
      assert.ok(dialog, 'the main dialog is a dialog');
      assert.ok(!dialog.properties?.some((p) => p.name === 'modal' && p.value?.value), 'the main dialog is not modal');
      assert.equal(await page.evaluate(() => document.querySelectorAll('[inert], [aria-modal]').length), 0);
      await page.close();
    });
  }
});

describe('the keyboard focus under clicks', () => {
  test('a click on the surface, a label or the title bar keeps the focus in the field', async () => {
    const page = await browser.newPage();
    await oeffne(page);
    await steuerelement(page, IDC_GRUNDKAPITAL).click();
    await ruhig(page);
    const ziele = {
      surface: page.locator('#ferolant div.fenster .client'),
      label: page.locator('#ferolant div.fenster .statik', { hasText: 'Grundkapital' }),
      'title bar': page.locator('#ferolant div.fenster .titelleiste'),
    };
    for (const [was, ziel] of Object.entries(ziele)) {
      // The surface at a point where no control stands: its top left corner.
      await ziel.click(was === 'surface' ? { position: { x: 2, y: 2 } } : {});
      await ruhig(page);
      assert.equal((await fokus(page)).id, IDC_GRUNDKAPITAL, `after a click on the ${was}`);
    }
    await page.keyboard.type('12');
    await ruhig(page);
    assert.equal(await steuerelement(page, IDC_GRUNDKAPITAL).inputValue(), '12');
    await page.close();
  });

  // Both boxes have OK as their one tab stop: Tab and Shift+Tab stay on it, and after a click
  // beside the box Enter (message box) and Space (About box) still press it. What a screen
  // reader gets of each box, as the browser computes it: the message an alert with its text,
  // the About box a dialog described by its two lines.
  const boxen = [
    ['message box', meldungOffen, 'Enter', 'alertdialog', /100 Jahre/],
    ['About box', infoOffen, 'Space', 'dialog', /^Ferolant, Version 1\.0 Copyright/],
  ];
  for (const [was, oeffneBox, schliesse, rolle, beschreibung] of boxen) {
    test(`Tab stays inside the ${was}; a click beside it leaves ${schliesse} on OK`, async () => {
      const page = await browser.newPage({ viewport: { width: 900, height: 700 } });
      await oeffne(page);
      await oeffneBox(page);
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const box = nodes.find((n) => n.role?.value === rolle && !n.ignored &&
                                    n.properties?.some((p) => p.name === 'modal'));
      assert.ok(box, `the box is a modal ${rolle}`);
      assert.match(box.description?.value ?? '', beschreibung);
      const vorher = await fokus(page);
      assert.equal(vorher.text, 'OK');
      assert.ok(vorher.inBox, 'the focus is inside the box');
      for (const k of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
        await page.keyboard.press(k);
        assert.deepEqual(await fokus(page), vorher, `after ${k}`);
      }
      for (const ort of [{ x: 3, y: 3 }, { x: 890, y: 690 }]) {
        await page.mouse.click(ort.x, ort.y);
        assert.deepEqual(await fokus(page), vorher, `after a click at ${ort.x}, ${ort.y}`);
      }
      await page.keyboard.press(schliesse);
      await ruhig(page);
      assert.equal(await page.locator('dialog[open]').count(), 0, `${schliesse} closed the box`);
      await page.close();
    });
  }
});

// The window "Zinsentwicklung" opened from the keyboard; where its focus is: the table's current
// cell (row and column in the body) or a button's text.
async function entwicklungOffen(page) {
  await page.keyboard.press('Shift+F10');
  await page.getByRole('menu').waitFor();
  await page.keyboard.press('z');
  await page.waitForSelector(`dialog.fenster [data-id="${id('IDC_ENTWICKLUNG_TABELLE')}"]`);
  await ruhig(page);
}
const stelle = (page) => page.evaluate(() => {
  const a = document.activeElement;
  if (a.tagName === 'TD') return [a.parentElement.sectionRowIndex, a.cellIndex];
  return a.tagName === 'TABLE' ? 'table' : a.textContent;
});

describe('the window "Zinsentwicklung" from the keyboard', () => {
  test('the arrows, Home and End move the table\'s current cell within it; Tab goes round the ' +
       'table and the buttons; Escape gives the focus back', async () => {
    const page = await browser.newPage();
    await oeffne(page);
    for (const [feld, text] of [['IDC_GRUNDKAPITAL', '1000'], ['IDC_ZINSSATZ', '5'],
                                ['IDC_LAUFZEIT', '3']]) {
      await steuerelement(page, id(feld)).click();
      await page.keyboard.type(text);
    }
    await steuerelement(page, IDC_TASTE_GLEICH).click();
    await ruhig(page);
    await entwicklungOffen(page);
    assert.deepEqual(await stelle(page), [0, 0], 'as the window opens');
    // Three rows of five cells: the moves stop at the edges.
    const schritte = [
      ['ArrowUp', [0, 0]], ['ArrowLeft', [0, 0]], ['ArrowDown', [1, 0]], ['ArrowDown', [2, 0]],
      ['ArrowDown', [2, 0]], ['ArrowRight', [2, 1]], ['Home', [0, 1]], ['End', [2, 1]],
      ['ArrowRight', [2, 2]], ['ArrowRight', [2, 3]], ['ArrowRight', [2, 4]], ['ArrowRight', [2, 4]],
      ['Tab', 'Kopieren'], ['Tab', 'Speichern...'], ['Tab', 'Schließen'], ['Tab', [2, 4]],
      ['Shift+Tab', 'Schließen'],
    ];
    for (const [k, wo] of schritte) {
      await page.keyboard.press(k);
      assert.deepEqual(await stelle(page), wo, `after ${k}`);
    }
    await page.keyboard.press('Escape');
    await ruhig(page);
    assert.equal(await page.locator('dialog[open]').count(), 0);
    assert.equal((await fokus(page)).id, IDC_TASTE_GLEICH, 'back on "="');
    await page.close();
  });

  test('without rows the table itself is the tab stop', async () => {
    const page = await browser.newPage();
    await oeffne(page);
    await entwicklungOffen(page);
    assert.equal(await stelle(page), 'table');
    for (const [k, wo] of [['ArrowDown', 'table'], ['Shift+Tab', 'Schließen'], ['Tab', 'table']]) {
      await page.keyboard.press(k);
      assert.equal(await stelle(page), wo, `after ${k}`);
    }
    await page.close();
  });
});

// 200 % page zoom on a 1280 x 720 screen (the browser's bars take about 85 pixels of it) and a
// phone held upright and sideways: the window is smaller than the dialog.
const schirme = [
  { name: 'zoom-200', viewport: { width: 640, height: 317 }, deviceScaleFactor: 2 },
  { name: 'telefon-hoch', viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: 'telefon-quer', viewport: { width: 740, height: 320 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
];

describe('small and zoomed screens', () => {
  for (const schirm of schirme) {
    test(`${schirm.name}: every part of the dialog can be scrolled to; a long press opens the menu`, async () => {
      const { name, ...optionen } = schirm;
      const kontext = await browser.newContext(optionen);
      const page = await kontext.newPage();
      await oeffne(page);
      // Nothing of the dialog lies above or left of the page, where no scrolling reaches.
      const lage = await page.evaluate(() => {
        const r = document.querySelector('#ferolant div.fenster').getBoundingClientRect();
        return { x: r.left + scrollX, y: r.top + scrollY, b: r.width, h: r.height };
      });
      assert.ok(lage.x >= 0 && lage.y >= 0, JSON.stringify(lage));
      assert.ok(lage.b > schirm.viewport.width || lage.h > schirm.viewport.height, 'the dialog is larger than the window');
      await page.screenshot({ path: path.join(bilder, `${name}-oben.png`) });

      // Each control that shows, and the title bar, can be brought into view and hit there.
      const teile = page.locator('#ferolant div.fenster .titelleiste, #ferolant div.fenster .client > :not([hidden])');
      const anzahl = await teile.count();
      for (let i = 0; i < anzahl; ++i) {
        const teil = teile.nth(i);
        await teil.scrollIntoViewIfNeeded();
        const getroffen = await teil.evaluate((el) => {
          const r = el.getBoundingClientRect();
          const x = Math.min(r.left + r.width / 2, innerWidth - 1);
          const y = Math.min(r.top + Math.min(r.height / 2, 6), innerHeight - 1);
          const da = document.elementFromPoint(x, y);
          return { ok: !!da && (el === da || el.contains(da)), was: el.textContent || el.className };
        });
        assert.ok(getroffen.ok, `${getroffen.was} can be reached`);
      }
      await page.evaluate(() => scrollTo(document.documentElement.scrollWidth, document.documentElement.scrollHeight));
      await page.screenshot({ path: path.join(bilder, `${name}-unten.png`) });

      if (schirm.hasTouch) {
        // A finger resting on the surface left of the principal field: the dialog's menu,
        // inside the window.
        const cdp = await kontext.newCDPSession(page);
        const feld = steuerelement(page, IDC_GRUNDKAPITAL);
        await feld.scrollIntoViewIfNeeded();
        const flaeche = await feld.evaluate((el) => {
          const c = el.parentElement.getBoundingClientRect();
          const f = el.getBoundingClientRect();
          return { x: Math.round(Math.max(c.left, 0) + 6), y: Math.round(f.top + f.height / 2) };
        });
        await cdp.send('Input.synthesizeTapGesture', { ...flaeche, duration: 1000, tapCount: 1, gestureSourceType: 'touch' });
        const menue = page.getByRole('menu');
        await menue.waitFor();
        await ruhig(page);
        const r = await menue.boundingBox();
        assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= schirm.viewport.width && r.y + r.height <= schirm.viewport.height,
                  JSON.stringify(r));
        await page.screenshot({ path: path.join(bilder, `${name}-menue.png`) });
        await menue.getByRole('menuitem', { name: 'Info über Ferolant...' }).tap();
        await page.waitForSelector('dialog.fenster[open]');
        await ruhig(page);
        assert.equal((await fokus(page)).id, IDOK, 'the About box has the focus on OK');
      }
      await kontext.close();
    });
  }
});
