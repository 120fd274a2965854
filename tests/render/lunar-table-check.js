#!/usr/bin/env node
// Holds every month of the committed lunar table (runtime/render/LunarTable.cpp) from 1901
// to 2100 against two sources that share nothing with the table's own computation nor
// with each other:
//   (a) the new moons and principal terms of a maintained astronomy library, under the
//       calendar's rules;
//   (b) the Chinese calendar of a maintained calendar library.
// Each month must start on the same day, with the same number and leap mark. A start may
// differ by one day only where the day cannot be told at the sources' precision: the new
// moon, as (a) computes it, falls within a minute of China's midnight; and for (b), which
// counts every year in UTC+8, before 1929 where the new moon falls between Beijing's
// mean-time midnight and UTC+8's. Prints every such month, and every disagreement.
// Usage: lunar-table-check.js <LunarTable.cpp>
const fs = require("fs");
const path = require("path");

const lunar = path.join(__dirname, "..", "..", "scripts", "lunar");
const { chineseMonths, dateOfDay, dayOfDate } = require(path.join(lunar, "months.js"));
const Astronomy = require(path.join(lunar, "node_modules", "astronomy-engine"));
const { LunarYear } = require(path.join(lunar, "node_modules", "lunar-javascript"));

const FIRST_YEAR = 1900; // the table's first lunar year
const J2000 = 2451545;
const MINUTE = 1 / 1440;

// The table's months: [{start (Julian day number), month, leap}], the last one's end as a
// month of number 0.
function tableMonths(source) {
  const entry = /\{\s*(\d+),\s*(\d+),\s*(\d+),\s*0x([0-9A-Fa-f]+)\}/g;
  const months = [];
  let year = FIRST_YEAR, found;
  while ((found = entry.exec(source))) {
    const [, month, day, leapMonth, bits] = found.map((v, i) => (i === 4 ? parseInt(v, 16) : Number(v)));
    let start = dayOfDate(year, month, day);
    if (months.length && months[months.length - 1].start !== start)
      throw new Error(`lunar year ${year} does not start where ${year - 1} ends`);
    months.pop();
    const count = leapMonth ? 13 : 12;
    let number = 0;
    for (let i = 0; i < count; i++) {
      const leap = leapMonth > 0 && i === leapMonth;
      if (!leap) number++;
      months.push({ start, month: number, leap });
      start += bits & (1 << i) ? 30 : 29;
    }
    months.push({ start, month: 0, leap: false });
    year++;
  }
  if (year !== 2101) throw new Error(`the table ends with lunar year ${year - 1}`);
  months.pop();
  return months;
}

const engine = {
  newMoonAfter: (jd) => Astronomy.SearchMoonPhase(0, new Astronomy.AstroTime(jd - J2000), 40).ut + J2000,
  principalTerm: (year, longitude) =>
    Astronomy.SearchSunLongitude(longitude, new Astronomy.AstroTime(dayOfDate(year, 1, 1) - 0.5 - J2000), 366).ut + J2000,
};

function calendarLibraryMonths(firstYear, lastYear) {
  // Each year lists the months from the eleventh month before it: keep each month once.
  const months = new Map();
  for (let year = firstYear; year <= lastYear; year++)
    for (const m of LunarYear.fromYear(year).getMonths())
      months.set(m.getFirstJulianDay(), { start: m.getFirstJulianDay(), month: Math.abs(m.getMonth()), leap: m.getMonth() < 0 });
  return [...months.values()].sort((x, y) => x.start - y.start);
}

// The new moon (UT) that starts a month beginning on civil day `start`.
function newMoonNear(start) {
  return engine.newMoonAfter(start - 1.5);
}
const midnightUtc = (day, offsetHours) => day - 0.5 - offsetHours / 24;
const BEIJING_MEAN_HOURS = 7 + 45 / 60 + 40 / 3600;

// Why a month that starts on civil day `start` may start a day away in a source ("" when
// it may not), by the moment of its new moon as source (a) computes it.
function nearMidnight(start) {
  const moon = newMoonNear(start);
  const offset = start >= dayOfDate(1929, 1, 1) ? 8 : BEIJING_MEAN_HOURS;
  const near = [start, start + 1].some((day) => Math.abs(moon - midnightUtc(day, offset)) < MINUTE);
  return near ? "the new moon is within a minute of midnight" : "";
}

function betweenMeanAndStandardMidnight(start, otherStart) {
  if (start >= dayOfDate(1929, 1, 1)) return "";
  const moon = newMoonNear(Math.min(start, otherStart));
  const day = Math.max(start, otherStart);
  const between = moon >= midnightUtc(day, 8) && moon < midnightUtc(day, BEIJING_MEAN_HOURS);
  return between ? "the new moon falls between midnight in UTC+8 and in Beijing's mean time" : "";
}

const text = (m) => {
  const d = dateOfDay(m.start);
  return `${d.year}-${String(d.month).padStart(2, "0")}-${String(d.day).padStart(2, "0")} ${m.leap ? "闰" : ""}${m.month}月`;
};

function compare(name, table, other, excused) {
  const first = dayOfDate(1901, 1, 1), last = dayOfDate(2100, 12, 31);
  const inRange = (list) => list.filter((m) => m.start >= first && m.start <= last);
  const theirs = inRange(other);
  const ours = inRange(table);
  let faults = 0;
  for (const m of ours) {
    const match = theirs.find((t) => t.start === m.start);
    if (match && match.month === m.month && match.leap === m.leap) continue;
    // The same month a day earlier or later.
    const shifted = theirs.find((t) => Math.abs(t.start - m.start) === 1 && t.month === m.month && t.leap === m.leap);
    const reason = shifted ? excused(m.start, shifted.start) : "";
    if (reason) {
      console.log(`${name}: ${text(m)} begins a day ${shifted.start > m.start ? "later" : "earlier"} there: ${reason}`);
      continue;
    }
    console.log(`${name}: the table has ${text(m)}, ${match ? `it has ${text(match)}` : shifted ? `it starts on ${text(shifted)}` : "it has no such month"}`);
    faults++;
  }
  if (theirs.length !== ours.length) {
    console.log(`${name}: ${theirs.length} months from 1901 to 2100, the table ${ours.length}`);
    faults++;
  }
  return faults;
}

const table = tableMonths(fs.readFileSync(process.argv[2], "utf8"));
let faults = 0;
faults += compare("astronomy library", table, chineseMonths(engine, 1901, 2101), (ours) => nearMidnight(ours));
faults += compare("calendar library", table, calendarLibraryMonths(1900, 2101),
                    (ours, theirs) => nearMidnight(ours) || betweenMeanAndStandardMidnight(ours, theirs));
const checked = table.filter((m) => m.start >= dayOfDate(1901, 1, 1) && m.start <= dayOfDate(2100, 12, 31)).length;
console.log(`${checked} months from 1901 to 2100 checked, ${faults} disagreements`);
process.exit(faults ? 1 : 0);
