// The two links at the foot of the window light up under the mouse and open
// their sites in the desktop's browser.

#include "game/form.h"

namespace zorvik {

void TForm1::Label2Click() { platform_.browser.open(footer_.publisherAddress); }
void TForm1::Label4Click() { platform_.browser.open(footer_.developerAddress); }

void TForm1::Label2MouseMove() { Label[PublisherLink].fontColor = colors::LinkLit; }
void TForm1::Label1MouseMove() { Label[PublisherLink].fontColor = colors::LinkAtRest; }
void TForm1::Label4MouseMove() { Label[DeveloperLink].fontColor = colors::LinkLit; }
void TForm1::Label3MouseMove() { Label[DeveloperLink].fontColor = colors::LinkAtRest; }
void TForm1::Label5MouseMove() { Label[DeveloperLink].fontColor = colors::LinkAtRest; }

void TForm1::Image2MouseMove() {
  Label[PublisherLink].fontColor = colors::LinkAtRest;
  Label[DeveloperLink].fontColor = colors::LinkAtRest;
}

}  // namespace zorvik
