// The size of the page's terminal, which the program's screens are made
// for: the terminal is opened at it, and the story reads its screens at it.
export const kColonne = 80;
export const kRighe = 48;
