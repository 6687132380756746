// Reads an E57 file's points and colours and writes them as a LAS 1.2 file
// of point format 2 (millimetre scale where the spread allows it, no class),
// under a temporary name renamed once it is whole.
// The cloud is never held whole: the file is read page by page (each page's
// CRC-32C checked), and the points are decoded packet by packet twice, once
// for the count and the extents the LAS header needs first, once to write
// them, so memory stays the same for a cloud of any size.
// Reads every scan of the file: Cartesian or spherical coordinates (Float,
// ScaledInteger or Integer, bit-packed), their colours scaled to 8 bits by
// the colour limits, each scan moved by its pose; points marked as having no
// coordinates are left out.
// Usage: node e57_a_las.mjs in.e57 out.las [node_modules folder, not read]  (exit 1 on failure)
// Imported, it gives convierte(entrada, salida), which throws an Error with
// the reason when the file cannot be read (the fuzz harness calls it).
import { promises as fs } from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

const PAGINA = 1024, UTIL = 1020;

const TABLA_CRC = new Uint32Array(256);
for (let i = 0; i < 256; ++i) {
  let c = i;
  for (let k = 0; k < 8; ++k) c = c & 1 ? (c >>> 1) ^ 0x82f63b78 : c >>> 1;
  TABLA_CRC[i] = c >>> 0;
}
function crc32c(b, ini, fin) {
  let c = 0xffffffff;
  for (let i = ini; i < fin; ++i) c = TABLA_CRC[(c ^ b[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The file's logical bytes (pages without their checksums), read through a
// window of whole pages.
class Paginas {
  constructor(fh, tam) {
    this.fh = fh, this.paginas = Math.floor(tam / PAGINA);
    this.ini = 0, this.ven = Buffer.alloc(0);
  }
  async lee(logico, n) {
    if (logico < this.ini || logico + n > this.ini + this.ven.length) await this.carga(logico, n);
    const o = logico - this.ini;
    return this.ven.subarray(o, o + n);
  }
  async carga(logico, n) {
    const p0 = Math.floor(logico / UTIL), p1 = Math.floor((logico + n - 1) / UTIL) + 1;
    const np = Math.max(p1 - p0, Math.min(1024, this.paginas - p0));
    if (n <= 0 || p0 + np > this.paginas) throw new Error('el fichero E57 está cortado');
    const fis = Buffer.alloc(np * PAGINA);
    const { bytesRead } = await this.fh.read(fis, 0, fis.length, p0 * PAGINA);
    if (bytesRead !== fis.length) throw new Error('el fichero E57 está cortado');
    const ven = Buffer.alloc(np * UTIL);
    for (let p = 0; p < np; ++p) {
      const o = p * PAGINA;
      if (crc32c(fis, o, o + UTIL) !== fis.readUInt32BE(o + UTIL))
        throw new Error('la página ' + (p0 + p) + ' del fichero E57 no pasa su suma de comprobación');
      fis.copy(ven, p * UTIL, o, o + UTIL);
    }
    this.ini = p0 * UTIL, this.ven = ven;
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
class Flujo {
  constructor(nodo) {
    const a = nodo.attrs, tipo = a.type;
    this.datos = Buffer.alloc(0), this.bit = 0;
    if (tipo === 'Float') {
      this.flotante = a.precision === 'single' ? 4 : 8;
      this.bits = 8 * this.flotante;
    } else if (tipo === 'Integer' || tipo === 'ScaledInteger') {
      this.min = Number(a.minimum ?? -(2 ** 63)), this.max = Number(a.maximum ?? 2 ** 63 - 1);
      if (!(this.max >= this.min)) throw new Error('el campo ' + nodo.nombre + ' del fichero E57 no es válido');
      this.bits = this.max > this.min ? Math.ceil(Math.log2(this.max - this.min + 1)) : 0;
      this.escala = tipo === 'ScaledInteger' ? Number(a.scale ?? 1) : 1;
      this.desp = tipo === 'ScaledInteger' ? Number(a.offset ?? 0) : 0;
    } else if (tipo === undefined) {
      throw new Error('el campo ' + nodo.nombre + ' del fichero E57 no dice de qué tipo es');
    } else throw new Error('el campo ' + nodo.nombre + ' del fichero E57 es de un tipo que no se lee: ' + tipo);
  }
  añade(b) {
    const usados = this.bit >> 3;
    this.datos = Buffer.concat([this.datos.subarray(usados), b]);
    this.bit &= 7;
  }
  disponibles() { return this.bits ? Math.floor((8 * this.datos.length - this.bit) / this.bits) : Infinity; }
  // The next m values into out.
  lee(m, out) {
    const d = this.datos;
    if (this.flotante) {
      let o = this.bit >> 3;
      for (let i = 0; i < m; ++i, o += this.flotante) out[i] = this.flotante === 8 ? d.readDoubleLE(o) : d.readFloatLE(o);
      this.bit += m * this.bits;
      return;
    }
    const w = this.bits, base = this.min, esc = this.escala, desp = this.desp;
    if (w === 0) {
      for (let i = 0; i < m; ++i) out[i] = base * esc + desp;
      return;
    }
    if (w <= 32) {
      const mod = 2 ** w;
      let bit = this.bit;
      for (let i = 0; i < m; ++i, bit += w) {
        const o = bit >> 3, s = bit & 7;
        let v = 0, f = 1;
        for (let k = 0; k < 5 && o + k < d.length; ++k, f *= 256) v += d[o + k] * f;
        out[i] = (base + (Math.floor(v / 2 ** s) % mod)) * esc + desp;
      }
      this.bit = bit;
      return;
    }
    const bw = BigInt(w), mask = (1n << bw) - 1n;
    let bit = this.bit;
    for (let i = 0; i < m; ++i, bit += w) {
      const o = bit >> 3, s = bit & 7;
      let v = 0n;
      for (let k = Math.min(9, d.length - o) - 1; k >= 0; --k) v = (v << 8n) | BigInt(d[o + k]);
      out[i] = (base + Number((v >> BigInt(s)) & mask)) * esc + desp;
    }
    this.bit = bit;
  }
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
async function recorre(pag, lista, cada) {
  for (const e of lista) {
    const flujos = e.proto.hijos.map((h) => new Flujo(h));
    const usados = [...e.coords, ...e.color, e.invalido].filter((k) => k >= 0);
    const cab = await pag.lee(logico_de(e.desplazamiento), 32);
    if (cab[0] !== 1) throw new Error('la sección de puntos del fichero E57 no es válida');
    const ini = logico_de(e.desplazamiento);
    const fin = ini + Number(cab.readBigUInt64LE(8));
    let p = logico_de(Number(cab.readBigUInt64LE(16)));
    let quedan = e.registros;
    const tmp = Array.from({ length: flujos.length }, () => null);
    let cap = 0;
    while (quedan > 0) {
      if (p + 4 > fin) throw new Error('el fichero E57 está cortado: faltan ' + quedan + ' puntos');
      const h = await pag.lee(p, 4);
      const largo = h.readUInt16LE(2) + 1;
      if (p + largo > fin) throw new Error('el fichero E57 está cortado: faltan ' + quedan + ' puntos');
      if (h[0] === 1) {
        const pq = Buffer.from(await pag.lee(p, largo));
        // Its header and the table of its fields' lengths lie within it.
        if (largo < 6) throw new Error('un paquete del fichero E57 no es válido');
        const nf = pq.readUInt16LE(4);
        if (nf !== flujos.length) throw new Error('un paquete del fichero E57 no tiene los campos de sus puntos');
        if (6 + 2 * nf > largo) throw new Error('un paquete del fichero E57 no es válido');
        let o = 6 + 2 * nf;
        for (let k = 0; k < nf; ++k) {
          const l = pq.readUInt16LE(6 + 2 * k);
          if (o + l > largo) throw new Error('un paquete del fichero E57 no es válido');
          if (usados.includes(k)) flujos[k].añade(pq.subarray(o, o + l));
          o += l;
        }
        let m = Math.min(quedan, ...usados.map((k) => flujos[k].disponibles()));
        if (m === Infinity) m = quedan;
        if (m > cap) {
          cap = Math.max(m, 2 * cap);
          for (const k of usados) tmp[k] = new Float64Array(cap);
        }
        for (const k of usados) flujos[k].lee(m, tmp[k]);
        quedan -= m;
        if (m > 0) await cada(...arregla(e, tmp, m));
      } else if (h[0] !== 0 && h[0] !== 2) throw new Error('un paquete del fichero E57 no es válido');
      p += largo;
    }
  }
}

// A packet's points in the file's frame: spherical ones made Cartesian, the
// pose applied, those without coordinates dropped, colours in 8 bits.
function arregla(e, t, m) {
  if (!e.salida || e.salida[0].length < m) {
    const c = Math.max(m, 2 * (e.salida ? e.salida[0].length : 0));
    e.salida = [new Float64Array(c), new Float64Array(c), new Float64Array(c),
                new Uint8Array(c), new Uint8Array(c), new Uint8Array(c)];
  }
  const [X, Y, Z] = e.salida, col = e.salida.slice(3);
  const [a, b, c] = e.coords.map((k) => t[k]);
  const inv = e.invalido >= 0 ? t[e.invalido] : null;
  const R = e.R, T = e.T, esfericas = e.esfericas, identidad = e.identidad;
  let j = 0;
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
  for (let k = 0; k < 3; ++k) {
    const o = col[k];
    if (e.color[k] < 0) {
      o.fill(0, 0, j);
      continue;
    }
    const v = t[e.color[k]], [lo, hi] = e.limites[k], d = hi - lo;
    j = 0;
    for (let i = 0; i < m; ++i) {
      if (inv && inv[i] === 2) continue;
      const q = Math.round(((v[i] - lo) / d) * 255);
      o[j++] = q < 0 ? 0 : q > 255 ? 255 : q;
    }
  }
  return [X, Y, Z, ...col, j];
}

export async function convierte(entrada, salida) {
  if (!entrada || !salida) throw new Error('uso: e57_a_las.mjs entrada.e57 salida.las');
  const fh = await fs.open(entrada, 'r');
  try {
    const tam = (await fh.stat()).size;
    const cab = Buffer.alloc(48);
    await fh.read(cab, 0, 48, 0);
    if (tam < PAGINA || cab.toString('latin1', 0, 8) !== 'ASTM-E57' || cab.readUInt32LE(8) !== 1 ||
        Number(cab.readBigUInt64LE(40)) !== PAGINA)
      throw new Error('no es un fichero E57');
    const pag = new Paginas(fh, tam);
    // The header again through its page, so that its checksum is checked too.
    const h = await pag.lee(0, 48);
    const xml = await pag.lee(logico_de(Number(h.readBigUInt64LE(24))), Number(h.readBigUInt64LE(32)));
    const lista = escaneos(lee_xml(xml.toString('utf8')));

    let n = 0;
    const min = [Infinity, Infinity, Infinity], max = [-Infinity, -Infinity, -Infinity];
    await recorre(pag, lista, (X, Y, Z, r, g, b, m) => {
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
    if (n > 0xffffffff) throw new Error('la nube tiene más puntos de los que caben en un LAS 1.2');
    if (n === 0) min.fill(0), max.fill(0);
    // Millimetres about the middle of the cloud, coarser only where its spread
    // would not fit the 32-bit coordinates.
    const des = [0, 1, 2].map((k) => Math.floor((min[k] + max[k]) / 2));
    const esc = [0, 1, 2].map((k) => {
      let s = 0.001;
      while ((max[k] - min[k]) / s > 4e9) s *= 10;
      return s;
    });
    const L = 26, H = 227;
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
    const out = await fs.open(salida + '.tmp', 'w');
    try {
      await out.write(c);
      const POR_BLOQUE = 40000;
      const b = Buffer.alloc(POR_BLOQUE * L);
      let lleno = 0, i = 0;
      await recorre(pag, lista, async (X, Y, Z, R, G, B, m) => {
        const P = [X, Y, Z], C = [R, G, B];
        for (let j = 0; j < m; ++j, ++i) {
          if (lleno === POR_BLOQUE) {
            await out.write(b, 0, lleno * L);
            lleno = 0;
          }
          const o = lleno * L;
          b.fill(0, o, o + L);
          for (let k = 0; k < 3; ++k) {
            const q = Math.round((P[k][j] - des[k]) / esc[k]);
            if (q < -2147483648 || q > 2147483647) throw new Error('punto fuera del alcance de LAS: ' + (i + 1));
            b.writeInt32LE(q, o + 4 * k);
          }
          b[o + 14] = 0x09;
          // 8-bit colours stored as 16-bit ones, as LAS holds them.
          for (let k = 0; k < 3; ++k) b.writeUInt16LE(C[k][j] * 256, o + 20 + 2 * k);
          ++lleno;
        }
      });
      if (lleno) await out.write(b, 0, lleno * L);
      await out.close();
    } catch (e) {
      await out.close();
      throw e;
    }
  } finally {
    await fh.close();
  }
  await fs.rename(salida + '.tmp', salida);
}

export async function convierte_sin_resto(entrada, salida) {
  try {
    await convierte(entrada, salida);
  } catch (e) {
    try { await fs.unlink(salida + '.tmp'); } catch (_) {}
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
