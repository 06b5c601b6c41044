// Writes the page with the main dialog drawn in it, as the program first draws it:
//   node Erstbild.mjs CHROMIUM ROHSEITE AUSGABE
// loads ROHSEITE (the page without it, beside the program) in headless Chromium, waits until the
// program waits for the user, and writes ROHSEITE with the dialog's markup in its stage as
// AUSGABE. The browser then shows the dialog as soon as it has read the page; the program takes
// its elements over when it has loaded (Seite.js). Chromium is driven over its DevTools pipe,
// so that building needs nothing but the browser and node.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// Runs in the page once the program waits: the main dialog as markup that draws the same
// without the program. What the fields hold becomes their default; the icon is left for the
// program to set (it would be most of the page's bytes); and the dialog is inert, so that it
// takes no input and a screen reader does not see it until the program has taken it over.
export function erstbild() {
  const dialog = document.querySelector('#ferolant > div.fenster');
  if (!dialog) return null;
  const kopie = dialog.cloneNode(true);
  const felder = dialog.querySelectorAll('input');
  kopie.querySelectorAll('input').forEach((feld, i) => {
    if (feld.type === 'checkbox') feld.toggleAttribute('checked', felder[i].checked);
    else if (felder[i].value) feld.setAttribute('value', felder[i].value);
  });
  for (const bild of kopie.querySelectorAll('img[src]')) bild.removeAttribute('src');
  kopie.setAttribute('inert', '');
  return kopie.outerHTML;
}

// The page's stage as the page comes, where the dialog goes.
const buehne = /<div id="ferolant"[^>]*>(?=<\/div>)/;

function mitErstbild(seite, markup) {
  if (!buehne.test(seite)) throw new Error('the page has no empty <div id="ferolant">');
  return seite.replace(buehne, (anfang) => anfang + markup);
}

const geduld = 60000;  // ms the program may take to draw its dialog on a busy machine

async function zeichne(chromium, seite) {
  const ordner = fs.mkdtempSync(path.join(path.dirname(seite), 'tmp-erstbild-'));
  // Profile, settings and crash reports stay in the scratch folder.
  const umgebung = { ...process.env, HOME: ordner, XDG_CONFIG_HOME: path.join(ordner, 'config'),
                     XDG_CACHE_HOME: path.join(ordner, 'cache') };
  const argumente = ['--headless', '--remote-debugging-pipe', `--user-data-dir=${ordner}`,
                     '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--disable-extensions'];
  // Chromium's sandbox cannot run as root.
  if (typeof process.getuid === 'function' && process.getuid() === 0) argumente.push('--no-sandbox');
  const browser = spawn(chromium, argumente, {
    env: umgebung, stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
  });
  let meldungen = '';
  browser.stderr.on('data', (d) => { meldungen = (meldungen + d).slice(-4000); });
  const offen = new Map();
  let laeuft = true;
  const beendet = new Promise((fertig) => {
    const ende = (grund) => {
      laeuft = false;
      for (const wartend of offen.values()) wartend.fehler(new Error(`Chromium ended (${grund})`));
      offen.clear();
      fertig();
    };
    browser.on('error', (e) => ende(e.message));
    browser.on('close', (status) => ende(`status ${status}`));
  });
  browser.stdio[3].on('error', () => {});
  let naechste = 0;
  let puffer = Buffer.alloc(0);
  // The pipe carries one JSON message after another, each ended by a NUL.
  browser.stdio[4].on('data', (stueck) => {
    puffer = Buffer.concat([puffer, stueck]);
    for (let ende = puffer.indexOf(0); ende >= 0; ende = puffer.indexOf(0)) {
      const nachricht = JSON.parse(puffer.subarray(0, ende).toString('utf8'));
      puffer = puffer.subarray(ende + 1);
      const wartend = offen.get(nachricht.id);
      if (!wartend) continue;
      offen.delete(nachricht.id);
      if (nachricht.error) wartend.fehler(new Error(nachricht.error.message));
      else wartend.fertig(nachricht.result);
    }
  });
  const sende = (method, params = {}, sessionId = undefined) => new Promise((fertig, fehler) => {
    if (!laeuft) { fehler(new Error('Chromium has ended')); return; }
    const id = ++naechste;
    offen.set(id, { fertig, fehler });
    browser.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });
  const frist = Date.now() + geduld;
  try {
    const adresse = pathToFileURL(seite).href;
    const { targetId } = await sende('Target.createTarget', { url: adresse });
    const { sessionId } = await sende('Target.attachToTarget', { targetId, flatten: true });
    // Asked again until the page is the page (not the blank one before it) and the program
    // waits for the user with its dialog drawn.
    const frage = `(() => {
      const b = document.getElementById('ferolant');
      if (location.href !== ${JSON.stringify(adresse)} || !b || b.getAttribute('aria-busy') !== 'false')
        return null;
      return (${erstbild.toString()})();
    })()`;
    while (laeuft && Date.now() < frist) {
      const antwort = await sende('Runtime.evaluate', { expression: frage, returnByValue: true },
                                  sessionId).catch(() => null);
      const markup = antwort?.result?.value;
      if (typeof markup === 'string') return markup;
      await new Promise((weiter) => setTimeout(weiter, 20));
    }
    throw new Error(`${laeuft ? `the program drew no dialog within ${geduld / 1000} s`
                              : `${chromium} ended before the program drew its dialog`}\n${meldungen}`);
  } finally {
    if (laeuft) await sende('Browser.close').catch(() => {});
    const halt = setTimeout(() => browser.kill('SIGKILL'), 5000);
    await beendet;
    clearTimeout(halt);
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [chromium, rohseite, ausgabe] = process.argv.slice(2);
  if (!ausgabe) {
    process.stderr.write('usage: node Erstbild.mjs CHROMIUM ROHSEITE AUSGABE\n');
    process.exit(2);
  }
  const seite = path.resolve(rohseite);
  const markup = await zeichne(chromium, seite);
  fs.writeFileSync(ausgabe, mitErstbild(fs.readFileSync(seite, 'utf8'), markup));
}
