// The page's side of the browser backend: every window of the layer is an element of the page,
// known by its record's number. User actions go into one queue that the program's modal loop
// takes them from (Backend.h, WarteAufEreignis), so a handler never runs inside a DOM event.
mergeInto(LibraryManager.library, {
  $Ferolant: {
    elemente: {},   // number -> element (a dialog: its frame; a check box: its label)
    symbole: [],    // icon groups as blob addresses
    schlange: [],
    wecker: null,
    menue: null,
    menueOrt: null,
    ansage: '',

    // Kinds of event, as Backend.h numbers them.
    KLICK: 1, FOKUS: 2, AENDERUNG: 3, BEFEHL: 4, MENUE: 5, MENUEWAHL: 6,

    buehne: function() { return document.getElementById('ferolant'); },

    // While the program works on an event (or one waits), the page says it is busy.
    beschaeftigt: function(ja) {
      var b = Ferolant.buehne();
      if (b) b.setAttribute('aria-busy', ja ? 'true' : 'false');
    },

    melde: function(art, nummer, wert) {
      Ferolant.schlange.push([art, nummer, wert || 0]);
      Ferolant.beschaeftigt(true);
      if (Ferolant.wecker) {
        var w = Ferolant.wecker;
        Ferolant.wecker = null;
        w();
      }
    },

    warte: async function(puffer) {
      while (Ferolant.schlange.length === 0) {
        if (Ferolant.ansage) {
          // Results are announced once the command that wrote them has finished.
          var region = document.getElementById('ansage');
          if (region) region.textContent = Ferolant.ansage;
          Ferolant.ansage = '';
        }
        Ferolant.beschaeftigt(false);
        await new Promise(function(r) { Ferolant.wecker = r; });
      }
      var e = Ferolant.schlange.shift();
      HEAP32[puffer >> 2] = e[0];
      HEAP32[(puffer >> 2) + 1] = e[1];
      HEAP32[(puffer >> 2) + 2] = e[2];
    },

    nummerVon: function(el) {
      while (el && !(el.dataset && el.dataset.nummer)) el = el.parentElement;
      return el ? Number(el.dataset.nummer) : 0;
    },

    dialogVon: function(el) {
      var d = el.closest('.fenster');
      return d ? Number(d.dataset.nummer) : 0;
    },

    farbe: function(c) {
      if (c < 0) return '';
      return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
    },

    // A control's text as the platform shows it: "&" marks the access key, "&&" is one "&".
    // The plain runs go in as one text node each: fewer nodes to lay out and draw.
    beschrifte: function(el, text, ohnePraefix) {
      el.textContent = '';
      if (ohnePraefix) { el.textContent = text; return; }
      var lauf = '';
      for (var i = 0; i < text.length; ++i) {
        var c = text[i];
        if (c === '&' && i + 1 < text.length) {
          ++i;
          if (text[i] !== '&') {
            if (lauf) el.appendChild(document.createTextNode(lauf));
            lauf = '';
            var u = document.createElement('u');
            u.textContent = text[i];
            el.appendChild(u);
            continue;
          }
          c = '&';
        }
        lauf += c;
      }
      if (lauf) el.appendChild(document.createTextNode(lauf));
    },

    steuerelement: function(nummer) {
      var el = Ferolant.elemente[nummer];
      if (el && el.classList.contains('haken')) return el.querySelector('input');
      if (el && el.classList.contains('fenster')) return el.querySelector('.client');
      return el;
    },

    schliesseMenue: function(wahl) {
      var m = Ferolant.menue;
      if (!m) return;
      Ferolant.menue = null;
      m.element.remove();
      if (m.vorher && m.vorher.isConnected) m.vorher.focus();
      Ferolant.melde(Ferolant.MENUEWAHL, m.dialog, wahl);
    },
  },

  ferolant_seite_schrift__deps: ['$Ferolant'],
  ferolant_seite_schrift: function(pixel, breite, hoehe) {
    var c = document.createElement('canvas').getContext('2d');
    c.font = pixel + 'px "Ferolant Dialog"';
    var m = c.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    HEAP32[breite >> 2] = Math.round(m.width);
    HEAP32[hoehe >> 2] = Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent);
  },

  ferolant_seite_dialog__deps: ['$Ferolant'],
  ferolant_seite_dialog: function(nummer, titel, breite, hoehe, pixel, modal) {
    var wurzel = document.createElement(modal ? 'dialog' : 'div');
    wurzel.className = 'fenster';
    wurzel.dataset.nummer = nummer;
    wurzel.setAttribute('role', 'dialog');
    wurzel.setAttribute('aria-labelledby', 'titel-' + nummer);
    var leiste = document.createElement('div');
    leiste.className = 'titelleiste';
    var symbol = document.createElement('img');
    symbol.className = 'symbol';
    symbol.alt = '';
    symbol.hidden = true;
    leiste.appendChild(symbol);
    var ueberschrift = document.createElement(modal ? 'h2' : 'h1');
    ueberschrift.id = 'titel-' + nummer;
    ueberschrift.textContent = UTF8ToString(titel);
    leiste.appendChild(ueberschrift);
    wurzel.appendChild(leiste);
    var client = document.createElement('div');
    client.className = 'client';
    client.tabIndex = -1;
    client.style.width = breite + 'px';
    client.style.height = hoehe + 'px';
    client.style.fontSize = pixel + 'px';
    wurzel.appendChild(client);
    wurzel.hidden = true;

    wurzel.addEventListener('keydown', function(e) {
      if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        Ferolant.melde(Ferolant.BEFEHL, nummer, 2);
      } else if (e.key === 'Enter' && !e.shiftKey && e.target.tagName !== 'BUTTON') {
        // Enter anywhere but on a button presses the default button.
        e.preventDefault();
        Ferolant.melde(Ferolant.BEFEHL, nummer, 1);
      }
    });
    if (modal) wurzel.addEventListener('cancel', function(e) { e.preventDefault(); });
    wurzel.addEventListener('contextmenu', function(e) {
      // Edit fields keep their own menu (cut, copy, paste).
      if (e.target.tagName === 'INPUT' && e.target.type === 'text') return;
      e.preventDefault();
      var ort = {x: e.clientX, y: e.clientY};
      if (e.button !== 2 || (e.clientX === 0 && e.clientY === 0)) {
        var r = (document.activeElement && wurzel.contains(document.activeElement) ?
                 document.activeElement : client).getBoundingClientRect();
        ort = {x: r.left + 4, y: r.bottom};
      }
      Ferolant.menueOrt = ort;
      Ferolant.melde(Ferolant.MENUE, nummer, 0);
    });
    Ferolant.elemente[nummer] = wurzel;
    Ferolant.buehne().appendChild(wurzel);
  },

  ferolant_seite_zeige__deps: ['$Ferolant'],
  ferolant_seite_zeige: function(nummer) {
    var w = Ferolant.elemente[nummer];
    if (!w || !w.hidden) return;
    w.hidden = false;
    if (w.tagName === 'DIALOG') w.showModal();
    performance.mark('ferolant-dialog-' + nummer);
  },

  ferolant_seite_weg__deps: ['$Ferolant'],
  ferolant_seite_weg: function(nummer) {
    var w = Ferolant.elemente[nummer];
    if (!w) return;
    if (w.tagName === 'DIALOG' && w.open) w.close();
    w.remove();
    for (var k in Ferolant.elemente)
      if (!Ferolant.elemente[k].isConnected) delete Ferolant.elemente[k];
  },

  ferolant_seite_element__deps: ['$Ferolant'],
  ferolant_seite_element: function(dialog, nummer, art, id, x, y, b, h, stil, text, symbol) {
    var client = Ferolant.steuerelement(dialog);
    var t = UTF8ToString(text);
    var el;
    var tabstopp = (stil & 0x00010000) !== 0;
    if (art === 1) {
      el = document.createElement('button');
      el.type = 'button';
      Ferolant.beschrifte(el, t, false);
      if ((stil & 0x0F) === 1) el.classList.add('standard');
      el.addEventListener('click', function() { Ferolant.melde(Ferolant.KLICK, nummer, 0); });
    } else if (art === 2) {
      el = document.createElement('label');
      el.className = 'haken';
      var box = document.createElement('input');
      box.type = 'checkbox';
      box.dataset.nummer = nummer;
      if (!tabstopp) box.tabIndex = -1;
      var s = document.createElement('span');
      Ferolant.beschrifte(s, t, false);
      el.appendChild(box);
      el.appendChild(s);
      var selbst = (stil & 0x0F) === 3 || (stil & 0x0F) === 6;
      box.addEventListener('click', function(e) {
        // A plain check box only notifies; its owner sets the tick.
        if (!selbst) e.preventDefault();
        Ferolant.melde(Ferolant.KLICK, nummer, 0);
      });
    } else if (art === 3) {
      el = document.createElement('input');
      el.type = 'text';
      el.autocomplete = 'off';
      el.spellcheck = false;
      el.value = t;
      el.readOnly = (stil & 0x0800) !== 0;
      el.style.textAlign = (stil & 1) ? 'center' : (stil & 2) ? 'right' : 'left';
      el.addEventListener('focus', function() { Ferolant.melde(Ferolant.FOKUS, nummer, 0); });
      el.addEventListener('input', function() { Ferolant.melde(Ferolant.AENDERUNG, nummer, 0); });
      // What the field held before the user's last change, should the program not take it.
      el.addEventListener('beforeinput', function() { el.ferolantVorher = el.value; });
    } else {
      el = document.createElement('div');
      el.className = 'statik';
      var typ = stil & 0x1F;
      if (typ === 3) {
        var bild = document.createElement('img');
        bild.alt = '';
        if (symbol >= 0) bild.src = Ferolant.symbole[symbol];
        el.appendChild(bild);
      } else if (typ === 0x10) {
        el.classList.add('linie');
        el.setAttribute('role', 'separator');
      } else {
        Ferolant.beschrifte(el, t, (stil & 0x80) !== 0);
        if (typ === 1) el.style.textAlign = 'center';
        if (typ === 2) el.style.textAlign = 'right';
      }
    }
    if (art === 1 || art === 3) {
      el.dataset.nummer = nummer;
      if (!tabstopp) el.tabIndex = -1;
    }
    el.id = 'element-' + nummer;
    el.dataset.id = id;
    if (stil & 0x00020000 && art === 3) el.classList.add('statischer-rand');
    el.classList.add('art-' + art);
    el.style.left = x + 'px';
    el.style.top = y + 'px';
    el.style.width = b + 'px';
    el.style.height = h + 'px';
    el.hidden = (stil & 0x10000000) === 0;
    Ferolant.elemente[nummer] = el;
    Ferolant.steuerelement(nummer).disabled = (stil & 0x08000000) !== 0;
    client.appendChild(el);
  },

  ferolant_seite_rahmen__deps: ['$Ferolant'],
  ferolant_seite_rahmen: function(nummer, klientenrand, statischerRand, modalerRand) {
    var el = Ferolant.elemente[nummer];
    if (!el) return;
    el.classList.toggle('klientenrand', !!klientenrand);
    el.classList.toggle('statischer-rand', !!statischerRand);
    el.classList.toggle('modaler-rand', !!modalerRand);
  },

  ferolant_seite_sichtbar__deps: ['$Ferolant'],
  ferolant_seite_sichtbar: function(nummer, ja) {
    var el = Ferolant.elemente[nummer];
    if (!el) return;
    // A hidden control gives up the focus to its dialog, not to the next control.
    if (!ja && el.contains(document.activeElement)) {
      var d = el.closest('.fenster');
      if (d) d.querySelector('.client').focus();
    }
    el.hidden = !ja;
  },

  ferolant_seite_aktiviert__deps: ['$Ferolant'],
  ferolant_seite_aktiviert: function(nummer, ja) {
    var el = Ferolant.steuerelement(nummer);
    if (el && 'disabled' in el) el.disabled = !ja;
  },

  ferolant_seite_text__deps: ['$Ferolant'],
  ferolant_seite_text: function(nummer, laenge) {
    var el = Ferolant.elemente[nummer];
    var t = '';
    if (el && el.tagName === 'INPUT') t = el.value;
    var n = lengthBytesUTF8(t) + 1;
    var p = _malloc(n);
    if (!p) return 0;
    stringToUTF8(t, p, n);
    HEAP32[laenge >> 2] = n - 1;
    return p;
  },

  ferolant_seite_text_zurueck__deps: ['$Ferolant'],
  ferolant_seite_text_zurueck: function(nummer) {
    var el = Ferolant.elemente[nummer];
    if (el && el.tagName === 'INPUT' && typeof el.ferolantVorher === 'string')
      el.value = el.ferolantVorher;
  },

  ferolant_seite_setze_text__deps: ['$Ferolant'],
  ferolant_seite_setze_text: function(nummer, text) {
    var el = Ferolant.elemente[nummer];
    if (!el) return;
    var t = UTF8ToString(text);
    if (el.classList.contains('fenster')) el.querySelector('h1, h2').textContent = t;
    else if (el.tagName === 'INPUT') { if (el.value !== t) el.value = t; }
    else if (el.classList.contains('haken')) Ferolant.beschrifte(el.querySelector('span'), t, false);
    else if (el.tagName === 'BUTTON') Ferolant.beschrifte(el, t, false);
    else if (!el.classList.contains('linie')) Ferolant.beschrifte(el, t, false);
  },

  ferolant_seite_haken__deps: ['$Ferolant'],
  ferolant_seite_haken: function(nummer) {
    var el = Ferolant.steuerelement(nummer);
    return el && el.checked ? 1 : 0;
  },

  ferolant_seite_setze_haken__deps: ['$Ferolant'],
  ferolant_seite_setze_haken: function(nummer, ja) {
    var el = Ferolant.steuerelement(nummer);
    if (el) el.checked = !!ja;
  },

  ferolant_seite_fokus__deps: ['$Ferolant'],
  ferolant_seite_fokus: function(nummer) {
    var el = Ferolant.steuerelement(nummer);
    if (el) el.focus();
  },

  ferolant_seite_fokus_nummer__deps: ['$Ferolant'],
  ferolant_seite_fokus_nummer: function() {
    var a = document.activeElement;
    if (!a || a === document.body) return 0;
    if (a.classList.contains('client')) return Ferolant.dialogVon(a);
    return Ferolant.nummerVon(a);
  },

  ferolant_seite_farben__deps: ['$Ferolant'],
  ferolant_seite_farben: function(nummer, pinsel, hintergrund, text) {
    var el = Ferolant.steuerelement(nummer);
    if (!el) return;
    if (Ferolant.elemente[nummer].classList.contains('haken')) el = Ferolant.elemente[nummer];
    // A button keeps its standard face; the brush fills what lies around it.
    if (el.tagName === 'BUTTON') {
      el.style.setProperty('--pinsel', Ferolant.farbe(pinsel));
      return;
    }
    el.style.backgroundColor = Ferolant.farbe(pinsel);
    el.style.color = Ferolant.farbe(text);
  },

  ferolant_seite_name__deps: ['$Ferolant'],
  ferolant_seite_name: function(nummer, beschreibung, beschriftungen) {
    var el = Ferolant.steuerelement(nummer);
    if (!el) return;
    var ids = UTF8ToString(beschriftungen).split(' ').filter(Boolean)
        .map(function(n) { return 'element-' + n; });
    if (ids.length) el.setAttribute('aria-labelledby', ids.join(' '));
    else el.removeAttribute('aria-labelledby');
    var text = UTF8ToString(beschreibung);
    if (text) el.setAttribute('aria-description', text);
    else el.removeAttribute('aria-description');
  },

  ferolant_seite_symbolgruppe__deps: ['$Ferolant'],
  ferolant_seite_symbolgruppe: function(daten, laenge) {
    // A data address rather than a blob's: registering a blob costs a round trip to the
    // browser before the first paint.
    var binaer = '';
    for (var i = 0; i < laenge; i += 8192) {
      var stueck = HEAPU8.subarray(daten + i, daten + Math.min(laenge, i + 8192));
      binaer += String.fromCharCode.apply(null, stueck);
    }
    Ferolant.symbole.push('data:image/x-icon;base64,' + btoa(binaer));
    return Ferolant.symbole.length - 1;
  },

  ferolant_seite_fenstersymbol__deps: ['$Ferolant'],
  ferolant_seite_fenstersymbol: function(nummer, symbol, hauptfenster) {
    var w = Ferolant.elemente[nummer];
    if (!w) return;
    var bild = w.querySelector('.titelleiste .symbol');
    if (symbol < 0) { bild.hidden = true; return; }
    bild.src = Ferolant.symbole[symbol];
    bild.hidden = false;
    if (hauptfenster) {
      var link = document.querySelector('link[rel=icon]');
      if (link) link.href = Ferolant.symbole[symbol];
    }
  },

  ferolant_seite_meldung__deps: ['$Ferolant'],
  ferolant_seite_meldung: function(nummer, text, caption, symbol, ok) {
    var box = document.createElement('dialog');
    box.className = 'fenster meldung';
    box.dataset.nummer = nummer;
    box.setAttribute('aria-labelledby', 'titel-' + nummer);
    box.setAttribute('aria-describedby', 'text-' + nummer);
    var leiste = document.createElement('div');
    leiste.className = 'titelleiste';
    var h = document.createElement('h2');
    h.id = 'titel-' + nummer;
    h.textContent = UTF8ToString(caption);
    leiste.appendChild(h);
    box.appendChild(leiste);
    var innen = document.createElement('div');
    innen.className = 'meldungsinhalt';
    if (symbol === 0x40) {
      var i = document.createElement('div');
      i.className = 'information';
      i.setAttribute('aria-hidden', 'true');
      i.textContent = 'i';
      innen.appendChild(i);
    }
    var p = document.createElement('p');
    p.id = 'text-' + nummer;
    p.className = 'meldungstext';
    p.textContent = UTF8ToString(text);
    innen.appendChild(p);
    box.appendChild(innen);
    var knoepfe = document.createElement('div');
    knoepfe.className = 'meldungsknoepfe';
    var knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.textContent = 'OK';
    knopf.dataset.nummer = ok;
    knopf.addEventListener('click', function() { Ferolant.melde(Ferolant.KLICK, ok, 0); });
    knoepfe.appendChild(knopf);
    box.appendChild(knoepfe);
    // Escape and Enter close a box that has only OK, as OK does.
    box.addEventListener('cancel', function(e) {
      e.preventDefault();
      Ferolant.melde(Ferolant.KLICK, ok, 0);
    });
    Ferolant.elemente[nummer] = box;
    Ferolant.elemente[ok] = knopf;
    Ferolant.buehne().appendChild(box);
    box.showModal();
    knopf.focus();
  },

  ferolant_seite_menue__deps: ['$Ferolant'],
  ferolant_seite_menue: function(dialog, eintraege) {
    var liste = JSON.parse(UTF8ToString(eintraege));
    var m = document.createElement('div');
    m.className = 'menue';
    m.setAttribute('role', 'menu');
    m.setAttribute('aria-label', 'Fenstermenü');
    var punkte = [];
    liste.forEach(function(e) {
      if (e.trenner) {
        var t = document.createElement('div');
        t.setAttribute('role', 'separator');
        t.className = 'trenner';
        m.appendChild(t);
        return;
      }
      var p = document.createElement('div');
      p.setAttribute('role', 'menuitem');
      p.tabIndex = -1;
      var teile = e.text.split('\t');
      var name = document.createElement('span');
      Ferolant.beschrifte(name, teile[0], false);
      p.appendChild(name);
      if (teile.length > 1) {
        var kurz = document.createElement('span');
        kurz.className = 'kurzwahl';
        kurz.textContent = teile[1];
        p.appendChild(kurz);
      }
      var taste = name.querySelector('u');
      p.dataset.taste = taste ? taste.textContent.toLowerCase() : '';
      p.addEventListener('click', function() { Ferolant.schliesseMenue(e.id); });
      p.addEventListener('mousemove', function() { p.focus(); });
      m.appendChild(p);
      punkte.push(p);
    });
    m.addEventListener('keydown', function(e) {
      var i = punkte.indexOf(document.activeElement);
      e.preventDefault();
      e.stopPropagation();
      if (e.key === 'ArrowDown') punkte[(i + 1) % punkte.length].focus();
      else if (e.key === 'ArrowUp') punkte[(i + punkte.length - 1) % punkte.length].focus();
      else if (e.key === 'Home') punkte[0].focus();
      else if (e.key === 'End') punkte[punkte.length - 1].focus();
      else if (e.key === 'Enter' || e.key === ' ') { if (i >= 0) punkte[i].click(); }
      else if (e.key === 'Escape' || e.key === 'Tab') Ferolant.schliesseMenue(0);
      else {
        var treffer = punkte.find(function(p) { return p.dataset.taste === e.key.toLowerCase(); });
        if (treffer) treffer.click();
      }
    });
    var w = Ferolant.elemente[dialog];
    var ort = Ferolant.menueOrt || {x: 0, y: 0};
    m.style.left = ort.x + 'px';
    m.style.top = ort.y + 'px';
    Ferolant.menue = {element: m, dialog: dialog, vorher: document.activeElement};
    // Inside the dialog, so that it stays above it in a modal dialog's top layer.
    (w || Ferolant.buehne()).appendChild(m);
    var aussen = function(e) {
      if (!Ferolant.menue) { document.removeEventListener('mousedown', aussen, true); return; }
      if (m.contains(e.target)) return;
      e.preventDefault();
      e.stopPropagation();
      document.removeEventListener('mousedown', aussen, true);
      Ferolant.schliesseMenue(0);
    };
    document.addEventListener('mousedown', aussen, true);
    if (punkte.length) punkte[0].focus();
  },

  ferolant_seite_ansage__deps: ['$Ferolant'],
  ferolant_seite_ansage: function(text) {
    var t = UTF8ToString(text);
    Ferolant.ansage = Ferolant.ansage ? Ferolant.ansage + ', ' + t : t;
  },

  ferolant_seite_signalton__deps: ['$Ferolant'],
  ferolant_seite_signalton: function() {
    // The platform's warning sound: a short tone, where the page may play sound.
    try {
      var Kontext = window.AudioContext || window.webkitAudioContext;
      if (!Kontext) return;
      if (!Ferolant.klang) Ferolant.klang = new Kontext();
      var k = Ferolant.klang;
      var o = k.createOscillator();
      var g = k.createGain();
      o.frequency.value = 880;
      g.gain.value = 0.1;
      o.connect(g);
      g.connect(k.destination);
      o.start();
      o.stop(k.currentTime + 0.12);
    } catch (e) {
    }
  },

  ferolant_seite_beendet__deps: ['$Ferolant'],
  ferolant_seite_beendet: function() {
    var b = Ferolant.buehne();
    b.textContent = '';
    var p = document.createElement('p');
    p.className = 'beendet';
    p.textContent = 'Ferolant wurde beendet.';
    var neu = document.createElement('button');
    neu.type = 'button';
    neu.className = 'neustart';
    neu.textContent = 'Ferolant neu starten';
    neu.addEventListener('click', function() { location.reload(); });
    b.appendChild(p);
    b.appendChild(neu);
    b.setAttribute('aria-busy', 'false');
    b.dataset.beendet = 'ja';
    neu.focus();
  },
});
