// The rooms' bad-signal grain, drawn at run time: a grainy picture does not
// compress, so the asset set carries it without its grain and the page lays
// the same grain on it again. The generator draws the grain with the C++
// library's mt19937 and uniform_real_distribution<double>; this is the same
// sequence, so the picture comes out as the generator drew it. The site
// builder checks that on every such picture and ships it whole otherwise.
function domeMt19937(seed) {
  const mt = new Uint32Array(624);
  let index = 624;
  mt[0] = seed >>> 0;
  for (let i = 1; i < 624; i++) {
    const prev = mt[i - 1] ^ (mt[i - 1] >>> 30);
    // 1812433253 * prev, modulo 2^32, without losing bits to doubles.
    mt[i] = ((((prev & 0xffff0000) >>> 16) * 1812433253) << 16) + (prev & 0xffff) * 1812433253 + i;
  }
  function next() {
    if (index >= 624) {
      for (let i = 0; i < 624; i++) {
        const y = (mt[i] & 0x80000000) | (mt[(i + 1) % 624] & 0x7fffffff);
        mt[i] = mt[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
      }
      index = 0;
    }
    let y = mt[index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  }
  // generate_canonical<double, 53>: two draws, summed and scaled in doubles.
  return function uniform() {
    const lo = next(), hi = next();
    const r = (lo + hi * 4294967296) / 18446744073709551616;
    return r >= 1 ? 1 - Number.EPSILON / 2 : r;
  };
}

// Lays the grain on (add) or takes it off (!add) opaque RGBA pixels in place.
// The sideways bands of the signal stay in the picture; their draws are
// taken so that the grain's sequence lines up.
function domeGrain(data, width, height, seed, strength, add) {
  const u = domeMt19937(seed);
  for (let band = 0; band < 14; band++) { u(); u(); u(); }
  const lift = 30 * strength, keep = 1 - 0.25 * strength;
  for (let y = 0; y < height; y++) {
    const k = (y % 4 === 0 ? 0.75 : 1.0) * keep;
    for (let x = 0, i = y * width * 4; x < width; x++, i += 4) {
      const a = data[i + 3];
      if (a === 0) continue;
      const n = (u() - 0.5) * 120 * strength;
      for (let c = 0; c < 3; c++) {
        if (add) {
          const v = data[i + c] * k + lift + n;
          data[i + c] = v <= 0 ? 0 : v >= a ? a : Math.floor(v);
        } else {
          const v = Math.round((data[i + c] + 0.5 - lift - n) / k);
          data[i + c] = v < 0 ? 0 : v > 255 ? 255 : v;
        }
      }
    }
  }
}

if (typeof module !== 'undefined') module.exports = { domeMt19937, domeGrain };
