// Decompresses a LAZ file into a plain LAS beside it with the LASzip decoder
// of laz-perf: the same header and records, the compression bits cleared.
// Usage: node laz_a_las.js in.laz out.las [node_modules folder]  (exit 1 on failure)
// Required, it gives convierte(entrada, salida, carpeta), which throws an
// Error with the reason when the file cannot be read (the fuzz harness
// calls it).
'use strict';
const fs = require('fs');
const path = require('path');

async function convierte(entrada, salida, carpeta) {
  if (!entrada || !salida) throw new Error('uso: laz_a_las.js entrada.laz salida.las');
  const modulos = carpeta || path.join(__dirname, 'node_modules');
  const { createLazPerf } = require(path.join(modulos, 'laz-perf'));
  const Laz = await createLazPerf();
  const datos = fs.readFileSync(entrada);
  if (datos.length < 227 || datos.toString('latin1', 0, 4) !== 'LASF') throw new Error('no es un fichero LAZ');
  const inicio = datos.readUInt32LE(96);
  if (inicio < 227 || inicio > datos.length) throw new Error('la cabecera del fichero LAZ no es válida');
  const pf = Laz._malloc(datos.length);
  Laz.HEAPU8.set(datos, pf);
  const z = new Laz.LASZip();
  // The decoder refuses a damaged file by throwing what its C++ throws (a
  // number, or the engine's RuntimeError): the user gets the reason in words.
  const decodifica = (f) => {
    try {
      return f();
    } catch (e) {
      if (e && Object.getPrototypeOf(e) === Error.prototype) throw e;
      throw new Error('el fichero LAZ está dañado: el descompresor no puede leerlo');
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
    const cab = Buffer.from(datos.subarray(0, inicio));
    cab[104] = z.getPointFormat() & 0x3f;
    cab.writeUInt16LE(L, 105);
    const fd = fs.openSync(salida, 'w');
    const pp = Laz._malloc(L);
    try {
      fs.writeSync(fd, cab);
      const bloque = 65536;
      const buf = Buffer.alloc(L * bloque);
      decodifica(() => {
        for (let i = 0; i < n; i += bloque) {
          const m = Math.min(bloque, n - i);
          for (let k = 0; k < m; ++k) {
            z.getPoint(pp);
            buf.set(Laz.HEAPU8.subarray(pp, pp + L), k * L);
          }
          fs.writeSync(fd, buf, 0, m * L);
        }
      });
    } finally {
      fs.closeSync(fd);
      Laz._free(pp);
    }
  } finally {
    z.delete();
    Laz._free(pf);
  }
}

module.exports = { convierte };

if (require.main === module) {
  const [entrada, salida, carpeta] = process.argv.slice(2);
  convierte(entrada, salida, carpeta).catch((e) => {
    process.stderr.write('laz_a_las: ' + (e && e.message ? e.message : e) + '\n');
    process.exit(1);
  });
}
