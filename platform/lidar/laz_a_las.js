// Decompresses a LAZ file into a plain LAS beside it with the LASzip decoder
// of laz-perf: the same header and records, the compression bits cleared.
// A file of many chunks (as LiDAR software writes it) is decoded by threads,
// a chunk at a time each, its chunk table telling where each chunk lies.
// Usage: node laz_a_las.js in.laz out.las [node_modules folder] [--puntos=N]
// [--progreso=A,B]  (exit 1 on failure); las2txt hands it the N points to
// decode, counted from the file's LASzip record and chunks.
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
// record; null when the points' start holds no offset or one outside the
// file where the file is not in chunks. A file without a LASzip record it
// can read, or whose table lies outside it, is refused here.
function tabla_de_bloques(datos, inicio) {
  let o = datos.readUInt16LE(94);
  let puntos_bloque = null, compresor = 0, items = [];
  for (let k = datos.readUInt32LE(100); k > 0 && o + 54 <= inicio; --k) {
    const usuario = datos.toString('latin1', o + 2, o + 18).replace(/\0+$/, '');
    const largo = datos.readUInt16LE(o + 20);
    if (usuario === 'laszip encoded' && datos.readUInt16LE(o + 18) === 22204) {
      const c = o + 54;
      puntos_bloque = 0, items = [];
      if (largo >= 34 && c + 34 <= inicio) {
        puntos_bloque = datos.readUInt32LE(c + 12);
        compresor = datos.readUInt16LE(c);
        const m = datos.readUInt16LE(c + 32);
        if (largo >= 34 + 6 * m && c + 34 + 6 * m <= inicio)
          for (let i = 0; i < m; ++i)
            items.push({ tipo: datos.readUInt16LE(c + 34 + 6 * i), bytes: datos.readUInt16LE(c + 36 + 6 * i) });
      }
    }
    o += 54 + largo;
  }
  // As las2txt refuses them before it runs this: a file without its record,
  // or with one shorter than its items.
  if (puntos_bloque === null) throw new Error('el fichero LAZ no tiene el registro LASzip que dice cómo se comprimió');
  if (!items.length) throw new Error('el registro LASzip del fichero LAZ está dañado');
  if (inicio + 8 > datos.length) return null;
  const donde = Number(datos.readBigInt64LE(inicio));
  // The decoder aborts on a table outside the file (of chunks, where it reads one).
  if (compresor >= 2 && donde !== -1 && (donde < inicio + 8 || donde + 8 > datos.length))
    throw new Error('la tabla de bloques del fichero LAZ está fuera del fichero');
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

// The points to read: those the converter counted from the LASzip record
// and the chunks (`puntos`, handed by las2txt, which tells the user of a
// header that says otherwise), the announced ones at most. A caller that
// hands none (the fuzz harness) gets the bound below.
function a_leer(n, tabla, puntos) {
  if (puntos === undefined) return puntos_a_leer(n, tabla);
  if (puntos > n) throw new Error('el fichero LAZ anuncia ' + n + ' puntos y se piden ' + puntos);
  return { leer: puntos, avisos: [] };
}

// Without a count handed: the points the file holds against those its
// header announces, how many to read, and what to tell the user. Blocks of a fixed size hold that many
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

// The LAS's header: the LAZ's, its compression bits cleared and with no
// waveform data nor extended records after the points (the LAS holds none,
// and their offsets in the LAZ would fall among its points).
function cabecera_las(datos, inicio) {
  const cab = Buffer.from(datos.subarray(0, inicio));
  cab[104] &= 0x3f;
  if (cab[25] >= 3 && cab.length >= 235) cab.fill(0, 227, 235);
  if (cab[25] >= 4 && cab.length >= 247) cab.fill(0, 235, 247);
  return cab;
}

// Writes the LAS of a file of one-point blocks (registros_enteros) without
// the decoder: the header's own count, format and record length.
function copia_enteros(datos, inicio, tabla, enteros, L, salida, avance, puntos) {
  const n = cuenta_de_cabecera(datos, inicio);
  const { leer, avisos } = a_leer(n, tabla, puntos);
  const cab = cabecera_las(datos, inicio);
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

// The chunk table's byte counts, as LASzip writes them after its version
// and count: each against the last, by an integer compressor of 32 bits
// (context 1; a table of chunks of varying count holds the counts too, in
// context 0) over an arithmetic coder. Null when the table cannot be read
// so: the decoder then reads the file whole.
function tamanos_de_bloques(datos, tabla) {
  if (tabla.puntos_bloque === BLOQUES_VARIABLES || tabla.puntos_bloque === 0) return null;
  const t = lee_tabla(datos, tabla);
  return t && t.tamanos;
}

// The chunk table read whole: each chunk's bytes and, of chunks of varying
// count, its points (null otherwise). Null when its version is not LASzip's.
function lee_tabla(datos, tabla) {
  if (tabla.puntos_bloque === 0 || datos.readUInt32LE(tabla.donde) !== 0) return null;
  const variables = tabla.puntos_bloque === BLOQUES_VARIABLES;
  const n = tabla.bloques;
  let o = tabla.donde + 8;
  if (o + 4 > datos.length) return null;
  const byte = () => (o < datos.length ? datos[o++] : 0);
  let valor = ((byte() << 24) | (byte() << 16) | (byte() << 8) | byte()) >>> 0, largo = 0xffffffff;
  const renormaliza = () => {
    while (largo < 0x01000000) {
      valor = ((valor << 8) | byte()) >>> 0;
      largo = (largo * 256) >>> 0;
    }
  };
  const modelo = (n) => {
    const m = { n, cuenta: new Array(n).fill(1), dist: new Array(n).fill(0), total: 0, ciclo: n, faltan: 0 };
    actualiza(m);
    m.faltan = m.ciclo = (n + 6) >> 1;
    return m;
  };
  function actualiza(m) {
    if ((m.total += m.ciclo) > 1 << 15) {
      m.total = 0;
      for (let k = 0; k < m.n; ++k) m.total += (m.cuenta[k] = (m.cuenta[k] + 1) >>> 1);
    }
    const escala = Math.floor(0x80000000 / m.total);
    for (let k = 0, suma = 0; k < m.n; ++k) {
      m.dist[k] = Math.floor((escala * suma) / 65536);
      suma += m.cuenta[k];
    }
    m.ciclo = Math.min((5 * m.ciclo) >> 2, (m.n + 6) << 3);
    m.faltan = m.ciclo;
  }
  const simbolo = (m) => {
    let x = 0, y = largo, s = 0, k = m.n >> 1, hasta = m.n;
    largo = Math.floor(largo / 32768);
    do {
      const z = largo * m.dist[k];
      if (z > valor) hasta = k, y = z;
      else s = k, x = z;
    } while ((k = (s + hasta) >> 1) !== s);
    valor -= x;
    largo = y - x;
    renormaliza();
    ++m.cuenta[s];
    if (--m.faltan === 0) actualiza(m);
    return s;
  };
  const bit0 = { ceros: 1, total: 2, p0: 4096, ciclo: 4, faltan: 4 };
  const bit = (m) => {
    const x = m.p0 * Math.floor(largo / 8192);
    const b = valor >= x ? 1 : 0;
    if (b) valor -= x, largo -= x;
    else largo = x, ++m.ceros;
    renormaliza();
    if (--m.faltan === 0) {
      if ((m.total += m.ciclo) > 8192) {
        m.total = (m.total + 1) >>> 1;
        m.ceros = (m.ceros + 1) >>> 1;
        if (m.ceros === m.total) ++m.total;
      }
      m.p0 = Math.floor((m.ceros * Math.floor(0x80000000 / m.total)) / 262144);
      m.ciclo = Math.min((5 * m.ciclo) >> 2, 64);
      m.faltan = m.ciclo;
    }
    return b;
  };
  const bits = (cuantos) => {
    if (cuantos > 19) {
      const bajos = bits(16);
      return bits(cuantos - 16) * 65536 + bajos;
    }
    largo = Math.floor(largo / 2 ** cuantos);
    const v = Math.floor(valor / largo);
    valor -= v * largo;
    renormaliza();
    return v;
  };
  const k_modelos = [modelo(33), modelo(33)];
  const correcciones = [null];
  for (let i = 1; i <= 32; ++i) correcciones.push(modelo(2 ** Math.min(i, 8)));
  const entero = (prediccion, contexto) => {
    const k = simbolo(k_modelos[contexto]);
    let c;
    if (k === 0) c = bit(bit0);
    else if (k === 32) c = -0x80000000;
    else {
      c = k <= 8 ? simbolo(correcciones[k]) : simbolo(correcciones[k]) * 2 ** (k - 8) + bits(k - 8);
      c = c >= 2 ** (k - 1) ? c + 1 : c - (2 ** k - 1);
    }
    return (prediccion + c) | 0;
  };
  const tamanos = [], cuentas = variables ? [] : null;
  for (let i = 0, ultimo = 0, ultima = 0; i < n; ++i) {
    if (variables) cuentas.push((ultima = entero(ultima, 0)) >>> 0);
    tamanos.push((ultimo = entero(ultimo, 1)) >>> 0);
  }
  return { tamanos, cuentas };
}

// The layers of each item of LAS 1.4's layered compression, by its type:
// POINT14 nine (coordinates, height, class, flags, intensity, angle, user
// data, source, time), RGB14 one, RGBNIR14 two, WAVEPACKET14 one, BYTE14
// one an extra byte.
function capas_del_item(item) {
  if (item.tipo === 10) return 9;
  if (item.tipo === 11 || item.tipo === 13) return 1;
  if (item.tipo === 12) return 2;
  if (item.tipo === 14) return item.bytes;
  return 0;
}

// An arithmetic coder's first four bytes are the value it starts from,
// which is always less than the interval it starts with (all ones): the
// decoder takes one that is not for an index past its tables, and traps.
const empieza_bien = (datos, p, bytes) => bytes < 4 || datos.readUInt32BE(p) !== 0xffffffff;
const MAL_EMPIEZA = (capa) => 'tiene la capa ' + capa + ' dañada: empieza por un valor que ningún compresor escribe';

// A chunk of layered compression holds its first point whole, its count of
// points, each layer's bytes and then the layers, one after another. The
// decoder takes each layer's bytes as they are said: a size past the chunk
// would have it read past its memory and trap. So every chunk is checked,
// where the table puts it and where the one before ends, before any is
// decoded: its sizes must fill its bytes (the table's), or fit in those up
// to the table where it cannot be read. Throws the reason on the first that does not.
function comprueba_capas(datos, inicio, tabla, leer) {
  if (!tabla || tabla.compresor !== 3) return;
  const entero = tabla.items.reduce((a, i) => a + i.bytes, 0);
  const capas = tabla.items.reduce((a, i) => a + capas_del_item(i), 0);
  const cabeza = entero + 4 + 4 * capas;
  const fin = tabla.donde;
  // As las2txt words it.
  const danado = (k, que) => 'el fichero LAZ está dañado: el bloque ' + (k + 1) + ' ' + que;
  // Where the table bounds a chunk its layers fill it exactly, as every
  // writer lays them: a layer said shorter would have those after it decoded
  // from other bytes, points silently wrong. Up to the table only a bound.
  const mira = (k, o, hasta, exacto) => {
    if (o + cabeza > hasta)
      throw new Error(danado(k, 'no tiene sitio para los tamaños de sus ' + capas + ' capas'));
    let suma = 0;
    for (let c = 0; c < capas; ++c) suma += datos.readUInt32LE(o + entero + 4 + 4 * c);
    if (suma > hasta - o - cabeza || (exacto && suma !== hasta - o - cabeza))
      throw new Error(danado(k, 'dice que sus capas tienen ' + suma + ' bytes y tiene ' + (hasta - o - cabeza)));
    for (let c = 0, p = o + cabeza; c < capas; p += datos.readUInt32LE(o + entero + 4 + 4 * c), ++c)
      if (!empieza_bien(datos, p, datos.readUInt32LE(o + entero + 4 + 4 * c))) throw new Error(danado(k, MAL_EMPIEZA(c + 1)));
    return { o: o + cabeza + suma, puntos: datos.readUInt32LE(o + entero) };
  };
  const leida = lee_tabla(datos, tabla);
  if (leida) {
    let o = inicio + 8;
    for (let k = 0; k < leida.tamanos.length; o += leida.tamanos[k], ++k) {
      if (o + leida.tamanos[k] > fin)
        throw new Error('la tabla de bloques del fichero LAZ está dañada');
      mira(k, o, o + leida.tamanos[k], true);
    }
  }
  // One after another, as the decoder goes, up to the points it is to read.
  const variables = tabla.puntos_bloque === BLOQUES_VARIABLES;
  for (let k = 0, o = inicio + 8, hechos = 0; hechos < leer && k < Math.max(tabla.bloques, 1) && o < fin; ++k) {
    const b = mira(k, o, fin);
    hechos += variables ? (leida ? leida.cuentas[k] : b.puntos) || 1 : tabla.puntos_bloque;
    o = b.o;
  }
}

// The chunks of a file of chunks of a fixed count, when decoding them apart
// gives what the decoder gives reading the file whole: POINT10, GPSTIME11
// and RGB12 of version 2 point after point (formats 0 to 3), or POINT14 and
// RGB14 or RGBNIR14 of version 3 in layers (formats 6 to 8 of LAS 1.4), as the point
// format holds them, and a chunk table whose chunks fill exactly the bytes
// between the points' start and it. Each chunk: where it lies, its bytes,
// the first point it holds and how many of the `leer` points to read. Null
// otherwise.
function bloques_apartes(datos, inicio, tabla, L, leer) {
  const propios = tabla && propios_apartes(tabla, datos[104] & 0x3f);
  if (!propios || tabla.bloques < 2 || tabla.items.map((i) => i.tipo).join() !== propios.join()) return null;
  const largos = { 6: 20, 7: 8, 8: 6, 10: 30, 11: 6, 12: 8 };
  if (tabla.items.some((i) => i.bytes !== largos[i.tipo]) || tabla.items.reduce((a, i) => a + i.bytes, 0) !== L)
    return null;
  const tamanos = tamanos_de_bloques(datos, tabla);
  if (!tamanos) return null;
  const b = tabla.puntos_bloque, bloques = [];
  let o = inicio + 8;
  for (let i = 0; i < tamanos.length; ++i) {
    if (tamanos[i] === 0) return null;
    const primero = i * b, cuantos = Math.min(b, leer - primero);
    if (cuantos > 0) bloques.push({ o, bytes: tamanos[i], primero, cuantos });
    o += tamanos[i];
  }
  return o === tabla.donde ? bloques : null;
}

// The items a chunk decoded apart holds, by its compressor and point format;
// undefined for the others.
function propios_apartes(tabla, formato) {
  if (tabla.compresor === 2) return [[6], [6, 7], [6, 8], [6, 7, 8]][formato];
  if (tabla.compresor === 3) return { 6: [10], 7: [10, 11], 8: [10, 12] }[formato];
  return undefined;
}

// How many threads decode a file apart: one a chunk at most, and a core
// left for the program and the converter reading what they write.
function hilos(bloques) {
  const os = require('os');
  const nucleos = typeof os.availableParallelism === 'function' ? os.availableParallelism() : os.cpus().length;
  return Math.max(1, Math.min(bloques, nucleos - 1));
}

// The file's chunks decoded by threads, each with its own decoder, each
// chunk's records written where they go in the LAS: a thread takes the
// next chunk not yet taken. The file is shared, not copied, with them.
function decodifica_apartes(compartido, bloques, formato, L, salida, inicio_las, modulos, avance, leer) {
  const { Worker } = require('worker_threads');
  const siguiente = new Int32Array(new SharedArrayBuffer(4));
  const n = hilos(bloques.length);
  return new Promise((resuelve, rechaza) => {
    const activos = [];
    let hechos = 0, vivos = n, acabado = false;
    const termina = (e) => {
      if (acabado) return;
      acabado = true;
      for (const w of activos) w.terminate();
      if (e) rechaza(e);
      else resuelve();
    };
    for (let k = 0; k < n; ++k) {
      const w = new Worker(__filename, {
        workerData: { laz_bloques: true, compartido, bloques, formato, L, salida, inicio_las, modulos, siguiente },
      });
      activos.push(w);
      w.on('message', (m) => {
        if (m.hechos) {
          hechos += m.hechos;
          if (avance) avance(hechos, leer);
        } else if (m.fallo !== undefined) {
          const r = new Error('el fichero LAZ está dañado: el descompresor no puede leerlo');
          if (!m.rechazo) r.fallo_del_descompresor = m.fallo;
          termina(r);
        }
      });
      w.on('error', (e) => termina(e));
      w.on('exit', () => {
        if (--vivos === 0) termina(hechos === leer ? null : new Error('no se han descomprimido todos los puntos'));
      });
    }
  });
}

// A thread of decodifica_apartes: one decoder, the chunk's bytes copied into
// its memory and its points decoded one after another there, then written
// at once.
async function hilo_de_bloques(w) {
  const { parentPort } = require('worker_threads');
  const datos = Buffer.from(w.compartido);
  const { Laz } = await decodificador(w.modulos);
  const mayor = w.bloques.reduce((a, b) => Math.max(a, b.bytes), 0);
  const cuantos = w.bloques.reduce((a, b) => Math.max(a, b.cuantos), 0);
  // The decoder reads a few bytes past the chunk's end: zeros there, as
  // after a file. Its points go a few thousand at a time through a small
  // space of its memory, which stays in the cache, into the chunk's records.
  const tramo = 2048;
  const pb = Laz._malloc(mayor + 64), pp = Laz._malloc(tramo * w.L);
  const registros = Buffer.alloc(cuantos * w.L);
  const fd = fs.openSync(w.salida, 'r+');
  try {
    for (let i; (i = Atomics.add(w.siguiente, 0, 1)) < w.bloques.length; ) {
      const b = w.bloques[i];
      Laz.HEAPU8.set(datos.subarray(b.o, b.o + b.bytes), pb);
      Laz.HEAPU8.fill(0, pb + b.bytes, pb + b.bytes + 64);
      const d = new Laz.ChunkDecoder();
      try {
        d.open(w.formato, w.L, pb);
        for (let k = 0; k < b.cuantos; k += tramo) {
          const m = Math.min(tramo, b.cuantos - k);
          for (let j = 0, q = pp; j < m; ++j, q += w.L) d.getPoint(q);
          registros.set(Laz.HEAPU8.subarray(pp, pp + m * w.L), k * w.L);
        }
      } finally {
        d.delete();
      }
      fs.writeSync(fd, registros, 0, b.cuantos * w.L, w.inicio_las + b.primero * w.L);
      parentPort.postMessage({ hechos: b.cuantos });
    }
  } catch (e) {
    parentPort.postMessage({ fallo: String(e && e.stack ? e.stack : e), rechazo: es_rechazo(e) });
  } finally {
    fs.closeSync(fd);
  }
}

// The header's count of points: that of LAS 1.4 where it is set, else the legacy one.
function cuenta_de_cabecera(datos, inicio) {
  let n = datos.readUInt32LE(107);
  if (datos[25] >= 4 && inicio >= 255) {
    const n64 = Number(datos.readBigUInt64LE(247));
    if (n === 0 || n64 !== 0) n = n64;
  }
  return n;
}

// Reads the file into memory the threads can share.
function lee_compartido(entrada) {
  const fd = fs.openSync(entrada, 'r');
  try {
    const largo = fs.fstatSync(fd).size;
    const compartido = new SharedArrayBuffer(largo);
    const datos = Buffer.from(compartido);
    for (let o = 0; o < largo; ) {
      const r = fs.readSync(fd, datos, o, largo - o, o);
      if (r === 0) break;
      o += r;
    }
    return { compartido, datos };
  } finally {
    fs.closeSync(fd);
  }
}

// Whether threads are worth starting (some tens of milliseconds): the
// decoder takes about a microsecond a point and a millisecond a chunk.
const vale_apartes = (puntos, bloques) => puntos + 1000 * bloques >= 100000;

async function convierte(entrada, salida, carpeta, avance, puntos) {
  if (!entrada || !salida) throw new Error('uso: laz_a_las.js entrada.laz salida.las');
  const modulos = carpeta || path.join(__dirname, 'node_modules');
  const { compartido, datos } = lee_compartido(entrada);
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
  if (enteros) return copia_enteros(datos, inicio, tabla, enteros, largo, salida, avance, puntos);
  if (largo >= 20 && tabla && propios_apartes(tabla, datos[104] & 0x3f)) {
    const n = cuenta_de_cabecera(datos, inicio);
    if (vale_apartes(n, tabla.bloques) && n <= 64 * datos.length) {
      const { leer, avisos } = a_leer(n, tabla, puntos);
      comprueba_capas(datos, inicio, tabla, leer);
      const bloques = bloques_apartes(datos, inicio, tabla, largo, leer);
      if (bloques) {
        const cab = cabecera_las(datos, inicio);
        if (leer < n) pon_cuenta(cab, leer);
        fs.writeFileSync(salida, cab);
        fs.truncateSync(salida, inicio + leer * largo);
        await decodifica_apartes(compartido, bloques, cab[104], largo, salida, inicio, modulos, avance, leer);
        return avisos;
      }
    }
  }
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
    const { leer, avisos } = a_leer(n, tabla, puntos);
    comprueba_capas(datos, inicio, tabla, leer);
    const cab = cabecera_las(datos, inicio);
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

const { isMainThread, workerData } = require('worker_threads');
if (!isMainThread && workerData && workerData.laz_bloques) hilo_de_bloques(workerData);
else if (require.main === module) {
  // --progreso=A,B: the part done told on standard error, as las2txt (which
  // runs this with it) tells its own, from A to B hundredths.
  const args = process.argv.slice(2);
  const tramo = args.find((a) => a.startsWith('--progreso='));
  const cuenta = args.find((a) => a.startsWith('--puntos='));
  const [entrada, salida, carpeta] = args.filter((a) => a !== tramo && a !== cuenta);
  const puntos = cuenta ? Number(cuenta.slice(9)) : undefined;
  let avance = null;
  if (tramo) {
    const [desde, hasta] = tramo.slice(11).split(',').map(Number);
    let dicho = -1;
    avance = (hechos, total) => {
      const v = Math.floor(desde + (hasta - desde) * hechos / Math.max(total, 1));
      if (v !== dicho) fs.writeSync(2, 'las2txt: progreso: ' + (dicho = v) + '\n');
    };
  }
  convierte(entrada, salida, carpeta, avance, puntos).then((avisos) => {
    if (avisos.length) fs.writeFileSync(salida + '.avisos', avisos.map((a) => a + '\n').join(''));
  }, (e) => {
    process.stderr.write('laz_a_las: ' + (e && e.message ? e.message : e) + '\n');
    process.exit(1);
  });
}
