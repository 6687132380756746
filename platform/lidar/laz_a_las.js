// Decompresses a LAZ file into a plain LAS beside it with the LASzip decoder
// of laz-perf: the same header and records, the compression bits cleared.
// Usage: node laz_a_las.js in.laz out.las [node_modules folder]  (exit 1 on failure)
// What the user should know of a file converted (a header whose count is not
// the file's) goes, a line each, to out.las.avisos, which las2txt reads.
// Required, it gives convierte(entrada, salida, carpeta), which resolves to
// those lines and throws an Error with the reason when the file cannot be
// read (the fuzz harness calls it, many files in one process). A fault of the decoder itself (a
// trap of its WebAssembly, an abort()) reaches the user as a damaged file
// too, but its Error keeps what the decoder threw in `fallo_del_descompresor`:
// the harness counts it as a finding, not as a refusal.
'use strict';
const fs = require('fs');
const path = require('path');

// The decoder's module, built once per folder of modules and kept with its
// memory as built. Its C++ is built without exception catching: a throw
// leaves the stack pointer where the throw was and what the frames held
// allocated, so after a throw the memory is put back as built before the
// module serves another file.
const decodificadores = new Map();

function decodificador(modulos) {
  let d = decodificadores.get(modulos);
  if (!d) {
    const { createLazPerf } = require(path.join(modulos, 'laz-perf'));
    d = createLazPerf().then((Laz) => ({ Laz, memoria: Laz.HEAPU8.slice(), pila: Laz.stackSave() }));
    decodificadores.set(modulos, d);
    d.catch(() => decodificadores.delete(modulos));
  }
  return d;
}

function como_se_hizo(d) {
  d.Laz.HEAPU8.set(d.memoria);
  d.Laz.HEAPU8.fill(0, d.memoria.length);
  d.Laz.stackRestore(d.pila);
}

// What the decoder's C++ throws on a damaged file reaches here as a number,
// or, as this build has no exception catching, as a text that begins with
// it: its refusal. Anything else (the engine's RuntimeError of a trap or of
// abort(), a RangeError of its stack) is a fault of the decoder.
const es_rechazo = (e) => typeof e === 'number' || (typeof e === 'string' && /^[0-9]+ - /.test(e));

// A LASzip record's chunk size when every chunk holds as many points
// (all but the last, which holds one at least).
const BLOQUES_VARIABLES = 0xffffffff;

// The LASzip table of blocks: where it lies (the 64-bit offset where the
// points begin), its count of blocks and the points a block of the LASzip
// record; null when the file has no LASzip record or the offset lies outside
// the file (the decoder refuses it then).
function tabla_de_bloques(datos, inicio) {
  let o = datos.readUInt16LE(94);
  let puntos_bloque = null, compresor = 0, items = [];
  for (let k = datos.readUInt32LE(100); k > 0 && o + 54 <= inicio; --k) {
    const usuario = datos.toString('latin1', o + 2, o + 18).replace(/\0+$/, '');
    const largo = datos.readUInt16LE(o + 20);
    if (usuario === 'laszip encoded' && datos.readUInt16LE(o + 18) === 22204 && largo >= 16 && o + 54 + 16 <= inicio) {
      const c = o + 54;
      puntos_bloque = datos.readUInt32LE(c + 12);
      compresor = datos.readUInt16LE(c);
      items = [];
      if (largo >= 34 && c + 34 <= inicio)
        for (let i = 0, m = datos.readUInt16LE(c + 32); i < m && c + 34 + 6 * i + 6 <= Math.min(inicio, c + largo); ++i)
          items.push({ tipo: datos.readUInt16LE(c + 34 + 6 * i), bytes: datos.readUInt16LE(c + 36 + 6 * i) });
    }
    o += 54 + largo;
  }
  if (puntos_bloque === null || inicio + 8 > datos.length) return null;
  const donde = Number(datos.readBigInt64LE(inicio));
  if (donde < inicio + 8 || donde + 8 > datos.length) return null;
  return { donde, bloques: datos.readUInt32LE(donde + 4), puntos_bloque, compresor, items };
}

// Where the records of a file of one-point blocks lie, when it is one the
// decoder would only copy: LASzip stores the first point of a block whole,
// its items one after the other as the record holds them, then the four
// bytes an empty arithmetic coder ends with (its final byte, 0 or 1, and
// three zeros, which the decoder reads as it starts). Each block is then
// the record and those four bytes, so the points are copied as they lie,
// without a decoder made for every point. Null when the file is not so
// (other items, blocks of other sizes or ends): the decoder reads it.
function registros_enteros(datos, inicio, tabla, L) {
  if (!tabla || tabla.puntos_bloque !== 1 || tabla.compresor !== 2) return null;
  // POINT10, then GPSTIME11, RGB12 and WAVEPACKET13 as the formats 0 to 5
  // hold them, then extra bytes.
  const formato = datos[104] & 0x3f;
  const propios = [[6], [6, 7], [6, 8], [6, 7, 8], [6, 7, 9], [6, 7, 8, 9]][formato];
  const tipos = tabla.items.map((i) => i.tipo);
  while (tipos.length && tipos[tipos.length - 1] === 0) tipos.pop();
  if (!propios || tipos.join() !== propios.join()) return null;
  if (tabla.items.reduce((a, i) => a + i.bytes, 0) !== L) return null;
  const primero = inicio + 8, paso = L + 4;
  if (tabla.donde - primero !== tabla.bloques * paso) return null;
  for (let k = 0, fin = primero + paso - 4; k < tabla.bloques; ++k, fin += paso)
    if (datos[fin] > 1 || datos[fin + 1] || datos[fin + 2] || datos[fin + 3]) return null;
  return { primero, paso };
}

// The points the file holds against those its header announces: how many
// to read, and what to tell the user. Blocks of a fixed size hold that many
// points each, the last one at least one: a count beyond them would have the
// decoder make points of what follows the last block (the table, then
// zeros), and one short of them leaves points unread. Blocks of one point
// give the exact count; of more, a count past what they can hold is refused,
// as which of the last block's points are there cannot be told.
function puntos_a_leer(n, tabla) {
  if (!tabla || tabla.puntos_bloque === BLOQUES_VARIABLES || tabla.puntos_bloque === 0) return { leer: n, avisos: [] };
  const { bloques, puntos_bloque: b } = tabla;
  const como_mucho = bloques * b, al_menos = bloques ? (bloques - 1) * b + 1 : 0;
  if (n > como_mucho) {
    if (b !== 1)
      throw new Error('la cabecera anuncia ' + n + ' puntos y el fichero tiene como mucho ' + como_mucho + ' (' +
                      bloques + ' bloques de ' + b + ')');
    return { leer: como_mucho, avisos: ['la cabecera anuncia ' + n + ' puntos y el fichero tiene ' + como_mucho +
                                        '; se leen los ' + como_mucho + ' que hay'] };
  }
  if (n < al_menos)
    return { leer: n, avisos: ['la cabecera anuncia ' + n + ' puntos y el fichero tiene ' +
                               (b === 1 ? '' : 'al menos ') + (b === 1 ? como_mucho : al_menos) + '; se leen los ' + n +
                               ' anunciados'] };
  return { leer: n, avisos: [] };
}

// The header's counts made `n` (the one of 1.4 and, where it is set, the
// legacy one): the points written, when fewer than announced.
function pon_cuenta(cab, n) {
  if (cab.readUInt32LE(107) !== 0) cab.writeUInt32LE(n, 107);
  if (cab[25] >= 4 && cab.length >= 255) cab.writeBigUInt64LE(BigInt(n), 247);
}

// Writes the LAS of a file of one-point blocks (registros_enteros) without
// the decoder: the header's own count, format and record length.
function copia_enteros(datos, inicio, tabla, enteros, L, salida, avance) {
  let n = datos.readUInt32LE(107);
  if (datos[25] >= 4 && inicio >= 255) {
    const n64 = Number(datos.readBigUInt64LE(247));
    if (n === 0 || n64 !== 0) n = n64;
  }
  const { leer, avisos } = puntos_a_leer(n, tabla);
  const cab = Buffer.from(datos.subarray(0, inicio));
  cab[104] &= 0x3f;
  if (leer < n) pon_cuenta(cab, leer);
  const fd = fs.openSync(salida, 'w');
  try {
    fs.writeSync(fd, cab);
    const bloque = 65536;
    const buf = Buffer.alloc(L * bloque);
    for (let i = 0; i < leer; i += bloque) {
      const m = Math.min(bloque, leer - i);
      // Byte by byte: a copy call a record costs more than the bytes it moves.
      for (let k = 0, o = enteros.primero + i * enteros.paso, d = 0; k < m; ++k, o += enteros.paso)
        for (let b = 0; b < L; ++b) buf[d++] = datos[o + b];
      fs.writeSync(fd, buf, 0, m * L);
      if (avance) avance(i + m, leer);
    }
  } finally {
    fs.closeSync(fd);
  }
  return avisos;
}

async function convierte(entrada, salida, carpeta, avance) {
  if (!entrada || !salida) throw new Error('uso: laz_a_las.js entrada.laz salida.las');
  const modulos = carpeta || path.join(__dirname, 'node_modules');
  const datos = fs.readFileSync(entrada);
  if (datos.length < 227 || datos.toString('latin1', 0, 4) !== 'LASF') throw new Error('no es un fichero LAZ');
  const inicio = datos.readUInt32LE(96);
  if (inicio < 227 || inicio > datos.length) throw new Error('la cabecera del fichero LAZ no es válida');
  const tabla = tabla_de_bloques(datos, inicio);
  // The decoder makes room for the table's count of blocks first: a damaged
  // count asks it for gigabytes and it aborts. Each block holds a point at
  // least, and its bytes lie between the points' start and the table.
  if (tabla && tabla.bloques > tabla.donde - inicio)
    throw new Error('la tabla de bloques del fichero LAZ anuncia ' + tabla.bloques + ' bloques, más de los que caben en él');
  const largo = datos.readUInt16LE(105);
  const enteros = largo >= 20 ? registros_enteros(datos, inicio, tabla, largo) : null;
  if (enteros) return copia_enteros(datos, inicio, tabla, enteros, largo, salida, avance);
  const d = await decodificador(modulos);
  const { Laz } = d;
  const pf = Laz._malloc(datos.length);
  Laz.HEAPU8.set(datos, pf);
  const z = new Laz.LASZip();
  // The decoder refuses a damaged file by throwing what its C++ throws: the
  // user gets the reason in words, as for a fault of the decoder.
  let sucio = false;
  const decodifica = (f) => {
    try {
      return f();
    } catch (e) {
      if (e && Object.getPrototypeOf(e) === Error.prototype) throw e;
      sucio = true;
      const r = new Error('el fichero LAZ está dañado: el descompresor no puede leerlo');
      if (!es_rechazo(e)) {
        r.fallo_del_descompresor = e;
        decodificadores.delete(modulos);
      }
      throw r;
    }
  };
  try {
    decodifica(() => z.open(pf, datos.length));
    const n = z.getCount(), L = z.getPointLength();
    // A damaged header's count (billions of points in a few bytes) would
    // keep the decoder making points from nothing: LASzip never packs a
    // point into less than an eighth of a bit, nor a point record into
    // fewer than the 20 bytes of format 0.
    if (L < 20) throw new Error('la cabecera del fichero LAZ no es válida: puntos de ' + L + ' bytes');
    if (n > 64 * datos.length)
      throw new Error('la cabecera del fichero LAZ anuncia ' + n + ' puntos, más de los que caben en él');
    const { leer, avisos } = puntos_a_leer(n, tabla);
    const cab = Buffer.from(datos.subarray(0, inicio));
    cab[104] = z.getPointFormat() & 0x3f;
    cab.writeUInt16LE(L, 105);
    if (leer < n) pon_cuenta(cab, leer);
    const fd = fs.openSync(salida, 'w');
    const pp = Laz._malloc(L);
    try {
      fs.writeSync(fd, cab);
      const bloque = 65536;
      const buf = Buffer.alloc(L * bloque);
      decodifica(() => {
        for (let i = 0; i < leer; i += bloque) {
          const m = Math.min(bloque, leer - i);
          for (let k = 0; k < m; ++k) {
            z.getPoint(pp);
            buf.set(Laz.HEAPU8.subarray(pp, pp + L), k * L);
          }
          fs.writeSync(fd, buf, 0, m * L);
          if (avance) avance(i + m, leer);
        }
      });
    } finally {
      fs.closeSync(fd);
      Laz._free(pp);
    }
    return avisos;
  } finally {
    try {
      z.delete();
      Laz._free(pf);
    } catch (e) {
      // A decoder that cannot even be let go of after its throw is not kept.
      if (!sucio) throw e;
      decodificadores.delete(modulos);
    }
    if (sucio) como_se_hizo(d);
  }
}

module.exports = { convierte };

if (require.main === module) {
  // --progreso=A,B: the part done told on standard error, as las2txt (which
  // runs this with it) tells its own, from A to B hundredths.
  const args = process.argv.slice(2);
  const tramo = args.find((a) => a.startsWith('--progreso='));
  const [entrada, salida, carpeta] = args.filter((a) => a !== tramo);
  let avance = null;
  if (tramo) {
    const [desde, hasta] = tramo.slice(11).split(',').map(Number);
    let dicho = -1;
    avance = (hechos, total) => {
      const v = Math.floor(desde + (hasta - desde) * hechos / Math.max(total, 1));
      if (v !== dicho) fs.writeSync(2, 'las2txt: progreso: ' + (dicho = v) + '\n');
    };
  }
  convierte(entrada, salida, carpeta, avance).then((avisos) => {
    if (avisos.length) fs.writeFileSync(salida + '.avisos', avisos.map((a) => a + '\n').join(''));
  }, (e) => {
    process.stderr.write('laz_a_las: ' + (e && e.message ? e.message : e) + '\n');
    process.exit(1);
  });
}
