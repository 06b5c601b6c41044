// The page's side of the list view, the owner-drawn static, the clipboard and downloads: a list
// view is a <table> with a caption and column headers, an owner-drawn static a <canvas> that
// the program draws on through the drawing context, named for screen readers by its text.
mergeInto(LibraryManager.library, {
  ferolant_tabelle_baue__deps: ['$Ferolant'],
  ferolant_tabelle_baue: function(nummer, liste) {
    var el = Ferolant.elemente[nummer];
    el.textContent = '';
    if (liste) {
      el.classList.add('liste');
      var tabelle = document.createElement('table');
      var titel = document.createElement('caption');
      var dialog = el.closest('.fenster');
      var kopf = dialog ? dialog.querySelector('h1, h2') : null;
      titel.textContent = kopf ? kopf.textContent : '';
      tabelle.appendChild(titel);
      tabelle.appendChild(document.createElement('thead'));
      tabelle.appendChild(document.createElement('tbody'));
      el.appendChild(tabelle);
      // The list view's current item: one cell takes the focus, and the arrow keys, Home and
      // End move it, so that a screen reader reads the cell with its row and column header.
      // Without rows the table itself is the tab stop.
      el.ferolantZeile = 0;
      el.ferolantSpalte = 0;
      tabelle.addEventListener('keydown', function(e) {
        if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
        var z = el.ferolantZeile, s = el.ferolantSpalte;
        if (e.key === 'ArrowDown') z++;
        else if (e.key === 'ArrowUp') z--;
        else if (e.key === 'ArrowRight') s++;
        else if (e.key === 'ArrowLeft') s--;
        else if (e.key === 'Home') z = 0;
        else if (e.key === 'End') z = Infinity;
        else return;
        e.preventDefault();
        Aktuelle(el, z, s, true);
      });
    } else {
      el.classList.add('bild');
      el.setAttribute('role', 'img');
      var leinwand = document.createElement('canvas');
      var faktor = window.devicePixelRatio || 1;
      var b = parseInt(el.style.width, 10), h = parseInt(el.style.height, 10);
      leinwand.width = Math.round(b * faktor);
      leinwand.height = Math.round(h * faktor);
      leinwand.style.width = b + 'px';
      leinwand.style.height = h + 'px';
      var ctx = leinwand.getContext('2d');
      // Drawn in CSS pixels, sharp at any scale.
      ctx.scale(faktor, faktor);
      el.appendChild(leinwand);
    }
  },

  // Columns as "name\x1dformat\x1dwidth", separated by \x1f; then \x1e and the rows, \x1e
  // between rows and \x1f between cells.
  ferolant_tabelle_zeige__deps: ['$Ferolant', '$Aktuelle'],
  ferolant_tabelle_zeige: function(nummer, daten) {
    var el = Ferolant.elemente[nummer];
    if (!el) return;
    var teile = UTF8ToString(daten).split('\x1e');
    var spalten = teile[0] === '' ? [] : teile[0].split('\x1f').map(function(s) {
      var t = s.split('\x1d');
      return {name: t[0], rechts: t[1] === '1', mitte: t[1] === '2', breite: parseInt(t[2], 10)};
    });
    var ausrichtung = function(s) { return s.rechts ? 'right' : s.mitte ? 'center' : 'left'; };
    var thead = el.querySelector('thead'), tbody = el.querySelector('tbody');
    // The focus stays in the table while its rows are made anew.
    var fokus = el.contains(document.activeElement);
    thead.textContent = '';
    tbody.textContent = '';
    var zeile = document.createElement('tr');
    spalten.forEach(function(s) {
      var th = document.createElement('th');
      th.scope = 'col';
      th.textContent = s.name;
      th.style.width = s.breite + 'px';
      th.style.textAlign = ausrichtung(s);
      zeile.appendChild(th);
    });
    thead.appendChild(zeile);
    teile.slice(1).forEach(function(z) {
      var tr = document.createElement('tr');
      z.split('\x1f').forEach(function(text, i) {
        var td = document.createElement('td');
        td.textContent = text;
        if (spalten[i]) td.style.textAlign = ausrichtung(spalten[i]);
        tr.appendChild(td);
      });
      tbody.appendChild(tr);
    });
    Aktuelle(el, el.ferolantZeile, el.ferolantSpalte, fokus);
  },

  // Makes the cell in row z and column s (within the table) the current one, the one tab stop
  // of the table; with fokus it takes the focus.
  $Aktuelle: function(el, z, s, fokus) {
    var zeilen = el.querySelectorAll('tbody tr');
    var tabelle = el.querySelector('table');
    if (!zeilen.length) {
      tabelle.tabIndex = 0;
      if (fokus) tabelle.focus();
      return;
    }
    tabelle.removeAttribute('tabindex');
    z = Math.max(0, Math.min(zeilen.length - 1, z));
    var zellen = zeilen[z].children;
    s = Math.max(0, Math.min(zellen.length - 1, s));
    el.ferolantZeile = z;
    el.ferolantSpalte = s;
    el.querySelectorAll('td').forEach(function(td) { td.tabIndex = -1; });
    zellen[s].tabIndex = 0;
    if (fokus) zellen[s].focus();
  },

  // A COLORREF as CSS: red in the low byte.
  $Farbe: function(c) {
    return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
  },

  $Leinwand__deps: ['$Ferolant'],
  $Leinwand: function(nummer) {
    var el = Ferolant.elemente[nummer];
    var c = el ? el.querySelector('canvas') : null;
    if (!c) return null;
    var ctx = c.getContext('2d');
    ctx.font = getComputedStyle(el).font;
    return ctx;
  },

  ferolant_tabelle_flaeche__deps: ['$Leinwand', '$Farbe'],
  ferolant_tabelle_flaeche: function(nummer, l, t, r, b, farbe) {
    var ctx = Leinwand(nummer);
    if (!ctx) return;
    ctx.fillStyle = Farbe(farbe);
    ctx.fillRect(l, t, r - l, b - t);
  },

  // One pixel wide, the end point left out, as the platform draws lines.
  ferolant_tabelle_linie__deps: ['$Leinwand', '$Farbe'],
  ferolant_tabelle_linie: function(nummer, x0, y0, x1, y1, farbe) {
    var ctx = Leinwand(nummer);
    if (!ctx) return;
    ctx.fillStyle = Farbe(farbe);
    if (y0 === y1) ctx.fillRect(Math.min(x0, x1), y0, Math.abs(x1 - x0), 1);
    else if (x0 === x1) ctx.fillRect(x0, Math.min(y0, y1), 1, Math.abs(y1 - y0));
    else {
      ctx.strokeStyle = Farbe(farbe);
      ctx.beginPath();
      ctx.moveTo(x0 + 0.5, y0 + 0.5);
      ctx.lineTo(x1 + 0.5, y1 + 0.5);
      ctx.stroke();
    }
  },

  ferolant_tabelle_text__deps: ['$Leinwand', '$Farbe'],
  ferolant_tabelle_text: function(nummer, text, l, t, r, b, format, farbe) {
    var ctx = Leinwand(nummer);
    if (!ctx) return;
    var s = UTF8ToString(text);
    ctx.fillStyle = Farbe(farbe);
    ctx.textBaseline = (format & 4) ? 'middle' : 'top';
    var x = l;
    if (format & 2) { ctx.textAlign = 'right'; x = r; }
    else if (format & 1) { ctx.textAlign = 'center'; x = (l + r) / 2; }
    else ctx.textAlign = 'left';
    ctx.fillText(s, x, (format & 4) ? (t + b) / 2 : t);
  },

  ferolant_tabelle_messe__deps: ['$Leinwand'],
  ferolant_tabelle_messe: function(nummer, text, breite, hoehe) {
    var ctx = Leinwand(nummer);
    var b = 0, h = 0;
    if (ctx) {
      var m = ctx.measureText(UTF8ToString(text));
      b = Math.ceil(m.width);
      h = Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) ||
          parseInt(ctx.font.match(/(\d+)px/)[1], 10);
    }
    HEAP32[breite >> 2] = b;
    HEAP32[hoehe >> 2] = h;
  },

  ferolant_seite_zwischenablage: function(text) {
    if (!navigator.clipboard) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
    return 1;
  },

  // A file the program saves into the folder of downloads is handed to the browser as a
  // download once it is renamed into place (the program writes beside it first).
  ferolant_seite_downloads__deps: ['$FS'],
  ferolant_seite_downloads: function(ordner) {
    var wurzel = UTF8ToString(ordner);
    var umbenennen = FS.rename;
    FS.rename = function(alt, neu) {
      umbenennen(alt, neu);
      if (neu.indexOf(wurzel + '/') !== 0) return;
      var daten = FS.readFile(neu);
      var a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([daten], {type: 'text/csv'}));
      a.download = neu.substring(wurzel.length + 1);
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 1000);
    };
  },
});
