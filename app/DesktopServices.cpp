/*
 * Bundles pointers to the services it owns and to the players it was given; with no error box
 * passed in, errors go to its own messageBox_.
 */
#include "DesktopServices.h"

TDesktopServices::TDesktopServices(TWavePlayer& sound, TMediaPlayer& music, TErrorBox* errors)
    : sound_(sound), music_(music), errors_(errors ? *errors : messageBox_) {}

TPrinServices TDesktopServices::Services() {
  return TPrinServices{.Sound = &sound_,
                       .Errors = &errors_,
                       .OpenDialog1 = &openDialog_,
                       .SaveDialog1 = &saveDialog_,
                       .Printer = &printer_,
                       .MediaPlayer1 = &music_};
}
