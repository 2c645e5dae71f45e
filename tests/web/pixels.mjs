// What the browser shows, pixel by pixel: a screenshot of part of the page, decoded, and the
// contrast between two colours. Screenshots are PNG of 8 bits a channel, grey or colour, with or
// without alpha, not interlaced: what both browsers write.
import { inflateSync } from 'node:zlib';

const CHANNELS = { 0: 1, 2: 3, 4: 2, 6: 4 };

// The PNG `png` (a Buffer) as { width, height, at(x, y) → [red, green, blue] }.
export function decodePng(png) {
  let width;
  let height;
  let channels;
  const compressed = [];
  for (let offset = 8; offset < png.length;) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('latin1', offset + 4, offset + 8);
    const data = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      [width, height] = [data.readUInt32BE(0), data.readUInt32BE(4)];
      channels = CHANNELS[data[9]];
      if (data[8] !== 8 || !channels || data[12] !== 0) {
        throw new Error(`A PNG of depth ${data[8]}, colour type ${data[9]}, interlace ${data[12]}`);
      }
    } else if (type === 'IDAT') {
      compressed.push(data);
    }
    offset += length + 12;
  }
  const rows = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  // Each row is its filter's byte and the row's differences from its neighbours: to the left
  // (a), above (b) and above to the left (c).
  for (let y = 0; y < height; ++y) {
    const filter = rows[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const raw = rows[y * (stride + 1) + 1 + i];
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      const predictors = [0, a, b, (a + b) >> 1, paeth(a, b, c)];
      pixels[y * stride + i] = (raw + predictors[filter]) & 0xff;
    }
  }
  return {
    width,
    height,
    at(x, y) {
      const start = (y * width + x) * channels;
      const pixel = [...pixels.subarray(start, start + channels)];
      return channels < 3 ? [pixel[0], pixel[0], pixel[0]] : pixel.slice(0, 3);
    },
  };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  if (pa <= pb && pa <= pc) {
    return a;
  }
  return pb <= pc ? b : c;
}

// The contrast ratio of two colours, each [red, green, blue] of 0 to 255, by WCAG's relative
// luminance.
export function contrastOf(first, second) {
  const luminance = (colour) => {
    const [red, green, blue] = colour.map((value) => {
      const channel = value / 255;
      return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const [lighter, darker] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (lighter + 0.05) / (darker + 0.05);
}

// The page's pixels in `clip` ({ x, y, width, height } in CSS pixels), as the browser shows
// them now.
export async function shownPixels(page, clip) {
  return decodePng(Buffer.from(await page.screenshot({ clip, encoding: 'binary' })));
}
