// Reads the pages with a CommonMark parser, for .ci/pages. Every code block, whatever its fence
// or nesting, must be run by txm (a <!-- !test in|out|check NAME --> comment stands right before
// it), or be marked ```LANG not run: <why>, or be a block for macOS or Windows (```sh macos,
// ```powershell windows, ```bat windows) whose every line, placeholders aside, is one that job of
// .github/workflows/ci.yml runs in that shell. Every inline path into the project (its first
// part a tracked top-level file or folder) must exist, and every inline command (it starts with a
// program a reader types) must be a line of a block, so that it is checked there.
// Usage: node .ci/pages.mjs PAGE...
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { fromMarkdown } from "mdast-util-from-markdown";
import { parse } from "yaml";

const tracked = new Set(execFileSync("git", ["ls-files"], { encoding: "utf8" })
  .split("\n").filter(Boolean).map((path) => path.split("/")[0]));
const programs = /^(sudo|apt-get|brew|xcode-select|git|cmake|ctest|g\+\+|clang\+\+|cl) /;
const shells = { sh: "bash", powershell: "pwsh", bat: "cmd" };
const jobs = parse(readFileSync(".github/workflows/ci.yml", "utf8")).jobs;
const runs = (name, shell) => jobs[name].steps
  .filter((step) => (step.shell ?? (name === "windows" ? "pwsh" : "bash")) === shell)
  .flatMap((step) => (step.run ?? "").split("\n").map((line) => line.replace(/ \|\| exit \/b 1$/, "")));
// A page's line with its <placeholders> as a pattern that any text may fill.
const pattern = (line) => new RegExp(`^${line.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
  .replace(/<[^>]*>/g, ".+")}$`);

let failed = false;
const fail = (where, why) => { console.log(`${where}: ${why}`); failed = true; };
const blockLines = [];
const inline = [];
const visit = (page, node, before) => {
  const where = `${page}:${node.position?.start.line}`;
  if (node.type === "code") {
    const lines = node.value.split("\n").filter((line) => line && !line.startsWith("#"));
    blockLines.push(...lines);
    const [kind, system] = [node.lang, node.meta];
    if (system && shells[kind] && jobs[system]) {
      const ran = runs(system, shells[kind]);
      lines.filter((line) => !ran.some((run) => pattern(line).test(run)))
        .forEach((line) => fail(where, `the ${system} job does not run in ${shells[kind]}: ${line}`));
    } else if (!/^<!-- !test (in|out|check) /.test(before?.value ?? "") &&
        !/^not run: ./.test(system ?? "")) {
      fail(where, "a block that txm does not run, nor marked \"not run: <why>\"");
    }
  } else if (node.type === "inlineCode") {
    inline.push([where, node.value]);
  }
  node.children?.forEach((child, i) => visit(page, child, node.children[i - 1]));
};
process.argv.slice(2).forEach((page) => visit(page, fromMarkdown(readFileSync(page, "utf8"))));

for (const [where, text] of inline) {
  const path = text.replaceAll("\\", "/");
  if (tracked.has(path.split("/")[0]) && !existsSync(path)) fail(where, `no such file: ${text}`);
  if (programs.test(text) && !blockLines.includes(text)) {
    fail(where, `a command that no block holds, so nothing runs it: ${text}`);
  }
}
process.exit(failed ? 1 : 0);
