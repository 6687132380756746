// Reads an E57 file's Cartesian points and colours with the E57 reader of
// web-e57 and writes them as a LAS 1.2 file of point format 2 (millimetre
// scale where the spread allows it, no class), under a temporary name renamed once it is whole.
// Usage: node e57_a_las.mjs in.e57 out.las [node_modules folder]  (exit 1 on failure)
import { promises as fs } from 'fs';
import path from 'path';
import { fileURLToPath } from 'url';

const [entrada, salida, carpeta] = process.argv.slice(2);

async function main() {
  if (!entrada || !salida) throw new Error('uso: e57_a_las.mjs entrada.e57 salida.las');
  const dir = path.join(carpeta || path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules'), 'web-e57');
  const bg = await import(path.join(dir, 'e57_bg.js'));
  const { instance } = await WebAssembly.instantiate(await fs.readFile(path.join(dir, 'e57_bg.wasm')), {
    './e57_bg.js': bg,
  });
  bg.__wbg_set_wasm(instance.exports);
  const datos = new Uint8Array(await fs.readFile(entrada));
  const texto = bg.convertE57(datos, 'XYZ');
  if (typeof texto !== 'string') throw new Error('el lector E57 no dio puntos');
  const lineas = texto.split('\n').filter((l) => l.trim() !== '');
  const n = lineas.length;
  const P = new Float64Array(n * 3);
  const C = new Uint16Array(n * 3);
  const min = [Infinity, Infinity, Infinity], max = [-Infinity, -Infinity, -Infinity];
  lineas.forEach((l, i) => {
    const f = l.trim().split(/\s+/).map(Number);
    for (let k = 0; k < 3; ++k) {
      if (!Number.isFinite(f[k])) throw new Error('coordenada no válida en el punto ' + (i + 1));
      P[3 * i + k] = f[k];
      min[k] = Math.min(min[k], f[k]);
      max[k] = Math.max(max[k], f[k]);
    }
    // 8-bit colours stored as 16-bit ones, as LAS holds them.
    for (let k = 0; k < 3; ++k) C[3 * i + k] = Math.max(0, Math.min(255, Math.round(f[3 + k] || 0))) * 256;
  });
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
  const b = Buffer.alloc(H + n * L);
  b.write('LASF', 0, 'latin1');
  b[24] = 1, b[25] = 2;
  b.write('Velmora', 58, 'latin1');
  b.writeUInt16LE(H, 94);
  b.writeUInt32LE(H, 96);
  b.writeUInt32LE(0, 100);
  b[104] = 2;
  b.writeUInt16LE(L, 105);
  b.writeUInt32LE(n, 107);
  b.writeUInt32LE(n, 111);
  for (let k = 0; k < 3; ++k) {
    b.writeDoubleLE(esc[k], 131 + 8 * k);
    b.writeDoubleLE(des[k], 155 + 8 * k);
    b.writeDoubleLE(max[k], 179 + 16 * k);
    b.writeDoubleLE(min[k], 187 + 16 * k);
  }
  for (let i = 0; i < n; ++i) {
    const o = H + i * L;
    for (let k = 0; k < 3; ++k) {
      const q = Math.round((P[3 * i + k] - des[k]) / esc[k]);
      if (q < -2147483648 || q > 2147483647) throw new Error('punto fuera del alcance de LAS: ' + (i + 1));
      b.writeInt32LE(q, o + 4 * k);
    }
    b[o + 14] = 0x09;
    for (let k = 0; k < 3; ++k) b.writeUInt16LE(C[3 * i + k], o + 20 + 2 * k);
  }
  await fs.writeFile(salida + '.tmp', b);
  await fs.rename(salida + '.tmp', salida);
}

main().catch(async (e) => {
  try { await fs.unlink(salida + '.tmp'); } catch (_) {}
  process.stderr.write('e572las: ' + (e && e.message ? e.message : e) + '\n');
  process.exit(1);
});
