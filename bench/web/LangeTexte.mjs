// "=" on a long principal in the page (a benchmark, not a test): node bench/web/LangeTexte.mjs
// [N]. For 1, 8 and 32 million characters ("1000," and zeros, pasted through the clipboard,
// rate 5, term 2) the median of N clicks on "=" (5 unless given), from the click to the program
// waiting for the next event; the native program's figure for the same is GleichLangesKapital
// in build/bench/ferolant-bench. A text beyond the page's memory is refused with a message box
// already when it is pasted; its row says so.
import { oeffne, ruhig, starteBrowser, steuerelement } from '../../tests/web/Fernsteuerung.mjs';

const n = Number(process.argv[2] || 5);
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const browser = await starteBrowser();
for (const mio of [1, 8, 32]) {
  const kontext = await browser.newContext();
  await kontext.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await kontext.newPage();
  await oeffne(page);
  for (const [id, text] of [[1001, '5'], [1002, '2']]) {
    await steuerelement(page, id).click();
    await page.keyboard.type(text);
  }
  await steuerelement(page, 1003).click();
  await ruhig(page);
  await page.evaluate((laenge) => navigator.clipboard.writeText(`1000,${'0'.repeat(laenge - 5)}`),
                      mio * 1000000);
  const t0 = Date.now();
  await page.keyboard.press('Control+V');
  await ruhig(page);
  const einfuegen = Date.now() - t0;
  const abgelehnt = (await page.locator('dialog.meldung[open]').count()) > 0;
  const zeiten = [];
  for (let i = 0; i < (abgelehnt ? 0 : n); ++i) {
    zeiten.push(await page.evaluate(() => new Promise((fertig) => {
      const buehne = document.getElementById('ferolant');
      const t = performance.now();
      const beobachter = new MutationObserver(() => {
        if (buehne.getAttribute('aria-busy') !== 'false') return;
        beobachter.disconnect();
        fertig(performance.now() - t);
      });
      beobachter.observe(buehne, { attributes: true, attributeFilter: ['aria-busy'] });
      buehne.querySelector('div.fenster [data-id="1018"]').click();
    })));
  }
  const ergebnis = abgelehnt ? 'refused with the message box when pasted'
    : `"=" ${median(zeiten).toFixed(0)} ms (median of ${n}), ${await steuerelement(page, 1000).inputValue()}`;
  console.log(`${String(mio).padStart(2)} million characters: paste ${einfuegen} ms, ${ergebnis}`);
  await kontext.close();
}
await browser.close();
