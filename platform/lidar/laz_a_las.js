// Decompresses a LAZ file into a plain LAS beside it with the LASzip decoder
// of laz-perf: the same header and records, the compression bits cleared.
// Usage: node laz_a_las.js in.laz out.las [node_modules folder]  (exit 1 on failure)
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [entrada, salida, carpeta] = process.argv.slice(2);
  if (!entrada || !salida) throw new Error('uso: laz_a_las.js entrada.laz salida.las');
  const modulos = carpeta || path.join(__dirname, 'node_modules');
  const { createLazPerf } = require(path.join(modulos, 'laz-perf'));
  const Laz = await createLazPerf();
  const datos = fs.readFileSync(entrada);
  if (datos.length < 227 || datos.toString('latin1', 0, 4) !== 'LASF') throw new Error('no es un fichero LAZ');
  const inicio = datos.readUInt32LE(96);
  const pf = Laz._malloc(datos.length);
  Laz.HEAPU8.set(datos, pf);
  const z = new Laz.LASZip();
  try {
    z.open(pf, datos.length);
    const n = z.getCount(), L = z.getPointLength();
    const cab = Buffer.from(datos.subarray(0, inicio));
    cab[104] = z.getPointFormat() & 0x3f;
    cab.writeUInt16LE(L, 105);
    const fd = fs.openSync(salida, 'w');
    fs.writeSync(fd, cab);
    const bloque = 65536;
    const pp = Laz._malloc(L);
    const buf = Buffer.alloc(L * bloque);
    for (let i = 0; i < n; i += bloque) {
      const m = Math.min(bloque, n - i);
      for (let k = 0; k < m; ++k) {
        z.getPoint(pp);
        buf.set(Laz.HEAPU8.subarray(pp, pp + L), k * L);
      }
      fs.writeSync(fd, buf, 0, m * L);
    }
    fs.closeSync(fd);
    Laz._free(pp);
  } finally {
    z.delete();
    Laz._free(pf);
  }
}

main().catch((e) => {
  process.stderr.write('laz_a_las: ' + (e && e.message ? e.message : e) + '\n');
  process.exit(1);
});
