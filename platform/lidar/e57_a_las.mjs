// Reads an E57 file's points and colours and writes them as a LAS 1.2 file
// of point format 2 (millimetre scale where the spread allows it, no class),
// under a temporary name renamed once it is whole.
// The cloud is never held whole: the file is read in windows of whole pages
// (each page's CRC-32C checked), and the points are decoded packet by packet
// once, written as they come in millimetres about the first point; the
// header, whose count and extents are known only at the end, is written
// last. A cloud that spreads too far from its first point for LAS's 32-bit
// coordinates is read once more for its extents and written about its
// middle, coarser than millimetres only where the spread needs it. Memory
// stays the same for a cloud of any size.
// Reads every scan of the file: Cartesian or spherical coordinates (Float,
// ScaledInteger or Integer, bit-packed), their colours scaled to 8 bits by
// the colour limits, each scan moved by its pose; points marked as having no
// coordinates are left out.
// Usage: node e57_a_las.mjs in.e57 out.las [node_modules folder, not read]  (exit 1 on failure)
// Imported, it gives convierte(entrada, salida), which throws an Error with
// the reason when the file cannot be read (the fuzz harness calls it).
import * as fs from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

const PAGINA = 1024, UTIL = 1020;
// Words are read in the machine's order: little-endian, as E57 stores them.
const LE = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

// CRC-32C eight bytes a step: T[k * 256 + b] is byte b's remainder after k
// more zero bytes.
const TABLA_CRC = new Int32Array(8 * 256);
for (let i = 0; i < 256; ++i) {
  let c = i;
  for (let k = 0; k < 8; ++k) c = c & 1 ? (c >>> 1) ^ 0x82f63b78 : c >>> 1;
  TABLA_CRC[i] = c;
}
for (let i = 0; i < 256; ++i)
  for (let k = 1; k < 8; ++k) {
    const c = TABLA_CRC[(k - 1) * 256 + i];
    TABLA_CRC[k * 256 + i] = TABLA_CRC[c & 0xff] ^ (c >>> 8);
  }
// The CRC-32C of the 1020 bytes of the page at byte o of b (o a multiple of
// 4); w is a word view of b's memory.
function crc_pagina(b, w, o) {
  const T = TABLA_CRC;
  let c = -1;
  if (!LE) {
    for (let i = o; i < o + UTIL; ++i) c = T[(c ^ b[i]) & 0xff] ^ (c >>> 8);
    return ~c >>> 0;
  }
  let i = o >>> 2;
  for (const fin = i + 254; i < fin; i += 2) {
    const a = c ^ w[i], d = w[i + 1];
    c = T[1792 + (a & 0xff)] ^ T[1536 + ((a >>> 8) & 0xff)] ^ T[1280 + ((a >>> 16) & 0xff)] ^ T[1024 + (a >>> 24)] ^
        T[768 + (d & 0xff)] ^ T[512 + ((d >>> 8) & 0xff)] ^ T[256 + ((d >>> 16) & 0xff)] ^ T[d >>> 24];
  }
  const a = c ^ w[i];
  c = T[768 + (a & 0xff)] ^ T[512 + ((a >>> 8) & 0xff)] ^ T[256 + ((a >>> 16) & 0xff)] ^ T[a >>> 24];
  return ~c >>> 0;
}

// The file's logical bytes (pages without their checksums), read through a
// window of whole pages.
const VENTANA = 2048;  // pages
class Paginas {
  constructor(fd, tam) {
    this.fd = fd, this.paginas = Math.floor(tam / PAGINA);
    this.ini = 0, this.fin = 0, this.ven = Buffer.alloc(0), this.fis = Buffer.alloc(0);
  }
  // n logical bytes from `logico`, valid until the next read.
  lee(logico, n) {
    if (logico < this.ini || logico + n > this.fin) this.carga(logico, n);
    const o = logico - this.ini;
    return this.ven.subarray(o, o + n);
  }
  carga(logico, n) {
    const p0 = Math.floor(logico / UTIL), p1 = Math.floor((logico + n - 1) / UTIL) + 1;
    const np = Math.max(p1 - p0, Math.min(VENTANA, this.paginas - p0));
    if (n <= 0 || p0 + np > this.paginas) throw new Error('el fichero E57 está cortado');
    if (this.fis.length < np * PAGINA) {
      // Buffer.alloc gives each its own memory, so the word view starts with it.
      this.fis = Buffer.alloc(np * PAGINA), this.palabras = new Int32Array(this.fis.buffer, this.fis.byteOffset);
      this.ven = Buffer.alloc(np * UTIL);
    }
    const fis = this.fis, w = this.palabras, ven = this.ven;
    this.ini = this.fin = 0;
    for (let leidos = 0; leidos < np * PAGINA;) {
      const k = fs.readSync(this.fd, fis, leidos, np * PAGINA - leidos, p0 * PAGINA + leidos);
      if (k <= 0) throw new Error('el fichero E57 está cortado');
      leidos += k;
    }
    for (let p = 0; p < np; ++p) {
      const o = p * PAGINA;
      const dada = ((fis[o + 1020] << 24) | (fis[o + 1021] << 16) | (fis[o + 1022] << 8) | fis[o + 1023]) >>> 0;
      if (crc_pagina(fis, w, o) !== dada)
        throw new Error('la página ' + (p0 + p) + ' del fichero E57 no pasa su suma de comprobación');
      ven.set(fis.subarray(o, o + UTIL), p * UTIL);
    }
    this.ini = p0 * UTIL, this.fin = (p0 + np) * UTIL;
  }
}
const logico_de = (fisico) => Math.floor(fisico / PAGINA) * UTIL + (fisico % PAGINA);

// A small XML reader: elements, attributes, text and CDATA.
function lee_xml(s) {
  const ent = (t) => t.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|lt|gt|amp|quot|apos);/g, (_, e) =>
    e[0] === '#' ? String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10))
                 : { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" }[e]);
  const raiz = { nombre: '', attrs: {}, hijos: [], texto: '' };
  const pila = [raiz];
  let i = 0;
  const mal = () => { throw new Error('el XML del fichero E57 no es válido'); };
  while (i < s.length) {
    const top = pila[pila.length - 1];
    const lt = s.indexOf('<', i);
    if (lt < 0) break;
    if (lt > i) top.texto += ent(s.slice(i, lt));
    let fin;
    if (s.startsWith('<![CDATA[', lt)) {
      if ((fin = s.indexOf(']]>', lt)) < 0) mal();
      top.texto += s.slice(lt + 9, fin), i = fin + 3;
    } else if (s.startsWith('<!--', lt)) {
      if ((fin = s.indexOf('-->', lt)) < 0) mal();
      i = fin + 3;
    } else {
      if ((fin = s.indexOf('>', lt)) < 0) mal();
      i = fin + 1;
      let cuerpo = s.slice(lt + 1, fin);
      if (cuerpo[0] === '?' || cuerpo[0] === '!') continue;
      if (cuerpo[0] === '/') {
        if (pila.length < 2) mal();
        pila.pop();
        continue;
      }
      const sola = cuerpo.endsWith('/');
      if (sola) cuerpo = cuerpo.slice(0, -1);
      const m = /^[^\s/>]+/.exec(cuerpo);
      if (!m) mal();  // "<>", "< x>": no element name
      const nombre = m[0];
      const nodo = { nombre, attrs: {}, hijos: [], texto: '' };
      for (const a of cuerpo.slice(nombre.length).matchAll(/([^\s=]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g))
        nodo.attrs[a[1]] = ent(a[2] ?? a[3]);
      top.hijos.push(nodo);
      if (!sola) pila.push(nodo);
    }
  }
  if (pila.length !== 1 || raiz.hijos.length !== 1) mal();
  return raiz.hijos[0];
}
const hijo = (n, nombre) => n && n.hijos.find((h) => h.nombre === nombre);
function numero(n, nombre, def) {
  const h = hijo(n, nombre);
  if (!h) return def;
  const v = Number(h.texto.trim());
  return Number.isFinite(v) ? v : def;
}

// One field of a scan's records: its bytestream and how a value is packed.
// The bytes not yet read are kept at the start of the field's own memory,
// so that whole doubles and floats lie aligned and are read as they are.
class Flujo {
  constructor(nodo) {
    const a = nodo.attrs, tipo = a.type;
    this.datos = new Uint8Array(64), this.largo = 0, this.bit = 0, this.sal = new Float64Array(0);
    if (tipo === 'Float') {
      this.flotante = a.precision === 'single' ? 4 : 8;
      this.bits = 8 * this.flotante;
    } else if (tipo === 'Integer' || tipo === 'ScaledInteger') {
      this.min = Number(a.minimum ?? -(2 ** 63)), this.max = Number(a.maximum ?? 2 ** 63 - 1);
      if (!(this.max >= this.min)) throw new Error('el campo ' + nodo.nombre + ' del fichero E57 no es válido');
      this.bits = this.max > this.min ? Math.ceil(Math.log2(this.max - this.min + 1)) : 0;
      // A value of more than 64 bits is no E57 integer.
      if (this.bits > 64) throw new Error('el campo ' + nodo.nombre + ' del fichero E57 no es válido');
      this.escala = tipo === 'ScaledInteger' ? Number(a.scale ?? 1) : 1;
      this.desp = tipo === 'ScaledInteger' ? Number(a.offset ?? 0) : 0;
    } else if (tipo === undefined || tipo.trim() === '') {
      throw new Error('el campo ' + nodo.nombre + ' del fichero E57 no dice de qué tipo es');
    } else throw new Error('el campo ' + nodo.nombre + ' del fichero E57 es de un tipo que no se lee: ' + tipo);
  }
  añade(b) {
    const usados = this.bit >> 3, quedan = this.largo - usados;
    // Room for the bytes and for the whole words read past the last value.
    if (quedan + b.length + 8 > this.datos.length) {
      const d = new Uint8Array(2 * (quedan + b.length + 8));
      d.set(this.datos.subarray(usados, this.largo));
      this.datos = d;
    } else this.datos.copyWithin(0, usados, this.largo);
    this.datos.set(b, quedan);
    this.largo = quedan + b.length, this.bit &= 7;
  }
  disponibles() { return this.bits ? Math.floor((8 * this.largo - this.bit) / this.bits) : Infinity; }
  // The next m values: an array valid until the next añade.
  lee(m) {
    const d = this.datos;
    if (this.flotante) {
      const o = this.bit >> 3;
      this.bit += m * this.bits;
      if (LE && o % this.flotante === 0)
        return this.flotante === 8 ? new Float64Array(d.buffer, o, m) : new Float32Array(d.buffer, o, m);
      const v = new DataView(d.buffer), out = this.salida(m);
      for (let i = 0; i < m; ++i)
        out[i] = this.flotante === 8 ? v.getFloat64(o + 8 * i, true) : v.getFloat32(o + 4 * i, true);
      return out;
    }
    const out = this.salida(m);
    const w = this.bits, base = this.min, esc = this.escala, desp = this.desp;
    let bit = this.bit;
    if (w === 0) out.fill(base * esc + desp, 0, m);
    else if (w === 8 && (bit & 7) === 0) {
      for (let i = 0, o = bit >> 3; i < m; ++i) out[i] = (base + d[o + i]) * esc + desp;
      bit += 8 * m;
    } else if (w <= 32) {
      const mascara = w === 32 ? -1 : (1 << w) - 1;
      for (let i = 0; i < m; ++i, bit += w) out[i] = (base + ((bits32(d, bit) & mascara) >>> 0)) * esc + desp;
    } else {
      // Low word, then the high one: exact to 53 bits, then rounded once.
      const mascara = w === 64 ? -1 : (1 << (w - 32)) - 1;
      for (let i = 0; i < m; ++i, bit += w)
        out[i] = (base + ((bits32(d, bit) >>> 0) + ((bits32(d, bit + 32) & mascara) >>> 0) * 4294967296)) * esc + desp;
    }
    this.bit = bit;
    return out;
  }
  salida(m) {
    if (this.sal.length < m) this.sal = new Float64Array(Math.max(m, 2 * this.sal.length));
    return this.sal;
  }
}
// The 32 bits of d from bit `bit` on, lowest first.
function bits32(d, bit) {
  const o = bit >>> 3, s = bit & 7;
  const v = (d[o] | (d[o + 1] << 8) | (d[o + 2] << 16) | (d[o + 3] << 24)) >>> s;
  return s ? v | (d[o + 4] << (32 - s)) : v;
}

// The scans of the file: where their records are and what they hold.
function escaneos(raiz) {
  const d3 = hijo(raiz, 'data3D');
  if (!d3) return [];
  return d3.hijos.map((e, ie) => {
    const pts = hijo(e, 'points');
    const proto = hijo(pts, 'prototype');
    if (!pts || !proto || pts.attrs.type !== 'CompressedVector')
      throw new Error('el escaneo ' + (ie + 1) + ' del fichero E57 no tiene puntos');
    const campos = proto.hijos.map((h) => h.nombre);
    const indice = (nombre) => campos.indexOf(nombre);
    const cart = ['cartesianX', 'cartesianY', 'cartesianZ'].map(indice);
    const esf = ['sphericalRange', 'sphericalAzimuth', 'sphericalElevation'].map(indice);
    const esfericas = cart.some((k) => k < 0);
    if (esfericas && esf.some((k) => k < 0))
      throw new Error('el escaneo ' + (ie + 1) + ' del fichero E57 no tiene coordenadas');
    const color = ['colorRed', 'colorGreen', 'colorBlue'].map(indice);
    const lim = hijo(e, 'colorLimits');
    const limites = ['Red', 'Green', 'Blue'].map((c, k) => {
      const nodo = color[k] >= 0 ? proto.hijos[color[k]].attrs : {};
      const min = numero(lim, 'color' + c + 'Minimum', Number(nodo.minimum ?? 0));
      const max = numero(lim, 'color' + c + 'Maximum', Number(nodo.maximum ?? 255));
      return [min, max > min ? max : min + 1];
    });
    const pose = hijo(e, 'pose'), rot = hijo(pose, 'rotation'), tra = hijo(pose, 'translation');
    // The pose's rotation matrix from its quaternion as the file gives it.
    const Q = [numero(rot, 'w', 1), numero(rot, 'x', 0), numero(rot, 'y', 0), numero(rot, 'z', 0)];
    const [w, x, y, z] = Q;
    const R = [w * w + x * x - y * y - z * z, 2 * (x * y - w * z), 2 * (x * z + w * y),
               2 * (x * y + w * z), w * w - x * x + y * y - z * z, 2 * (y * z - w * x),
               2 * (x * z - w * y), 2 * (y * z + w * x), w * w - x * x - y * y + z * z];
    const T = [numero(tra, 'x', 0), numero(tra, 'y', 0), numero(tra, 'z', 0)];
    const identidad = Q[0] === 1 && Q[1] === 0 && Q[2] === 0 && Q[3] === 0 && T.every((v) => v === 0);
    const registros = Number(pts.attrs.recordCount), desplazamiento = Number(pts.attrs.fileOffset);
    if (!Number.isInteger(registros) || registros < 0 || !Number.isInteger(desplazamiento))
      throw new Error('el escaneo ' + (ie + 1) + ' del fichero E57 no dice dónde están sus puntos');
    return {
      proto, registros, desplazamiento, esfericas, coords: esfericas ? esf : cart, color, limites, R, T, identidad,
      invalido: indice(esfericas ? 'sphericalInvalidState' : 'cartesianInvalidState'),
    };
  });
}

// Decodes every point of every scan, handing them on packet by packet:
// cada(X, Y, Z, Rojo, Verde, Azul, m), colours already in 8 bits.
function recorre(pag, lista, cada) {
  for (const e of lista) {
    const flujos = e.proto.hijos.map((h) => new Flujo(h));
    const usados = [...new Set([...e.coords, ...e.color, e.invalido].filter((k) => k >= 0))];
    const usa = flujos.map((_, k) => usados.includes(k));
    const cab = pag.lee(logico_de(e.desplazamiento), 32);
    if (cab[0] !== 1) throw new Error('la sección de puntos del fichero E57 no es válida');
    const ini = logico_de(e.desplazamiento);
    const fin = ini + Number(cab.readBigUInt64LE(8));
    let p = logico_de(Number(cab.readBigUInt64LE(16)));
    let quedan = e.registros;
    const t = flujos.map(() => null);
    while (quedan > 0) {
      if (p + 4 > fin) throw new Error('el fichero E57 está cortado: faltan ' + quedan + ' puntos');
      const h = pag.lee(p, 4);
      const tipo = h[0], largo = h.readUInt16LE(2) + 1;
      if (p + largo > fin) throw new Error('el fichero E57 está cortado: faltan ' + quedan + ' puntos');
      if (tipo === 1) {
        const pq = pag.lee(p, largo);
        // Its header and the table of its fields' lengths lie within it.
        if (largo < 6) throw new Error('un paquete del fichero E57 no es válido');
        const nf = pq.readUInt16LE(4);
        if (nf !== flujos.length) throw new Error('un paquete del fichero E57 no tiene los campos de sus puntos');
        if (6 + 2 * nf > largo) throw new Error('un paquete del fichero E57 no es válido');
        let o = 6 + 2 * nf;
        for (let k = 0; k < nf; ++k) {
          const l = pq.readUInt16LE(6 + 2 * k);
          if (o + l > largo) throw new Error('un paquete del fichero E57 no es válido');
          if (usa[k]) flujos[k].añade(pq.subarray(o, o + l));
          o += l;
        }
        let m = quedan;
        for (const k of usados) m = Math.min(m, flujos[k].disponibles());
        for (const k of usados) t[k] = flujos[k].lee(m);
        quedan -= m;
        if (m > 0) cada(...arregla(e, t, m));
      } else if (tipo !== 0 && tipo !== 2) throw new Error('un paquete del fichero E57 no es válido');
      p += largo;
    }
  }
}

// A packet's points in the file's frame: spherical ones made Cartesian, the
// pose applied, those without coordinates dropped, colours in 8 bits. Plain
// Cartesian points with no pose and none dropped are handed on as decoded.
function arregla(e, t, m) {
  if (!e.salida || e.salida[0].length < m) {
    const c = Math.max(m, 2 * (e.salida ? e.salida[0].length : 0));
    e.salida = [new Float64Array(c), new Float64Array(c), new Float64Array(c),
                new Uint8Array(c), new Uint8Array(c), new Uint8Array(c)];
  }
  let [X, Y, Z] = e.salida;
  const col = e.salida.slice(3);
  const [a, b, c] = e.coords.map((k) => t[k]);
  const inv = e.invalido >= 0 ? t[e.invalido] : null;
  const R = e.R, T = e.T, esfericas = e.esfericas, identidad = e.identidad;
  let j = 0;
  if (identidad && !esfericas && !inv) X = a, Y = b, Z = c, j = m;
  else {
    for (let i = 0; i < m; ++i) {
      if (inv && inv[i] === 2) continue;
      let x = a[i], y = b[i], z = c[i];
      if (esfericas) {
        const r = a[i], az = b[i], el = c[i];
        x = r * Math.cos(el) * Math.cos(az), y = r * Math.cos(el) * Math.sin(az), z = r * Math.sin(el);
      }
      if (identidad) X[j] = x, Y[j] = y, Z[j] = z;
      else {
        X[j] = R[0] * x + R[1] * y + R[2] * z + T[0];
        Y[j] = R[3] * x + R[4] * y + R[5] * z + T[1];
        Z[j] = R[6] * x + R[7] * y + R[8] * z + T[2];
      }
      ++j;
    }
  }
  for (let k = 0; k < 3; ++k) {
    const o = col[k];
    if (e.color[k] < 0) {
      o.fill(0, 0, j);
      continue;
    }
    const v = t[e.color[k]], [lo, hi] = e.limites[k], d = hi - lo;
    let n = 0;
    for (let i = 0; i < m; ++i) {
      if (inv && inv[i] === 2) continue;
      const q = Math.round(((v[i] - lo) / d) * 255);
      o[n++] = q < 0 ? 0 : q > 255 ? 255 : q;
    }
  }
  return [X, Y, Z, ...col, j];
}

const L = 26, H = 227, POR_BLOQUE = 65536;

// Writes the points of every scan into fd as LAS records after a header's
// room, at scale `esc` about `des` (about the first point, in millimetres,
// when des is null). Returns the count and extents, or null when a point
// falls outside LAS's 32-bit range and `fuera` does not say to refuse it.
function escribe(fd, pag, lista, des, esc, fuera) {
  const b = new Uint8Array(POR_BLOQUE * L);
  for (let o = 14; o < b.length; o += L) b[o] = 0x09;  // return 1 of 1
  let lleno = 0, pos = H, n = 0;
  const min = [Infinity, Infinity, Infinity], max = [-Infinity, -Infinity, -Infinity];
  let d0 = 0, d1 = 0, d2 = 0, e0 = 0, e1 = 0, e2 = 0;
  if (des) [d0, d1, d2] = des, [e0, e1, e2] = esc;
  const vacia = () => {
    for (let k = 0; k < lleno * L;) k += fs.writeSync(fd, b, k, lleno * L - k, pos + k);
    pos += lleno * L, lleno = 0;
  };
  const FUERA = {};
  const paquete = (X, Y, Z, R, G, B, m) => {
    if (!des && m > 0) {
      // The first point's own metre: any cloud within 2 147 km of it fits.
      des = [Math.floor(X[0]), Math.floor(Y[0]), Math.floor(Z[0])], esc = [0.001, 0.001, 0.001];
      if (!des.every(Number.isFinite)) des = [0, 0, 0];
      [d0, d1, d2] = des, [e0, e1, e2] = esc;
    }
    if (n + m > 0xffffffff) throw new Error('la nube tiene más puntos de los que caben en un LAS 1.2');
    for (let i = 0; i < m; ++i) {
      const x = X[i], y = Y[i], z = Z[i];
      if (!Number.isFinite(x) || !Number.isFinite(y) || !Number.isFinite(z))
        throw new Error('coordenada no válida en el punto ' + (n + i + 1));
      if (x < min[0]) min[0] = x;
      if (x > max[0]) max[0] = x;
      if (y < min[1]) min[1] = y;
      if (y > max[1]) max[1] = y;
      if (z < min[2]) min[2] = z;
      if (z > max[2]) max[2] = z;
      const qx = Math.round((x - d0) / e0), qy = Math.round((y - d1) / e1), qz = Math.round((z - d2) / e2);
      if (!(qx >= -2147483648 && qx <= 2147483647 && qy >= -2147483648 && qy <= 2147483647 &&
            qz >= -2147483648 && qz <= 2147483647)) {
        if (fuera) throw new Error('punto fuera del alcance de LAS: ' + (n + i + 1));
        throw FUERA;
      }
      if (lleno === POR_BLOQUE) vacia();
      const o = lleno * L;
      b[o] = qx, b[o + 1] = qx >> 8, b[o + 2] = qx >> 16, b[o + 3] = qx >> 24;
      b[o + 4] = qy, b[o + 5] = qy >> 8, b[o + 6] = qy >> 16, b[o + 7] = qy >> 24;
      b[o + 8] = qz, b[o + 9] = qz >> 8, b[o + 10] = qz >> 16, b[o + 11] = qz >> 24;
      // 8-bit colours stored as 16-bit ones, as LAS holds them: the low byte 0.
      b[o + 21] = R[i], b[o + 23] = G[i], b[o + 25] = B[i];
      ++lleno;
    }
    n += m;
  };
  try {
    recorre(pag, lista, paquete);
  } catch (x) {
    if (x === FUERA) return null;
    throw x;
  }
  vacia();
  return { n, min, max, des: des ?? [0, 0, 0], esc: esc ?? [0.001, 0.001, 0.001] };
}

// The extents of every scan's points, for a cloud written about its middle.
function extension(pag, lista) {
  const min = [Infinity, Infinity, Infinity], max = [-Infinity, -Infinity, -Infinity];
  let n = 0;
  recorre(pag, lista, (X, Y, Z, R, G, B, m) => {
    const P = [X, Y, Z];
    for (let i = 0; i < m; ++i)
      for (let k = 0; k < 3; ++k) {
        const v = P[k][i];
        if (!Number.isFinite(v)) throw new Error('coordenada no válida en el punto ' + (n + i + 1));
        if (v < min[k]) min[k] = v;
        if (v > max[k]) max[k] = v;
      }
    n += m;
  });
  return { min, max };
}

function cabecera(r) {
  const { n, des, esc } = r;
  const min = n ? r.min : [0, 0, 0], max = n ? r.max : [0, 0, 0];
  const c = Buffer.alloc(H);
  c.write('LASF', 0, 'latin1');
  c[24] = 1, c[25] = 2;
  c.write('Velmora', 58, 'latin1');
  c.writeUInt16LE(H, 94);
  c.writeUInt32LE(H, 96);
  c.writeUInt32LE(0, 100);
  c[104] = 2;
  c.writeUInt16LE(L, 105);
  c.writeUInt32LE(n, 107);
  c.writeUInt32LE(n, 111);
  for (let k = 0; k < 3; ++k) {
    c.writeDoubleLE(esc[k], 131 + 8 * k);
    c.writeDoubleLE(des[k], 155 + 8 * k);
    c.writeDoubleLE(max[k], 179 + 16 * k);
    c.writeDoubleLE(min[k], 187 + 16 * k);
  }
  return c;
}

export async function convierte(entrada, salida) {
  if (!entrada || !salida) throw new Error('uso: e57_a_las.mjs entrada.e57 salida.las');
  const fd = fs.openSync(entrada, 'r');
  try {
    const tam = fs.fstatSync(fd).size;
    const cab = Buffer.alloc(48);
    fs.readSync(fd, cab, 0, 48, 0);
    if (tam < PAGINA || cab.toString('latin1', 0, 8) !== 'ASTM-E57' || cab.readUInt32LE(8) !== 1 ||
        Number(cab.readBigUInt64LE(40)) !== PAGINA)
      throw new Error('no es un fichero E57');
    const pag = new Paginas(fd, tam);
    // The header again through its page, so that its checksum is checked too.
    const h = pag.lee(0, 48);
    const donde = logico_de(Number(h.readBigUInt64LE(24))), largo = Number(h.readBigUInt64LE(32));
    const lista = escaneos(lee_xml(pag.lee(donde, largo).toString('utf8')));

    const out = fs.openSync(salida + '.tmp', 'w');
    try {
      let r = escribe(out, pag, lista, null, null, false);
      if (!r) {
        // Too far from its first point: about the middle of the cloud, in
        // millimetres, coarser only where its spread would not fit.
        const { min, max } = extension(pag, lista);
        const des = [0, 1, 2].map((k) => Math.floor((min[k] + max[k]) / 2));
        const esc = [0, 1, 2].map((k) => {
          let s = 0.001;
          while ((max[k] - min[k]) / s > 4e9) s *= 10;
          return s;
        });
        fs.ftruncateSync(out, 0);
        r = escribe(out, pag, lista, des, esc, true);
      }
      fs.ftruncateSync(out, H + r.n * L);
      fs.writeSync(out, cabecera(r), 0, H, 0);
    } finally {
      fs.closeSync(out);
    }
  } finally {
    fs.closeSync(fd);
  }
  fs.renameSync(salida + '.tmp', salida);
}

export async function convierte_sin_resto(entrada, salida) {
  try {
    await convierte(entrada, salida);
  } catch (e) {
    try { fs.unlinkSync(salida + '.tmp'); } catch (_) {}
    throw e;
  }
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [entrada, salida] = process.argv.slice(2);
  convierte_sin_resto(entrada, salida).catch((e) => {
    process.stderr.write('e572las: ' + (e && e.message ? e.message : e) + '\n');
    process.exit(1);
  });
}
