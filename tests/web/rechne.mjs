// node rechne.mjs SCRIPT: plays the replay script on the calculator without a window, with the
// replay tool of the browser build (build-web/ferolant-replay.js), and prints what it prints.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { bauordner } from './Fernsteuerung.mjs';

const skript = path.resolve(process.argv[2]);
const fabrik = createRequire(import.meta.url)(path.join(bauordner, 'ferolant-replay.js'));
await fabrik({
  arguments: [skript],
  // The tool reads the script from its own file system.
  preRun: [(modul) => {
    modul.FS.mkdirTree(path.dirname(skript));
    modul.FS.writeFile(skript, fs.readFileSync(skript));
  }],
  print: (zeile) => process.stdout.write(`${zeile}\n`),
  printErr: (zeile) => process.stderr.write(`${zeile}\n`),
  beendet: (status) => { process.exitCode = status; },
}).catch((e) => { if (!e || e.name !== 'ExitStatus') throw e; });
