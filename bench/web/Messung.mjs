// Benchmarks of the browser edition (not tests): node bench/web/Messung.mjs [N]
//  - page weight: the page with the font inside, the script, the WebAssembly and its copy as a
//    script for pages opened from the file system, raw and gzip;
//  - time to the first painted dialog in headless Chromium against the floor, a static page
//    with the same 34 controls in the same places (the program's own page as it stands once
//    drawn, without the program), loaded alternately N times each in one browser, with the page
//    as the build writes it before it draws the dialog into it (rohseite.html), where the
//    program makes the dialog itself; and for both when the program showed its dialog;
//  - "=" over 100 years in WebAssembly (node) against the same source built natively.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { bauordner, oeffne, serviere, starteBrowser, wurzel } from '../../tests/web/Fernsteuerung.mjs';

const n = Number(process.argv[2] || 31);
const kib = (b) => `${(b / 1024).toFixed(1)} KiB`;
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

// --- page weight
const seite = fs.readFileSync(path.join(bauordner, 'index.html'));
const skript = fs.readFileSync(path.join(bauordner, 'ferolant.js'));
const wasm = fs.readFileSync(path.join(bauordner, 'ferolant.wasm'));
const ersatz = fs.readFileSync(path.join(bauordner, 'ferolant-wasm.js'));
const schrift = fs.readFileSync(path.join(bauordner, 'dialogschrift.woff2'));
const gz = (b) => zlib.gzipSync(b, { level: 9 }).length;
const groesse = (d, f) => kib(d.reduce((s, b) => s + f(b), 0));
const summe = (...d) => `${groesse(d, (b) => b.length)} / ${groesse(d, gz)}`;
console.log('page weight (raw / gzip -9):');
console.log(`  index.html, font inside        ${kib(seite.length)} / ${kib(gz(seite))}`);
console.log(`    of which the font (woff2)    ${kib(schrift.length)} / ${kib(gz(schrift))}`);
console.log(`  ferolant.js                    ${kib(skript.length)} / ${kib(gz(skript))}`);
console.log(`  ferolant.wasm                  ${kib(wasm.length)} / ${kib(gz(wasm))}`);
console.log(`  ferolant-wasm.js (from a file) ${kib(ersatz.length)} / ${kib(gz(ersatz))}`);
console.log(`  total over http                ${summe(seite, skript, wasm)} (goal: 400 KiB compressed)`);
console.log(`  total from the file system     ${summe(seite, skript, ersatz)}`);

// --- first painted dialog against the floor
const browser = await starteBrowser();
const { adresse, server } = await serviere(bauordner);
const vorlage = await browser.newPage();
await oeffne(vorlage, adresse);
// The floor: the drawn page as static HTML, the same elements and styles, no program.
const boden = await vorlage.evaluate(() => {
  const kopie = document.documentElement.cloneNode(true);
  for (const s of kopie.querySelectorAll('script')) s.remove();
  // The program's icon is its own (the floor draws no images): the page's icon address as
  // the page comes, the images without one.
  for (const el of kopie.querySelectorAll('img[src^="blob:"], img[src^="data:"]')) el.removeAttribute('src');
  for (const el of kopie.querySelectorAll('link[rel=icon]')) el.setAttribute('href', 'data:,');
  return `<!DOCTYPE html>\n${kopie.outerHTML}`;
});
const steuerelemente = await vorlage.locator('#ferolant div.fenster .client > [data-id]').count();
await vorlage.close();
fs.writeFileSync(path.join(bauordner, 'boden.html'), boden);

// The first contentful paint: the dialog's text is the first content each page draws. On the
// program's pages also when it showed its dialog (Seite.js marks it), and so took input.
async function ersterFrame(datei, programm) {
  const page = await browser.newPage();
  await page.goto(adresse + datei);
  const ms = await page.evaluate(() => new Promise((fertig) => {
    new PerformanceObserver((liste) => {
      for (const e of liste.getEntries()) if (e.name === 'first-contentful-paint') fertig(e.startTime);
    }).observe({ type: 'paint', buffered: true });
  }));
  const gezeigt = programm ? await page.evaluate(() => new Promise((fertig) => {
    const sieh = () => {
      const marke = performance.getEntriesByName('ferolant-dialog-1')[0];
      if (marke) fertig(marke.startTime);
      else setTimeout(sieh, 5);
    };
    sieh();
  })) : 0;
  await page.close();
  return { ms, gezeigt };
}
const zeiten = { boden: [], ferolant: [], roh: [] };
for (let i = 0; i < n; ++i) {
  zeiten.boden.push(await ersterFrame('boden.html', false));
  zeiten.ferolant.push(await ersterFrame('index.html', true));
  zeiten.roh.push(await ersterFrame('rohseite.html', true));
}
await browser.close();
server.close();
const [b, f, r] = ['boden', 'ferolant', 'roh'].map((k) => median(zeiten[k].map((z) => z.ms)));
const [fg, rg] = ['ferolant', 'roh'].map((k) => median(zeiten[k].map((z) => z.gezeigt)));
console.log(`first painted dialog, median of ${n} loads each (${steuerelemente} controls):`);
console.log(`  floor ${b.toFixed(1)} ms, ferolant ${f.toFixed(1)} ms, ${(f / b).toFixed(2)} times the floor (goal: 1.3)`);
console.log(`  without the dialog drawn into the page ${r.toFixed(1)} ms, ${(r / b).toFixed(2)} times the floor`);
console.log(`  the program's dialog shown: ${fg.toFixed(1)} ms, without the drawing ${rg.toFixed(1)} ms`);

// --- "=" over 100 years
const nativ = path.join(bauordner, 'nativ');
execFileSync('cmake', ['-S', path.join(wurzel, 'bench/web'), '-B', nativ, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release'], { stdio: 'ignore' });
execFileSync('cmake', ['--build', nativ], { stdio: 'ignore' });
console.log('"=" over 100 years, median per call:');
console.log(`  WebAssembly (node): ${execFileSync('node', [path.join(bauordner, 'bench/ferolant-web-gleichmessung.js')]).toString().trim().replace(/\n/g, ', ')}`);
console.log(`  native:             ${execFileSync(path.join(nativ, 'bench/ferolant-web-gleichmessung')).toString().trim().replace(/\n/g, ', ')}`);
