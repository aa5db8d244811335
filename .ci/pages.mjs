// Reads the pages a reader follows with a CommonMark parser, for check-docs.sh. Every code block,
// whatever its fence or nesting, is either written to OUT/NN.KIND for check-docs.sh to check
// (```sh, ```text, ```cpp, ```cmake), or checked here, or fails:
// - ```sh macos, ```powershell windows, ```bat windows: each line, placeholders aside, is one that
//   job of .github/workflows/ci.yml runs in that shell (bash, pwsh, cmd);
// - ```LANG not run: <why>: not run, and the reason is printed.
// Every inline path into the project (its first part a tracked top-level file or folder) must
// exist, and every inline command (it starts with a program a reader types) must be a line of
// one of the pages' blocks, so that it is checked there.
// Usage: node .ci/pages.mjs OUT PAGE...
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { fromMarkdown } from "mdast-util-from-markdown";
import { parse } from "yaml";

const [out, ...pages] = process.argv.slice(2);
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
let count = 0;
const visit = (page, node) => {
  const where = `${page}:${node.position?.start.line}`;
  if (node.type === "code") {
    const lines = node.value.split("\n").filter((line) => line && !line.startsWith("#"));
    blockLines.push(...lines);
    const [kind, system] = [node.lang, node.meta];
    if (/^not run: ./.test(system ?? "")) {
      console.log(`${where}: ${system}`);
    } else if (system && shells[kind] && jobs[system]) {
      const ran = runs(system, shells[kind]);
      lines.filter((line) => !ran.some((run) => pattern(line).test(run)))
        .forEach((line) => fail(where, `the ${system} job does not run in ${shells[kind]}: ${line}`));
    } else if (!system && ["sh", "text", "cpp", "cmake"].includes(kind)) {
      writeFileSync(`${out}/${String(++count).padStart(2, "0")}-${page}.${kind}`, `${node.value}\n`);
    } else {
      fail(where, `no rule for a block of kind "${kind} ${system ?? ""}"`);
    }
  } else if (node.type === "inlineCode") {
    inline.push([where, node.value]);
  }
  node.children?.forEach((child) => visit(page, child));
};
pages.forEach((page) => visit(page, fromMarkdown(readFileSync(page, "utf8"))));

for (const [where, text] of inline) {
  const path = text.replaceAll("\\", "/");
  if (tracked.has(path.split("/")[0]) && !existsSync(path)) fail(where, `no such file: ${text}`);
  if (programs.test(text) && !blockLines.includes(text)) {
    fail(where, `a command that no block holds, so nothing runs it: ${text}`);
  }
}
process.exit(failed ? 1 : 0);
