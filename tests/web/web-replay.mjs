// node web-replay.mjs SCRIPT: plays the replay script inside the browser edition in headless
// Chromium and prints exactly what ferolant-replay prints for it, with its exit status.
import { spieleSkript, starteBrowser } from './Fernsteuerung.mjs';

if (process.argv.length !== 3) {
  process.stderr.write('usage: web-replay.sh SCRIPT\n');
  process.exit(2);
}
const browser = await starteBrowser();
let ergebnis;
try {
  ergebnis = await spieleSkript(browser, process.argv[2]);
} finally {
  await browser.close();
}
process.stdout.write(ergebnis.ausgabe);
process.stderr.write(ergebnis.fehlerausgabe);
process.exitCode = ergebnis.status;
