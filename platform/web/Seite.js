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
    zweite: false,
    fokusZiel: null,  // the control the focus goes back to after a box, until it is there
    langerDruck: 500,  // ms a finger rests for a long press, as on touch systems
    druckSpiel: 10,    // px it may move meanwhile
    // What the program names for the page (Backend.h, Kennungen): the kinds of event and the
    // keys of the dialog's keyboard with their numbers, the dialog-unit letters.
    kennung: null,
    // What the dialog font is measured with, made while the page still loads.
    messung: null,
    // The page comes with the main dialog drawn in it (written when the page was built, from
    // the program's own first drawing), so that it shows before the program has loaded; inert
    // meanwhile, it takes no input and a screen reader does not see it. The program takes its
    // elements over as it makes its windows: here those it has not taken yet.
    gezeichnet: null,

    buehne: function() { return document.getElementById('ferolant'); },

    // An element of the kind tag that the program makes in eltern: the next one drawn there
    // that passt, where the page came with one, stripped of everything it was drawn with, so
    // that the program sets it all as on a new one and the page ends as if it had made it;
    // what was drawn before that one is no window of the program's and goes. Otherwise a new
    // one, placed before what is still drawn there.
    neu: function(eltern, tag, passt) {
      var reste = [];
      if (Ferolant.gezeichnet)
        for (var k = eltern.firstElementChild; k; k = k.nextElementSibling)
          if (Ferolant.gezeichnet.has(k)) reste.push(k);
      var art = tag.toUpperCase();
      for (var i = 0; i < reste.length; ++i) {
        var alt = reste[i];
        if (alt.tagName !== art || (passt && !passt(alt))) continue;
        for (var j = 0; j < i; ++j) {
          reste[j].remove();
          Ferolant.gezeichnet.delete(reste[j]);
        }
        Ferolant.gezeichnet.delete(alt);
        while (alt.attributes.length) alt.removeAttribute(alt.attributes[0].name);
        return alt;
      }
      var el = document.createElement(tag);
      eltern.insertBefore(el, reste.length ? reste[0] : null);
      return el;
    },

    // Once a window shows, what was drawn and not taken over goes.
    verwirfGezeichnetes: function() {
      if (!Ferolant.gezeichnet) return;
      Ferolant.gezeichnet.forEach(function(el) { el.remove(); });
      Ferolant.gezeichnet = null;
    },

    // While the program works on an event (or one waits), the page says it is busy.
    beschaeftigt: function(ja) {
      var b = Ferolant.buehne();
      if (b) b.setAttribute('aria-busy', ja ? 'true' : 'false');
    },

    // Queues an event of the kind named art.
    melde: function(art, nummer, wert) {
      Ferolant.schlange.push([Ferolant.kennung.ereignisse[art], nummer, wert || 0]);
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
          Ferolant.sage(Ferolant.ansage);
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

    // Each announcement is a new element of the live region. A screen reader drops a text
    // equal to the one it read last as a repeat, though the user asked for it once more: every
    // second one ends in a zero-width space, which makes it new and says nothing.
    sage: function(text) {
      var region = document.getElementById('ansage');
      if (!region) return;
      Ferolant.zweite = !Ferolant.zweite;
      var satz = document.createElement('p');
      satz.textContent = Ferolant.zweite ? text + '\u200b' : text;
      region.replaceChildren(satz);
    },

    // A box coming up takes what was said along: the region would be read out again when the
    // page outside the box comes back.
    schweige: function() {
      var region = document.getElementById('ansage');
      if (region) region.replaceChildren();
    },

    // Tab and Shift+Tab go round the tab stops of a dialog or box and never leave it. The
    // browser moves from one to the next in the page's order, which is the dialog's tab order;
    // past the last one the focus goes round to the first, and back, as in a dialog.
    halteTab: function(dialog, e) {
      if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
      var stopps = Array.prototype.filter.call(
          dialog.querySelectorAll('button, input, [tabindex]'),
          function(el) { return el.tabIndex >= 0 && !el.disabled && el.offsetParent !== null; });
      // Where a stop lies ahead of the focus, the browser's own move reaches it.
      var von = document.activeElement;
      var richtung = e.shiftKey ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING;
      if (stopps.some(function(el) { return von.compareDocumentPosition(el) & richtung; })) return;
      e.preventDefault();
      if (!stopps.length) return;
      var ziel = stopps[e.shiftKey ? stopps.length - 1 : 0];
      ziel.focus();
      // An edit tabbed into shows its text selected, as after the browser's own move.
      if (ziel.type === 'text') ziel.select();
    },

    // The dialog that takes the keyboard: the open box on top, else the main dialog.
    obersterDialog: function() {
      var offen = document.querySelectorAll('dialog[open]');
      if (offen.length) return offen[offen.length - 1];
      return document.querySelector('#ferolant .fenster');
    },

    nummerVon: function(el) {
      while (el && !(el.dataset && el.dataset.nummer)) el = el.parentElement;
      return el ? Number(el.dataset.nummer) : 0;
    },

    dialogVon: function(el) {
      var d = el.closest('.fenster');
      return d ? Number(d.dataset.nummer) : 0;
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
      if (el && el.classList.contains('liste'))
        return el.querySelector('td[tabindex="0"], table[tabindex="0"]') || el;
      return el;
    },

    schliesseMenue: function(wahl) {
      var m = Ferolant.menue;
      if (!m) return;
      Ferolant.menue = null;
      m.element.remove();
      if (m.vorher && m.vorher.isConnected) m.vorher.focus();
      Ferolant.melde('Menuewahl', m.dialog, wahl);
    },

    // A control's text as the program sets it (an edit's: its value; a dialog's: its caption).
    setzeText: function(nummer, t) {
      var el = Ferolant.elemente[nummer];
      if (!el) return;
      if (el.classList.contains('fenster')) el.querySelector('h1, h2').textContent = t;
      else if (el.tagName === 'INPUT') { if (el.value !== t) el.value = t; }
      else if (el.classList.contains('haken')) Ferolant.beschrifte(el.querySelector('span'), t, false);
      else if (el.tagName === 'BUTTON') Ferolant.beschrifte(el, t, false);
      else if (el.classList.contains('bild')) el.setAttribute('aria-label', t);
      else if (el.classList.contains('liste')) return;
      else if (!el.classList.contains('linie')) Ferolant.beschrifte(el, t, false);
    },

    // The kinds of change the program collects for the page (Seite.h, ferolant_seite_aendere).
    aenderung: {
      // A new control of the dialog d.dialog.
      element: function(d) {
        var client = Ferolant.steuerelement(d.dialog);
        var nummer = d.nummer;
        var el;
        var bedienbar = null;  // what takes the focus and the clicks
        // A control drawn already is the one of the same number and id.
        var neu = function(tag) {
          return Ferolant.neu(client, tag, function(alt) {
            return alt.id === 'element-' + nummer && alt.dataset.id === String(d.id);
          });
        };
        if (d.art === 'Knopf') {
          el = bedienbar = neu('button');
          el.type = 'button';
          Ferolant.beschrifte(el, d.text, false);
          el.classList.toggle('standard', d.standard);
          el.addEventListener('click', function() { Ferolant.melde('Klick', nummer, 0); });
        } else if (d.art === 'Haken') {
          el = neu('label');
          var box = bedienbar = Ferolant.neu(el, 'input');
          box.type = 'checkbox';
          var s = Ferolant.neu(el, 'span');
          Ferolant.beschrifte(s, d.text, false);
          box.addEventListener('click', function(e) {
            if (!d.selbst) e.preventDefault();
            Ferolant.melde('Klick', nummer, 0);
          });
        } else if (d.art === 'Eingabe') {
          el = bedienbar = neu('input');
          el.type = 'text';
          el.autocomplete = 'off';
          el.spellcheck = false;
          el.value = d.text;
          el.readOnly = d.nurLesen;
          el.addEventListener('focus', function() { Ferolant.melde('Fokus', nummer, 0); });
          el.addEventListener('input', function() { Ferolant.melde('Aenderung', nummer, 0); });
          // What the field held before the user's last change, should the program not take it.
          el.addEventListener('beforeinput', function() { el.ferolantVorher = el.value; });
        } else {
          el = neu('div');
          if (d.statik === 'symbol') {
            var bild = Ferolant.neu(el, 'img');
            bild.alt = '';
            if (d.symbol >= 0) bild.src = Ferolant.symbole[d.symbol];
          } else if (d.statik === 'linie') {
            el.classList.add('linie');
            el.setAttribute('role', 'separator');
          } else {
            Ferolant.beschrifte(el, d.text, !d.zugriffstasten);
          }
        }
        if (d.ausrichtung) el.classList.add(d.ausrichtung);
        if (bedienbar) {
          bedienbar.dataset.nummer = nummer;
          if (!d.tabstopp) bedienbar.tabIndex = -1;
          bedienbar.disabled = d.gesperrt;
        }
        el.id = 'element-' + nummer;
        el.dataset.id = d.id;
        el.classList.add(d.art.toLowerCase());
        el.classList.toggle('klientenrand', d.rand.klient);
        el.classList.toggle('statischer-rand', d.rand.statisch);
        el.classList.toggle('modaler-rand', d.rand.modal);
        el.style.left = d.x + 'px';
        el.style.top = d.y + 'px';
        el.style.width = d.breite + 'px';
        el.style.height = d.hoehe + 'px';
        el.hidden = !d.sichtbar;
        Ferolant.elemente[nummer] = el;
      },

      text: function(a) { Ferolant.setzeText(a.nummer, a.text); },

      haken: function(a) {
        var el = Ferolant.steuerelement(a.nummer);
        if (el) el.checked = a.ja;
      },

      sichtbar: function(a) {
        var el = Ferolant.elemente[a.nummer];
        if (!el) return;
        // A hidden control gives up the focus to its dialog, not to the next control.
        if (!a.ja && el.contains(document.activeElement)) {
          var d = el.closest('.fenster');
          if (d) d.querySelector('.client').focus();
        }
        el.hidden = !a.ja;
      },

      aktiviert: function(a) {
        var el = Ferolant.steuerelement(a.nummer);
        if (el && 'disabled' in el) el.disabled = !a.ja;
      },

      farben: function(a) {
        var el = Ferolant.steuerelement(a.nummer);
        if (!el) return;
        if (Ferolant.elemente[a.nummer].classList.contains('haken')) el = Ferolant.elemente[a.nummer];
        // A button keeps its standard face; the brush fills what lies around it.
        if (el.tagName === 'BUTTON') {
          el.style.setProperty('--pinsel', a.pinsel);
          return;
        }
        el.style.backgroundColor = a.pinsel;
        el.style.color = a.text;
      },

      name: function(d) {
        var el = Ferolant.elemente[d.nummer];
        if (!el) return;
        if (el.classList.contains('haken')) el = el.querySelector('input');
        var verweise = function(attribut, nummern) {
          var ids = (nummern || []).map(function(n) { return 'element-' + n; });
          if (ids.length) el.setAttribute(attribut, ids.join(' '));
          else el.removeAttribute(attribut);
        };
        if (d.benanntVon) verweise('aria-labelledby', d.benanntVon);
        if (d.beschriebenVon) verweise('aria-describedby', d.beschriebenVon);
        if (d.beschreibung) el.setAttribute('aria-description', d.beschreibung);
        else el.removeAttribute('aria-description');
      },
    },
  },

  $Ferolant__postset: "Ferolant.messung = document.createElement('canvas').getContext('2d');",

  ferolant_seite_kennungen__deps: ['$Ferolant'],
  ferolant_seite_kennungen: function(json) {
    Ferolant.kennung = JSON.parse(UTF8ToString(json));
    var erstbild = document.querySelector('#ferolant > .fenster[inert]');
    if (erstbild) Ferolant.gezeichnet = new Set([erstbild].concat(Array.from(erstbild.querySelectorAll('*'))));
    // The keys the program handles itself (F1 its help, Alt+F4 closing) reach it and not the
    // browser, wherever the focus is.
    document.addEventListener('keydown', function(e) {
      if (e.ctrlKey || e.metaKey || e.shiftKey) return;
      var taste = e.key === 'F1' && !e.altKey ? 'F1' : e.key === 'F4' && e.altKey ? 'AltF4' : '';
      if (!taste) return;
      e.preventDefault();
      var dialog = Ferolant.obersterDialog();
      if (dialog) Ferolant.melde('Befehl', Number(dialog.dataset.nummer), Ferolant.kennung.tasten[taste]);
    });
    // A click on what takes no focus (the surface, a label, the title bar, beside a box)
    // leaves the keyboard focus where it is, as on the desktop.
    document.addEventListener('mousedown', function(e) {
      if (!e.target.closest('button, input, label, [role=menuitem]')) e.preventDefault();
    }, true);
  },

  ferolant_seite_schrift__deps: ['$Ferolant'],
  ferolant_seite_schrift: function(pixel, buchstaben, breite, hoehe) {
    var c = Ferolant.messung;
    c.font = pixel + 'px "Ferolant Dialog"';
    var m = c.measureText(UTF8ToString(buchstaben));
    HEAP32[breite >> 2] = Math.round(m.width);
    HEAP32[hoehe >> 2] = Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent);
  },

  ferolant_seite_dialog__deps: ['$Ferolant'],
  ferolant_seite_dialog: function(nummer, titel, breite, hoehe, pixel, modal) {
    var wurzel = Ferolant.neu(Ferolant.buehne(), modal ? 'dialog' : 'div', function(alt) {
      return alt.classList.contains('fenster') && alt.dataset.nummer === String(nummer);
    });
    var teil = function(klasse) {
      return function(alt) { return alt.classList.contains(klasse); };
    };
    wurzel.className = 'fenster';
    wurzel.dataset.nummer = nummer;
    wurzel.setAttribute('role', 'dialog');
    wurzel.setAttribute('aria-labelledby', 'titel-' + nummer);
    var leiste = Ferolant.neu(wurzel, 'div', teil('titelleiste'));
    leiste.className = 'titelleiste';
    var symbol = Ferolant.neu(leiste, 'img', teil('symbol'));
    symbol.className = 'symbol';
    symbol.alt = '';
    symbol.hidden = true;
    var ueberschrift = Ferolant.neu(leiste, modal ? 'h2' : 'h1');
    ueberschrift.id = 'titel-' + nummer;
    ueberschrift.textContent = UTF8ToString(titel);
    var client = Ferolant.neu(wurzel, 'div', teil('client'));
    client.className = 'client';
    client.tabIndex = -1;
    client.style.width = breite + 'px';
    client.style.height = hoehe + 'px';
    client.style.fontSize = pixel + 'px';
    wurzel.hidden = true;

    wurzel.addEventListener('keydown', function(e) {
      Ferolant.halteTab(wurzel, e);
      if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        Ferolant.melde('Befehl', nummer, Ferolant.kennung.tasten.Escape);
      } else if (e.key === 'Enter' && !e.shiftKey && e.target.tagName !== 'BUTTON') {
        // Enter anywhere but on a button presses the default button.
        e.preventDefault();
        Ferolant.melde('Befehl', nummer, Ferolant.kennung.tasten.Enter);
      }
    });
    if (modal) wurzel.addEventListener('cancel', function(e) { e.preventDefault(); });
    var menue = function(ort) {
      Ferolant.menueOrt = ort;
      Ferolant.melde('Menue', nummer, 0);
    };
    // A long press of a finger on the surface, a label or the title bar opens the menu where it
    // rests, as a right click does; the lifted finger then presses nothing.
    var druck = null;
    var loslassen = function() {
      if (druck) clearTimeout(druck.wecker);
      druck = null;
    };
    wurzel.addEventListener('pointerdown', function(e) {
      loslassen();
      if (e.pointerType !== 'touch' || e.target.closest('button, input, label')) return;
      var ort = {x: e.clientX, y: e.clientY};
      druck = {ort: ort, erfuellt: false, wecker: setTimeout(function() {
        druck.erfuellt = true;
        menue(ort);
      }, Ferolant.langerDruck)};
    });
    wurzel.addEventListener('pointermove', function(e) {
      if (druck && !druck.erfuellt &&
          Math.hypot(e.clientX - druck.ort.x, e.clientY - druck.ort.y) > Ferolant.druckSpiel)
        loslassen();
    });
    wurzel.addEventListener('pointercancel', loslassen);
    wurzel.addEventListener('touchend', function(e) {
      if (druck && druck.erfuellt) e.preventDefault();
      loslassen();
    });
    wurzel.addEventListener('contextmenu', function(e) {
      // Edit fields keep their own menu (cut, copy, paste).
      if (e.target.tagName === 'INPUT' && e.target.type === 'text') return;
      e.preventDefault();
      // Where the browser itself opens a menu for a long press, the page's own press gives way.
      if (druck) {
        var schon = druck.erfuellt;
        loslassen();
        if (schon) return;
      }
      var ort = {x: e.clientX, y: e.clientY};
      if (e.button !== 2 || (e.clientX === 0 && e.clientY === 0)) {
        var r = (document.activeElement && wurzel.contains(document.activeElement) ?
                 document.activeElement : client).getBoundingClientRect();
        ort = {x: r.left + 4, y: r.bottom};
      }
      menue(ort);
    });
    Ferolant.elemente[nummer] = wurzel;
  },

  ferolant_seite_zeige__deps: ['$Ferolant'],
  ferolant_seite_zeige: function(nummer) {
    var w = Ferolant.elemente[nummer];
    if (!w || !w.hidden) return;
    Ferolant.verwirfGezeichnetes();
    w.hidden = false;
    if (w.tagName === 'DIALOG') {
      Ferolant.schweige();
      w.showModal();
    }
    performance.mark('ferolant-dialog-' + nummer);
  },

  ferolant_seite_weg__deps: ['$Ferolant'],
  ferolant_seite_weg: function(nummer) {
    var w = Ferolant.elemente[nummer];
    if (!w) return;
    if (w.tagName === 'DIALOG' && w.open) {
      // The browser gives the focus back to where it was before the box.
      w.close();
      // A screen reader whose focus went with the box takes the next move for its own
      // bookkeeping and says nothing: a first move to the dialog's surface takes that, and the
      // one back to the control, once the page has drawn the first, is read.
      var ziel = document.activeElement;
      var flaeche = ziel && ziel.closest('.client');
      if (flaeche && ziel !== flaeche) {
        flaeche.focus();
        Ferolant.fokusZiel = ziel;
        requestAnimationFrame(function() {
          setTimeout(function() {
            if (Ferolant.fokusZiel !== ziel) return;
            Ferolant.fokusZiel = null;
            if (document.activeElement === flaeche && ziel.isConnected) ziel.focus();
          });
        });
      }
    }
    w.remove();
    for (var k in Ferolant.elemente)
      if (!Ferolant.elemente[k].isConnected) delete Ferolant.elemente[k];
  },

  // The changes the program collected (Backend.h, Sammle), each by its name, in their order.
  ferolant_seite_aendere__deps: ['$Ferolant'],
  ferolant_seite_aendere: function(json) {
    var liste = JSON.parse(UTF8ToString(json));
    for (var i = 0; i < liste.length; ++i) Ferolant.aenderung[liste[i].was](liste[i]);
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
    Ferolant.setzeText(nummer, UTF8ToString(text));
  },

  ferolant_seite_haken__deps: ['$Ferolant'],
  ferolant_seite_haken: function(nummer) {
    var el = Ferolant.steuerelement(nummer);
    return el && el.checked ? 1 : 0;
  },

  ferolant_seite_fokus__deps: ['$Ferolant'],
  ferolant_seite_fokus: function(nummer) {
    var el = Ferolant.steuerelement(nummer);
    Ferolant.fokusZiel = null;
    if (el) el.focus();
  },

  ferolant_seite_fokus_nummer__deps: ['$Ferolant'],
  ferolant_seite_fokus_nummer: function() {
    // Where the focus is on its way back to after a box, it counts as there.
    var a = Ferolant.fokusZiel || document.activeElement;
    if (!a || a === document.body) return 0;
    if (a.classList.contains('client')) return Ferolant.dialogVon(a);
    return Ferolant.nummerVon(a);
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
  ferolant_seite_meldung: function(beschreibung) {
    var d = JSON.parse(UTF8ToString(beschreibung));
    var nummer = d.nummer;
    var ok = d.ok;
    Ferolant.verwirfGezeichnetes();
    var box = document.createElement('dialog');
    box.className = 'fenster meldung';
    box.dataset.nummer = nummer;
    // A message is an alert: a screen reader reads its text as it comes up.
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', 'titel-' + nummer);
    box.setAttribute('aria-describedby', 'text-' + nummer);
    var leiste = document.createElement('div');
    leiste.className = 'titelleiste';
    var h = document.createElement('h2');
    h.id = 'titel-' + nummer;
    h.textContent = d.caption;
    leiste.appendChild(h);
    box.appendChild(leiste);
    var innen = document.createElement('div');
    innen.className = 'meldungsinhalt';
    if (d.symbol === 'information') {
      var i = document.createElement('div');
      i.className = 'information';
      i.setAttribute('aria-hidden', 'true');
      i.textContent = 'i';
      innen.appendChild(i);
    }
    var p = document.createElement('p');
    p.id = 'text-' + nummer;
    p.className = 'meldungstext';
    p.textContent = d.text;
    innen.appendChild(p);
    box.appendChild(innen);
    var knoepfe = document.createElement('div');
    knoepfe.className = 'meldungsknoepfe';
    var knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.textContent = 'OK';
    knopf.dataset.nummer = ok;
    knopf.addEventListener('click', function() { Ferolant.melde('Klick', ok, 0); });
    knoepfe.appendChild(knopf);
    box.appendChild(knoepfe);
    // Escape and Enter close a box that has only OK, as OK does.
    box.addEventListener('cancel', function(e) {
      e.preventDefault();
      Ferolant.melde('Klick', ok, 0);
    });
    box.addEventListener('keydown', function(e) { Ferolant.halteTab(box, e); });
    Ferolant.elemente[nummer] = box;
    Ferolant.elemente[ok] = knopf;
    Ferolant.buehne().appendChild(box);
    Ferolant.schweige();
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
      p.dataset.befehl = e.id;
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
    // Inside the window, also where it is small.
    var r = m.getBoundingClientRect();
    m.style.left = Math.max(0, Math.min(ort.x, window.innerWidth - r.width)) + 'px';
    m.style.top = Math.max(0, Math.min(ort.y, window.innerHeight - r.height)) + 'px';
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
  ferolant_seite_beendet: function(status) {
    var b = Ferolant.buehne();
    b.textContent = '';
    var p = document.createElement('p');
    p.className = 'beendet';
    p.id = 'beendet';
    p.textContent = 'Ferolant wurde beendet.';
    var neu = document.createElement('button');
    neu.type = 'button';
    neu.className = 'neustart';
    neu.textContent = 'Ferolant neu starten';
    // The focus goes to the button; what happened is read with it.
    neu.setAttribute('aria-describedby', 'beendet');
    neu.addEventListener('click', function() { location.reload(); });
    b.appendChild(p);
    b.appendChild(neu);
    b.setAttribute('aria-busy', 'false');
    // The program's exit status, as a process would leave it.
    b.dataset.beendet = String(status);
    neu.focus();
  },
});
