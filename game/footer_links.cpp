// The two links at the foot of the window light up under the mouse and open
// their sites in the desktop's browser.

#include "game/form.h"

namespace zorvik {

void TForm1::Label2Click() {
  State.LinkTarget = footer_.publisherAddress;
  platform_.browser.open(State.LinkTarget);
}

void TForm1::Label4Click() {
  State.LinkTarget = footer_.developerAddress;
  platform_.browser.open(State.LinkTarget);
}

void TForm1::Label2MouseMove() { Label[2].fontColor = colors::LinkLit; }
void TForm1::Label1MouseMove() { Label[2].fontColor = colors::LinkAtRest; }
void TForm1::Label4MouseMove() { Label[4].fontColor = colors::LinkLit; }
void TForm1::Label3MouseMove() { Label[4].fontColor = colors::LinkAtRest; }
void TForm1::Label5MouseMove() { Label[4].fontColor = colors::LinkAtRest; }

void TForm1::Image2MouseMove() {
  Label[2].fontColor = colors::LinkAtRest;
  Label[4].fontColor = colors::LinkAtRest;
}

}  // namespace zorvik
