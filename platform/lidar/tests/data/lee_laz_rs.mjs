// A second, independent LAZ decoder for the tests: laz-rs (compiled to
// WebAssembly, as @loaders.gl/las ships it) decodes the first N records of
// a LAZ, which go to the output file one after the other.
// usage: node lee_laz_rs.mjs in.laz N out.registros node_modules
import fs from 'fs';
import path from 'path';
import { pathToFileURL } from 'url';

const [entrada, cuantos, salida, modulos] = process.argv.slice(2);
const dir = path.join(modulos, '@loaders.gl', 'las', 'dist', 'libs', 'laz-rs-wasm');
const laz = await import(pathToFileURL(path.join(dir, 'laz_rs_wasm.js')).href);
laz.initSync({ module: fs.readFileSync(path.join(dir, 'laz_rs_wasm_bg.wasm')) });
const datos = fs.readFileSync(entrada);
const registros = new Uint8Array(Number(cuantos) * datos.readUInt16LE(105));
const d = new laz.WasmLasZipDecompressor(new Uint8Array(datos));
d.decompress_many(registros);
fs.writeFileSync(salida, registros);
