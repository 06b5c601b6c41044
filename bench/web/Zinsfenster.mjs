// Benchmark of the window "Zinsentwicklung" in the browser edition (not a test):
//   node bench/web/Zinsfenster.mjs [N]
// With principal 1000, rate 5 and term 100 and "=" pressed, opens the window N times from the
// dialog's context menu entry "Zinsentwicklung..." and measures, each time, the time from the
// pointer's press on the entry to the first frame painted with the table's 100 rows. The floor
// is a static page whose button builds a <table> with the same header and the same 100 rows
// (taken from the program's own window) on a click, measured the same way in the same browser.
import fs from 'node:fs';
import path from 'node:path';

import { bauordner, oeffne, ruhig, serviere, starteBrowser, steuerelement } from '../../tests/web/Fernsteuerung.mjs';

const n = Number(process.argv[2] || 31);
const zeilen = 100;
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

// Runs before any script of the page: notes the pointer's press, and the first frame after a
// table with all its rows has come into the page.
const beobachter = (soll) => {
  window.__druck = 0;
  window.__gemalt = 0;
  document.addEventListener('pointerdown', (e) => { window.__druck = e.timeStamp; }, true);
  let gesehen = false;
  new MutationObserver(() => {
    if (gesehen || window.__druck === 0) return;
    if (document.querySelectorAll('table tbody tr').length < soll) return;
    gesehen = true;
    // The frame is painted after its animation callbacks: a task queued from one runs after it.
    requestAnimationFrame(() => setTimeout(() => { window.__gemalt = performance.now(); }));
  }).observe(document, { childList: true, subtree: true });
  window.__zurueck = () => { gesehen = false; window.__druck = 0; window.__gemalt = 0; };
};

async function gemalt(page) {
  await page.waitForFunction(() => window.__gemalt > 0, null, { polling: 'raf' });
  return page.evaluate(() => window.__gemalt - window.__druck);
}

const browser = await starteBrowser();
const { adresse, server } = await serviere(bauordner);

// The program: the fields, "=", then the window from the context menu, N times.
const seite = await browser.newPage();
await seite.addInitScript(beobachter, zeilen);
await oeffne(seite, adresse);
for (const [id, text] of [[1003, '1000'], [1001, '5'], [1002, '100']]) {
  await steuerelement(seite, id).fill(text);
  await ruhig(seite);
}
await steuerelement(seite, 1018).click();
await ruhig(seite);
const eintrag = seite.locator('.menue [role="menuitem"]', { hasText: 'Zinsentwicklung...' }).first();
const fenster = seite.locator('.fenster:has([data-id="1101"])').first();
let tabelle = null;
const ferolant = [];
for (let i = 0; i <= n; ++i) {
  await steuerelement(seite, 1).focus();
  await seite.keyboard.press('Shift+F10');
  await eintrag.waitFor();
  await seite.evaluate(() => window.__zurueck());
  await eintrag.click();
  const ms = await gemalt(seite);
  await ruhig(seite);
  // The first opening warms the page and hands the floor the window's own texts.
  if (i === 0) {
    tabelle = await fenster.evaluate((f) => ({
      kopf: [...f.querySelectorAll('[data-id="1101"] thead th')].map((th) => th.textContent),
      zeilen: [...f.querySelectorAll('[data-id="1101"] tbody tr')]
        .map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)),
    }));
  } else {
    ferolant.push(ms);
  }
  await fenster.locator('[data-id="2"]').click();
  await fenster.waitFor({ state: 'detached' });
  await ruhig(seite);
}
await seite.close();
if (tabelle.zeilen.length !== zeilen || tabelle.kopf.length !== 5)
  throw new Error(`the window shows ${tabelle.zeilen.length} rows and ${tabelle.kopf.length} columns`);

// The floor: a button that puts the same table into a <dialog> and shows it.
const bodenSeite = `<!DOCTYPE html>
<html lang="de"><meta charset="utf-8"><title>Boden</title>
<body><button id="oeffnen" type="button">Zinsentwicklung...</button>
<dialog id="fenster"></dialog>
<script>
const tabelle = ${JSON.stringify(tabelle)};
const fenster = document.getElementById('fenster');
document.getElementById('oeffnen').addEventListener('click', () => {
  const t = document.createElement('table');
  const kopf = t.createTHead().insertRow();
  for (const text of tabelle.kopf) {
    const th = document.createElement('th');
    th.textContent = text;
    kopf.appendChild(th);
  }
  const rumpf = t.createTBody();
  for (const zeile of tabelle.zeilen) {
    const tr = rumpf.insertRow();
    for (const text of zeile) tr.insertCell().textContent = text;
  }
  fenster.replaceChildren(t);
  fenster.showModal();
});
</script></body></html>`;
fs.writeFileSync(path.join(bauordner, 'boden-tabelle.html'), bodenSeite);
const bodenTab = await browser.newPage();
await bodenTab.addInitScript(beobachter, zeilen);
await bodenTab.goto(adresse + 'boden-tabelle.html');
const knopf = bodenTab.locator('#oeffnen');
const boden = [];
for (let i = 0; i <= n; ++i) {
  await bodenTab.evaluate(() => window.__zurueck());
  await knopf.click();
  const ms = await gemalt(bodenTab);
  if (i > 0) boden.push(ms);
  await bodenTab.evaluate(() => { const f = document.getElementById('fenster'); f.close(); f.replaceChildren(); });
}
await bodenTab.close();
await browser.close();
server.close();

const b = median(boden);
const f = median(ferolant);
console.log(`window "Zinsentwicklung" with ${zeilen} rows, press on the menu entry to its first painted frame, median of ${n}:`);
console.log(`  floor ${b.toFixed(2)} ms, ferolant ${f.toFixed(2)} ms, ${(f / b).toFixed(2)} times the floor`);
