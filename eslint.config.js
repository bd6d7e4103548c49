// ESLint's configuration for the page's JavaScript: its recommended rules,
// the page's modules in a browser, the build script, the browser tests and
// the benchmark under Node (the tests' and the benchmark's callbacks run in
// the page, hence the browser's names too).
const js = require("@eslint/js");
const globals = require("globals");

// The names the page's runtime gives the libraries linked into its programs
// (src/pagina/, src/comune/web/, and the tests' own in tests/supporto/).
const runtime = {
  mergeInto: "readonly",
  LibraryManager: "readonly",
  Module: "readonly",
  UTF8ToString: "readonly",
  allocateUTF8OnStack: "readonly",
  Asyncify: "readonly",
  HEAPU8: "readonly",
  stackSave: "readonly",
  stackRestore: "readonly",
};

module.exports = [
  { ignores: ["build/", "node_modules/"] },
  js.configs.recommended,
  {
    files: ["web/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
  },
  {
    // The functions the page's program imports, which run inside its runtime.
    files: ["src/pagina/pagina.js", "src/comune/web/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, ...runtime },
    },
  },
  {
    files: ["**/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser } },
  },
  {
    // A library of the runtime's, for the tests under Node: its names.
    files: ["tests/supporto/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.node, ...runtime },
    },
  },
  {
    files: ["eslint.config.js"],
    languageOptions: { sourceType: "commonjs", globals: globals.node },
  },
];
