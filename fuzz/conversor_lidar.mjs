// The fuzz target of the LiDAR converters that run under Node (the E57
// reader platform/lidar/e57_a_las.mjs and the LAZ decompressor
// platform/lidar/laz_a_las.js): no libFuzzer reaches into Node, so this
// harness mutates the corpus itself and calls the converter's own function
// on each input, in a worker watched from here. The target las2txt takes
// the program's own path instead: each LAZ through the converter the import
// runs (-las2txt=PATH), which counts its points, hands that count to the
// decompressor under Node and checks its points against the header's box.
//
//   node fuzz/conversor_lidar.mjs e57|laz|las2txt [-runs=N] [-max_total_time=S] [-max_len=N]
//        [-timeout=S] [-rss_limit_mb=N] [-artifact_prefix=DIR/] [-seed=N] [-las2txt=PATH]
//        [-sanos=FOLDER] FOLDER...
//
// The options are libFuzzer's (others are ignored), so scripts/fuzz.sh runs
// it as it runs the others; the folders hold the seeds and the inputs that
// once failed. An input passes when the converter writes its LAS or refuses
// the file with an Error of its own (a plain Error, its reason in words). A
// TypeError, RangeError or any other error of the language or the engine
// (a read past a buffer, a null taken for a node), a trap or an abort() of
// the LAZ decoder (which the user is told of as a damaged file, its Error
// holding the decoder's own in `fallo_del_descompresor`), a hang past the
// timeout or memory past the limit fails the run, and the input is left
// under the artifact prefix; the report tells a trap from the others. A LAZ
// converted into more points than its blocks hold fails it too. The target
// laz hands the converter a count, as las2txt does: the header's, at most
// what a table of fixed-size chunks holds, or now and then fewer; a LAS of
// another count fails the run.
//
// The files of -sanos (the seeds, sound files of the tests' writers) must
// convert as they are: a refusal of one fails the run before any mutant.
//
// Of las2txt, an input passes when the converter ends 0 with its text, or
// 1 with its message and no text; a signal, a sanitizer's report, another
// exit code fails. Its text must hold the count it says, every point (of a
// LAZ) inside the header's box; a mutant of its seed's header count alone
// must give the seed's points in its order (fewer when it announces fewer;
// more only where the converter said which counts the bytes allow).
//
// A seed gives the same run: the mutants come of it alone, whatever the
// time. The time limit is of the processor (of las2txt, the decompressor
// under Node with it): an input that has used less than -timeout seconds of
// it is waited for (a loaded machine is no hang), to 20 times that of the clock.
//
// Mutations: bit flips, interesting bytes and 32-bit words, runs inserted,
// deleted, copied or crossed over from another input, the end cut. An E57
// file whose pages no longer pass their CRC-32C is refused at its first
// page, so most E57 mutants get their checksums made again.
import { Worker, isMainThread, parentPort, workerData } from 'worker_threads';
import { promises as fs, existsSync, readdirSync, readFileSync, statSync, writeFileSync, mkdirSync } from 'fs';
import { execFileSync, spawn } from 'child_process';
import { createHash } from 'crypto';
import { createRequire } from 'module';
import path from 'path';
import os from 'os';
import { fileURLToPath, pathToFileURL } from 'url';

const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function opciones(argv) {
  const o = { tipo: argv[0], runs: 4000, tiempo: 0, max_len: 65536, timeout: 5, rss: 2048, prefijo: '', semilla: 1,
              carpetas: [] };
  for (const a of argv.slice(1)) {
    const m = /^-([a-z_0-9]+)=(.*)$/.exec(a);
    if (!m) { o.carpetas.push(a); continue; }
    const v = m[2];
    if (m[1] === 'runs') o.runs = Number(v);
    else if (m[1] === 'max_total_time') o.tiempo = Number(v), o.runs = Infinity;
    else if (m[1] === 'max_len') o.max_len = Number(v);
    else if (m[1] === 'timeout') o.timeout = Number(v);
    else if (m[1] === 'rss_limit_mb') o.rss = Number(v);
    else if (m[1] === 'artifact_prefix') o.prefijo = v;
    else if (m[1] === 'seed') o.semilla = Number(v);
    else if (m[1] === 'las2txt') o.las2txt = v;
    else if (m[1] === 'sanos') o.sanos = path.resolve(v);
  }
  if (o.tipo !== 'e57' && o.tipo !== 'laz' && o.tipo !== 'las2txt')
    throw new Error('uso: conversor_lidar.mjs e57|laz|las2txt [opciones] carpetas...');
  if (o.tipo === 'las2txt' && !o.las2txt) throw new Error('las2txt: falta -las2txt=PROGRAMA');
  return o;
}

// ---- the worker: mutates and converts ------------------------------------

// xorshift32: the same run for the same seed.
function azar(semilla) {
  let s = (semilla >>> 0) || 1;
  const r = () => { s ^= s << 13; s >>>= 0; s ^= s >>> 17; s ^= s << 5; s >>>= 0; return s; };
  return { u: r, n: (k) => (k > 0 ? r() % k : 0) };
}

const TABLA_CRC = new Uint32Array(256);
for (let i = 0; i < 256; ++i) {
  let c = i;
  for (let k = 0; k < 8; ++k) c = c & 1 ? (c >>> 1) ^ 0x82f63b78 : c >>> 1;
  TABLA_CRC[i] = c >>> 0;
}
function sella_paginas(b) {
  for (let o = 0; o + 1024 <= b.length; o += 1024) {
    let c = 0xffffffff;
    for (let i = o; i < o + 1020; ++i) c = TABLA_CRC[(c ^ b[i]) & 0xff] ^ (c >>> 8);
    b.writeUInt32BE((c ^ 0xffffffff) >>> 0, o + 1020);
  }
}

const BYTES = [0, 1, 0x7f, 0x80, 0xff, 0x20, 0x3c, 0x3e, 0x2f, 0x22];
const PALABRAS = [0, 1, 2, 0xffffffff, 0x7fffffff, 0x80000000, 0xffff, 0x10000, 1024, 1020, 48];

function muta(base, otros, r, max_len) {
  let b = Buffer.from(base);
  const veces = 1 + r.n(4);
  for (let v = 0; v < veces; ++v) {
    const n = b.length;
    switch (r.n(8)) {
      case 0: if (n) b[r.n(n)] ^= 1 << r.n(8); break;
      case 1: if (n) b[r.n(n)] = BYTES[r.n(BYTES.length)]; break;
      case 2: if (n >= 4) b.writeUInt32LE(PALABRAS[r.n(PALABRAS.length)] >>> 0, r.n(n - 3)); break;
      case 3: if (n >= 8) { const a = r.n(n), k = 1 + r.n(Math.min(64, n - a)); b = Buffer.concat([b.subarray(0, a), b.subarray(a + k)]); } break;
      case 4: { const a = r.n(n + 1), k = 1 + r.n(32); b = Buffer.concat([b.subarray(0, a), Buffer.alloc(k, BYTES[r.n(BYTES.length)]), b.subarray(a)]); break; }
      case 5: if (n) { const a = r.n(n), k = 1 + r.n(Math.min(256, n - a)), d = r.n(n); b = Buffer.concat([b.subarray(0, d), b.subarray(a, a + k), b.subarray(d)]); } break;
      case 6: if (n > 1) b = b.subarray(0, 1 + r.n(n - 1)); break;
      case 7: {
        const o = otros[r.n(otros.length)];
        if (o && o.length && n) { const a = r.n(o.length), k = 1 + r.n(Math.min(512, o.length - a)), d = r.n(n); Buffer.from(o.subarray(a, a + k)).copy(b, d); }
        break;
      }
    }
  }
  if (b.length > max_len) b = b.subarray(0, max_len);
  return Buffer.from(b);
}

// A LAZ's header count made another (one more or less, a few dozen more,
// twice as many): the points its blocks hold are then not the announced.
function otra_cuenta(b, r) {
  if (b.length < 111) return;
  const n = b.readUInt32LE(107), d = [1, -1, 25, n][r.n(4)];
  b.writeUInt32LE(Math.max(0, n + d) >>> 0, 107);
  // LAS 1.4: its own count, which the converter reads first.
  if (b[25] >= 4 && b.length >= 255) {
    const n64 = Number(b.readBigUInt64LE(247));
    if (n64) b.writeBigUInt64LE(BigInt(Math.max(0, n64 + (d === n ? n64 : d))), 247);
  }
}

// Whether two LAZ differ in their header's counts alone.
const solo_cuenta = (a, b) => a.length === b.length && a.subarray(0, 107).equals(b.subarray(0, 107)) &&
  a.subarray(111, 247).equals(b.subarray(111, 247)) && a.subarray(255).equals(b.subarray(255));

// The count las2txt may hand the decoder of a LAZ: the header's (of LAS
// 1.4 its own, when set), no more than a table of chunks of a fixed size
// holds; one in four inputs a count below it, as of a file holding fewer.
function cuenta_a_dar(b, r) {
  if (b.length < 227) return undefined;
  let n = b.readUInt32LE(107);
  if (b[25] >= 4 && b.length >= 255) {
    const n64 = Number(b.readBigUInt64LE(247));
    if (n64 || !n) n = n64;
  }
  let o = b.readUInt16LE(94), puntos_bloque = null;
  const inicio = b.readUInt32LE(96);
  for (let k = b.readUInt32LE(100); k > 0 && o + 54 + 16 <= Math.min(inicio, b.length); --k) {
    if (b.toString('latin1', o + 2, o + 16) === 'laszip encoded') puntos_bloque = b.readUInt32LE(o + 54 + 12);
    o += 54 + b.readUInt16LE(o + 20);
  }
  if (puntos_bloque && puntos_bloque !== 0xffffffff && inicio + 8 <= b.length) {
    const tabla = Number(b.readBigInt64LE(inicio));
    if (tabla > inicio && tabla + 8 <= b.length) n = Math.min(n, b.readUInt32LE(tabla + 4) * puntos_bloque);
  }
  return r.n(4) === 0 && n > 0 ? r.n(n) : n;
}

// What a LAZ converted may not hold: more points than its blocks of a fixed
// size can (each block one point at least, at most its size). Whether its
// points lie in the header's box is the converter's check (las2txt), judged
// by the target las2txt on what the user gets. Empty when the output is sound.
function invencion(entrada, salida) {
  const L = salida.readUInt16LE(105), inicio = salida.readUInt32LE(96);
  const escritos = L ? Math.floor((salida.length - inicio) / L) : 0;
  let o = entrada.readUInt16LE(94), puntos_bloque = null;
  for (let k = entrada.readUInt32LE(100); k > 0 && o + 54 + 16 <= inicio; --k) {
    if (entrada.toString('latin1', o + 2, o + 16) === 'laszip encoded') puntos_bloque = entrada.readUInt32LE(o + 54 + 12);
    o += 54 + entrada.readUInt16LE(o + 20);
  }
  if (puntos_bloque && puntos_bloque !== 0xffffffff && inicio + 8 <= entrada.length) {
    const tabla = Number(entrada.readBigInt64LE(inicio));
    if (tabla + 8 <= entrada.length && tabla > inicio) {
      const como_mucho = entrada.readUInt32LE(tabla + 4) * puntos_bloque;
      if (escritos > como_mucho) return `${escritos} points written, its blocks hold ${como_mucho} at most`;
    }
  }
  return '';
}

// ---- the target las2txt: the converter the import runs -------------------

// The header's box as the converter checks it: each axis whose minimum lies
// at or below its maximum, two units of its scale around it (the converter
// rounds its ends out and takes a unit more) and half one for the text's
// rounding; a box all zeros
// checks nothing.
function caja(b) {
  const ejes = [];
  let cero = true;
  for (let k = 0; k < 3; ++k) {
    const max = b.readDoubleLE(179 + 16 * k), min = b.readDoubleLE(187 + 16 * k), esc = b.readDoubleLE(131 + 8 * k);
    cero = cero && min === 0 && max === 0;
    ejes.push(min <= max && esc > 0 ? { min: min - 2.5 * esc, max: max + 2.5 * esc } : null);
  }
  return cero ? [null, null, null] : ejes;
}

// The processor seconds of process `pid` and of the processes under it
// (las2txt's decompressor under Node does the work of a LAZ of its own:
// its time reaches las2txt's own only once it has ended).
function cpu_del_arbol(pid, tic) {
  let cpu = 0;
  try {
    const st = readFileSync('/proc/' + pid + '/stat', 'latin1');
    const c = st.slice(st.lastIndexOf(')') + 2).split(' ');
    cpu = (Number(c[11]) + Number(c[12]) + Number(c[13]) + Number(c[14])) / tic;
    for (const t of readdirSync('/proc/' + pid + '/task'))
      for (const h of readFileSync('/proc/' + pid + '/task/' + t + '/children', 'latin1').split(' '))
        if (h) cpu += cpu_del_arbol(Number(h), tic);
  } catch (_) { /* ended meanwhile */ }
  return cpu;
}

// Runs las2txt on `entrada` into `salida`, its processor time watched
// (/proc, its children's with it): killed past `limite` seconds of it, or
// 20 times that of the clock.
function las2txt(programa, entrada, salida, limite, late) {
  return new Promise((resuelve) => {
    const env = { ...process.env, ASAN_OPTIONS: 'exitcode=86:detect_leaks=0', UBSAN_OPTIONS: 'halt_on_error=1:exitcode=86' };
    const h = spawn(programa, ['-i', entrada, '-o', salida, '-parse', 'xyzcRGB'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '', pasado = '';
    h.stderr.on('data', (d) => { err += d; });
    const desde = Date.now(), tic = Number(execFileSync('getconf', ['CLK_TCK']).toString()) || 100;
    const reloj = setInterval(() => {
      late();
      const cpu = cpu_del_arbol(h.pid, tic);
      const reloj_s = (Date.now() - desde) / 1000;
      if (!pasado && (cpu > limite || reloj_s > 20 * limite))
        pasado = `${cpu.toFixed(1)} s of the processor, ${reloj_s.toFixed(1)} s of the clock`, h.kill('SIGKILL');
    }, 250);
    h.on('close', (codigo, senal) => {
      clearInterval(reloj);
      resuelve({ codigo, senal, err, pasado });
    });
  });
}

// The text's point lines, or the reason it is not the text the import reads.
function lineas_del_texto(t) {
  const l = t.split('\n');
  if (l[l.length - 1] === '') l.pop();
  if (l.length < 19 || !l[13].startsWith('# number of point records:')) return { mal: 'the text has no header block' };
  const n = Number(l[13].slice(29).trim()), puntos = l.slice(19);
  if (n !== puntos.length) return { mal: `the text says ${n} points and holds ${puntos.length}` };
  return { puntos };
}

// What is wrong with what las2txt did of `datos` (its seed `base`, whose
// point lines are `de_base` when it converted); empty when sound.
function juzga(r, datos, base, de_base, salida) {
  if (r.pasado) return { clase: 'timeout', mal: `las2txt ran past its time (${r.pasado})` };
  if (/AddressSanitizer|LeakSanitizer|runtime error:/.test(r.err) || r.codigo === 86)
    return { clase: 'crash', mal: 'a sanitizer report:\n' + r.err };
  if (r.senal || (r.codigo !== 0 && r.codigo !== 1)) return { clase: 'crash', mal: `las2txt ended by ${r.senal || 'code ' + r.codigo}\n` + r.err };
  const hay = existsSync(salida);
  if (r.codigo === 1) {
    if (hay) return { clase: 'crash', mal: 'las2txt failed and left its text' };
    if (!/^las2txt: (?!progreso|aviso).+$/m.test(r.err)) return { clase: 'crash', mal: 'las2txt failed without its message\n' + r.err };
    return { salida: (/^las2txt: (?!progreso|aviso)(.+)$/m.exec(r.err) || [])[1] };
  }
  if (!hay) return { clase: 'crash', mal: 'las2txt ended 0 without its text' };
  const t = lineas_del_texto(readFileSync(salida, 'latin1'));
  if (t.mal) return { clase: 'crash', mal: t.mal };
  if (datos.length >= 227 && datos[104] & 0xc0) {
    const ejes = caja(datos);
    for (let i = 0; i < t.puntos.length; ++i) {
      const v = t.puntos[i].split(' ').map(Number);
      for (let k = 0; k < 3; ++k)
        if (ejes[k] && !(v[k] >= ejes[k].min && v[k] <= ejes[k].max))
          return { clase: 'invented', mal: `point ${i} outside the header's box: ${t.puntos[i]}` };
    }
    if (de_base && base !== datos && solo_cuenta(datos, base)) {
      const comun = Math.min(t.puntos.length, de_base.length);
      for (let i = 0; i < comun; ++i)
        if (t.puntos[i] !== de_base[i]) return { clase: 'invented', mal: `point ${i} is not its seed's: ${t.puntos[i]}` };
      if (t.puntos.length > de_base.length && !/el fichero tiene de [0-9]+ a [0-9]+/.test(r.err))
        return { clase: 'invented', mal: `${t.puntos.length} points of a file of ${de_base.length}, unsaid` };
    }
  }
  return { salida: 'escrito', puntos: t.puntos };
}

// An error of the converter's own: a plain Error with its reason, not one
// that stands for a fault of the decoder under it.
const propio = (e) => e instanceof Error && Object.getPrototypeOf(e) === Error.prototype &&
  typeof e.message === 'string' && !('fallo_del_descompresor' in e);
const texto = (e) => String(e && e.stack ? e.stack : e);

async function trabaja() {
  const o = workerData;
  const r = azar(o.semilla);
  const dir = await fs.mkdtemp(path.join(os.tmpdir(), 'vlm_conversor_'));
  const entrada = path.join(dir, 'entrada.' + o.tipo), salida = path.join(dir, 'salida.las');
  let convierte;
  const de_semilla = [];
  if (o.tipo === 'las2txt') {
    const txt = path.join(dir, 'salida.txt');
    const late = () => parentPort.postMessage({ late: true });
    convierte = async (e, _s, datos, k) => {
      await fs.rm(txt, { force: true });
      const r = await las2txt(o.las2txt, e, txt, o.timeout, late);
      const j = juzga(r, datos, corpus[k], de_semilla[k], txt);
      if (datos === corpus[k] && j.puntos) de_semilla[k] = j.puntos;
      await fs.rm(txt, { force: true });
      return j;
    };
  } else if (o.tipo === 'e57') {
    convierte = (await import(pathToFileURL(path.join(RAIZ, 'platform/lidar/e57_a_las.mjs')).href)).convierte_sin_resto;
  } else {
    const modulos = path.join(RAIZ, 'tools/lidar/node_modules');
    const laz = createRequire(import.meta.url)(path.join(RAIZ, 'platform/lidar/laz_a_las.js'));
    convierte = (e, s, cuenta) => laz.convierte(e, s, modulos, null, cuenta);
  }
  const corpus = o.corpus.map((c) => Buffer.from(c));
  const fin = o.tiempo ? Date.now() + 1000 * o.tiempo : Infinity;
  const vistos = new Set();
  // What inputs the run tried: the same of the same seed and count of runs.
  const huella = createHash('sha1');
  let i = 0, escritos = 0;
  for (; i < o.runs && Date.now() < fin; ++i) {
    // The seeds first as they are, then mutants of them.
    const k = i < corpus.length ? i : r.n(corpus.length);
    const base = corpus[k];
    let datos;
    if (i < corpus.length) datos = base;
    else if (o.tipo !== 'e57' && r.n(10) === 0) otra_cuenta(datos = Buffer.from(base), r);
    else datos = muta(base, corpus, r, o.max_len);
    if (o.tipo === 'e57' && i >= corpus.length && r.n(10) < 8) sella_paginas(datos);
    huella.update(datos);
    parentPort.postMessage({ i, datos });
    await fs.writeFile(entrada, datos);
    if (o.tipo === 'las2txt') {
      const j = await convierte(entrada, salida, datos, k);
      if (j.mal) {
        parentPort.postMessage({ fallo: 'las2txt: ' + j.mal, clase: j.clase, i, datos });
        return;
      }
      if (i < corpus.length && o.sanos_k[k] && j.salida !== 'escrito') {
        parentPort.postMessage({ fallo: 'las2txt: a sound seed was refused: ' + j.salida, clase: 'refused', i, datos });
        return;
      }
      if (j.salida === 'escrito') ++escritos;
      vistos.add(j.salida.replace(/[0-9]+/g, '#'));
      continue;
    }
    const sano = i < corpus.length && o.sanos_k[k];
    const cuenta = o.tipo === 'laz' ? cuenta_a_dar(datos, r) : undefined;
    try {
      await convierte(entrada, salida, cuenta);
      const las = o.tipo === 'laz' ? await fs.readFile(salida) : null;
      let mal = las ? invencion(datos, las) : '';
      if (!mal && las && cuenta !== undefined) {
        const L = las.readUInt16LE(105), escritos = L ? Math.floor((las.length - las.readUInt32LE(96)) / L) : 0;
        if (escritos !== cuenta) mal = `${escritos} points written of the ${cuenta} handed`;
      }
      if (mal) {
        parentPort.postMessage({ fallo: 'the converter made points up: ' + mal, clase: 'invented', i, datos });
        return;
      }
      ++escritos;
      vistos.add('escrito');
    } catch (e) {
      if (!propio(e)) {
        const trampa = e instanceof Error && 'fallo_del_descompresor' in e;
        parentPort.postMessage({ fallo: trampa ? 'the decoder failed: ' + texto(e.fallo_del_descompresor) + '\n' +
                                                 texto(e) : texto(e), clase: trampa ? 'trap' : 'crash', i, datos });
        return;
      }
      if (sano) {
        parentPort.postMessage({ fallo: 'a sound seed was refused: ' + e.message, clase: 'refused', i, datos });
        return;
      }
      vistos.add(e.message.replace(/[0-9]+/g, '#'));
    }
    await fs.rm(salida, { force: true });
  }
  await fs.rm(dir, { recursive: true, force: true });
  parentPort.postMessage({ hecho: true, i, escritos, salidas: vistos.size, huella: huella.digest('hex') });
}

// ---- the main thread: the corpus, the watch, the report -------------------

function lee_corpus(carpetas, max_len, sanos) {
  const c = [];
  c.sanos = [];
  for (const d of carpetas) {
    let nombres = [];
    try { nombres = readdirSync(d).sort(); } catch (_) { continue; }
    for (const n of nombres) {
      const f = path.join(d, n);
      try {
        if (statSync(f).isFile()) c.push(readFileSync(f).subarray(0, max_len)), c.sanos.push(path.resolve(d) === sanos);
      } catch (_) { /* gone meanwhile */ }
    }
  }
  return c;
}

function deja(prefijo, clase, datos) {
  const nombre = prefijo + clase + '-' + createHash('sha1').update(datos).digest('hex');
  if (path.dirname(nombre)) mkdirSync(path.dirname(nombre), { recursive: true });
  writeFileSync(nombre, datos);
  console.log('Test unit written to ' + nombre);
}

function principal() {
  const o = opciones(process.argv.slice(2));
  const corpus = lee_corpus(o.carpetas, o.max_len, o.sanos);
  if (!corpus.length) throw new Error('no hay semillas en ' + o.carpetas.join(' '));
  console.log(`INFO: ${o.tipo}: ${corpus.length} inputs in the corpus, seed ${o.semilla}`);
  const w = new Worker(fileURLToPath(import.meta.url), {
    workerData: { ...o, runs: o.runs === Infinity ? Number.MAX_SAFE_INTEGER : o.runs, corpus, sanos_k: corpus.sanos },
    resourceLimits: { maxOldGenerationSizeMb: o.rss },
  });
  let ultimo = null, visto = Date.now(), cpu_visto = process.cpuUsage(), acabado = false;
  const falla = (clase, texto) => {
    if (acabado) return;
    acabado = true;
    console.log('==ERROR: ' + clase + (texto ? '\n' + texto : ''));
    if (ultimo) deja(o.prefijo, clase, ultimo);
    console.log('SUMMARY: ' + clase + ' in the ' + o.tipo + ' converter');
    w.terminate().finally(() => process.exit(1));
  };
  // An input is past its time when the process has used that much of the
  // processor on it (the worker's, and the decoder's threads), or 20 times
  // that of the clock: a loaded machine slows it without a hang.
  const reloj = setInterval(() => {
    const cpu = process.cpuUsage(cpu_visto), usado = (cpu.user + cpu.system) / 1e6, reloj_s = (Date.now() - visto) / 1000;
    if (usado > o.timeout || reloj_s > 20 * o.timeout)
      falla('timeout', `an input ran past ${o.timeout} s (${usado.toFixed(1)} s of the processor, ${reloj_s.toFixed(1)} s)`);
  }, 250);
  w.on('message', (m) => {
    visto = Date.now();
    cpu_visto = process.cpuUsage();
    if (m.late) return;
    if (m.datos) ultimo = Buffer.from(m.datos);
    if (m.fallo) falla(m.clase || 'crash', m.fallo);
    else if (m.hecho) {
      acabado = true;
      clearInterval(reloj);
      console.log(`#${m.i}: DONE ${m.escritos} written, ${m.salidas} distinct outcomes`);
      console.log('stat::number_of_executed_units: ' + m.i);
      console.log('stat::distinct_outcomes: ' + m.salidas);
      console.log('stat::inputs_digest: ' + m.huella);
    }
  });
  w.on('error', (e) => falla(e && e.code === 'ERR_WORKER_OUT_OF_MEMORY' ? 'oom' : 'crash', String(e && e.stack ? e.stack : e)));
  w.on('exit', (c) => {
    clearInterval(reloj);
    if (!acabado) falla('crash', 'the worker ended with code ' + c);
  });
}

if (isMainThread) principal();
else trabaja().catch((e) => parentPort.postMessage({ fallo: texto(e) }));
