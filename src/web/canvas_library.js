// The card canvas's JavaScript half, linked into the module (--js-library): the 2D context of each
// canvas the module draws on (the card's three stacked canvases in the page's card element, by its id
// as page/js/frame.js lists it, or any canvas of the page by its id), with the colour strings already
// made and the font last set. The card's canvas shown now is Module.nbCard, all three Module.nbCards;
// the one drawn on now is Module.nbAt. Layer pictures are the module's, for every canvas.
// Each function here is declared extern "C" in web_canvas.cpp, which calls them.
mergeInto(LibraryManager.library, {
  nb_card_init: function() {
    if (Module.nbCard) return;
    var colors = new Map();
    var layers = new Map();
    var color = function(c) {
      var s = colors.get(c);
      if (s === undefined) {
        var rgb = ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
        s = "#" + rgb.toString(16).padStart(6, "0");
        colors.set(c, s);
      }
      return s;
    };
    var surfaceOf = function(canvas) {
      var surface = {
        canvas: canvas,
        ctx: canvas.getContext("2d"),
        font: "",
        layers: layers,
        color: color,
        setFont: function(px, bold) {
          var f = (bold ? "bold " : "normal ") + px + "px NumbarioGothic";
          if (f !== surface.font) {
            surface.ctx.font = f;
            surface.font = f;
          }
        },
        shapeTools: function(fill, brush, pen, width) {
          var ctx = surface.ctx;
          if (fill) ctx.fillStyle = color(brush);
          ctx.strokeStyle = color(pen);
          ctx.lineWidth = width;
          ctx.lineCap = "round";
          ctx.lineJoin = "round";
        },
        finishPath: function(fill) {
          if (fill) surface.ctx.fill();
          surface.ctx.stroke();
        }
      };
      return surface;
    };
    // The card's canvases, stacked: the one of class "shown" is seen, the others hold faces drawn
    // ahead. Surface n of the module is canvas (n + base) % 3, base the one shown as the module starts
    // (a second module instance of the same page, as a test starts, takes the card as it is).
    var canvases = Array.from(pageElement("card").getElementsByTagName("canvas"));
    var cards = canvases.map(surfaceOf);
    var base = Math.max(0, canvases.findIndex(function(c) { return c.classList.contains("shown"); }));
    var card = cards[base];
    var ctx = card.ctx;
    // cell height (ascent plus descent) and ascent per pixel of font size
    ctx.font = "normal 1000px NumbarioGothic";
    var m = ctx.measureText("M");
    var ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
    if (!(ascent > 0) || !(descent >= 0)) { ascent = 880; descent = 120; }
    Module.nbCellPerPixel = (ascent + descent) / 1000;
    Module.nbAscentPerPixel = ascent / 1000;
    Module.nbCards = cards;
    Module.nbCardOf = function(n) { return cards[(n + base) % cards.length]; };
    Module.nbCard = card;
    Module.nbAt = card;
    Module.nbSurfaces = new Map();
    Module.nbSurfaceOf = surfaceOf;
  },

  // Draws on the canvas of that id from now on: "card" is the card's canvas shown now, "card:N" the
  // card's surface N (0 to 2), whatever their elements' ids.
  nb_use: function(name, len) {
    var id = UTF8ToString(name, len);
    if (id === "card") {
      Module.nbAt = Module.nbCard;
      return;
    }
    if (id.startsWith("card:")) {
      Module.nbAt = Module.nbCardOf(+id.slice(5));
      return;
    }
    var surface = Module.nbSurfaces.get(id);
    if (!surface) {
      surface = Module.nbSurfaceOf(document.getElementById(id));
      Module.nbSurfaces.set(id, surface);
    }
    Module.nbAt = surface;
  },

  // Shows the card's surface n and hides the others: a change of their visibility, nothing drawn.
  nb_show_card: function(n) {
    var shown = Module.nbCardOf(n);
    for (var i = 0; i < Module.nbCards.length; i++) {
      var card = Module.nbCards[i];
      if (card !== shown) card.canvas.classList.remove("shown");
    }
    shown.canvas.classList.add("shown");
    Module.nbCard = shown;
  },

  nb_cell_per_pixel: function() { return Module.nbCellPerPixel; },
  nb_ascent_per_pixel: function() { return Module.nbAscentPerPixel; },
  nb_set_size: function(w, h) {
    var canvas = Module.nbAt.canvas;
    canvas.width = w;
    canvas.height = h;
    Module.nbAt.font = "";
  },

  nb_clear: function() {
    var card = Module.nbAt;
    card.ctx.clearRect(0, 0, card.canvas.width, card.canvas.height);
  },

  nb_fill_rect: function(x, y, w, h, color) {
    var card = Module.nbAt;
    card.ctx.fillStyle = card.color(color);
    card.ctx.fillRect(x, y, w, h);
  },

  nb_stroke_rect: function(x, y, w, h, pen, width) {
    var card = Module.nbAt;
    card.shapeTools(false, 0, pen, width);
    card.ctx.strokeRect(x, y, w, h);
  },

  nb_ellipse: function(cx, cy, rx, ry, fill, brush, pen, width) {
    var card = Module.nbAt, ctx = card.ctx;
    card.shapeTools(fill, brush, pen, width);
    ctx.beginPath();
    ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    card.finishPath(fill);
  },

  nb_polygon: function(xy, n, fill, brush, pen, width) {
    var card = Module.nbAt, ctx = card.ctx;
    card.shapeTools(fill, brush, pen, width);
    ctx.beginPath();
    var at = xy >> 2;
    for (var i = 0; i < n; i++) {
      var x = HEAP32[at + 2 * i] + 0.5, y = HEAP32[at + 2 * i + 1] + 0.5;
      if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y);
    }
    ctx.closePath();
    card.finishPath(fill);
  },

  nb_line: function(x1, y1, x2, y2, pen, width) {
    var card = Module.nbAt, ctx = card.ctx;
    card.shapeTools(false, 0, pen, width);
    ctx.beginPath();
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.stroke();
  },

  // The face's own advances, as the desktop measures them: taken at 1000 px in the normal weight and
  // scaled, since engines round the advances of small sizes, cap large sizes (Firefox at 2000 px) and
  // some widen a synthesized bold (Firefox).
  nb_text_width: function(px, text, len) {
    var card = Module.nbAt;
    card.setFont(1000, 0);
    return card.ctx.measureText(UTF8ToString(text, len)).width * px / 1000;
  },

  // The scratch canvas where texts are written to find their ink, made with the module's first
  // WebApp (so it is no picture of the card's), and the inks found there, by weight and text.
  nb_ink_init: function() {
    if (Module.nbInk) return;
    var canvas = document.createElement("canvas");
    Module.nbInk = { canvas: canvas, ctx: canvas.getContext("2d", { willReadFrequently: true }), inks: new Map() };
    // The reach of a text's ink at 1 px ([left, right, above, below] of the pen and the baseline),
    // from the pixels it covers written at 256 px.
    Module.nbInkPixels = function(s, bold) {
      var R = 256, ctx = Module.nbInk.ctx, font = (bold ? "bold " : "normal ") + R + "px NumbarioGothic";
      ctx.font = font;
      var w = Math.ceil(ctx.measureText(s).width) + 2 * R, h = 2 * R, x0 = R, y0 = 1.5 * R;
      Module.nbInk.canvas.width = w;
      Module.nbInk.canvas.height = h;
      ctx.font = font;
      ctx.textBaseline = "alphabetic";
      ctx.fillStyle = "#000";
      ctx.fillText(s, x0, y0);
      var d = ctx.getImageData(0, 0, w, h).data, l = w, r = -1, t = h, b = -1;
      for (var y = 0; y < h; y++) {
        for (var x = 0, i = y * w * 4 + 3; x < w; x++, i += 4) {
          if (d[i] === 0) continue;
          if (x < l) l = x;
          if (x > r) r = x;
          if (y < t) t = y;
          b = y;
        }
      }
      return r < 0 ? [0, 0, 0, 0] : [(x0 - l) / R, (r + 1 - x0) / R, (y0 - t) / R, (b + 1 - y0) / R];
    };
  },

  // The ink of a text as nb_fill_text writes it at px: at out, four doubles, how far it reaches left
  // of the pen, right of it, above the baseline and below it; all 0 for blanks. Each side the larger
  // of two measures, since neither holds in every engine alone:
  // - the pixels the text covers written at 256 px (found once per text), scaled: they hold
  //   Firefox's second strike of a synthesized bold, which measureText leaves out;
  // - measureText's actualBoundingBox* at px itself (of the text less its blanks, moved by the
  //   blanks' advance): it holds what an engine rounds at the size drawn (WebKit's advances at small
  //   sizes, Firefox's font size), where the pixels at 256 px miss a pixel or three; it adds to them
  //   2 px and a 32nd of the size at most, since its sides are the advance box in WebKit and loose
  //   in Chromium at large sizes.
  nb_text_ink: function(px, bold, text, len, out) {
    var ink = Module.nbInk, s = UTF8ToString(text, len), key = (bold ? "b" : "n") + s;
    var reach = ink.inks.get(key);
    if (reach === undefined) {
      reach = Module.nbInkPixels(s, bold);
      if (ink.inks.size >= 4096) ink.inks.clear();
      ink.inks.set(key, reach);
    }
    var at = out >> 3;
    if (!(reach[0] + reach[1] > 0)) {
      for (var k = 0; k < 4; k++) HEAPF64[at + k] = 0;
      return;
    }
    var card = Module.nbCard, scale = px > 1000 ? px / 1000 : 1;
    var core = s.trim(), lead = s.length - s.trimStart().length;
    card.setFont(px / scale, bold);
    var m = card.ctx.measureText(core);
    var shift = lead ? card.ctx.measureText(s.slice(0, lead)).width : 0;
    var measured = [((m.actualBoundingBoxLeft || 0) - shift) * scale, ((m.actualBoundingBoxRight || 0) + shift) * scale,
                    (m.actualBoundingBoxAscent || 0) * scale, (m.actualBoundingBoxDescent || 0) * scale];
    for (var side = 0; side < 4; side++) {
      var pixels = reach[side] * px;
      HEAPF64[at + side] = Math.max(pixels, Math.min(measured[side], pixels + 2 + px / 32));
    }
  },

  // Text over 1000 px is written at 1000 px and scaled up, below every engine's cap on font sizes.
  nb_fill_text: function(x, baseline, px, bold, color, text, len) {
    var card = Module.nbAt, ctx = card.ctx;
    var scale = px > 1000 ? px / 1000 : 1;
    card.setFont(px / scale, bold);
    ctx.fillStyle = card.color(color);
    ctx.textBaseline = "alphabetic";
    if (scale === 1) {
      ctx.fillText(UTF8ToString(text, len), x, baseline);
      return;
    }
    ctx.save();
    ctx.translate(x, baseline);
    ctx.scale(scale, scale);
    ctx.fillText(UTF8ToString(text, len), 0, 0);
    ctx.restore();
  },

  // Layers: drawing goes to a picture canvas of the box while `card.ctx` points at it.
  nb_layer_begin: function(x, y, w, h) {
    var card = Module.nbAt;
    var picture = document.createElement("canvas");
    picture.width = w;
    picture.height = h;
    var ctx = picture.getContext("2d");
    ctx.translate(-x, -y);
    card.mainCtx = card.ctx;
    card.ctx = ctx;
    card.font = "";
  },

  nb_layer_end: function(id, x, y) {
    var card = Module.nbAt;
    var picture = card.ctx.canvas;
    card.ctx = card.mainCtx;
    card.font = "";
    card.layers.set(id, picture);
    card.ctx.drawImage(picture, x, y);
  },

  nb_layer_put: function(id, x, y) {
    var card = Module.nbAt;
    card.ctx.drawImage(card.layers.get(id), x, y);
  },

  nb_layer_forget: function(id) { Module.nbCard.layers.delete(id); },
});
