// Drives the browser edition in Debian's headless Chromium: starts the browser, serves the
// build folder on 127.0.0.1, waits until the program waits for the next event, and plays a
// replay script through the replay tool (build-web/ferolant-replay.js, the same script reader
// and output writer as the native tool) against the page.
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const hier = path.dirname(fileURLToPath(import.meta.url));
export const wurzel = path.resolve(hier, '..', '..');
export const bauordner = path.resolve(process.env.FEROLANT_WEB_BUILD || path.join(wurzel, 'build-web'));
export const seitenDatei = pathToFileURL(path.join(bauordner, 'index.html')).href;
const geduld = 60000;  // how long the page may take to answer one step (a field of millions of characters), in ms
const langerText = 4096;  // characters: typed key by key up to this length

// Playwright starts Chromium headless with a new empty profile folder of its own each time.
export async function starteBrowser() {
  return chromium.launch({
    executablePath: process.env.FEROLANT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox cannot run as root; Playwright then adds --no-sandbox itself.
    chromiumSandbox: typeof process.getuid === 'function' && process.getuid() !== 0,
    // No handlers of its own for signals: they would keep node running (web-replay.mjs).
    handleSIGINT: false,
    handleSIGTERM: false,
    handleSIGHUP: false,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

const arten = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png',
};

// Serves the build folder on 127.0.0.1 at port (0: any free one); resolves to the address.
// statt names files served in place of others (name: name of the file served).
export function serviere(ordner, port = 0, statt = {}) {
  const server = http.createServer((anfrage, antwort) => {
    const name = decodeURIComponent(new URL(anfrage.url, 'http://127.0.0.1').pathname);
    const datei = path.join(ordner, name === '/' ? 'index.html' : statt[name.slice(1)] ?? name);
    if (!datei.startsWith(ordner + path.sep) || !fs.existsSync(datei) || !fs.statSync(datei).isFile()) {
      antwort.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      antwort.end('Nicht gefunden\n');
      return;
    }
    antwort.writeHead(200, { 'Content-Type': arten[path.extname(datei)] || 'application/octet-stream' });
    fs.createReadStream(datei).pipe(antwort);
  });
  return new Promise((fertig, fehler) => {
    server.once('error', fehler);
    server.listen(port, '127.0.0.1', () => {
      fertig({ adresse: `http://127.0.0.1:${server.address().port}/`, server });
    });
  });
}

// Resolves once the program waits for the next event with none queued, and the focus is back
// where it goes after a box.
export async function ruhig(page) {
  await page.waitForFunction(() => {
    const b = document.getElementById('ferolant');
    return b !== null && b.getAttribute('aria-busy') === 'false' &&
           (typeof Ferolant === 'undefined' || !Ferolant.fokusZiel);
  }, null, { timeout: geduld, polling: 'raf' });
}

export async function oeffne(page, adresse = seitenDatei) {
  await page.goto(adresse);
  await ruhig(page);
}

// The main dialog's control with the template's id (a check box: its box).
export function steuerelement(page, id) {
  return page.locator(`#ferolant div.fenster [data-id="${id}"]`).first();
}

async function eingabe(page, id) {
  const el = steuerelement(page, id);
  const innen = el.locator('input');
  return (await innen.count()) > 0 ? innen.first() : el;
}

// What the replay tool asks of the page (tools/replay/Fensterziel_web.cpp).
class Seitenfenster {
  constructor(page, adresse) {
    this.page = page;
    this.adresse = adresse;
  }

  async start() {
    try {
      await oeffne(this.page, this.adresse);
      return 1;
    } catch (e) {
      process.stderr.write(`${e.message}\n`);
      return 0;
    }
  }

  async versuche(aktion) {
    try {
      return await aktion();
    } catch (e) {
      process.stderr.write(`${e.message}\n`);
      return -1;
    }
  }

  async fokus(id) {
    return this.versuche(async () => {
      const el = await eingabe(this.page, id);
      const z = await el.evaluate((e) => ({
        bedienbar: e.offsetParent !== null && !e.disabled,
        fokus: document.activeElement === e,
      }));
      if (!z.bedienbar) return 0;
      // A field that has the focus already gets no second focus notification.
      if (!z.fokus) {
        await el.click();
        await this.page.waitForFunction((e) => document.activeElement === e, await el.elementHandle(),
                                        { timeout: geduld });
      }
      await ruhig(this.page);
      return 1;
    });
  }

  async tippe(id, text) {
    return this.versuche(async () => {
      const el = await eingabe(this.page, id);
      const tippbar = await el.evaluate((e) => e.offsetParent !== null && !e.disabled && !e.readOnly);
      if (!tippbar || (await this.fokus(id)) !== 1) return 0;
      await this.page.keyboard.press('Control+A');
      const alles = await el.evaluate((e) => e.selectionStart === 0 && e.selectionEnd === e.value.length);
      if (!alles) throw new Error(`Ctrl+A does not select the text of control ${id}`);
      if (text === '') await this.page.keyboard.press('Delete');
      // A long text goes in as one input, as a paste does: a key press for each of millions
      // of characters would take hours. The field and the program see the same text.
      else if (text.length > langerText) await this.page.keyboard.insertText(text);
      else await this.page.keyboard.type(text);
      await ruhig(this.page);
      return 1;
    });
  }

  async klicke(id) {
    return this.versuche(async () => {
      await (await eingabe(this.page, id)).click({ timeout: geduld });
      await ruhig(this.page);
      return 1;
    });
  }

  async lies(id) {
    try {
      const el = await eingabe(this.page, id);
      return await el.evaluate((e) => (e.type === 'checkbox' ? (e.checked ? '1' : '0') : e.value));
    } catch (e) {
      process.stderr.write(`${e.message}\n`);
      return null;
    }
  }

  async meldung() {
    await ruhig(this.page);
    const box = this.page.locator('dialog.meldung[open]');
    if ((await box.count()) === 0) return null;
    const m = await box.first().evaluate((b) => ({
      caption: b.querySelector('.titelleiste h2').textContent,
      text: b.querySelector('.meldungstext').textContent,
    }));
    await box.first().locator('.meldungsknoepfe button').click({ timeout: geduld });
    await ruhig(this.page);
    return m;
  }

  // Opens "Zinsentwicklung" from the dialog's context menu, as the user does, and runs lies on
  // the window once it shows; then "Schließen". null when the page did not answer.
  async entwicklung(lies) {
    try {
      await steuerelement(this.page, 1).focus();
      await this.page.keyboard.press('Shift+F10');
      const eintrag = this.page.locator('.menue [role="menuitem"]', { hasText: 'Zinsentwicklung...' });
      await eintrag.first().click({ timeout: geduld });
      await ruhig(this.page);
      const fenster = this.page.locator('.fenster:has([data-id="1101"])').first();
      await fenster.waitFor({ timeout: geduld });
      const ergebnis = await lies(fenster);
      await fenster.locator('[data-id="2"]').click({ timeout: geduld });
      await fenster.waitFor({ state: 'detached', timeout: geduld });
      await ruhig(this.page);
      return ergebnis;
    } catch (e) {
      process.stderr.write(`${e.message}\n`);
      return null;
    }
  }

  // The window's top line, then its rows, cells separated by \x1f, lines by \x1e.
  async tabelle() {
    return this.entwicklung(async (fenster) => fenster.evaluate((f) => {
      const zeilen = [f.querySelector('[data-id="1100"]').textContent];
      for (const tr of f.querySelectorAll('[data-id="1101"] tbody tr'))
        zeilen.push([...tr.querySelectorAll('td')].map((td) => td.textContent).join('\x1f'));
      return zeilen.join('\x1e');
    }));
  }

  // Presses "Speichern..." and saves the download where the tool is told: 1 saved, 0 the
  // button is disabled, null the page did not answer.
  async speichere(ziel) {
    return this.entwicklung(async (fenster) => {
      const knopf = fenster.locator('[data-id="1104"]');
      if (await knopf.isDisabled()) return 0;
      const [download] = await Promise.all([this.page.waitForEvent('download', { timeout: geduld }),
                                             knopf.click({ timeout: geduld })]);
      await download.saveAs(path.resolve(ziel));
      return 1;
    });
  }

  async ende() {
    return this.versuche(async () => {
      await steuerelement(this.page, 1).click({ timeout: geduld });
      await this.page.waitForSelector('#ferolant[data-beendet]', { timeout: geduld });
      return 1;
    });
  }
}

const laden = createRequire(import.meta.url);

// Writes all of text to the file descriptor at once, as the native tool's writes go out; a
// reader that went away (EPIPE) throws.
export function schreibeGanz(fd, text) {
  const daten = Buffer.from(text);
  for (let ab = 0; ab < daten.length;) {
    try {
      ab += fs.writeSync(fd, daten, ab);
    } catch (e) {
      if (e.code !== 'EAGAIN') throw e;
    }
  }
}

// The script as the tool's own file system shows it at its path: read from the real file as the
// tool reads, a piece at a time, so that a long script (an endless pipe, /dev/zero) is never
// held whole. No file there when the real one cannot be opened.
// Returns the real file's descriptor, to be closed after the run.
function legeSkriptAn(modul, skript) {
  const pfad = path.resolve(skript);
  let fd;
  try {
    fd = fs.openSync(pfad, 'r');
  } catch (e) {
    return null;
  }
  const FS = modul.FS;
  const geraet = FS.makedev(99, 0);
  FS.registerDevice(geraet, {
    open: (stream) => { stream.seekable = false; },
    close: () => {},
    read: (stream, puffer, ab, laenge) => {
      try {
        return fs.readSync(fd, puffer.subarray(ab, ab + laenge), 0, laenge, null);
      } catch (e) {
        throw new FS.ErrnoError(29);  // EIO: a folder, a failing disk
      }
    },
  });
  FS.mkdirTree(path.dirname(pfad));
  try { FS.unlink(pfad); } catch (e) { /* nothing there */ }
  try {
    FS.mkdev(pfad, 0o444, geraet);
  } catch (e) {
    // A folder of the tool's own (its working folder) is at that path: it reads as a folder.
  }
  return fd;
}

// Plays one script against a new page of the browser. What the replay tool prints on standard
// output and standard error goes, line by line as it is printed, to aus and fehler (by default
// it is gathered and returned); resolves to that and the tool's exit status.
export async function spieleSkript(browser, skript, adresse = seitenDatei, ziele = null) {
  const page = await browser.newPage();
  const fabrik = laden(path.join(bauordner, 'ferolant-replay.js'));
  let ausgabe = '';
  let fehlerausgabe = '';
  const aus = ziele?.aus ?? ((t) => { ausgabe += t; });
  const fehler = ziele?.fehler ?? ((t) => { fehlerausgabe += t; });
  let ende;
  let datei = null;
  const beendet = new Promise((r) => { ende = r; });
  // The tool's runtime registers process handlers of its own each time; they go with it.
  const vorher = new Set([...process.listeners('uncaughtException'), ...process.listeners('unhandledRejection')]);
  await fabrik({
    arguments: ['--window', skript],
    // The tool's file system has the same working folder as here, and the script at its path.
    preRun: [(modul) => {
      modul.FS.mkdirTree(process.cwd());
      modul.FS.chdir(process.cwd());
    }],
    onRuntimeInitialized() { datei = legeSkriptAn(this, skript); },
    // A line that cannot be written is an output the tool reports, as natively.
    print: (zeile) => aus(`${zeile}\n`),
    printErr: (zeile) => fehler(`${zeile}\n`),
    beendet: (status) => ende(status),
    // Not reached while the tool catches what it throws; should it be, the run ends with 1.
    onAbort: () => ende(1),
    fenster: new Seitenfenster(page, adresse),
  }).catch((e) => { if (!e || e.name !== 'ExitStatus') throw e; });
  const status = await beendet;
  if (datei !== null) fs.closeSync(datei);
  for (const art of ['uncaughtException', 'unhandledRejection'])
    for (const l of process.listeners(art)) if (!vorher.has(l)) process.removeListener(art, l);
  await page.close();
  return { ausgabe, fehlerausgabe, status };
}
