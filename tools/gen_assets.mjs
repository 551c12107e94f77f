#!/usr/bin/env node
// Turns a built page folder into C++ source: one brotli stream per file behind a perfect-hash
// lookup, plus the SHA-256 digests of the scripts.
//
//   node tools/gen_assets.mjs <dist-dir> <out.cpp>
//   node tools/gen_assets.mjs --hash <hash-key> <text>...   prints "h1 h2" (hex) per text
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { brotliCompressSync, constants as zc } from 'node:zlib';

const MASK64 = (1n << 64n) - 1n;
const rotl = (x, b) => ((x << BigInt(b)) | (x >> BigInt(64 - b))) & MASK64;

// SipHash-1-3, 128-bit output, keys (k0, k1) as BigInt. Returns [h1, h2].
export function siphash13_128(k0, k1, bytes) {
  let v0 = k0 ^ 0x736f6d6570736575n;
  let v1 = (k1 ^ 0x646f72616e646f6dn) ^ 0xeen;
  let v2 = k0 ^ 0x6c7967656e657261n;
  let v3 = k1 ^ 0x7465646279746573n;
  const round = () => {
    v0 = (v0 + v1) & MASK64; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
    v2 = (v2 + v3) & MASK64; v3 = rotl(v3, 16); v3 ^= v2;
    v0 = (v0 + v3) & MASK64; v3 = rotl(v3, 21); v3 ^= v0;
    v2 = (v2 + v1) & MASK64; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
  };
  const n = bytes.length;
  const whole = n - (n % 8);
  for (let i = 0; i < whole; i += 8) {
    let m = 0n;
    for (let j = 7; j >= 0; j--) m = (m << 8n) | BigInt(bytes[i + j]);
    v3 ^= m; round(); v0 ^= m;
  }
  let b = BigInt(n & 0xff) << 56n;
  for (let j = n - whole - 1; j >= 0; j--) b |= BigInt(bytes[whole + j]) << BigInt(8 * j);
  v3 ^= b; round(); v0 ^= b;
  v2 ^= 0xeen;
  round(); round(); round();
  const h1 = v0 ^ v1 ^ v2 ^ v3;
  v1 ^= 0xddn;
  round(); round(); round();
  const h2 = v0 ^ v1 ^ v2 ^ v3;
  return [h1, h2];
}

function hashParts(hashKey, bytes) {
  const [h1, h2] = siphash13_128(0n, hashKey, bytes);
  return {
    f1: Number(h1 & 0xffffffffn),
    g: Number(h1 >> 32n),
    f2: Number(h2 & 0xffffffffn),
  };
}

// splitmix64: a reproducible sequence of candidate hash keys, so equal input gives equal output.
function* candidateKeys(seed = 0x5641_4e54_5245_4c00n) {
  let state = seed;
  for (;;) {
    state = (state + 0x9e3779b97f4a7c15n) & MASK64;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & MASK64;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & MASK64;
    yield z ^ (z >> 31n);
  }
}

// Finds a hash key and displacements that place every key in its own slot.
// Returns { hashKey, displacements: [[d1, d2]...], order: [key index per slot] }.
export function buildPerfectHash(keys, seed) {
  const n = keys.length;
  if (n === 0) return { hashKey: candidateKeys(seed).next().value, displacements: [], order: [] };
  const encoded = keys.map((k) => Buffer.from(k, 'utf8'));
  const bucketCount = Math.ceil(n / 5);
  for (const hashKey of candidateKeys(seed)) {
    const hashes = encoded.map((b) => hashParts(hashKey, b));
    const buckets = Array.from({ length: bucketCount }, (_, i) => ({ index: i, keys: [] }));
    hashes.forEach((h, i) => buckets[h.g % bucketCount].keys.push(i));
    buckets.sort((a, b) => b.keys.length - a.keys.length);
    const slots = new Array(n).fill(-1);
    const displacements = new Array(bucketCount).fill(null).map(() => [0, 0]);
    let ok = true;
    for (const bucket of buckets) {
      if (!placeBucket(bucket, hashes, slots, displacements, n)) { ok = false; break; }
    }
    if (ok) return { hashKey, displacements, order: slots };
  }
  throw new Error('unreachable');
}

function placeBucket(bucket, hashes, slots, displacements, n) {
  for (let d1 = 0; d1 < n; d1++) {
    for (let d2 = 0; d2 < n; d2++) {
      const taken = [];
      let fits = true;
      for (const k of bucket.keys) {
        const { f1, f2 } = hashes[k];
        const pos = slotOf(f1, f2, d1, d2, n);
        if (slots[pos] !== -1 || taken.includes(pos)) { fits = false; break; }
        taken.push(pos);
      }
      if (!fits) continue;
      bucket.keys.forEach((k, i) => { slots[taken[i]] = k; });
      displacements[bucket.index] = [d1, d2];
      return true;
    }
  }
  return false;
}

export function slotOf(f1, f2, d1, d2, n) {
  const mixed = (BigInt(d2) + BigInt(f1) * BigInt(d1) + BigInt(f2)) & 0xffffffffn;
  return Number(mixed % BigInt(n));
}

function listFiles(root) {
  const out = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const full = join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile()) out.push(full);
    }
  };
  walk(root);
  return out;
}

const TEXT_EXT = /\.(js|mjs|css|html|json|svg|txt|map)$/;

function compress(key, bytes) {
  const quality = Number(process.env.VANTREL_BROTLI_QUALITY ?? 11);
  return brotliCompressSync(bytes, {
    params: {
      [zc.BROTLI_PARAM_QUALITY]: quality,
      [zc.BROTLI_PARAM_LGWIN]: 22,
      [zc.BROTLI_PARAM_MODE]: TEXT_EXT.test(key) ? zc.BROTLI_MODE_TEXT : zc.BROTLI_MODE_GENERIC,
      [zc.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
}

// A C++ string literal: printable ASCII as is, everything else as three-digit octal escapes
// (never ambiguous with a following digit).
function cppBytes(buf) {
  const lines = [];
  let line = '';
  for (const byte of buf) {
    let chunk;
    if (byte === 0x22) chunk = '\\"';
    else if (byte === 0x5c) chunk = '\\\\';
    else if (byte === 0x3f) chunk = '\\?';
    else if (byte >= 0x20 && byte < 0x7f) chunk = String.fromCharCode(byte);
    else chunk = '\\' + byte.toString(8).padStart(3, '0');
    line += chunk;
    if (line.length >= 120) { lines.push(`"${line}"`); line = ''; }
  }
  if (line.length || lines.length === 0) lines.push(`"${line}"`);
  return lines.join('\n    ');
}

const cppString = (s) => JSON.stringify(s); // keys are plain paths; JSON escaping is valid C++ here
const hex64 = (v) => `0x${v.toString(16).padStart(16, '0')}ULL`;

function byteOrder(a, b) {
  return Buffer.compare(Buffer.from(a, 'utf8'), Buffer.from(b, 'utf8'));
}

export function generate(distDir) {
  const files = listFiles(distDir).map((full) => ({
    key: '/' + relative(distDir, full).split(sep).join('/'),
    bytes: readFileSync(full),
  }));
  const { hashKey, displacements, order } = buildPerfectHash(files.map((f) => f.key));
  const entries = order.map((i) => files[i]);

  const digests = files
    .filter((f) => /\.(js|mjs)$/.test(f.key))
    .sort((a, b) => byteOrder(a.key, b.key))
    .map((f) => `'sha256-${createHash('sha256').update(f.bytes).digest('base64')}'`);
  const perPage = buildPerfectHash([], 0x5041_4745_5300n);

  const out = [];
  out.push('// Generated by tools/gen_assets.mjs from the built page. Do not edit.');
  out.push('#include "manifest/asset_table.h"', '', 'namespace vantrel::manifest {', 'namespace {', '');
  entries.forEach((e, i) => {
    const data = compress(e.key, e.bytes);
    out.push(`// ${e.key}: ${e.bytes.length} bytes`);
    out.push(`constexpr unsigned char kData${i}[${data.length + 1}] =\n    ${cppBytes(data)};`);
    e.compressedSize = data.length;
  });
  out.push('', 'constexpr std::pair<std::uint32_t, std::uint32_t> kDisplacements[] = {');
  if (displacements.length === 0) out.push('    {0, 0},');
  for (const [d1, d2] of displacements) out.push(`    {${d1}u, ${d2}u},`);
  out.push('};', '', 'const AssetEntry kEntries[] = {');
  if (entries.length === 0) out.push('    {},');
  entries.forEach((e, i) => out.push(`    {${cppString(e.key)}, {kData${i}, ${e.compressedSize}}},`));
  out.push('};', '', 'constexpr Digest kDigests[] = {');
  if (digests.length === 0) out.push('    {},');
  for (const d of digests) out.push(`    {DigestKind::Script, ${cppString(d)}},`);
  out.push('};', '', '}  // namespace', '');
  out.push('EmbeddedAssetTable embedded_asset_table() {');
  out.push('  EmbeddedAssetTable table;');
  out.push(`  table.assets.hash_key = ${hex64(hashKey)};`);
  out.push(`  table.assets.displacements = std::span(kDisplacements, ${displacements.length});`);
  out.push(`  table.assets.entries = std::span(kEntries, ${entries.length});`);
  out.push(`  table.global_digests = std::span(kDigests, ${digests.length});`);
  out.push(`  table.per_page_hash_key = ${hex64(perPage.hashKey)};`);
  out.push('  return table;', '}', '', '}  // namespace vantrel::manifest', '');
  return out.join('\n');
}

function main(argv) {
  if (argv[0] === '--hash') {
    const key = BigInt(argv[1]);
    for (const text of argv.slice(2)) {
      const [h1, h2] = siphash13_128(0n, key, Buffer.from(text, 'utf8'));
      console.log(`${h1.toString(16).padStart(16, '0')} ${h2.toString(16).padStart(16, '0')}`);
    }
    return 0;
  }
  if (argv.length !== 2) {
    console.error('usage: gen_assets.mjs <dist-dir> <out.cpp> | --hash <key> <text>...');
    return 2;
  }
  const [distDir, outFile] = argv;
  const source = generate(distDir);
  mkdirSync(dirname(outFile), { recursive: true });
  writeFileSync(outFile, source);
  return 0;
}

process.exitCode = main(process.argv.slice(2));
