// The months of the Chinese calendar from two astronomical facts, whichever computation
// supplies them: the moments of the new moons and of the Sun's principal terms (its
// apparent longitude a multiple of 30 degrees), both as Julian days in UT.
//   - A month starts on the civil day of China that holds a new moon.
//   - The month that holds the winter solstice (270 degrees) is the eleventh.
//   - When 13 months start from one eleventh month to the next, the first of them that
//     holds no principal term is a leap month and repeats the number of the month before.
// China's civil day counts in UTC+8 from 1929 and in Beijing's local mean time
// (UTC+7:45:40) before.

const BEIJING_MEAN = (7 + 45 / 60 + 40 / 3600) / 24;
const CHINA_STANDARD = 8 / 24;
const STANDARD_FROM = 2425612.5 - CHINA_STANDARD; // 1929-01-01 00:00 UTC+8, as a Julian day in UT

// The Julian day number of the civil day in China at the moment `jdUt`.
function civilDay(jdUt) {
  const offset = jdUt >= STANDARD_FROM ? CHINA_STANDARD : BEIJING_MEAN;
  return Math.floor(jdUt + 0.5 + offset);
}

// Gregorian calendar date of a Julian day number.
function dateOfDay(jdn) {
  const a = jdn + 32044;
  const b = Math.floor((4 * a + 3) / 146097);
  const c = a - Math.floor((146097 * b) / 4);
  const d = Math.floor((4 * c + 3) / 1461);
  const e = c - Math.floor((1461 * d) / 4);
  const m = Math.floor((5 * e + 2) / 153);
  return {
    year: 100 * b + d - 4800 + Math.floor(m / 10),
    month: m + 3 - 12 * Math.floor(m / 10),
    day: e - Math.floor((153 * m + 2) / 5) + 1,
  };
}

function dayOfDate(year, month, day) {
  const a = Math.floor((14 - month) / 12);
  const y = year + 4800 - a;
  const m = month + 12 * a - 3;
  return day + Math.floor((153 * m + 2) / 5) + 365 * y + Math.floor(y / 4) - Math.floor(y / 100) + Math.floor(y / 400) - 32045;
}

// Every month that starts from the eleventh month before `firstYear`'s winter solstice up
// to the one that holds `lastYear`'s: [{start (Julian day number), month (1 to 12), leap}].
//   source.newMoonAfter(jdUt): the first new moon at or after jdUt
//   source.principalTerm(year, longitude): the moment the Sun reaches `longitude` (a
//     multiple of 30) in that Gregorian year
function chineseMonths(source, firstYear, lastYear) {
  const solsticeDay = (year) => civilDay(source.principalTerm(year, 270));
  // The new moon that starts the month holding the solstice of `year`.
  const eleventhStart = (year) => {
    const day = solsticeDay(year);
    let moon = source.newMoonAfter(source.principalTerm(year, 270) - 31);
    for (;;) {
      const next = source.newMoonAfter(moon + 20);
      if (civilDay(next) > day) return moon;
      moon = next;
    }
  };
  const elevenths = new Map();
  const eleventh = (year) => {
    if (!elevenths.has(year)) elevenths.set(year, eleventhStart(year));
    return elevenths.get(year);
  };
  const months = [];
  for (let year = firstYear - 1; year < lastYear; year++) {
    // The starts from this eleventh month to the next one, both included.
    const starts = [];
    const end = civilDay(eleventh(year + 1));
    for (let moon = eleventh(year); civilDay(moon) <= end; moon = source.newMoonAfter(moon + 20))
      starts.push(civilDay(moon));
    const count = starts.length - 1;
    // The principal terms from this solstice to the next, as civil days.
    const terms = [civilDay(source.principalTerm(year, 270))];
    for (let longitude = 300; longitude < 300 + 360; longitude += 30)
      terms.push(civilDay(source.principalTerm(year + 1, longitude % 360)));
    const holdsTerm = (i) => terms.some((d) => d >= starts[i] && d < starts[i + 1]);
    let leapAt = -1;
    if (count === 13) {
      leapAt = starts.findIndex((_, i) => i < count && !holdsTerm(i));
      if (leapAt < 0) throw new Error(`no month without a principal term after the solstice of ${year}`);
    } else if (count !== 12) {
      throw new Error(`${count} months after the solstice of ${year}`);
    }
    let number = 11;
    for (let i = 0; i < count; i++) {
      const leap = i === leapAt;
      if (i > 0 && !leap) number = (number % 12) + 1;
      months.push({ start: starts[i], month: number, leap });
    }
  }
  return months;
}

module.exports = { civilDay, dateOfDay, dayOfDate, chineseMonths };
