// Measures of a picture's sharpness and of its likeness to another at a
// coarser scale, for frames drawn from pictures of another pixel size.

// The mean number of pixels a strong edge takes to rise along the rows of
// [x0, y0, w, h]: each run of steps in one direction whose whole rise is
// over 96 of 255 (in brightness) counts, with its pixels that rose more than
// 8 each. About 1.5 to 2 for a sharp antialiased edge.
export function edgeWidth(img, x0 = 0, y0 = 0, w = img.width, h = img.height) {
  const lum = (x, y) => {
    const i = (y * img.width + x) * 4;
    return 0.299 * img.data[i] + 0.587 * img.data[i + 1] + 0.114 * img.data[i + 2];
  };
  let edges = 0, pixels = 0;
  for (let y = y0; y < y0 + h; y++) {
    let run = 0, rise = 0, dir = 0;
    for (let x = x0 + 1; x <= x0 + w; x++) {
      const d = x < x0 + w ? lum(x, y) - lum(x - 1, y) : 0, s = Math.abs(d) > 8 ? Math.sign(d) : 0;
      if (s !== 0 && s === dir) {
        run++;
        rise += Math.abs(d);
        continue;
      }
      if (dir !== 0 && rise > 96) {
        edges++;
        pixels += run;
      }
      dir = s;
      run = s ? 1 : 0;
      rise = s ? Math.abs(d) : 0;
    }
  }
  return edges ? pixels / edges : 0;
}

// The picture's means over blocks of k x k pixels: what the eye sees from
// afar, where a finer drawing of the same picture looks the same.
export function blocks(img, k) {
  const w = Math.floor(img.width / k), h = Math.floor(img.height / k);
  const data = new Uint8Array(w * h * 4);
  for (let by = 0; by < h; by++)
    for (let bx = 0; bx < w; bx++) {
      const sum = [0, 0, 0];
      for (let y = by * k; y < by * k + k; y++)
        for (let x = bx * k; x < bx * k + k; x++)
          for (let c = 0; c < 3; c++) sum[c] += img.data[(y * img.width + x) * 4 + c];
      for (let c = 0; c < 3; c++) data[(by * w + bx) * 4 + c] = Math.round(sum[c] / (k * k));
      data[(by * w + bx) * 4 + 3] = 255;
    }
  return { width: w, height: h, data };
}
