// The menu's by-name methods for the parts that reach it without depending on it: the
// thumbnail loader root (builds the menu, refreshes the grids, fills cells), the colouring
// screen (the palette reward popup), the completion panel (entering pictures, the continue
// dialogs' buttons, the picture reward popup) and the settings panel (its own and the
// contact panel's switches). Each forwards to the current
// instance and does nothing while there is none. The main scene registers them when it is
// built.
#pragma once

class MenuMethods {
  public:
    static void Register();
};
