#include "tools/sound/tunes.h"

#include "tools/sound/voices.h"

namespace zorvik {
namespace {

Tune tune(std::string_view title, std::string_view composer, double bpm, Voice voice,
          std::string_view notes) {
  return {title, composer, {bpm, {{voice, notes, 1.0}}}};
}

std::vector<Tune> allTunes() {
  using namespace voices;
  return {
      // 0: a blue dragon over the castle on a sunny morning
      tune("Ode to Joy", "Ludwig van Beethoven", 150, flute(),
           "E5 E5 F5 G5 | G5 F5 E5 D5 | C5 C5 D5 E5 | D5:1.5 C5:0.5 C5:2"),
      // 1: a dragon rests by the castle at sunset
      tune("London Bridge Is Falling Down", "traditional", 250, musicBox(),
           "G5:1.5 A5:0.5 G5 F5 | E5 F5 G5:2 | D5 E5 F5:2 | E5 F5 G5:2 |"
           "G5:1.5 A5:0.5 G5 F5 | E5 F5 G5:2 | D5:2 G5:2 | E5 C5:3"),
      // 2: a night flight under the stars
      tune("Ah! vous dirai-je, maman (Twinkle, Twinkle, Little Star)", "traditional", 140,
           musicBox(), "C5 C5 G5 G5 | A5 A5 G5:2 | F5 F5 E5 E5 | D5 D5 C5:2"),
      // 3: a knight and a dragon become friends
      tune("When the Saints Go Marching In", "traditional", 250, brass(),
           "C4 E4 F4 G4:5 | C4 E4 F4 G4:5 | C4 E4 F4 G4:2 E4:2 C4:2 E4:2 | D4:4"),
      // 4: an autumn walk
      tune("Hänschen klein", "traditional", 150, clarinet(),
           "G4 E4 E4:2 | F4 D4 D4:2 | C4 D4 E4 F4 | G4 G4 G4:2"),
      // 5: a picnic with buns and apples
      tune("Hot Cross Buns", "traditional", 150, marimba(),
           "E5 D5 C5:2 | E5 D5 C5:2 | C5:0.5 C5:0.5 C5:0.5 C5:0.5 D5:0.5 D5:0.5 D5:0.5 D5:0.5 |"
           "E5 D5 C5:2"),
      // 6: the princess on her tower
      tune("Greensleeves", "traditional", 205, flute(),
           "A4 | C5:2 D5 | E5:1.5 F5:0.5 E5 | D5:2 B4 | G4:1.5 A4:0.5 B4 | C5:2 A4 |"
           "A4:1.5 G#4:0.5 A4 | B4:2 G#4 | E4:3"),
      // 7: the princess's garden
      tune("Minuet in G", "Christian Petzold", 200, musicBox(),
           "D5 G4:0.5 A4:0.5 B4:0.5 C5:0.5 | D5 G4 G4 | E5 C5:0.5 D5:0.5 E5:0.5 F#5:0.5 |"
           "G5 G4 G4 | C5 D5:0.5 C5:0.5 B4:0.5 A4:0.5 | B4 C5:0.5 B4:0.5 A4:0.5 G4:0.5 |"
           "F#4 G4:0.5 A4:0.5 B4:0.5 G4:0.5 | A4:3"),
      // 8: a story at dusk
      tune("Amazing Grace", "traditional", 180, strings(),
           "G4 | C5:2 E5:0.5 C5:0.5 | E5:2 D5 | C5:2 A4 | G4:2 G4 | C5:2 E5:0.5 C5:0.5 |"
           "E5:2 D5 | G5:3"),
      // 9: the wizard conjures stars (with its famous loud chord, as a wink: a
      // little louder than the theme, its notes a few milliseconds apart as in an
      // orchestra, which keeps them from peaking together)
      {"Symphony No. 94 \"Surprise\", Andante (theme)",
       "Joseph Haydn",
       {100,
        {{pluck(),
          "C5:0.5 C5:0.5 E5:0.5 E5:0.5 | G5:0.5 G5:0.5 E5 | F5:0.5 F5:0.5 D5:0.5 D5:0.5 |"
          "B4:0.5 B4:0.5 G4 | r:1 C6:2",
          1.0},
         {brass(), "r:9.02 G4:2", 0.5},
         {brass(), "r:9.01 E4:2", 0.5},
         {brass(), "r:9 C4:2", 0.5}}}},
      // 10: potions bubble in the wizard's tower
      tune("Rondo alla Turca", "Wolfgang Amadeus Mozart", 105, musicBox(),
           "B4:0.25 A4:0.25 G#4:0.25 A4:0.25 C5:0.5 r:0.5 | D5:0.25 C5:0.25 B4:0.25 C5:0.25 E5:0.5 "
           "r:0.5 | F5:0.25 E5:0.25 D#5:0.25 E5:0.25 B5:0.25 A5:0.25 G#5:0.25 A5:0.25 |"
           "B5:0.25 A5:0.25 G#5:0.25 A5:0.25 C6:1.5"),
      // 11: the wizard, his owl and the moon
      tune("Shchedryk (melody)", "Mykola Leontovych, after a Ukrainian folk chant", 180, bell(),
           "Bb4 A4:0.5 Bb4:0.5 G4 | Bb4 A4:0.5 Bb4:0.5 G4 | Bb4 A4:0.5 Bb4:0.5 G4 |"
           "Bb4 A4:0.5 Bb4:0.5 G4 | Bb4 A4:0.5 Bb4:0.5 G4 | Bb4 A4:0.5 Bb4:0.5 G4:2"),
      // 12: wake up, little eggs!
      tune("Frère Jacques", "traditional", 150, musicBox(),
           "C5 D5 E5 C5 | C5 D5 E5 C5 | E5 F5 G5:2 | E5 F5 G5:2"),
      // 13: the babies have hatched
      tune("Mary Had a Little Lamb", "traditional", 150, marimba(),
           "E5 D5 C5 D5 | E5 E5 E5:2 | D5 D5 D5:2 | E5 G5 G5:2"),
      // 14: a mother dragon keeps her eggs warm at evening
      {"Canon in D",
       "Johann Pachelbel",
       {160,
        {{strings(), "F#5:2 E5:2 | D5:2 C#5:2 | B4:2 A4:2 | B4:2 C#5:2 | D5:4", 1.0},
         {softBass(), "D3:2 A2:2 | B2:2 F#2:2 | G2:2 D2:2 | G2:2 A2:2 | D3:4", 0.6}}}},
      // 15: the dragon family on a hill
      tune("Oh! Susanna (chorus)", "Stephen Foster", 125, pluck(),
           "F5 F5:0.5 A5:0.5 | A5 G5:0.5 G5:0.5 | E5:0.5 C5:0.5 D5:0.5 D5:1.5 | C5:0.5 D5:0.5 "
           "E5:0.5 "
           "G5:0.5 G5:0.5 A5:0.5 G5:0.5 E5:0.5 | C5:0.5 D5:0.5 E5:0.5 E5:0.5 D5:0.5 D5:0.5 C5:2"),
      // 16: the family flies home at sunset
      tune(
          "Auld Lang Syne", "traditional", 140, clarinet(),
          "G4 | C5:1.5 C5:0.5 C5 E5 | D5:1.5 C5:0.5 D5 E5:0.5 D5:0.5 | C5:1.5 C5:0.5 E5 G5 | A5:3"),
      // 17: the dragons sleep under the stars
      tune("Wiegenlied (Lullaby)", "Johannes Brahms", 195, musicBox(),
           "E5:0.5 E5:0.5 | G5:1.5 E5:0.5 E5 | G5:2 E5:0.5 G5:0.5 | C6 B5:1.5 A5:0.5 |"
           "A5 G5 D5:0.5 E5:0.5 | F5 D5 D5:0.5 E5:0.5 | F5:2 D5:0.5 F5:0.5 |"
           "B5:0.5 A5:0.5 G5 B5 | C6:3"),
      // 18: animals of the forest
      tune("Old MacDonald Had a Farm", "traditional", 160, marimba(),
           "C5 C5 C5 G4 | A4 A4 G4:2 | E5 E5 D5 D5 | C5:4"),
      // 19: the owl's autumn forest
      tune("Korobeiniki", "traditional", 150, clarinet(),
           "E5 B4:0.5 C5:0.5 D5 C5:0.5 B4:0.5 | A4 A4:0.5 C5:0.5 E5 D5:0.5 C5:0.5 |"
           "B4:1.5 C5:0.5 D5 E5 | C5 A4 A4:2"),
      // 20: the forest wakes at dawn
      tune("Morning Mood (Peer Gynt)", "Edvard Grieg", 220, flute(),
           "G5 E5 D5 C5 D5 E5 | G5 E5 D5 C5 D5:0.5 E5:0.5 D5:0.5 E5:0.5 |"
           "G5 E5 G5 A5 E5 A5 | G5 E5 D5 C5:3"),
      // 21: ducks and a dragon swim on the lake
      tune("Alle meine Entchen", "traditional", 200, marimba(),
           "C5 D5 E5 F5 | G5:2 G5:2 | A5 A5 A5 A5 | G5:4 | A5 A5 A5 A5 | G5:4"),
      // 22: a knight rows on the lake
      tune("Row, Row, Row Your Boat", "traditional", 400, pluck(),
           "C5:3 C5:3 | C5:2 D5:1 E5:3 | E5:2 D5:1 E5:2 F5:1 | G5:6 |"
           "C6 C6 C6 G5 G5 G5 | E5 E5 E5 C5 C5 C5 | G5:2 F5:1 E5:2 D5:1 | C5:6"),
      // 23: moonlight on the lake
      tune("Au clair de la lune", "traditional", 140, flute(),
           "C5 C5 C5 D5 | E5:2 D5:2 | C5 E5 D5 D5 | C5:4"),
      // 24: the treasure cave
      tune("In the Hall of the Mountain King", "Edvard Grieg", 300, bassoon(),
           "A3 B3 C4 D4 E4 C4 E4:2 | D#4 B3 D#4:2 D4 Bb3 D4:2 |"
           "A3 B3 C4 D4 E4 C4 E4 A4 | G4 E4 C4 E4 G4:4"),
      // 25: counting gold coins
      tune("Camptown Races", "Stephen Foster", 130, pluck(),
           "G5:0.5 G5:0.5 E5:0.5 G5:0.5 A5:0.5 G5:0.5 E5 | E5:0.5 D5:1.5 E5:0.5 D5:1.5 |"
           "G5:0.5 G5:0.5 E5:0.5 G5:0.5 A5:0.5 G5:0.5 E5 | D5:0.5 E5:0.5 D5:0.5 C5:2.5"),
      // 26: the crystal cave
      tune("Für Elise", "Ludwig van Beethoven", 120, musicBox(),
           "E5:0.25 D#5:0.25 | E5:0.25 D#5:0.25 E5:0.25 B4:0.25 D5:0.25 C5:0.25 |"
           "A4:0.5 r:0.25 C4:0.25 E4:0.25 A4:0.25 | B4:0.5 r:0.25 E4:0.25 G#4:0.25 B4:0.25 |"
           "C5:0.5 r:0.25 E4:0.25 E5:0.25 D#5:0.25 | E5:0.25 D#5:0.25 E5:0.25 B4:0.25 D5:0.25 "
           "C5:0.25 | A4:0.5 r:0.25 C4:0.25 E4:0.25 A4:0.25 | B4:0.5 r:0.25 E4:0.25 C5:0.25 "
           "B4:0.25 | A4:1.5"),
      // 27: a snowman at the winter castle
      tune("Jingle Bells (chorus)", "James Lord Pierpont", 260, bell(),
           "E5 E5 E5:2 | E5 E5 E5:2 | E5 G5 C5:1.5 D5:0.5 | E5:4 |"
           "F5 F5 F5:1.5 F5:0.5 | F5 E5 E5 E5:0.5 E5:0.5 | E5 D5 D5 E5 | D5:2 G5:2"),
      // 28: skating on the frozen lake
      tune("Jingle Bells (verse)", "James Lord Pierpont", 260, pluck(),
           "G4 E5 D5 C5 | G4:3 G4:0.5 G4:0.5 | G4 E5 D5 C5 | A4:4 |"
           "A4 F5 E5 D5 | B4:4 | G5 G5 F5 D5 | E5:4"),
      // 29: a fir tree on a winter night
      tune("O Tannenbaum", "traditional", 110, strings(),
           "G4 | C5:0.75 C5:0.25 C5:1.5 D5:0.5 | E5:0.75 E5:0.25 E5:1.5 E5:0.5 |"
           "D5:0.5 E5:0.5 F5 B4 | D5 C5:2"),
      // 30: sailing to the island
      tune("My Bonnie Lies over the Ocean", "traditional", 190, clarinet(),
           "G4 | E5:1.5 D5:0.5 C5 | D5 C5 A4 | G4 E4:4 | G4 | E5:1.5 D5:0.5 C5 |"
           "C5 B4 C5 | D5:3"),
      // 31: a dragon flies over the sea at sunset
      // (its opening phrase only, so that it can be as slow as a largo and still end
      // within a few seconds, on its home note)
      tune("Largo from the Symphony \"From the New World\"", "Antonín Dvořák", 76, clarinet(),
           "E4:1.5 G4:0.5 G4:2 | E4:1.5 D4:0.5 C4:2"),
      // 32: treasure island
      tune("Yankee Doodle", "traditional", 260, flute(),
           "C5 C5 D5 E5 | C5 E5 D5 G4 | C5 C5 D5 E5 | C5:2 B4:2 |"
           "C5 C5 D5 E5 | F5 E5 D5 C5 | B4 G4 A4 B4 | C5:2 C5:2"),
      // 33: fireworks over the castle
      tune("Eine kleine Nachtmusik", "Wolfgang Amadeus Mozart", 140, detachedStrings(),
           "G4 r:0.5 D4:0.5 G4 r:0.5 D4:0.5 | G4:0.5 D4:0.5 G4:0.5 B4:0.5 D5 r |"
           "C5 r:0.5 A4:0.5 C5 r:0.5 A4:0.5 | C5:0.5 A4:0.5 F#4:0.5 A4:0.5 D4 r"),
      // 34: a dragon lights the sky
      tune("Ode to Joy (second part)", "Ludwig van Beethoven", 140, brass(),
           "D5 D5 E5 C5 | D5 E5:0.5 F5:0.5 E5 C5 | D5 E5:0.5 F5:0.5 E5 D5 | C5 D5 G4:2"),
      // 35: a rainbow over the mountains
      tune("Oh My Darling, Clementine", "traditional", 200, pluck(),
           "C5:0.75 C5:0.25 C5 G4 | E5:0.75 E5:0.25 E5 C5 | C5:0.75 E5:0.25 G5:1.5 G5:0.5 |"
           "F5:0.5 E5:0.5 D5:2 | D5:0.75 E5:0.25 F5 F5 | E5:0.75 D5:0.25 E5 C5 |"
           "C5:0.75 E5:0.25 D5:1.5 G4:0.5 | B4:0.5 D5:0.5 C5:2"),
      // 36: cherry blossom below the snowy mountain
      tune("Sakura Sakura", "traditional", 130, pluck(),
           "A4 A4 B4:2 | A4 A4 B4:2 | A4 B4 C5 B4 | A4 B4:0.5 A4:0.5 F4:2"),
      // 37: sledging down a snowy hill
      tune("Deck the Hall", "traditional", 150, bell(),
           "G5:1.5 F5:0.5 E5 D5 | C5 D5 E5 C5 | D5:0.5 E5:0.5 F5:0.5 D5:0.5 E5:1.5 D5:0.5 |"
           "C5 B4 C5:2"),
  };
}

}  // namespace

const std::vector<Tune>& pictureTunes() {
  static const std::vector<Tune> tunes = allTunes();
  return tunes;
}

}  // namespace zorvik
