// The browser half of the canvas front end: Canvas2D drawing of the display list's items, text
// laid out with the browser's fonts, the icons as images, the store's one localStorage record,
// WebAudio, and the page's hooks (back gesture, first touch). The C++ half calls these through
// EM_JS (platform/web/*.cpp); nothing here keeps game state.
var NS = {
  canvas: null, ctx: null, cssW: 1, cssH: 1, dpr: 1,
  icons: {}, tinted: new Map(), layouts: new Map(), vertical: new Map(), scratch: null, scratchFont: '',
  audio: null, clips: {}, buffers: {},
  families: {
    'zh-cn': '"Noto Sans CJK SC", "Noto Sans SC", sans-serif',
    'zh-tw': '"Noto Sans CJK TC", "Noto Sans TC", sans-serif',
    'ja': '"Noto Sans CJK JP", "Noto Sans JP", sans-serif',
    'ko': '"Noto Sans CJK KR", "Noto Sans KR", sans-serif',
  },
  init: function () {
    NS.canvas = document.getElementById('canvas');
    NS.ctx = NS.canvas.getContext('2d', { alpha: false });
    NS.ctx.textBaseline = 'alphabetic';
    NS.ctx.textAlign = 'left';
    NS.scratch = document.createElement('canvas').getContext('2d');
  },
  // Sizes the backing store to the CSS size times the device pixel ratio; true when it changed.
  fit: function () {
    var r = NS.canvas.getBoundingClientRect();
    var dpr = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    NS.cssW = Math.max(1, r.width); NS.cssH = Math.max(1, r.height); NS.dpr = dpr;
    if (NS.canvas.width === w && NS.canvas.height === h) return false;
    NS.canvas.width = w; NS.canvas.height = h;
    return true;
  },
  font: function (lang, size, bold) {
    return (bold ? 'bold ' : '') + size + 'px ' + (NS.families[lang] || '"Noto Sans", sans-serif');
  },
  // Characters a line may break around (CJK ideographs, kana, Hangul) and those that never
  // start a line (closing punctuation).
  breaksAnywhere: function (c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
  },
  noBreakBefore: function (ch) { return '、。，．！？：；）」』】〉》!?,.:;)]}%\u00A0\u202F'.indexOf(ch) >= 0; },
  // Lines of a text block: {lines: [{s, w}], width, height, ascent, advance}.
  layout: function (text, lang, size, bold, wrap) {
    var key = lang + '\u001f' + size + (bold ? 'b' : 'r') + wrap + '\u001f' + text;
    var hit = NS.layouts.get(key);
    if (hit) return hit;
    var ctx = NS.scratch;
    var font = NS.font(lang, size, bold);
    if (NS.scratchFont !== font) { ctx.font = font; NS.scratchFont = font; }
    var v = NS.vertical.get(font);
    if (!v) {
      var probe = ctx.measureText('Hg');
      v = { ascent: Math.ceil(probe.fontBoundingBoxAscent || size * 1.07),
            descent: Math.ceil(probe.fontBoundingBoxDescent || size * 0.3) };
      NS.vertical.set(font, v);
    }
    var ascent = v.ascent, descent = v.descent;
    var advance = ascent + descent;
    var lines = [];
    var paragraphs = text.replace(/\r\n/g, '\n').replace(/\r/g, '\n').replace(/\t/g, ' ').split('\n');
    var width = function (s) { return Math.round(ctx.measureText(s).width); };
    for (var p = 0; p < paragraphs.length; ++p) {
      var para = paragraphs[p];
      if (wrap <= 0) { var t = para.replace(/\s+$/, ''); lines.push({ s: t, w: width(t) }); continue; }
      // Pieces that stay together: a word with its trailing blanks, or one wide character.
      var pieces = [], cur = '';
      var chars = Array.from(para);
      for (var i = 0; i < chars.length; ++i) {
        var ch = chars[i], code = ch.codePointAt(0);
        var blank = ch === ' ';
        if (cur !== '' && !NS.noBreakBefore(ch) &&
            ((NS.breaksAnywhere(code) && !blank) || (/ $/.test(cur) && !blank) ||
             (NS.breaksAnywhere(cur.codePointAt(cur.length - 1)) && !blank))) {
          pieces.push(cur); cur = '';
        }
        cur += ch;
      }
      if (cur !== '' || pieces.length === 0) pieces.push(cur);
      var line = '';
      for (var k = 0; k < pieces.length; ++k) {
        var piece = pieces[k];
        var trial = (line + piece).replace(/ +$/, '');
        if (line !== '' && width(trial) > wrap) {
          var done = line.replace(/ +$/, '');
          lines.push({ s: done, w: width(done) });
          line = '';
        }
        if (line === '' && width(piece.replace(/ +$/, '')) > wrap) {
          // A word wider than the line: break it between characters.
          var pc = Array.from(piece), part = '';
          for (var q = 0; q < pc.length; ++q) {
            if (part !== '' && width(part + pc[q]) > wrap) { lines.push({ s: part, w: width(part) }); part = ''; }
            part += pc[q];
          }
          line = part;
          continue;
        }
        line += piece;
      }
      var last = line.replace(/ +$/, '');
      lines.push({ s: last, w: width(last) });
    }
    var w = 0;
    for (var n = 0; n < lines.length; ++n) w = Math.max(w, lines[n].w);
    var out = { lines: lines, width: w, height: lines.length ? (lines.length - 1) * advance + ascent + descent : 0,
                ascent: ascent, advance: advance };
    if (NS.layouts.size > 3000) NS.layouts.clear();
    NS.layouts.set(key, out);
    return out;
  },
  rgba: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; },
  // One damaged rectangle: cleared with the background, drawing clipped to it until endArea.
  beginArea: function (x0, y0, x1, y1, r, g, b) {
    var c = NS.ctx;
    NS.lastDrawAt = performance.now();
    c.save();
    c.beginPath(); c.rect(x0, y0, x1 - x0, y1 - y0); c.clip();
    c.globalAlpha = 1; c.fillStyle = NS.rgba(r, g, b, 1); c.fillRect(x0, y0, x1 - x0, y1 - y0);
  },
  endArea: function () { NS.ctx.restore(); },
  clip: function (x0, y0, x1, y1) {
    var c = NS.ctx;
    c.save();
    c.beginPath(); c.rect(x0, y0, x1 - x0, y1 - y0); c.clip();
  },
  unclip: function () { NS.ctx.restore(); },
  roundedPath: function (c, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  },
  box: function (x0, y0, x1, y1, radius, rim, r, g, b, a) {
    var c = NS.ctx, w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || a <= 0) return;
    radius = Math.max(0, Math.min(radius, Math.floor(Math.min(w, h) / 2)));
    if (rim > 0 && 2 * rim >= Math.min(w, h)) rim = 0;
    c.fillStyle = NS.rgba(r, g, b, a);
    if (radius === 0 && rim === 0) { c.fillRect(x0, y0, w, h); return; }
    c.beginPath();
    NS.roundedPath(c, x0, y0, w, h, radius);
    if (rim > 0) NS.roundedPath(c, x0 + rim, y0 + rim, w - 2 * rim, h - 2 * rim, Math.max(0, radius - rim));
    c.fill('evenodd');
  },
  // An icon's image from its SVG text in the module (svg: its address, 0 for an unknown name):
  // no file to fetch, so the icons come with the module, online and offline alike.
  loadIcon: function (name, svg) {
    if (NS.icons[name]) return NS.icons[name];
    var img = new Image();
    img.onload = function () { NS.tinted.clear(); Module._ns_redraw_all(); };
    if (svg) img.src = URL.createObjectURL(new Blob([UTF8ToString(svg)], { type: 'image/svg+xml' }));
    NS.icons[name] = img;
    return img;
  },
  icon: function (name, svg, x0, y0, x1, y1, r, g, b, a) {
    var w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || a <= 0) return;
    var img = NS.loadIcon(name, svg);
    if (!img.complete || !img.naturalWidth) return;
    var side = Math.min(w, h);
    var key = name + '@' + side + ':' + r + ',' + g + ',' + b;
    var tile = NS.tinted.get(key);
    if (!tile) {
      tile = document.createElement('canvas');
      tile.width = side; tile.height = side;
      var t = tile.getContext('2d');
      t.drawImage(img, 0, 0, side, side);
      if (r !== 255 || g !== 255 || b !== 255) {
        // Tinting multiplies the icon's own colours, its alpha kept.
        t.globalCompositeOperation = 'multiply';
        t.fillStyle = NS.rgba(r, g, b, 1); t.fillRect(0, 0, side, side);
        t.globalCompositeOperation = 'destination-in';
        t.drawImage(img, 0, 0, side, side);
      }
      if (NS.tinted.size > 400) NS.tinted.clear();
      NS.tinted.set(key, tile);
    }
    var c = NS.ctx;
    c.globalAlpha = a;
    c.drawImage(tile, x0 + Math.floor((w - side) / 2), y0 + Math.floor((h - side) / 2));
    c.globalAlpha = 1;
  },
  text: function (text, lang, size, bold, wrap, align, x, y, w, r, g, b, a) {
    if (a <= 0) return;
    var l = NS.layout(text, lang, size, bold, wrap);
    var c = NS.ctx;
    var font = NS.font(lang, size, bold);
    c.font = font;
    c.fillStyle = NS.rgba(r, g, b, a);
    for (var i = 0; i < l.lines.length; ++i) {
      var line = l.lines[i];
      var dx = align === 1 ? Math.floor((w - line.w) / 2) : align === 2 ? w - line.w : 0;
      c.fillText(line.s, x + dx, y + l.ascent + i * l.advance);
    }
  },
  // ---- sound ------------------------------------------------------------------------------
  addClip: function (name, samples) { NS.clips[name] = samples; },
  unlockAudio: function () {
    if (NS.audio) { if (NS.audio.state === 'suspended') NS.audio.resume(); return; }
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return;
    try { NS.audio = new AC(); } catch (e) { NS.audio = null; return; }
    if (NS.audio.state === 'suspended') NS.audio.resume();
  },
  play: function (name, volume) {
    var ac = NS.audio;
    if (!ac || ac.state !== 'running' || !NS.clips[name]) return;
    var buf = NS.buffers[name];
    if (!buf) {
      var s = NS.clips[name];
      buf = ac.createBuffer(1, s.length, 48000);
      buf.getChannelData(0).set(s);
      NS.buffers[name] = buf;
    }
    var src = ac.createBufferSource(), gain = ac.createGain();
    src.buffer = buf; gain.gain.value = volume;
    src.connect(gain); gain.connect(ac.destination);
    src.start();
  },
  // ---- the page -----------------------------------------------------------------------------
  hooks: function () {
    var unlock = function () { NS.unlockAudio(); };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (t) {
      window.addEventListener(t, unlock, { capture: true, passive: true });
    });
    // The phone's back gesture: a history entry of our own, taken back as the back key.
    history.replaceState({ ninesquare: 'base' }, '');
    history.pushState({ ninesquare: 'game' }, '');
    window.addEventListener('popstate', function () {
      if (Module._ns_back()) history.pushState({ ninesquare: 'game' }, '');
    });
  },
};
// While the WebAssembly compiles, the browser finds the fonts of the game's text (the first
// measure of a family is the slow one).
setTimeout(function () {
  var c = document.createElement('canvas').getContext('2d');
  ['', 'bold '].forEach(function (w) { c.font = w + '40px "Noto Sans", sans-serif'; c.measureText('Hg 0123456789'); });
}, 0);
