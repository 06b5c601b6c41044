// node web-replay.mjs SCRIPT: plays the replay script inside the browser edition in headless
// Chromium and prints exactly what ferolant-replay prints for it, as it prints it, with its
// exit status. A signal ends node at once (no handler keeps it), and the browser with it.
import { schreibeGanz, spieleSkript, starteBrowser } from './Fernsteuerung.mjs';

if (process.argv.length !== 3) {
  process.stderr.write('usage: ferolant-replay [--window] SCRIPT\n');
  process.exit(2);
}
const browser = await starteBrowser();
let ergebnis;
try {
  ergebnis = await spieleSkript(browser, process.argv[2], undefined, {
    aus: (t) => schreibeGanz(1, t),
    fehler: (t) => schreibeGanz(2, t),
  });
} finally {
  await browser.close();
}
process.exitCode = ergebnis.status;
