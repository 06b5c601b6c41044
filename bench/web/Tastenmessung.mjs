// Benchmark of one key press in the browser edition (not a test):
//   node bench/web/Tastenmessung.mjs [N]
// Clicks the digit key "1" N times with the principal field active and measures, for each
// click, the time from the pointer's press to the new text in the field, to the program waiting
// for the next event again (all its work for the key done) and to the frame that shows the new
// text, and how many
// calls the WebAssembly makes into the page for it: into the backend's page script, and in all
// (with the runtime's, through which C++ exceptions pass). The floor is a static page whose
// button appends "1" to a text field on a click, measured the same way in the same browser.
import fs from 'node:fs';
import path from 'node:path';

import { bauordner, oeffne, ruhig, serviere, starteBrowser } from '../../tests/web/Fernsteuerung.mjs';

const n = Number(process.argv[2] || 41);
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

// Runs before any script of the page: counts every call of a WebAssembly import (each one a
// call from the program into the page) and those of the page script's own functions, and notes
// when an input field's text was last set and the first frame after that.
const zaehler = () => {
  window.__aufrufe = 0;
  window.__seite = 0;
  // The page script's functions are the backend's (ferolant_...) and its waiting for events.
  const seitig = (name) => /^_ferolant_|^__asyncjs__/.test(name);
  const zaehle = (importe) => {
    if (!importe) return importe;
    const neu = {};
    for (const [modul, felder] of Object.entries(importe)) {
      neu[modul] = {};
      for (const [name, wert] of Object.entries(felder)) {
        neu[modul][name] = typeof wert === 'function'
          ? function (...args) {
            ++window.__aufrufe;
            if (seitig(wert.name)) ++window.__seite;
            return wert.apply(this, args);
          } : wert;
      }
    }
    return neu;
  };
  const instanziere = WebAssembly.instantiate;
  WebAssembly.instantiate = (quelle, importe) => instanziere(quelle, zaehle(importe));
  const strom = WebAssembly.instantiateStreaming;
  if (strom) WebAssembly.instantiateStreaming = (quelle, importe) => strom(quelle, zaehle(importe));
  const wert = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    get() { return wert.get.call(this); },
    set(t) {
      wert.set.call(this, t);
      window.__gesetzt = performance.now();
      // The frame is painted after its animation callbacks: a task queued from one runs after it.
      requestAnimationFrame(() => setTimeout(() => { window.__gemalt = performance.now(); }));
    },
  });
  window.__druck = 0;
  document.addEventListener('pointerdown', (e) => { window.__druck = e.timeStamp; }, true);
  // The page says it is busy while the program works on an event (#ferolant, aria-busy).
  window.__wartet = 0;
  new MutationObserver(() => {
    const b = document.getElementById('ferolant');
    if (b && b.getAttribute('aria-busy') === 'false') window.__wartet = performance.now();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-busy'] });
};

const bodenSeite = `<!DOCTYPE html>
<html lang="de"><meta charset="utf-8"><title>Boden</title>
<body><input id="feld" value=""><button id="taste" type="button">1</button>
<script>
document.getElementById('taste').addEventListener('click', () => {
  const f = document.getElementById('feld');
  f.value = f.value + '1';
});
</script></body></html>`;

async function miss(page, taste, fertig) {
  const box = await taste.boundingBox();
  const ergebnisse = [];
  for (let i = 0; i < n; ++i) {
    await page.evaluate(() => {
      window.__aufrufe = 0; window.__seite = 0; window.__gemalt = 0; window.__gesetzt = 0;
      window.__wartet = 0;
    });
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    await fertig();
    await page.waitForFunction(() => window.__gemalt > 0, null, { polling: 'raf' });
    ergebnisse.push(await page.evaluate(() => ({
      gesetzt: window.__gesetzt - window.__druck,
      gemalt: window.__gemalt - window.__druck,
      wartet: window.__wartet - window.__druck,
      aufrufe: window.__aufrufe,
      seite: window.__seite,
    })));
  }
  return {
    gesetzt: median(ergebnisse.map((e) => e.gesetzt)),
    gemalt: median(ergebnisse.map((e) => e.gemalt)),
    wartet: median(ergebnisse.map((e) => e.wartet)),
    aufrufe: median(ergebnisse.map((e) => e.aufrufe)),
    seite: median(ergebnisse.map((e) => e.seite)),
  };
}

fs.writeFileSync(path.join(bauordner, 'boden-taste.html'), bodenSeite);
const browser = await starteBrowser();
const { adresse, server } = await serviere(bauordner);

const boden = await browser.newPage();
await boden.addInitScript(zaehler);
await boden.goto(adresse + 'boden-taste.html');
const b = await miss(boden, boden.locator('#taste'), async () => {});
await boden.close();

const seite = await browser.newPage();
await seite.addInitScript(zaehler);
await oeffne(seite, adresse);
await seite.getByRole('textbox', { name: 'Grundkapital' }).click();
await ruhig(seite);
const f = await miss(seite, seite.getByRole('button', { name: '1', exact: true }), () => ruhig(seite));
await seite.close();
await browser.close();
server.close();

const ms = (x) => `${x.toFixed(2)} ms`;
console.log(`digit key "1" in the principal field, median of ${n} clicks:`);
console.log(`  press to text set:      floor ${ms(b.gesetzt)}, ferolant ${ms(f.gesetzt)}, ${(f.gesetzt / b.gesetzt).toFixed(2)} times the floor`);
console.log(`  press to waiting again:  ferolant ${ms(f.wartet)}`);
console.log(`  press to painted frame: floor ${ms(b.gemalt)}, ferolant ${ms(f.gemalt)}, ${(f.gemalt / b.gemalt).toFixed(2)} times the floor`);
console.log(`  calls from the WebAssembly into the page per key: ${f.seite} into the page script, ${f.aufrufe} in all`);
