// Stylelint's configuration for the page's styles: its standard rules, but
// for two the page's files part from on purpose.
export default {
  extends: ["stylelint-config-standard"],
  rules: {
    // The bundler follows an import of a package's file by its plain name.
    "import-notation": "string",
    // Rules for different parts of the panel sit in the panel's order, not in
    // the order of their selectors' weight: none of them meets the other.
    "no-descending-specificity": null,
  },
};
