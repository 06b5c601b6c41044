// node Konformitaet.mjs: the page's side of the conformance suite's driver
// (tests/konformitaet/Treiber_web.cpp). One headless Chromium for the whole run, a new page for
// each program run. Requests come on standard input and answers go to standard output, one
// line of JSON each. Every action is done with Chromium's own mouse and keyboard and answered
// once the program waits for the next event again; a message box that opened meanwhile is read
// and answered with its OK button, and a dialog that opened is reported.
import readline from 'node:readline';

import { bauordner, oeffne, ruhig, schreibeGanz, serviere, starteBrowser } from './Fernsteuerung.mjs';

// The program with the entry that reports what only it holds (shell/CMakeLists.txt).
const pruefling = { 'ferolant.js': 'ferolant-pruefling.js', 'ferolant.wasm': 'ferolant-pruefling.wasm' };

// What the page is asked, defined in it before its own scripts run. The tones the page plays
// are counted as they start.
function imSeitenkontext() {
  const K = {
    toene: 0,
    ende: null,
    gemeldet: new Set(),
    haupt: () => document.querySelector('#ferolant div.fenster'),
    // The dialog in front: the last one opened that is no message box, else the main dialog.
    vorn() {
      const offen = document.querySelectorAll('dialog.fenster[open]:not(.meldung)');
      return offen.length ? offen[offen.length - 1] : K.haupt();
    },
    element(dialog, id) {
      if (!dialog) return null;
      return id === 0 ? dialog : dialog.querySelector(`.client > [data-id="${id}"]`);
    },
    // What takes the focus and the clicks: a check box's box.
    bedienbar: (el) => (el.classList.contains('haken') ? el.querySelector('input') : el),
    // The text with its access key marked by "&", as the program wrote it.
    text(el) {
      let t = '';
      for (const k of el.childNodes) {
        if (k.nodeType === Node.TEXT_NODE) t += k.textContent.replaceAll('&', '&&');
        else if (k.tagName === 'U') t += `&${k.textContent}`;
        else t += K.text(k);
      }
      return t;
    },
    // The middle of the control; of a hidden one where the template puts it.
    mitte(dialog, id) {
      const el = K.element(dialog, id);
      if (!el) return null;
      let r = el.getBoundingClientRect();
      if (!el.checkVisibility() && el.parentElement) {
        const c = el.parentElement.getBoundingClientRect();
        r = { left: c.left + parseFloat(el.style.left), top: c.top + parseFloat(el.style.top),
              width: parseFloat(el.style.width), height: parseFloat(el.style.height) };
      }
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    },
    zustand: () => JSON.parse(Module.UTF8ToString(_ferolant_pruefling_zustand())),
    // The main dialog's form data as it goes: the program still holds the dialog then.
    beobachteEnde() {
      const h = K.haupt();
      const weg = h.remove;
      h.remove = function () {
        K.ende = K.zustand().formular ?? null;
        return weg.call(this);
      };
    },
  };
  globalThis.konformitaet = K;
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    ++K.toene;
    return start.apply(this, args);
  };
}

const browser = await starteBrowser();
const { adresse, server } = await serviere(bauordner, 0, pruefling);
let page = null;

const kennung = {};  // the control ids the driver names, handed over with "start"

async function klickeAuf(punkt, knopf = 'left') {
  if (!punkt) throw new Error('no such control');
  await page.mouse.click(punkt.x, punkt.y, { button: knopf });
  await ruhig(page);
}

// Reads and answers each box that is up, then reports a dialog that came up since.
async function abgeschlossen() {
  const boxen = [];
  for (;;) {
    await ruhig(page);
    const box = await page.evaluate((felder) => {
      const K = globalThis.konformitaet;
      const b = document.querySelector('dialog.meldung[open]');
      if (!b) return null;
      const haupt = K.haupt();
      return {
        text: b.querySelector('.meldungstext').textContent,
        caption: b.querySelector('.titelleiste h2').textContent,
        information: b.querySelector('.information') !== null,
        // In front of the main dialog, which it keeps from taking input while it is up.
        vomHauptdialog: haupt !== null && haupt.checkVisibility() && b.matches(':modal'),
        felder: felder.map((id) => K.element(haupt, id)?.value ?? ''),
        ok: (() => { const r = b.querySelector('.meldungsknoepfe button').getBoundingClientRect();
                     return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })(),
      };
    }, kennung.felder);
    if (!box) break;
    const { ok, ...meldung } = box;
    boxen.push(meldung);
    await klickeAuf(ok);
  }
  const lage = await page.evaluate(() => {
    const K = globalThis.konformitaet;
    const v = K.vorn();
    const laeuft = !document.querySelector('#ferolant[data-beendet]') && K.haupt() !== null;
    if (!v || v === K.haupt() || K.gemeldet.has(v.dataset.nummer)) return { laeuft, neu: null };
    K.gemeldet.add(v.dataset.nummer);
    const ids = [...v.querySelectorAll('.client > [data-id]')].map((e) => Number(e.dataset.id));
    return { laeuft, neu: { titel: v.querySelector('.titelleiste h2').textContent, ids } };
  });
  return { meldungen: boxen, unterdialog: lage.neu, laeuft: lage.laeuft };
}

const tasten = {
  Enter: 'Enter', Escape: 'Escape', Leertaste: 'Space', Tab: 'Tab', UmschaltTab: 'Shift+Tab',
  F1: 'F1', AltF4: 'Alt+F4',
};

// The window menu of the main dialog, opened with a right click on its title bar as on the
// desktop.
async function oeffneMenue() {
  const leiste = await page.evaluate(() => {
    const r = globalThis.konformitaet.haupt().querySelector('.titelleiste h1').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await klickeAuf(leiste, 'right');
  await page.locator('.menue').waitFor();
}

const aktionen = {
  async start(a) {
    Object.assign(kennung, a.kennung);
    if (page) await page.close();
    page = await browser.newPage();
    await page.addInitScript(imSeitenkontext);
    await oeffne(page, adresse);
    await page.evaluate(() => globalThis.konformitaet.beobachteEnde());
    return abgeschlossen();
  },
  async klicke(a) {
    const punkt = await page.evaluate(({ id, haupt }) => {
      const K = globalThis.konformitaet;
      return K.mitte(haupt ? K.haupt() : K.vorn(), id);
    }, a);
    await klickeAuf(punkt);
    return abgeschlossen();
  },
  async tippe(a) {
    const punkt = await page.evaluate((id) => {
      const K = globalThis.konformitaet;
      return K.mitte(K.vorn(), id);
    }, a.id);
    await klickeAuf(punkt);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(a.text);
    return abgeschlossen();
  },
  async druecke(a) {
    await page.keyboard.press(tasten[a.taste]);
    return abgeschlossen();
  },
  // As the dialog manager moves the focus: straight to the control.
  async fokussiere(a) {
    await page.evaluate((id) => {
      const K = globalThis.konformitaet;
      K.bedienbar(K.element(K.vorn(), id)).focus();
    }, a.id);
    return abgeschlossen();
  },
  // The entry of the window menu with that command where it has one; the page hands any other
  // command to the program as it hands a chosen entry.
  async systembefehl(a) {
    await oeffneMenue();
    const eintrag = page.locator(`.menue [role="menuitem"][data-befehl="${a.befehl}"]`);
    if ((await eintrag.count()) > 0) await eintrag.first().click();
    else await page.evaluate((befehl) => Ferolant.schliesseMenue(befehl), a.befehl);
    return abgeschlossen();
  },
  async setzeText(a) {
    const geschrieben = await page.evaluate(({ id, text }) => {
      const n = Module.lengthBytesUTF8(text) + 1;
      const p = _malloc(n);
      Module.stringToUTF8(text, p, n);
      const ja = _ferolant_pruefling_setze_text(id, p);
      _free(p);
      return ja;
    }, a);
    if (geschrieben !== 1) throw new Error(`the program has no control ${a.id}`);
    return abgeschlossen();
  },
  async menue() {
    await oeffneMenue();
    const punkte = await page.evaluate(() => [...document.querySelectorAll('.menue > *')].map((p) => (
      p.getAttribute('role') === 'separator' ? { trenner: true, id: 0, text: '' }
        : { trenner: false, id: Number(p.dataset.befehl),
            text: globalThis.konformitaet.text(p.querySelector('span')) })));
    await page.keyboard.press('Escape');
    await ruhig(page);
    return { punkte };
  },
  // What the dialog in front shows of the control id (0: the dialog itself).
  async lies(a) {
    return page.evaluate((id) => {
      const K = globalThis.konformitaet;
      const dialog = K.vorn();
      const el = K.element(dialog, id);
      if (!el) return { fehlt: true };
      const b = K.bedienbar(el);
      // A dialog's colours are its client area's; a check box's its label's.
      const stil = getComputedStyle(id === 0 ? el.querySelector('.client') : el);
      let farben = { flaeche: stil.backgroundColor, text: stil.color };
      if (b.tagName === 'BUTTON') {
        // A button keeps its face and its text; the brush fills what lies around it.
        farben = { flaeche: stil.boxShadow.match(/rgba?\([^)]*\)/)?.[0] ?? '', text: null };
      } else if (id === 0 && stil.color === getComputedStyle(dialog).color) {
        // The dialog's answer sets a text colour only where its text differs from the window's.
        farben.text = null;
      }
      return {
        text: id === 0 ? dialog.querySelector('.titelleiste h1, .titelleiste h2').textContent
          : b.tagName === 'INPUT' && b.type === 'text' ? b.value
          : K.text(el.classList.contains('haken') ? el.querySelector('span') : el),
        sichtbar: el.checkVisibility(),
        bedienbar: !b.disabled,
        angehakt: b.type === 'checkbox' && b.checked,
        farben,
      };
    }, a.id);
  },
  async lage() {
    return page.evaluate(() => {
      const K = globalThis.konformitaet;
      const dialog = K.vorn();
      const a = Ferolant.fokusZiel || document.activeElement;
      const el = a?.closest('[data-id]');
      const fokus = el && el.parentElement?.classList.contains('client') && el.closest('.fenster') === dialog
        ? Number(el.dataset.id) : 0;
      const haupt = K.haupt();
      const laeuft = !document.querySelector('#ferolant[data-beendet]') && haupt !== null;
      return {
        fokus,
        laeuft,
        minimiert: laeuft && !haupt.checkVisibility(),
        nimmtEingaben: laeuft && document.querySelector(':modal') === null && !Ferolant.menue,
        signaltoene: K.toene,
        programm: K.zustand(),
        ende: K.ende,
        status: Number(document.querySelector('#ferolant')?.dataset.beendet ?? -1),
      };
    });
  },
};

const zeilen = readline.createInterface({ input: process.stdin, crlfDelay: Infinity });
try {
  for await (const zeile of zeilen) {
    let antwort;
    try {
      const anfrage = JSON.parse(zeile);
      antwort = { ok: true, ...(await aktionen[anfrage.was](anfrage)) };
    } catch (e) {
      antwort = { ok: false, fehler: String(e?.stack ?? e) };
    }
    schreibeGanz(1, `${JSON.stringify(antwort)}\n`);
  }
} finally {
  await browser.close();
  server.close();
}
